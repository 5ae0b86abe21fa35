// An animated 48 x 48 icon on a dialog in the pack design: a horizontal strip of frames from the
// graphics pack (for example "GIcon48Opt", 10 frames, at (35, 22) in the options dialog) played
// over the dialog's background picture by the dialog's animation timer Timer48 (60 ms).
//
//   QImage strip;
//   packs.LoadPackPicture("GIcon48Opt", PackLibrary::Graphics, &strip);
//   auto* icon = new DialogIcon(dialog, strip, 10, QPoint(35, 22), dialogBackground);
//   icon->Start();            // Timer48 steps it every 60 ms; Stop() when the dialog closes
//   icon->StepDialogIcon();   // or step it from a timer of the dialog's own
//
// Each step advances the frame counter (back to 1 after the last frame) and shows the 48 x 48
// piece of the background under the icon with frame k of the strip drawn over it.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace welka::ui {

inline constexpr int kDialogIconSide = 48;
inline constexpr int kDialogIconIntervalMs = 60;

// The frame counter after one step: counter + 1, and 1 again once it passes frameCount.
int NextIconFrame(int counter, int frameCount);

// The 48 x 48 picture of frame k (1-based): the background drawn at (-at.x, -at.y), the strip at
// (-(k - 1) x 48, 0) over it.
QImage ComposeDialogIcon(const QImage& background, const QImage& strip, QPoint at, int frame);

class DialogIcon : public QWidget {
 public:
  // `background` is the dialog's background picture in dialog coordinates (copied).
  DialogIcon(QWidget* dialog, QImage strip, int frameCount, QPoint at, const QImage& background);

  void StepDialogIcon();  // one step of the animation
  void Start(int intervalMs = kDialogIconIntervalMs) { timer_.start(intervalMs); }
  void Stop() { timer_.stop(); }
  int Frame() const { return frame_; }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage strip_;
  QImage background_;
  int frameCount_;
  int frame_ = 0;  // 0 until the first step
  QImage picture_;
  QTimer timer_;
};

}  // namespace welka::ui
