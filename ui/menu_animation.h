// KeyedAnimation: an image control that plays one of the game's animated GIF pictures
// (":/builtin/<name>.gif") over its own piece of the window background. Pixels of the colour
// RGB(0, 128, 0) are transparent, so the animation looks cut out over any background. QMovie
// times and decodes the frames; each frame is composed once when it is shown.
//
//   auto* a = new KeyedAnimation(client, "RxGIFAn1");
//   a->setGeometry(...);                 // its own size (the pictures are never scaled)
//   a->SetBackgroundPiece(piece);        // what lies under it
//   a->Start("GifMenu1", animate, 33);   // animate from frame 0, or stand still on frame 33
//   a->Stop();                           // stops the movie (the picture stays)
#pragma once

#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace welka::ui {

// The transparent colour of the menu's animations and flame frames.
inline constexpr QRgb kMenuKeyColour = 0xff008000;

// A picture with its RGB(0, 128, 0) pixels made transparent.
QImage KeyedOut(const QImage& picture);

// Frame `index` (0-based) of an animated GIF of the game's resources, keyed out; null when the
// animation is missing or shorter. Read once per name and index, then kept.
QImage StillFrame(const QString& name, int index);

class KeyedAnimation : public QWidget {
  Q_OBJECT

 public:
  KeyedAnimation(QWidget* parent, const QString& objectName);
  ~KeyedAnimation() override;

  void SetBackgroundPiece(const QPixmap& piece);
  void Start(const QString& name, bool animate, int stillFrame);
  void Stop();
  // Moves a running animation on by `ms` milliseconds of its frame delays (called from the
  // window's timer, so the animation has no timer of its own).
  void Advance(int ms);
  // Clears the picture to the background piece and stops.
  void Clear();

  bool Running() const;
  int CurrentFrame() const { return frame_; }
  const QString& Name() const { return name_; }
  // What it shows now: the frame over the background piece.
  QPixmap Picture() const;

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Compose(const QImage& frame);

  QString name_;
  std::unique_ptr<QMovie> movie_;
  QPixmap background_;
  QImage frameImage_;  // keyed out, premultiplied
  int frame_ = -1;
  bool running_ = false;
  int elapsedMs_ = 0;
};

}  // namespace welka::ui
