// GifAnimator: the animated GIF picture of the dialogs (the RxGIFAn controls), played with
// QMovie from the game's own pictures (":/builtin/<name>.gif") or from the graphics pack.
//
//   auto* anim = new GifAnimator(this, "RxGIFAn1");
//   anim->setGeometry(455, 240, 100, 200);
//   anim->LoadBuiltin("GEndBest");
//   anim->Start(gifAnimationsOn, /*stopFrame=*/25, /*stillFrame=*/25);
//       on:  runs; stops by itself when frame 25 is reached (-1: loops)
//       off: stands still on frame 25
//   anim->Clear();                       // when the dialog closes
//
// Frames are counted from 0, as QMovie counts them.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QMovie>
#include <QWidget>
#include <memory>

#include "ui/resources.h"

namespace welka::ui {

class GifAnimator : public QWidget {
  Q_OBJECT

 public:
  GifAnimator(QWidget* parent, const QString& objectName);
  ~GifAnimator() override;

  // The picture ":/builtin/<name>.gif"; false when there is none.
  bool LoadBuiltin(const QString& name);
  // "<name>.gif" of the graphics pack, else the game's own picture of that name.
  bool LoadFromPackOrBuiltin(const PackPlaces& places, const QString& name);
  bool LoadBytes(const QByteArray& gif);

  // Runs the animation (stopping at stopFrame, or looping with -1), or shows stillFrame still.
  void Start(bool animate, int stopFrame = -1, int stillFrame = 0);
  void Clear();

  bool Loaded() const { return movie_ != nullptr; }
  bool Running() const;
  int CurrentFrame() const;
  int FrameCount() const;
  QImage CurrentImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ShowFrame(int frame);

  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QMovie> movie_;
  int stopFrame_ = -1;
};

}  // namespace welka::ui
