// The machinery shared by the window's blocking animations (card flights, the salute): a widget
// laid over part of the window that shows a copy of what was under it with sprites on top, and a
// frame loop that repaints it at the display's rate on the main thread.
//
//   SpriteOverlay* o = new SpriteOverlay(client);         // hidden until Begin
//   o->Begin(rect, client->grab(rect));                   // covers rect with the copy
//   o->SetSprites({{&picture, picture.rect(), {x, y}}});  // positions relative to rect
//   o->repaint(dirtyRegion);                              // painted and flushed at once
//   o->End();                                             // hidden; the window repaints later
//
//   FrameLoop loop(FramePeriodUs(client));
//   FrameTiming t = loop.Run(lastUs, endUs, [&](qint64 atUs) { ...; return drewSomething; });
//
// The frame loop blocks like the sleeps it replaces: it processes no events at all, so no user
// input, timer tick or socket event is delivered while it runs; they wait in the queue and are
// delivered when the caller returns to the event loop (an overdue timer fires once).
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <vector>

namespace welka::ui {

// One picture on the overlay: the part `source` of `image` with its top-left corner at `at`.
struct Sprite {
  const QImage* image = nullptr;
  QRect source;
  QPoint at;
  QRect Bounds() const { return QRect(at, source.size()); }
};

class SpriteOverlay : public QWidget {
 public:
  explicit SpriteOverlay(QWidget* parent);

  // Shows the overlay over `area` (parent coordinates) with `under` as the copy of what lies there.
  void Begin(const QRect& area, const QPixmap& under);
  void SetSprites(std::vector<Sprite> sprites) { sprites_ = std::move(sprites); }
  const std::vector<Sprite>& Sprites() const { return sprites_; }
  void End();
  bool Active() const { return active_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap under_;
  std::vector<Sprite> sprites_;
  bool active_ = false;
};

// Microseconds between two frames of the display that shows `widget` (60 Hz when unknown).
int FramePeriodUs(const QWidget* widget);

// What a frame loop measured.
struct FrameTiming {
  int frames = 0;             // frames drawn
  qint64 firstFrameUs = 0;    // when the first frame was on the screen (from the start)
  qint64 longestGapUs = 0;    // the longest time between two frames
  int gapsOver20ms = 0;       // frames that came more than 20 ms after the one before
  qint64 longestPaintUs = 0;  // the longest paint-and-flush of one frame
  qint64 totalPaintUs = 0;
  qint64 durationUs = 0;  // from the start until the loop returned
};

class FrameLoop {
 public:
  explicit FrameLoop(int framePeriodUs) : periodUs_(framePeriodUs) {}
  // Calls draw(t) at t = 0, at every frame boundary before lastUs and once at lastUs (t is the
  // time the picture is meant for: a late frame shows where things are by then); returns once
  // endUs has passed. draw returns whether it painted a frame.
  FrameTiming Run(qint64 lastUs, qint64 endUs, const std::function<bool(qint64 atUs)>& draw);

 private:
  int periodUs_;
};

}  // namespace welka::ui
