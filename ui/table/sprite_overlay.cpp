/*
 * Shows a still copy of part of the window with sprites painted over it, and runs a blocking frame
 * loop that calls a drawing callback at display frame boundaries while it records frame timing.
 * Begin puts the overlay over the area and stores the copy. paintEvent draws that copy first and
 * then each sprite. End hides the overlay and drops both the copy and the sprites. Run measures
 * every time from its own start on a steady clock, so lastUs and endUs are offsets from the moment
 * of the call.
 */
#include "ui/table/sprite_overlay.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <thread>

namespace welka::ui {

SpriteOverlay::SpriteOverlay(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SpriteOverlay"));
  // paintEvent draws the copy over the widget itself, so Qt is told not to clear a background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Clicks pass through to the widgets beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void SpriteOverlay::Begin(const QRect& area, const QPixmap& under) {
  under_ = under;
  active_ = true;
  setGeometry(area);
  // Raised above its siblings so that it covers the table's controls.
  raise();
  show();
}

void SpriteOverlay::End() {
  hide();
  active_ = false;
  // Releases the copy, and clears the sprites so the next Begin starts with none.
  under_ = QPixmap();
  sprites_.clear();
}

void SpriteOverlay::paintEvent(QPaintEvent*) {
  // The painter is clipped to the region being repainted: only that part is blended.
  QPainter p(this);
  p.drawPixmap(0, 0, under_);
  // Sprites with no image are skipped.
  for (const Sprite& s : sprites_)
    if (s.image != nullptr) p.drawImage(s.at, *s.image, s.source);
}

int FramePeriodUs(const QWidget* widget) {
  double hz = 60.0;
  if (widget != nullptr && widget->screen() != nullptr) hz = widget->screen()->refreshRate();
  // The negated test also catches NaN, because comparisons with NaN are false; 144 Hz gives 1e6 /
  // 144, truncated to 6944 µs.
  if (!(hz >= 30.0 && hz <= 240.0)) hz = 60.0;
  return static_cast<int>(1e6 / hz);
}

FrameTiming FrameLoop::Run(qint64 lastUs, qint64 endUs,
                           const std::function<bool(qint64 atUs)>& draw) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  auto since = [start](Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::microseconds>(t - start).count();
  };
  // A period below 1 ms is raised to 1000, so a zero period cannot make the division below fail.
  const qint64 period = std::max(1000, periodUs_);
  FrameTiming timing;
  // -1 means no frame yet, so the first frame adds no gap.
  qint64 lastFrameAt = -1;
  for (;;) {
    const Clock::time_point before = Clock::now();
    const qint64 now = since(before);
    const bool final = now >= lastUs;
    if (draw(final ? lastUs : now)) {
      const Clock::time_point after = Clock::now();
      const qint64 at = since(after);
      const qint64 paint =
          std::chrono::duration_cast<std::chrono::microseconds>(after - before).count();
      if (timing.frames == 0) timing.firstFrameUs = at;
      // Gaps run from the end of one painted frame to the end of the next.
      if (lastFrameAt >= 0) {
        timing.longestGapUs = std::max(timing.longestGapUs, at - lastFrameAt);
        if (at - lastFrameAt > 20000) ++timing.gapsOver20ms;
      }
      timing.longestPaintUs = std::max(timing.longestPaintUs, paint);
      timing.totalPaintUs += paint;
      lastFrameAt = at;
      ++timing.frames;
    }
    if (final) break;
    // The next frame boundary after now, but the last picture comes exactly when it is due.
    const qint64 next = std::min((since(Clock::now()) / period + 1) * period, lastUs);
    std::this_thread::sleep_until(start + std::chrono::microseconds(next));
  }
  // If endUs has already passed, this returns at once.
  std::this_thread::sleep_until(start + std::chrono::microseconds(endUs));
  // The duration includes the wait for endUs.
  timing.durationUs = since(Clock::now());
  return timing;
}

}  // namespace welka::ui
