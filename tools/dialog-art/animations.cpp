// Animations: the end-of-cycle pictures, the top ten, the game information and the club badges.
// Every animation is a small framed picture (a wooden plaque, or a purple one in the pack's
// style), so it sits equally well on the scroll, on gray and on the pack's backgrounds.
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/dialog-art/dialog_art.h"
#include "tools/table-art/pictures.h"

namespace welka::dialogart {

namespace {

// Draws the frames of the dialog animations: three end-of-cycle pictures, the top-ten podium, the
// abacus of the game information, the history ledger and the club badges. Each frame function
// takes a frame index f and builds its picture from nothing. It starts from an Opaque image,
// frames it with WoodenPlaque (or a purple border for pack-style badges), fills the field and
// clips to it. Then it places each element with timings derived from f through Clamp01 and
// EaseOut. Animations() gathers them into one table, pairing each name with a frame count, a third
// number and the function that draws a frame.
double Clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
// Maps 0..1 onto 0..1 with a fast start and a slow finish, e.g. t = 0.5 gives 0.75; callers keep t
// inside 0..1, either by Burst's early return or by passing it through Clamp01.
double EaseOut(double t) { return 1 - (1 - t) * (1 - t); }

// A firework burst centred at c, t in 0..1 of its life.
void Burst(QPainter& p, QPointF c, double t, double radius, QColor colour, unsigned seed) {
  // Outside its life a burst draws nothing, so callers can pass a raw (f - start) / length without
  // checking the frame range; t exactly 0 or 1 also draws nothing.
  if (t <= 0 || t >= 1) return;
  // A new generator is built with the burst's own seed on each call rather than shared, so the
  // jitter of one burst does not depend on what else the frame drew.
  Random rng(seed);
  // The burst widens fast and then slows: at t = 0.5 the rays reach 0.75 of radius.
  const double r = radius * EaseOut(t);
  for (int s = 0; s < 18; ++s) {
    // Eighteen rays 20 degrees apart, each turned by up to 0.1 radian so the burst is not
    // perfectly regular.
    const double a = s * 2 * M_PI / 18 + rng.Range(-0.1, 0.1);
    const double len = r * rng.Range(0.8, 1.0);
    // The ray end sags by 6 t² pixels, like falling sparks: 1.5 px at t = 0.5, 6 px at the end.
    const QPointF end = c + QPointF(len * std::cos(a), len * std::sin(a) + 6 * t * t);
    QColor spark = colour;
    // The streak fades with the square of t, slowly at first: alpha 0.75 at t = 0.5.
    spark.setAlphaF(1 - t * t);
    p.setPen(QPen(spark, 1.4, Qt::SolidLine, Qt::RoundCap));
    // Only the outer 30% of each ray is drawn, so the burst is a ring of streaks rather than
    // spokes from the centre.
    p.drawLine(c + (end - c) * 0.7, end);
    p.setPen(Qt::NoPen);
    // The spark heads fade linearly, faster than the streaks: alpha 127 at t = 0.5.
    p.setBrush(QColor(255, 255, 230, int(255 * (1 - t))));
    p.drawEllipse(end, 1.3, 1.3);
  }
}

void Twinkle(QPainter& p, QPointF c, double size, double phase) {
  // The size swings between 0.1 and 1.0 of size as sin(phase) runs from -1 to 1.
  const double s = size * (0.55 + 0.45 * std::sin(phase));
  // A sparkle under half a pixel is skipped; with size 4 that happens when the factor falls below
  // 0.125.
  if (s <= 0.5) return;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 210, 230));
  QPainterPath cross;
  cross.moveTo(c + QPointF(0, -s));
  // Every curve uses the centre as its control point, which pulls the four edges inwards into a
  // thin four-pointed sparkle.
  cross.quadTo(c, c + QPointF(s, 0));
  cross.quadTo(c, c + QPointF(0, s));
  cross.quadTo(c, c + QPointF(-s, 0));
  cross.quadTo(c, c + QPointF(0, -s));
  p.drawPath(cross);
}

// --- End of cycle, best: a cup rises, fireworks burst, three stars crown it. 26 frames, the
// last (25) is the picture it stops on.
QImage EndBest(int f) {
  QImage image = Opaque(100, 200, kWoodDark);
  QPainter p(&image);
  // WoodenPlaque returns the inner field, which all later drawing is placed in and clipped to.
  const QRectF field = WoodenPlaque(p, QSizeF(100, 200), 7);
  FillField(p, field, QColor(12, 18, 60), QColor(54, 22, 84), 3);
  p.setClipRect(field);
  // The star field uses a fixed seed and is drawn before anything else.
  Random sky(99);
  for (int k = 0; k < 22; ++k) {
    const QPointF at(sky.Range(field.left(), field.right()), sky.Range(field.top(), field.bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, int(60 + 120 * sky.Next())));
    p.drawEllipse(at, 0.8, 0.8);
  }
  // Bursts are staggered over frames 6..16, 10..20 and 14..24, e.g. f = 11 gives the first t =
  // 0.5; all have ended by the still frame 25.
  Burst(p, QPointF(32, 48), (f - 6) / 10.0, 22, QColor(255, 90, 90), 1);
  Burst(p, QPointF(70, 38), (f - 10) / 10.0, 20, QColor(120, 220, 255), 2);
  Burst(p, QPointF(52, 70), (f - 14) / 10.0, 24, QColor(255, 220, 80), 3);
  // The cup rises over frames 0..12 from y 210, below the 200-pixel image, to 104; at f = 6 rise =
  // 0.75 and cupTop = 210 - 106 × 0.75 = 130.5.
  const double rise = EaseOut(Clamp01(f / 12.0));
  const double cupTop = 210 - (210 - 104) * rise;
  // From frame 10 a glow behind the cup grows its radius from 18 to 40 over ten frames.
  if (f >= 10) Glow(p, QPointF(50, cupTop + 30), 18 + 22 * Clamp01((f - 10) / 10.0),
                    QColor(255, 220, 120, 150));
  DrawCup(p, 50, cupTop, 62, QColor(250, 204, 70), QColor(150, 96, 10));
  // A "1" engraved on the cup.
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  font.setPixelSize(20);
  OutlinedText(p, QRectF(35, cupTop + 4, 30, 26), Qt::AlignCenter, QStringLiteral("1"), font,
               QColor(140, 40, 10), QColor(255, 236, 160), 1.2);
  // The stars of the crown appear one by one at the end.
  for (int k = 0; k < 3; ++k) {
    // The three stars start at frames 19, 21 and 23 and each grows over three frames (1/3, 2/3,
    // full); the last is full exactly at frame 25.
    const int from = 19 + 2 * k;
    if (f < from) continue;
    const double grow = Clamp01((f - from + 1) / 3.0);
    // The middle star sits 10 px higher, forming a crown.
    const QPointF c(30 + 20 * k, k == 1 ? 54 : 64);
    p.setPen(QPen(QColor(140, 80, 0), 1));
    p.setBrush(QColor(255, 216, 70));
    p.drawPath(StarPath(c, 9 * grow, 4 * grow));
  }
  if (f >= 12) {
    Twinkle(p, QPointF(22, 150), 4, f * 0.9);
    Twinkle(p, QPointF(80, 130), 5, f * 0.7 + 1);
  }
  return image;
}

// --- End of cycle, good: a star falls and settles, a wreath grows around it. 25 frames, the
// last (24) is the picture it stops on.
QImage EndGood(int f) {
  QImage image = Opaque(100, 200, kWoodDark);
  QPainter p(&image);
  const QRectF field = WoodenPlaque(p, QSizeF(100, 200), 7);
  FillField(p, field, QColor(10, 54, 80), QColor(8, 24, 48), 3);
  p.setClipRect(field);
  const QPointF home(50, 96);
  // Falls with a small bounce in frames 0..11.
  double y = home.y();
  // Frames 0..7 fall quadratically from y 10 towards 96 (f = 4 gives 10 + 86 × 0.25 = 31.5);
  // frames 8..11 rise and drop back 10 px in a half-sine bounce (f = 10 gives 86); from frame 12
  // the star rests at home.
  if (f < 8) y = 10 + (home.y() - 10) * (f / 8.0) * (f / 8.0);
  else if (f < 12) y = home.y() - 10 * std::sin(M_PI * (f - 8) / 4.0);
  const QPointF c(50, y);
  // The glow and the "10" wait until frame 12, when c equals home, so they never chase the moving
  // star.
  if (f >= 12) Glow(p, home, 30 + 6 * Clamp01((f - 12) / 8.0), QColor(120, 220, 255, 110));
  if (f >= 10) {
    // The wreath scales about home from 0.4 to 1.0 over frames 10..18, e.g. f = 14 gives 0.7;
    // translating first makes the scale grow around the wreath's centre.
    const double grow = Clamp01((f - 10) / 8.0);
    p.save();
    p.translate(home);
    p.scale(0.4 + 0.6 * grow, 0.4 + 0.6 * grow);
    DrawLaurel(p, QPointF(0, 0), 34, QColor(70, 170, 60));
    p.restore();
  }
  QRadialGradient silver(c - QPointF(6, 8), 30);
  silver.setColorAt(0, QColor(255, 255, 255));
  silver.setColorAt(0.5, QColor(210, 220, 235));
  silver.setColorAt(1, QColor(120, 130, 150));
  p.setPen(QPen(QColor(70, 80, 100), 1.2));
  p.setBrush(silver);
  // The fourth argument grows by 9 each frame while the star falls and is 0 once it has landed.
  p.drawPath(StarPath(c, 26, 11, f < 8 ? f * 9 : 0));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(13);
  if (f >= 12)
    OutlinedText(p, QRectF(c.x() - 15, c.y() - 7, 30, 16), Qt::AlignCenter,
                 QStringLiteral("10"), font, QColor(30, 40, 110), QColor(255, 255, 255), 1.5);
  // A banner under the wreath, unrolling from the middle.
  if (f >= 14) {
    // The banner widens from 0 to 76 px over frames 14..19.
    const double w = 76 * Clamp01((f - 14) / 5.0);
    const double top = 138, h = 15;
    QPainterPath banner;
    // The ten points trace a ribbon with notched tails that reach 6 px past the body on each side,
    // so even at w = 0 a small shape shows.
    banner.moveTo(50 - w / 2 - 6, top + 4);
    banner.lineTo(50 - w / 2 + 4, top);
    banner.lineTo(50 + w / 2 - 4, top);
    banner.lineTo(50 + w / 2 + 6, top + 4);
    banner.lineTo(50 + w / 2 + 1, top + h / 2 + 3);
    banner.lineTo(50 + w / 2 + 6, top + h + 3);
    banner.lineTo(50 + w / 2 - 4, top + h);
    banner.lineTo(50 - w / 2 + 4, top + h);
    banner.lineTo(50 - w / 2 - 6, top + h + 3);
    banner.lineTo(50 - w / 2 - 1, top + h / 2 + 3);
    banner.closeSubpath();
    QLinearGradient g(0, top, 0, top + h);
    g.setColorAt(0, QColor(220, 44, 54));
    g.setColorAt(1, QColor(130, 12, 22));
    p.setPen(QPen(QColor(90, 0, 10), 1));
    p.setBrush(g);
    p.drawPath(banner);
    // The three small stars span ±16 px plus their radius, so they wait until the banner is wide
    // enough to hold them.
    if (w > 20) {
      p.setPen(QPen(kGold, 1.4));
      for (int k = -1; k <= 1; ++k) p.drawPath(StarPath(QPointF(50 + k * 16, top + h / 2), 4, 1.8));
    }
  }
  if (f >= 19) {
    Twinkle(p, QPointF(24, 60), 5, f * 1.1);
    Twinkle(p, QPointF(78, 72), 4, f * 0.8 + 2);
    Twinkle(p, QPointF(70, 130), 3, f * 1.3 + 1);
  }
  return image;
}

// --- End of cycle, bad: rain from a grey cloud on a lone card. 12 frames, looping.
QImage EndBads(int f) {
  QImage image = Opaque(100, 200, kWoodDark);
  QPainter p(&image);
  const QRectF field = WoodenPlaque(p, QSizeF(100, 200), 7);
  FillField(p, field, QColor(70, 80, 96), QColor(30, 36, 48), 3);
  p.setClipRect(field);
  // The card lies crooked at the bottom, in a puddle.
  p.setPen(Qt::NoPen);
  // A flat translucent ellipse under the card stands for the puddle.
  p.setBrush(QColor(110, 130, 160, 120));
  p.drawEllipse(QRectF(18, 166, 64, 12));
  p.save();
  // The card is drawn in coordinates rotated about its centre (50, 150), so its rectangle, suit
  // and "2" tilt together.
  p.translate(50, 150);
  p.rotate(-14);
  p.setPen(QPen(QColor(60, 60, 60), 1));
  p.setBrush(QColor(236, 236, 228));
  p.drawRoundedRect(QRectF(-17, -24, 34, 46), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 50));
  p.drawPath(art::SuitPath(0, 0, -2, 18));
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(9);
  p.setFont(font);
  p.setPen(QColor(40, 40, 50));
  p.drawText(QRectF(-15, -23, 10, 10), Qt::AlignCenter, QStringLiteral("2"));
  p.restore();
  // Rain: drops on a regular lattice moving down a little each frame.
  p.setPen(QPen(QColor(170, 200, 240, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
  // A fixed seed gives each of the 26 drops its x and phase.
  Random rng(17);
  for (int k = 0; k < 26; ++k) {
    const double x = rng.Range(14, 88);
    const double phase = rng.Range(0, 140);
    // Each frame moves a drop down by 140/12 px, so after 12 frames it has travelled exactly the
    // 140-px cycle and the loop joins seamlessly; e.g. phase 130 at f = 3 gives yy = 56 + (165 mod
    // 140) = 81.
    const double yy = 56 + std::fmod(phase + f * (140.0 / 12), 140.0);
    // Drops below y 176 are left out so the rain stops at the puddle rather than running over the
    // card's bottom.
    if (yy > 176) continue;
    p.drawLine(QPointF(x, yy), QPointF(x - 1.5, yy + 7));
  }
  // The cloud.
  p.setPen(Qt::NoPen);
  // The cloud comes after the rain so the drops appear from beneath it.
  for (const auto& [cx, cy, r] : {std::tuple{30.0, 44.0, 16.0}, {52.0, 36.0, 20.0},
                                  {72.0, 46.0, 15.0}, {46.0, 52.0, 14.0}, {62.0, 54.0, 12.0}}) {
    // Each puff's gradient centre is shifted up and left by a third of its radius, lighting it
    // from the top left.
    QRadialGradient g(QPointF(cx - r / 3, cy - r / 3), r * 1.4);
    g.setColorAt(0, QColor(200, 204, 212));
    g.setColorAt(1, QColor(96, 102, 116));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r * 0.8);
  }
  return image;
}

// --- Top ten: a podium with the cup on the first place, ten lights running along the top.
// 20 frames, looping.
QImage TopTen(int f) {
  QImage image = Opaque(240, 120, kWoodDark);
  QPainter p(&image);
  const QRectF field = WoodenPlaque(p, QSizeF(240, 120), 7);
  FillField(p, field, QColor(24, 110, 46), QColor(10, 60, 24), 3);
  p.setClipRect(field);
  // Ten lights; one runs across them.
  for (int k = 0; k < 10; ++k) {
    const QPointF c(30 + k * 20, 18);
    // Two stars five apart are lit, moving one place every two frames; f = 6 lights 3 and 8, and
    // 20 frames cover all ten places, so the loop closes.
    const bool lit = (f / 2) % 10 == k || ((f / 2) + 5) % 10 == k;
    if (lit) Glow(p, c, 9, QColor(255, 230, 120, 200));
    p.setPen(QPen(QColor(90, 60, 10), 0.8));
    p.setBrush(lit ? QColor(255, 236, 140) : QColor(160, 120, 40));
    p.drawPath(StarPath(c, 5.5, 2.4));
  }
  // The podium: 2, 1, 3.
  const struct {
    double x, h;
    int place;
  } blocks[3] = {{62, 30, 2}, {102, 44, 1}, {142, 22, 3}};
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(16);
  for (const auto& b : blocks) {
    const QRectF r(b.x, 108 - b.h, 38, b.h);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(240, 232, 214));
    g.setColorAt(1, QColor(190, 176, 150));
    p.setPen(QPen(QColor(90, 70, 40), 1));
    p.setBrush(g);
    p.drawRect(r);
    OutlinedText(p, r, Qt::AlignCenter, QString::number(b.place), font,
                 b.place == 1 ? QColor(200, 20, 20) : QColor(20, 30, 120), QColor(255, 255, 255),
                 1.4);
  }
  // The glow radius pulses by ±3 with a period of ten frames, twice per loop.
  Glow(p, QPointF(121, 50), 20 + 3 * std::sin(f * M_PI / 5), QColor(255, 220, 120, 120));
  DrawCup(p, 121, 36, 28, QColor(250, 204, 70), QColor(150, 96, 10));
  // A glint runs over the cup.
  const double gx = 108 + 26 * ((f % 10) / 9.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 180));
  p.drawEllipse(QPointF(gx, 44), 1.6, 4);
  // Card suits at the sides.
  const QColor suitColours[4] = {QColor(20, 20, 30), QColor(200, 20, 30), QColor(200, 20, 30),
                                 QColor(20, 20, 30)};
  for (int s = 0; s < 4; ++s) {
    // Two suits stand on the left (x 26, 44) and two on the right (x 196, 214); each bobs ±4 px
    // with a 20-frame period, offset by five frames from the previous one.
    const QPointF c(s < 2 ? 26 + s * 18 : 196 + (s - 2) * 18, 84 + 4 * std::sin((f + s * 5) * M_PI / 10));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(suitColours[s]);
    p.drawPath(art::SuitPath(s, c.x(), c.y(), 16));
  }
  return image;
}

// --- Game information: beads slide along the rods of an abacus, then the count rests.
// 20 frames; frame 14 is the picture shown still.
QImage GenCount(int f) {
  QImage image = Opaque(100, 100, kWoodDark);
  QPainter p(&image);
  const QRectF field = WoodenPlaque(p, QSizeF(100, 100), 6);
  FillField(p, field, QColor(24, 110, 46), QColor(10, 60, 24), 3);
  p.setClipRect(field);
  const QRectF frame(16, 18, 68, 64);
  p.setPen(QPen(QColor(60, 28, 10), 1));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kWood, 4));
  p.drawRect(frame);
  const QColor beadColours[4] = {QColor(210, 30, 40), QColor(250, 200, 40), QColor(40, 110, 220),
                                 QColor(240, 240, 240)};
  // Beads move one at a time: rod r, bead b moves during frame 3 * (r * 1 + b) ... over 3 frames.
  for (int r = 0; r < 4; ++r) {
    const double y = frame.top() + 11 + r * 14;
    p.setPen(QPen(QColor(200, 190, 170), 1.2));
    p.drawLine(QPointF(frame.left() + 2, y), QPointF(frame.right() - 2, y));
    // The rods alternate between four and three beads.
    const int beads = 4 - (r % 2);
    // For rods 0..3 this gives 1, 2, 3 and 1 travelling beads.
    const int moved = 1 + r % 3;  // how many beads of this rod travel
    for (int b = 0; b < beads; ++b) {
      // At rest the beads pack at the left, 9 px apart; at the end they pack at the right in the
      // same order, e.g. with four beads and frame.right() = 84, bead 3 ends at 75 and bead 2 at
      // 66.
      const double restX = frame.left() + 9 + b * 9;
      const double endX = frame.right() - 9 - (beads - 1 - b) * 9;
      double t = 0;
      // Only the rightmost moved beads travel; the rest stay at their rest position.
      if (b >= beads - moved) {
        // The rightmost bead of a rod starts first and each takes three frames; rod 2 starts beads
        // at 6, 7 and 8, rod 3 at 9, so everything has settled by frame 12 and frames 12..19,
        // including the still frame 14, are identical.
        const int start = r * 3 + (beads - 1 - b);
        t = Clamp01((f - start) / 3.0);
      }
      const double x = restX + (endX - restX) * EaseOut(t);
      QRadialGradient g(QPointF(x - 2, y - 2), 6);
      g.setColorAt(0, beadColours[r].lighter(150));
      g.setColorAt(1, beadColours[r].darker(140));
      p.setPen(QPen(beadColours[r].darker(220), 0.6));
      p.setBrush(g);
      p.drawEllipse(QPointF(x, y), 4.4, 5.2);
    }
  }
  return image;
}

// --- History: a quill writes line after line into an open ledger. 16 frames, looping.
QImage History(int f) {
  QImage image = Opaque(200, 92, kWoodDark);
  QPainter p(&image);
  const QRectF field = WoodenPlaque(p, QSizeF(200, 92), 6);
  FillField(p, field, QColor(24, 110, 46), QColor(10, 60, 24), 3);
  p.setClipRect(field);
  // The ledger: two pages on a leather cover.
  p.setPen(QPen(QColor(60, 20, 10), 1));
  p.setBrush(QColor(130, 40, 30));
  p.drawRoundedRect(QRectF(34, 14, 132, 66), 4, 4);
  for (const int side : {0, 1}) {
    const QRectF page(38 + side * 63, 17, 61, 60);
    QLinearGradient g(page.topLeft(), page.topRight());
    g.setColorAt(side ? 1 : 0, QColor(236, 224, 196));
    g.setColorAt(side ? 0 : 1, QColor(252, 246, 230));
    p.setPen(QPen(QColor(150, 120, 80), 0.8));
    p.setBrush(g);
    p.drawRect(page);
    p.setPen(QPen(QColor(190, 170, 140), 0.6));
    for (int l = 0; l < 6; ++l)
      p.drawLine(QPointF(page.left() + 5, page.top() + 10 + l * 8),
                 QPointF(page.right() - 5, page.top() + 10 + l * 8));
  }
  // Writing: the left page is full; on the right the quill fills line after line.
  auto scribble = [&](double x0, double y, double length) {
    QPainterPath w;
    w.moveTo(x0, y);
    for (double x = x0; x < x0 + length; x += 3)
      w.quadTo(x + 0.8, y - 2.2, x + 1.5, y - 0.5), w.quadTo(x + 2.2, y + 1.5, x + 3, y);
    p.setPen(QPen(QColor(30, 30, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
  };
  for (int l = 0; l < 6; ++l) scribble(43, 26 + l * 8, 48);
  // The line changes every four frames and progress runs 0.25..1.0 within it, so the 16 frames
  // write four of the six right-hand lines; f = 9 gives two full lines, half of the third and a
  // pen at (130, 42).
  const int line = (f / 4) % 4;
  const double progress = (f % 4 + 1) / 4.0;
  for (int l = 0; l < line; ++l) scribble(106, 26 + l * 8, 48);
  // The pen point follows the end of the growing scribble.
  const double penX = 106 + 48 * progress;
  const double penY = 26 + line * 8;
  scribble(106, penY, 48 * progress);
  // The quill.
  p.save();
  p.translate(penX, penY);
  // The feather is drawn with its tip at the translated origin, so the rotation tilts it about the
  // pen point.
  p.rotate(-35);
  QPainterPath feather;
  feather.moveTo(0, 0);
  feather.cubicTo(4, -10, 10, -30, 6, -44);
  feather.cubicTo(-2, -34, -4, -14, 0, 0);
  p.setPen(QPen(QColor(120, 110, 100), 0.8));
  p.setBrush(QColor(250, 250, 244));
  p.drawPath(feather);
  p.setPen(QPen(QColor(60, 50, 40), 1));
  p.drawLine(QPointF(0, 0), QPointF(5, -40));
  p.restore();
  // Card suits in the corners of the field.
  const QColor suitColours[4] = {QColor(240, 240, 240), QColor(220, 40, 40), QColor(220, 40, 40),
                                 QColor(240, 240, 240)};
  for (int s = 0; s < 4; ++s) {
    p.setPen(Qt::NoPen);
    p.setBrush(suitColours[s]);
    // The suits sit at x 18 or 182 and y 26 or 66, outside the ledger's cover.
    p.drawPath(art::SuitPath(s, s < 2 ? 18 : 182, s % 2 ? 66 : 26, 14));
  }
  return image;
}

// --- Club badges: a shield with the emblem of the kind of game, and a glint that sweeps over it.
enum class Emblem { Globe, StarWreath, Monitor, Cards, Cup, Club, Network };

// Draws one emblem of about 24 px centred on c, starting from a gold fill and a dark gold pen;
// cases that need other colours set them themselves.
void DrawEmblem(QPainter& p, Emblem e, QPointF c) {
  const QColor gold(255, 220, 100);
  const QColor goldDark(130, 84, 10);
  p.setPen(QPen(goldDark, 1));
  p.setBrush(gold);
  switch (e) {
    case Emblem::Globe: {
      p.drawEllipse(c, 11, 11);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, 5, 11);
      p.drawLine(c + QPointF(-11, 0), c + QPointF(11, 0));
      p.drawLine(c + QPointF(-9, -6), c + QPointF(9, -6));
      p.drawLine(c + QPointF(-9, 6), c + QPointF(9, 6));
      break;
    }
    // DrawLaurel may leave another pen or brush behind, so the gold ones are set again before the
    // star.
    case Emblem::StarWreath:
      DrawLaurel(p, c, 12, QColor(110, 190, 80));
      p.setPen(QPen(goldDark, 1));
      p.setBrush(gold);
      p.drawPath(StarPath(c, 9, 4));
      break;
    case Emblem::Monitor:
      p.drawRoundedRect(QRectF(c.x() - 12, c.y() - 10, 24, 16), 2, 2);
      p.setBrush(QColor(60, 140, 220));
      p.drawRect(QRectF(c.x() - 9, c.y() - 7.5, 18, 11));
      p.setBrush(gold);
      p.drawRect(QRectF(c.x() - 2, c.y() + 6, 4, 4));
      p.drawRect(QRectF(c.x() - 7, c.y() + 10, 14, 2.5));
      break;
    case Emblem::Cards:
      // Two cards are tilted 14 degrees each way around c; save and restore keep each card's
      // rotation and colours local.
      for (const int k : {-1, 1}) {
        p.save();
        p.translate(c);
        p.rotate(k * 14);
        p.setBrush(QColor(250, 246, 236));
        p.drawRoundedRect(QRectF(-7 + k * 4, -10, 14, 20), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(k < 0 ? QColor(20, 20, 30) : QColor(200, 20, 30));
        p.drawPath(art::SuitPath(k < 0 ? 0 : 1, k * 4, 0, 9));
        p.restore();
      }
      break;
    case Emblem::Cup:
      // DrawCup is given a top 10 px above c, which sets the cup against the emblem centre.
      DrawCup(p, c.x(), c.y() - 10, 22, QColor(250, 204, 70), QColor(150, 96, 10));
      break;
    case Emblem::Club:
      p.drawPath(art::SuitPath(3, c.x(), c.y(), 24));
      break;
    case Emblem::Network: {
      const QPointF nodes[3] = {c + QPointF(0, -9), c + QPointF(-10, 8), c + QPointF(10, 8)};
      p.setPen(QPen(gold, 2));
      // The triangle's edges are drawn first so the node circles cover their ends.
      for (int k = 0; k < 3; ++k) p.drawLine(nodes[k], nodes[(k + 1) % 3]);
      p.setPen(QPen(goldDark, 1));
      for (const QPointF& n : nodes) p.drawEllipse(n, 5, 5);
      break;
    }
  }
}

// One club kind: the letter is appended to the animation names, and the shield colour is the base
// of the shield's gradient.
struct Badge {
  const char* letter;
  Emblem emblem;
  QColor shield;
};
const Badge kBadges[] = {
    {"A", Emblem::Globe, QColor(30, 90, 190)},     // online account
    {"B", Emblem::StarWreath, QColor(110, 40, 150)},  // rated account game
    {"C", Emblem::Monitor, QColor(20, 120, 120)},  // games with the computer
    {"D", Emblem::Cards, QColor(130, 80, 40)},     // cards
    {"E", Emblem::Cup, QColor(24, 34, 110)},       // tournament
    {"F", Emblem::Club, QColor(170, 24, 34)},      // the local club
    {"G", Emblem::Network, QColor(30, 120, 50)},   // local network
};

// packStyle chooses the purple bordered frame instead of the wooden plaque; the shield, emblem and
// glint are the same in both.
QImage BadgeFrame(const Badge& badge, bool packStyle, int f) {
  QImage image = Opaque(60, 75, packStyle ? QColor(40, 10, 60) : kWoodDark);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRectF field;
  if (packStyle) {
    // The pack-style field is set by hand to sit inside the rounded gold border drawn below.
    field = QRectF(4, 4, 52, 67);
    FillField(p, QRectF(0.5, 0.5, 59, 74), QColor(110, 50, 150), QColor(50, 14, 80), 8);
    p.setPen(QPen(kGold, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2, 2, 56, 71), 7, 7);
  } else {
    field = WoodenPlaque(p, QSizeF(60, 75), 5);
    FillField(p, field, QColor(250, 240, 214), QColor(226, 204, 160), 2);
  }
  const QRectF shieldRect(field.center().x() - 21, field.top() + 5, 42, 52);
  const QPainterPath shield = ShieldPath(shieldRect);
  QLinearGradient g(shieldRect.topLeft(), shieldRect.bottomRight());
  g.setColorAt(0, badge.shield.lighter(150));
  g.setColorAt(0.5, badge.shield);
  g.setColorAt(1, badge.shield.darker(170));
  p.setPen(QPen(QColor(255, 226, 120), 2.2));
  p.setBrush(g);
  p.drawPath(shield);
  p.setPen(QPen(QColor(120, 80, 10), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ShieldPath(shieldRect.adjusted(3, 3, -3, -3)));
  DrawEmblem(p, badge.emblem, shieldRect.center() - QPointF(0, 3));
  // The glint: a light band crossing the shield in frames 0..7.
  if (f < 8) {
    p.save();
    p.setClipPath(shield);
    // During frames 0..7 the band moves from 20 px left of the shield to 20 px right of it; frames
    // 8..15 show no glint, which gives a pause in the 16-frame loop.
    const double x = shieldRect.left() - 20 + (shieldRect.width() + 40) * f / 7.0;
    QLinearGradient band(x - 8, 0, x + 8, 0);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, QColor(255, 255, 255, 150));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    // The top edge of the polygon is shifted 16 px right of the bottom edge, which slants the
    // band.
    p.drawPolygon(QPolygonF({QPointF(x - 8, shieldRect.bottom()), QPointF(x + 8, shieldRect.bottom()),
                             QPointF(x + 24, shieldRect.top()), QPointF(x + 8, shieldRect.top())}));
    p.restore();
  }
  return image;
}

}  // namespace

std::vector<Animation> Animations() {
  // Each row holds the name, the frame count, a third number and the function that draws a frame;
  // the frame counts match the counts given above each drawing function.
  std::vector<Animation> all = {
      {"GEndBest", 26, 90, EndBest},
      {"GEndGood", 25, 90, EndGood},
      {"GEndBads", 12, 80, EndBads},
      {"GTopTen", 20, 110, TopTen},
      {"GGenCount", 20, 120, GenCount},
      {"GHistory", 16, 120, History},
  };
  // Each badge yields two entries sharing 16 frames: "GClub" plus its letter in the wooden style
  // and "Gif" plus its letter in the pack style. This gives 14 badge entries after the six fixed
  // ones.
  for (const Badge& badge : kBadges) {
    // The lambda captures the Badge by value, so each entry carries its own copy of the badge.
    all.push_back({QStringLiteral("GClub") + QLatin1String(badge.letter), 16, 110,
                   [badge](int f) { return BadgeFrame(badge, false, f); }});
    all.push_back({QStringLiteral("Gif") + QLatin1String(badge.letter), 16, 110,
                   [badge](int f) { return BadgeFrame(badge, true, f); }});
  }
  return all;
}

}  // namespace welka::dialogart
