// Saving games as animated GIF pictures (the option "Save games as GIFs"): while a game runs, a
// frame of the window (or of the whole screen) is taken every `delay` milliseconds and at the
// moments the game asks for, and appended to "Games/Welka_<date>_<time>.gif" in the data folder.
// The animation is finished when the game is left.
#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace welka::gif {
class GifWriter;
}

namespace welka::ui {

class GameRecorder : public QObject {
  Q_OBJECT

 public:
  // `grab` takes one frame (the window or the screen).
  explicit GameRecorder(std::function<QImage()> grab, QObject* parent = nullptr);
  ~GameRecorder() override;

  // Starts a new animation in `folder` (created when missing); false when it cannot be written.
  bool Start(const QString& folder, int delayMs);
  // Takes a frame now (the moments a game marks, such as the end of a deal).
  void Capture();
  // Writes the end of the animation; returns its path, or an empty string when nothing was saved.
  QString Finish();
  bool Recording() const { return writer_ != nullptr; }
  int Frames() const;

 private:
  std::function<QImage()> grab_;
  std::unique_ptr<gif::GifWriter> writer_;
  QTimer timer_;
  QString path_;
  QSize size_;
  int delayMs_ = 1000;
};

}  // namespace welka::ui
