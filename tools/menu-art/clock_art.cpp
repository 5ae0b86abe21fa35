// The desk clock and the statistics counter: the frame "GClockBG" (115 x 64, a brass bezel
// around dark glass) and the digit sets, seven-segment digits of 20 x 40 pixels that glow in the
// colour of their set, with the unlit segments faintly visible. Each set has "0".."9" and a
// minus "M"; the clock's set "GBClock" has the colon "GBClockP" too.
#include "tools/menu-art/menu_art.h"

namespace welka::menuart {
namespace {

struct DigitSet {
  const char* prefix;
  QColor colour;
};
constexpr int kSetCount = 8;
const DigitSet kSets[kSetCount] = {
    {"GBClock", QColor(120, 200, 255)},  // the desk clock: ice blue
    {"GRClock", QColor(255, 64, 52)},    // red
    {"GAClock", QColor(0, 240, 230)},    // aqua
    {"GGClock", QColor(70, 250, 100)},   // green
    {"GYClock", QColor(255, 220, 40)},   // yellow
    {"GVClock", QColor(196, 110, 255)},  // violet
    {"GLClock", QColor(255, 150, 40)},   // amber
    {"GNClock", QColor(255, 90, 190)},   // pink
};

// Segments a..g as bit 0..6 for the digits 0..9; the minus is g alone.
constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr int kMinus = 0x40;

QPainterPath Segment(int index) {
  // Horizontal segments a, g, d and vertical segments b, c, e, f as hexagons.
  const double t = 3.4;  // thickness
  auto horizontal = [t](double x0, double x1, double y) {
    QPainterPath s;
    s.moveTo(x0, y);
    s.lineTo(x0 + t / 2, y - t / 2);
    s.lineTo(x1 - t / 2, y - t / 2);
    s.lineTo(x1, y);
    s.lineTo(x1 - t / 2, y + t / 2);
    s.lineTo(x0 + t / 2, y + t / 2);
    s.closeSubpath();
    return s;
  };
  auto vertical = [t](double x, double y0, double y1) {
    QPainterPath s;
    s.moveTo(x, y0);
    s.lineTo(x + t / 2, y0 + t / 2);
    s.lineTo(x + t / 2, y1 - t / 2);
    s.lineTo(x, y1);
    s.lineTo(x - t / 2, y1 - t / 2);
    s.lineTo(x - t / 2, y0 + t / 2);
    s.closeSubpath();
    return s;
  };
  const double l = 4, r = 16, top = 4, mid = 20, bottom = 36;
  switch (index) {
    case 0: return horizontal(l + 0.6, r - 0.6, top);
    case 1: return vertical(r, top + 0.6, mid - 0.6);
    case 2: return vertical(r, mid + 0.6, bottom - 0.6);
    case 3: return horizontal(l + 0.6, r - 0.6, bottom);
    case 4: return vertical(l, mid + 0.6, bottom - 0.6);
    case 5: return vertical(l, top + 0.6, mid - 0.6);
    default: return horizontal(l + 0.6, r - 0.6, mid);
  }
}

QImage Digit(int segments, QColor colour) {
  const double k = 4;
  Canvas c(20 * k, 40 * k, k);
  QPainter& p = c.p;
  p.translate(1, 0);
  p.setTransform(QTransform().shear(-0.08, 0), true);  // a slight italic, as on real displays
  p.translate(1.5, 0);
  for (int s = 0; s < 7; ++s) {
    const QPainterPath seg = Segment(s);
    if ((segments >> s) & 1) {
      QColor halo = colour;
      halo.setAlpha(70);
      p.strokePath(seg, QPen(halo, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.fillPath(seg, colour);
      p.strokePath(seg, QPen(QColor(255, 255, 255, 60), 0.6));
    } else {
      QColor ghost = colour;
      ghost.setAlpha(30);
      p.fillPath(seg, ghost);
    }
  }
  p.end();
  return c.image.scaled(20, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Colon(QColor colour) {
  const double k = 4;
  Canvas c(6 * k, 18 * k, k);
  QPainter& p = c.p;
  p.setPen(Qt::NoPen);
  QColor halo = colour;
  halo.setAlpha(80);
  for (double y : {3.5, 13.5}) {
    p.setBrush(halo);
    p.drawEllipse(QPointF(3, y), 2.8, 2.8);
    p.setBrush(colour);
    p.drawEllipse(QPointF(3, y), 1.9, 1.9);
  }
  p.end();
  return c.image.scaled(6, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ClockFrame() {
  const double k = 4;
  Canvas c(115 * k, 64 * k, k);
  QPainter& p = c.p;
  const QRectF outer(0.5, 0.5, 114, 63);
  QPainterPath bezel;
  bezel.addRoundedRect(outer, 9, 9);
  p.fillPath(bezel, Vertical(outer, {kGoldLight, kGold, kGoldDark, kGold, kGoldLight}));
  p.strokePath(bezel, QPen(QColor(80, 50, 10), 1));
  const QRectF glassRect(5, 5, 105, 54);
  QPainterPath glass;
  glass.addRoundedRect(glassRect, 6, 6);
  p.fillPath(glass, Vertical(glassRect, {QColor(28, 34, 44), QColor(8, 10, 16), QColor(14, 18, 26)}));
  p.strokePath(glass, QPen(QColor(60, 40, 8), 1.2));
  // A reflection over the upper part of the glass.
  QPainterPath shine;
  shine.addRoundedRect(QRectF(8, 7, 99, 14), 6, 6);
  p.fillPath(shine, Vertical(QRectF(8, 7, 99, 14), {QColor(255, 255, 255, 38), QColor(255, 255, 255, 0)}));
  // Four screws in the bezel.
  for (const QPointF s : {QPointF(3.2, 3.2), QPointF(111.8, 3.2), QPointF(3.2, 60.8),
                          QPointF(111.8, 60.8)}) {
    QRadialGradient g(s - QPointF(0.4, 0.4), 2);
    g.setColorAt(0, kGoldLight);
    g.setColorAt(1, kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(s, 1.7, 1.7);
  }
  p.end();
  return c.image.scaled(115, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

std::vector<Picture> ClockPictures() {
  std::vector<Picture> all;
  all.push_back({QStringLiteral("GClockBG"), [] { return ClockFrame(); }, {}, 0});
  for (const DigitSet& set : kSets) {
    const QString prefix = QString::fromLatin1(set.prefix);
    const QColor colour = set.colour;
    for (int d = 0; d < 10; ++d)
      all.push_back({prefix + QString::number(d), [d, colour] { return Digit(kSegments[d], colour); },
                     {}, 0});
    all.push_back({prefix + QStringLiteral("M"), [colour] { return Digit(kMinus, colour); }, {}, 0});
  }
  all.push_back({QStringLiteral("GBClockP"), [] { return Colon(kSets[0].colour); }, {}, 0});
  return all;
}

}  // namespace welka::menuart
