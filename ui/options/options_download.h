// Downloads of the optional libraries (card decks, backgrounds, graphics pack, voice, radio,
// calendar) from the game's web service, as the options dialog offers them.
//
//   QUrl base = DownloadBaseAddress(settings);          // "http://host[:port]"
//   LibraryDownload d;                                  // one transfer at a time
//   connect(&d, &LibraryDownload::Finished, ...);       // Result and the file name
//   d.Start(LibraryDownloadUrl(base, "QemCards06A.dll"), parentDir + "/QemCards06A.dll");
//
// The transfer never blocks: bytes are written as they arrive into a temporary file beside the
// target, which is renamed over the target only when the whole body has arrived, its length
// matches what the server announced and (for a library) it is a resource bundle. Anything else
// — an HTTP error, a connection that breaks off, a server that goes silent for longer than the
// timeout, a full disk — removes the temporary file and leaves the directory as it was.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSaveFile>
#include <QString>
#include <QUrl>
#include <memory>

#include "settings/game_settings.h"
#include "settings/word_keys.h"


namespace welka::ui {

// The nine files the options offer, in the order of the "DLL" tab.
struct DownloadableFile {
  const char* button;       // object name of the button on the "DLL" tab
  const char* fileName;     // the file looked up beside the program and downloaded
  Word description;         // what it holds, shown beside the button
  bool bundle;              // a resource bundle (checked before it is installed)
};
inline constexpr int kDownloadableCount = 9;
extern const DownloadableFile kDownloadables[kDownloadableCount];
// The entry of a file name; nullptr for a file that is not offered.
const DownloadableFile* FindDownloadable(const QString& fileName);

// The service's base address for downloads: the scheme, host and port of the records service
// address of the settings ("http://welka.example/cgi/rec.php" gives "http://welka.example").
// Every download address is built from it, so moving the service means changing that one
// setting (or this function). An address without a host gives an empty URL.
QUrl DownloadBaseAddress(const GameSettings& settings);
// base + "/downloads/progr/cards/" + fileName.
QUrl LibraryDownloadUrl(const QUrl& base, const QString& fileName);

// A resource bundle starts with the rcc magic "qres".
bool LooksLikeBundle(const QByteArray& head);

class LibraryDownload : public QObject {
  Q_OBJECT

 public:
  enum class Result {
    Ok,
    NotFound,     // the server answered with an HTTP error (404 and the like)
    Broken,       // the connection failed or broke off, or the body is shorter than announced
    TimedOut,     // nothing arrived for longer than the timeout
    NotWritable,  // the target directory cannot take the file
    NotABundle,   // the body is not a resource bundle (an error page served as 200)
    NoAddress,    // no base address to download from
  };
  Q_ENUM(Result)

  explicit LibraryDownload(QObject* parent = nullptr);
  ~LibraryDownload() override;

  // Milliseconds without any data after which the transfer is given up (default 30 s).
  void SetTimeout(int ms) { timeoutMs_ = ms; }
  int Timeout() const { return timeoutMs_; }

  // Starts a transfer of `url` into `targetPath`; false (and no Finished) when one is running.
  // An invalid url finishes at once (from the event loop) with NoAddress.
  bool Start(const QUrl& url, const QString& targetPath, bool mustBeBundle);
  bool Running() const { return reply_ != nullptr; }
  // Ends a running transfer without installing anything; Finished is not emitted.
  void Abort();

 signals:
  void Finished(welka::ui::LibraryDownload::Result result, const QString& targetPath);

 private:
  void ReadAvailable();
  void Done();
  void Finish(Result result);

  QNetworkAccessManager manager_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QSaveFile> file_;
  QString target_;
  bool mustBeBundle_ = false;
  bool writeFailed_ = false;
  QByteArray head_;  // the first bytes, for the bundle check
  qint64 received_ = 0;
  int timeoutMs_ = 30000;
};

}  // namespace welka::ui
