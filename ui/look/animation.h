// GifAnimation: an image control that plays one of the game's animated GIF pictures — the menu's
// animations and indicators (over their own piece of the window background, the RGB(0, 128, 0)
// pixels cut out, moved on by the menu's timer) and the pictures of the dialogs (the RxGIFAn
// controls: their own clock, optionally stopping on a frame).
//
//   auto* a = new GifAnimation(parent, "RxGIFAn1", GifAnimation::kMenu);
//   a->SetBackgroundPiece(piece);        // what lies under it (menu)
//   a->Start("GifMenu1", animate, 33);   // the game's own picture: run from frame 0, or stand
//                                        // still on frame 33
//   a->Advance(20);                      // menu: the owner's timer moves it on
//
//   auto* d = new GifAnimation(dialog, "RxGIFAn1", GifAnimation::kDialog);
//   d->LoadFromPackOrBuiltin(places, "GEndBest");
//   d->Start(animate, /*stopFrame=*/25, /*stillFrame=*/25);  // runs, stops on frame 25
//   d->Clear();                          // releases the picture and its frames
//
// Frames are counted from 0. Each frame is decoded (and keyed out) once, when it is first shown,
// and kept until the picture changes or Clear() is called: a loop shown for hours decodes nothing
// after its first round.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMovie>
#include <QPixmap>
#include <QRgb>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/look/resources.h"

namespace welka::ui {

// The transparent colour of the menu's animations and flame frames.
inline constexpr QRgb kMenuKeyColour = 0xff008000;

// A picture with its RGB(0, 128, 0) pixels made transparent.
QImage KeyedOut(const QImage& picture);

// Frame `index` (0-based) of an animated GIF of the game's resources, keyed out; null when the
// animation is missing or shorter.
QImage StillFrame(const QString& name, int index);

class GifAnimation : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    bool keyed;        // RGB(0, 128, 0) is transparent over the background piece
    bool ownClock;     // runs on a timer of its own; otherwise Advance() moves it on
    bool clickable;    // takes left clicks (onClick); otherwise mouse events pass through
  };
  static constexpr Options kMenu{true, false, true};
  static constexpr Options kDialog{false, true, false};

  GifAnimation(QWidget* parent, const QString& objectName, Options options);
  ~GifAnimation() override;

  // The picture ":/builtin/<name>.gif"; false when there is none.
  bool LoadBuiltin(const QString& name);
  // "<name>.gif" of the graphics pack, else the game's own picture of that name.
  bool LoadFromPackOrBuiltin(const PackPlaces& places, const QString& name);
  bool LoadBytes(const QByteArray& gif);

  // Runs the animation (stopping on stopFrame, or looping with -1), or shows stillFrame still.
  void Start(bool animate, int stopFrame = -1, int stillFrame = 0);
  // The game's own picture `name` (loaded unless it is the current one), then Start.
  void Start(const QString& name, bool animate, int stillFrame);
  // Stops where it is; the picture stays.
  void Stop();
  // Moves a running animation on by `ms` milliseconds of its frame delays.
  void Advance(int ms);
  // Shows nothing (the background piece only), stops and releases the picture and its frames.
  void Clear();

  void SetBackgroundPiece(const QPixmap& piece);

  bool Loaded() const { return movie_ != nullptr; }
  bool Running() const { return running_; }
  int CurrentFrame() const { return frame_; }
  int FrameCount() const;
  const QString& Name() const { return name_; }
  // The frame shown now (keyed out when the control is keyed).
  QImage CurrentImage() const;
  // What it shows now: the frame over the background piece.
  QPixmap Picture() const;

  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ShowFrame(int frame);
  const QImage& Frame(int frame);
  int Delay(int frame) const;
  void Step();

  Options options_;
  QString name_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QMovie> movie_;  // the decoder; frames already decoded come from frames_
  std::vector<QImage> frames_;     // decoded (and keyed) frames, null until first shown
  std::vector<int> delays_;        // their delays in milliseconds
  QTimer clock_;                   // the own clock (Options::ownClock)
  int frame_ = -1;
  int stopFrame_ = -1;
  int elapsedMs_ = 0;
  bool running_ = false;
  QPixmap background_;
};

}  // namespace welka::ui
