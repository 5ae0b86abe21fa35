/*
 * Records the game as a GIF through GifWriter: Start opens the file with a first frame and starts
 * a timer whose ticks call Capture, and Finish stops the timer and closes the file. writer_ being
 * set is the recording state, and each failure resets it.
 */
#include "ui/table/game_recorder.h"

#include <QDateTime>
#include <QDir>

#include "gif_writer.h"

namespace welka::ui {

GameRecorder::GameRecorder(std::function<QImage()> grab, QObject* parent)
    : QObject(parent), grab_(std::move(grab)) {
  connect(&timer_, &QTimer::timeout, this, &GameRecorder::Capture);
}

GameRecorder::~GameRecorder() { Finish(); }

bool GameRecorder::Start(const QString& folder, int delayMs) {
  // A recording already running is closed first.
  Finish();
  if (!QDir().mkpath(folder)) return false;
  const QImage first = grab_();
  if (first.isNull()) return false;
  // The delay is kept within 10..5000 ms.
  delayMs_ = std::clamp(delayMs, 10, 5000);
  size_ = first.size();
  path_ = QDir(folder).filePath(QStringLiteral("Welka_%1.gif")
                                    .arg(QDateTime::currentDateTime().toString(
                                        QStringLiteral("yyyy-MM-dd_hh-mm-ss"))));
  writer_ = std::make_unique<gif::GifWriter>();
  if (!writer_->Open(path_, size_) || !writer_->AddFrame(first, delayMs_)) {
    writer_.reset();
    // The partly written file is removed when opening or the first frame fails.
    QFile::remove(path_);
    return false;
  }
  timer_.start(delayMs_);
  return true;
}

void GameRecorder::Capture() {
  if (!writer_) return;
  const QImage frame = grab_();
  if (frame.isNull()) return;
  // A frame of another size (the window was resized) is scaled by the writer.
  if (!writer_->AddFrame(frame, delayMs_)) Finish();
}

int GameRecorder::Frames() const { return writer_ ? writer_->Frames() : 0; }

QString GameRecorder::Finish() {
  timer_.stop();
  if (!writer_) return {};
  const bool ok = writer_->Close();
  writer_.reset();
  return ok ? path_ : QString();
}

}  // namespace welka::ui
