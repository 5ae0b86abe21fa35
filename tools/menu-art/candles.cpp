// The two candelabra of the main menu (100 x 200, three candles each) and the six flame frames
// (20 x 30 on the transparent colour RGB(0, 128, 0)). The menu draws flame frames onto the
// spots (16, 15), (41, 1) and (66, 15) of a candelabrum, so the wicks stand just below the
// bottom of those spots. The frames form one smooth cycle of a flickering flame: neighbouring
// frames differ a little in height, sway and width, so any order of them looks like a live
// flame.
#include <cmath>

#include "tools/menu-art/menu_art.h"

namespace welka::menuart {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Wick positions: candle centre x and the top of the wax.
struct CandleSpot {
  double x, top, bottom, width;
};
constexpr CandleSpot kCandles[3] = {{26, 42, 92, 11}, {51, 28, 84, 12}, {76, 42, 92, 11}};

QPainterPath Candle(const CandleSpot& s) {
  QPainterPath wax;
  wax.addRoundedRect(QRectF(s.x - s.width / 2, s.top, s.width, s.bottom - s.top), 2, 2);
  return wax;
}

void DrawWax(QPainter& p, const CandleSpot& s, int seed) {
  const QRectF body(s.x - s.width / 2, s.top, s.width, s.bottom - s.top);
  p.fillPath(Candle(s), Horizontal(body, {QColor(214, 200, 170), QColor(255, 250, 232),
                                          QColor(246, 236, 210), QColor(190, 172, 140)}));
  // Drips of wax down the side.
  const double dx = (seed % 2 == 0) ? -s.width * 0.3 : s.width * 0.25;
  QPainterPath drip;
  drip.addRoundedRect(QRectF(s.x + dx - 1.6, s.top + 1, 3.2, 8 + (seed * 5) % 9), 1.6, 1.6);
  p.fillPath(drip, QColor(255, 252, 240));
  // The top of the candle, lit from the flame.
  QRadialGradient top(QPointF(s.x, s.top + 1), s.width * 0.6);
  top.setColorAt(0, QColor(255, 236, 170));
  top.setColorAt(1, QColor(236, 222, 190));
  p.setPen(Qt::NoPen);
  p.setBrush(top);
  p.drawEllipse(QPointF(s.x, s.top + 1), s.width / 2, 1.8);
  p.setPen(QPen(QColor(50, 30, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(s.x, s.top + 1), QPointF(s.x + 0.3, s.top - 2.5));
}

// The brass of the candelabrum: arms, stem, drip pans and foot.
void DrawBrass(QPainter& p) {
  const QPen edge(kGoldDark, 1);
  auto brass = [&](const QPainterPath& path) {
    p.fillPath(path, Horizontal(path.boundingRect(), {kGoldDark, kGoldLight, kGold, kGoldDark}));
    p.strokePath(path, edge);
  };
  // Arms from the side sockets down into the stem.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 26 : 76, dir = side == 0 ? 1 : -1;
    QPainterPath arm;
    arm.moveTo(x - 2.5 * dir, 100);
    arm.cubicTo(x - 2 * dir, 122, 51 - 16 * dir, 128, 51 - 3 * dir, 124);
    arm.lineTo(51 - 3 * dir, 118);
    arm.cubicTo(51 - 14 * dir, 121, x + 3 * dir, 116, x + 2.5 * dir, 100);
    arm.closeSubpath();
    brass(arm);
  }
  // The stem with two knots.
  QPainterPath stem;
  stem.addRect(QRectF(47.5, 90, 7, 84));
  brass(stem);
  for (double y : {112.0, 140.0}) {
    QPainterPath knot;
    knot.addEllipse(QPointF(51, y), 7.5, 5);
    brass(knot);
  }
  QPainterPath knot2;
  knot2.addEllipse(QPointF(51, 122), 6, 6);
  brass(knot2);
  // The foot.
  QPainterPath foot;
  foot.moveTo(24, 188);
  foot.cubicTo(26, 176, 44, 176, 47, 166);
  foot.lineTo(55, 166);
  foot.cubicTo(58, 176, 76, 176, 78, 188);
  foot.closeSubpath();
  brass(foot);
  QPainterPath plinth;
  plinth.addRoundedRect(QRectF(20, 186, 62, 5), 2.5, 2.5);
  brass(plinth);
  // Sockets and drip pans.
  for (const CandleSpot& s : kCandles) {
    QPainterPath socket;
    socket.moveTo(s.x - 6, s.bottom);
    socket.cubicTo(s.x - 6, s.bottom + 8, s.x - 2.5, s.bottom + 9, s.x - 2.5, s.bottom + 12);
    socket.lineTo(s.x + 2.5, s.bottom + 12);
    socket.cubicTo(s.x + 2.5, s.bottom + 9, s.x + 6, s.bottom + 8, s.x + 6, s.bottom);
    socket.closeSubpath();
    brass(socket);
    QPainterPath pan;
    pan.addEllipse(QPointF(s.x, s.bottom), 12, 3.2);
    brass(pan);
  }
}

QImage Candelabrum(int seed) {
  Canvas c(100, 200);
  QPainter& p = c.p;
  // The warm light around each flame.
  for (const CandleSpot& s : kCandles) {
    QRadialGradient glow(QPointF(s.x, s.top - 12), 30);
    glow.setColorAt(0.0, QColor(255, 210, 110, 90));
    glow.setColorAt(0.5, QColor(255, 180, 60, 35));
    glow.setColorAt(1.0, QColor(255, 160, 40, 0));
    p.fillRect(QRectF(s.x - 30, s.top - 42, 60, 60), glow);
  }
  DrawBrass(p);
  int i = seed;
  for (const CandleSpot& s : kCandles) DrawWax(p, s, i++);
  return c.image;
}

// One flame frame: a teardrop of fire standing on the wick at (10, 28).
QImage Flame(int frame) {
  const double k = 4;  // drawn four times larger, then reduced: soft shapes, hard edges
  Canvas c(20 * k, 30 * k, k);
  QPainter& p = c.p;
  const double phase = frame * kPi / 3;
  const double height = 20.5 + 3.0 * std::sin(phase);
  const double sway = 1.8 * std::sin(phase + 1.1);
  const double width = 6.6 + 0.9 * std::cos(phase * 2);
  const QPointF base(10, 28);
  auto teardrop = [&](double scale, double lift) {
    const double h = height * scale, w = width * scale;
    const QPointF b(base.x(), base.y() - lift);
    const QPointF tip(b.x() + sway * scale, b.y() - h);
    QPainterPath path;
    path.moveTo(b);
    path.cubicTo(b.x() - w * 0.9, b.y() - 0.05 * h, b.x() - w * 0.55, b.y() - 0.6 * h, tip.x(),
                 tip.y());
    path.cubicTo(b.x() + w * 0.55, b.y() - 0.6 * h, b.x() + w * 0.9, b.y() - 0.05 * h, b.x(),
                 b.y());
    return path;
  };
  const QPainterPath outer = teardrop(1.0, 0);
  p.fillPath(outer, Vertical(outer.boundingRect(),
                             {QColor(255, 120, 24), QColor(255, 150, 30), QColor(230, 80, 10)}));
  const QPainterPath middle = teardrop(0.72, 1.2);
  p.fillPath(middle, Vertical(middle.boundingRect(), {QColor(255, 200, 60), QColor(255, 226, 110)}));
  const QPainterPath core = teardrop(0.42, 1.6);
  p.fillPath(core, QColor(255, 250, 222));
  // The blue foot of the flame around the wick.
  QRadialGradient blue(QPointF(10, 27), 3.2);
  blue.setColorAt(0, QColor(90, 120, 255, 230));
  blue.setColorAt(1, QColor(90, 120, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(blue);
  p.drawEllipse(QPointF(10, 27), 3.2, 2.4);
  p.setPen(QPen(QColor(40, 20, 10), 0.9, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 30), QPointF(10.2, 26.5));
  p.end();
  return OnKeyColour(c.image.scaled(20, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

std::vector<Picture> CandlePictures() {
  std::vector<Picture> all;
  all.push_back({QStringLiteral("GSvLeft"), [] { return Candelabrum(0); }, {}, 0});
  all.push_back({QStringLiteral("GSvRight"), [] { return Candelabrum(1); }, {}, 0});
  for (int f = 0; f < 6; ++f)
    all.push_back({QStringLiteral("GFlame%1").arg(f), [f] { return Flame(f); }, {}, 0});
  return all;
}

}  // namespace welka::menuart
