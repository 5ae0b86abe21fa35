/*
 * Fetches one optional library at a time from the web service into the directory the caller names.
 * The table lists the nine offered files. DownloadBaseAddress and LibraryDownloadUrl turn the
 * settings' records address into a download address. Start opens a QSaveFile for the target and
 * issues a GET. ReadAvailable streams each chunk into the file and keeps the first four bytes.
 * Done sorts the outcome into a Result and commits the file only on success. Finish and Abort drop
 * the reply; Finish also emits Finished, Abort does not.
 */
#include "ui/options/options_download.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace welka::ui {

// Each entry holds the button name, the file name, the description word and whether the file must
// pass the bundle check. Only the radio list (.rad) is exempt.
const DownloadableFile kDownloadables[kDownloadableCount] = {
    {"ButtonDLLCardsA", "QemCards06A.dll", Word::LibCardsA, true},
    {"ButtonDLLCardsB", "QemCards06B.dll", Word::LibCardsB, true},
    {"ButtonDLLCardsC", "QemCards06C.dll", Word::LibCardsC, true},
    {"ButtonDLLBackG", "QemBackG03.dll", Word::LibBackgrounds, true},
    {"ButtonDLLCalendar", "QemCalendar01.dll", Word::LibCalendar, true},
    {"ButtonRADRadio", "QemRadio.rad", Word::LibRadioList, false},
    {"ButtonDLLRadio", "QemRadio02.dll", Word::LibRadioPictures, true},
    {"ButtonDLLVoice", "QemCVoice3.dll", Word::LibVoice, true},
    {"ButtonDLLGraph", "QemCGraph1.dll", Word::LibGraphics, true},
};

// Linear search with an exact, case-sensitive comparison.
const DownloadableFile* FindDownloadable(const QString& fileName) {
  for (const DownloadableFile& f : kDownloadables)
    if (fileName == QLatin1String(f.fileName)) return &f;
  return nullptr;
}

QUrl DownloadBaseAddress(const GameSettings& settings) {
  const QUrl records(QString::fromStdString(settings.recordsAddress));
  if (!records.isValid() || records.host().isEmpty()) return {};
  QUrl base;
  base.setScheme(records.scheme().isEmpty() ? QStringLiteral("http") : records.scheme());
  base.setHost(records.host());
  base.setPort(records.port());
  return base;
}

QUrl LibraryDownloadUrl(const QUrl& base, const QString& fileName) {
  if (!base.isValid() || base.host().isEmpty()) return {};
  QUrl url = base;
  // setPath replaces whatever path the base carried.
  url.setPath(QStringLiteral("/downloads/progr/cards/") + fileName);
  return url;
}

bool LooksLikeBundle(const QByteArray& head) { return head.startsWith("qres"); }

LibraryDownload::LibraryDownload(QObject* parent) : QObject(parent) {}

LibraryDownload::~LibraryDownload() { Abort(); }

// The state is reset before the address check, so even an early failure reports this call's
// target. The early results go through a zero-delay timer, so Finished arrives after Start has
// returned.
bool LibraryDownload::Start(const QUrl& url, const QString& targetPath, bool mustBeBundle) {
  if (Running()) return false;
  target_ = targetPath;
  mustBeBundle_ = mustBeBundle;
  writeFailed_ = false;
  head_.clear();
  received_ = 0;
  if (!url.isValid() || url.host().isEmpty()) {
    QTimer::singleShot(0, this, [this] { emit Finished(Result::NoAddress, target_); });
    return true;
  }
  file_ = std::make_unique<QSaveFile>(targetPath);
  // QSaveFile writes to a temporary file in the target's directory, so that directory has to exist
  // already.
  if (!QFileInfo(targetPath).absoluteDir().exists() || !file_->open(QIODevice::WriteOnly)) {
    file_.reset();
    QTimer::singleShot(0, this, [this] { emit Finished(Result::NotWritable, target_); });
    return true;
  }
  QNetworkRequest request(url);
  // Qt's transfer timeout ends the request as cancelled when no data arrives for this many
  // milliseconds.
  request.setTransferTimeout(timeoutMs_);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Welka"));
  reply_ = manager_.get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &LibraryDownload::ReadAvailable);
  connect(reply_, &QNetworkReply::finished, this, &LibraryDownload::Done);
  return true;
}

void LibraryDownload::Abort() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Disconnecting first keeps the finished signal caused by abort() from reaching Done, so no
  // Finished is emitted.
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  if (file_) file_->cancelWriting();
  file_.reset();  // the temporary file goes with it
}

void LibraryDownload::ReadAvailable() {
  if (!reply_ || !file_) return;
  const QByteArray chunk = reply_->readAll();
  // Collects the first four bytes across chunks. A 2-byte chunk then a 10-byte chunk adds 2, then
  // 2.
  if (head_.size() < 4) head_ += chunk.left(4 - head_.size());
  received_ += chunk.size();
  // After the first short write nothing more is written, but received_ keeps counting for the
  // length check.
  if (!writeFailed_ && file_->write(chunk) != chunk.size()) writeFailed_ = true;
}

void LibraryDownload::Done() {
  if (!reply_) return;
  // Drains bytes still buffered so received_ is complete before it is compared.
  ReadAvailable();
  const QNetworkReply::NetworkError error = reply_->error();
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QVariant announced = reply_->header(QNetworkRequest::ContentLengthHeader);

  Result result = Result::Ok;
  // Abort disconnects before it cancels, so a cancel seen here comes from the transfer timeout.
  if (error == QNetworkReply::OperationCanceledError) {
    result = Result::TimedOut;  // a transfer timeout ends the request as cancelled
  } else if (status >= 400 || (error >= QNetworkReply::ContentAccessDenied &&
                               error <= QNetworkReply::UnknownContentError)) {
    result = Result::NotFound;
  } else if (error != QNetworkReply::NoError || status != 200) {
    result = Result::Broken;
  } else if (announced.isValid() && announced.toLongLong() != received_) {
    result = Result::Broken;
  } else if (writeFailed_) {
    result = Result::NotWritable;
  } else if (mustBeBundle_ && !LooksLikeBundle(head_)) {
    result = Result::NotABundle;
  } else if (!file_->commit()) {
    result = Result::NotWritable;
  }
  Finish(result);
}

void LibraryDownload::Finish(Result result) {
  // On any failure the temporary file is discarded. reply_ is cleared before the emit, so inside a
  // slot Running() is false and a new Start is accepted.
  if (file_ && result != Result::Ok) file_->cancelWriting();
  file_.reset();
  if (reply_) {
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
  }
  emit Finished(result, target_);
}

}  // namespace welka::ui
