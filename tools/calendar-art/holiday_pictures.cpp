// The holidays' pictures (54 x 70, transparent around the motif), one per picture name of the
// holiday table. Each is a short composition of the shapes of the kit at the top of this file.
#include <QPainterPath>
#include <cmath>

#include "tools/calendar-art/calendar_art.h"
#include "tools/menu-art/menu_art.h"

namespace welka::calendarart {
namespace {

using menuart::Canvas;
using menuart::SoftShadow;
using menuart::Vertical;

// Floating-point copies of the picture size, used as bounds and widths in painter coordinates,
// which run from 0 to 54 across and 0 to 70 down.
constexpr double kW = kPictureWidth, kH = kPictureHeight;

// --- The kit --------------------------------------------------------------------------------

QPainterPath EllipsePath(const QRectF& r) {
  // Wraps a single ellipse in a path so the shading, clipping and union code below can treat it
  // like any other outline.
  QPainterPath path;
  path.addEllipse(r);
  return path;
}

// One radius for both axes, so the corners are circular rather than elliptical.
QPainterPath RoundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A shape lit from above: lighter on top, darker below, with a thin darker outline.
void Shaded(QPainter& p, const QPainterPath& path, QColor colour, bool shadow = true) {
  // The shadow is painted first so the filled shape covers it. The offset is 0.8 right and 1.2
  // down, so it shows below and to the right.
  if (shadow) SoftShadow(p, path, QPointF(0.8, 1.2), 55);
  // The gradient spans the path's bounding box. With QColor's factors, lighter(135) is 35%
  // brighter and darker(135) is darker by the same factor.
  p.fillPath(path, Vertical(path.boundingRect(), {colour.lighter(135), colour, colour.darker(135)}));
  // The outline is darker still (190). Clearing the brush makes drawPath stroke only. The pen and
  // the empty brush stay set on the painter afterwards, so later code that fills with drawEllipse
  // sets its own brush first.
  p.setPen(QPen(colour.darker(190), 0.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Builds 2 × points vertices that alternate between the outer and inner radius, each π/points
// apart. With points = 5 there are ten vertices 36° apart. The default turn of −π/2 puts the first
// outer point straight up, since y grows downward. A turn of 0 puts it to the right, which gives
// the upright plus shape of the four-pointed sparkles.
QPainterPath StarPath(QPointF c, double outer, double inner, int points, double turn = -M_PI / 2) {
  QPainterPath path;
  for (int i = 0; i < 2 * points; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = turn + i * M_PI / points;
    const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

// s is a half-size. The bottom tip sits at c + (0, 0.95 s) and the notch at c + (0, −0.4 s),
// joined by two mirrored cubics. For s = 15 at (20, 34), the tip is at (20, 48.25) and the notch
// at (20, 28).
QPainterPath HeartPath(QPointF c, double s) {
  QPainterPath path;
  path.moveTo(c + QPointF(0, s * 0.95));
  path.cubicTo(c + QPointF(-s * 1.25, s * 0.1), c + QPointF(-s * 0.85, -s * 1.0), c + QPointF(0, -s * 0.4));
  path.cubicTo(c + QPointF(s * 0.85, -s * 1.0), c + QPointF(s * 1.25, s * 0.1), c + QPointF(0, s * 0.95));
  return path;
}

// Runs from c − (0, h/2) to c + (0, h/2) with mirrored cubics. The control points near the top lie
// at 0.62 w and those near the bottom at 0.58 w, so the halves differ slightly. At its middle the
// curve is about 0.9 w wide, since each side reaches 0.375 × (0.62 + 0.58) w.
QPainterPath EggPath(QPointF c, double w, double h) {
  QPainterPath path;
  path.moveTo(c + QPointF(0, -h / 2));
  path.cubicTo(c + QPointF(w * 0.62, -h / 2), c + QPointF(w * 0.58, h / 2), c + QPointF(0, h / 2));
  path.cubicTo(c + QPointF(-w * 0.58, h / 2), c + QPointF(-w * 0.62, -h / 2), c + QPointF(0, -h / 2));
  return path;
}

// n is the perpendicular to base→tip, scaled to length width. tip must differ from base, because n
// is divided by their distance.
QPainterPath LeafPath(QPointF base, QPointF tip, double width) {
  const QPointF d = tip - base;
  const QPointF n(-d.y() * width / std::hypot(d.x(), d.y()), d.x() * width / std::hypot(d.x(), d.y()));
  QPainterPath path;
  path.moveTo(base);
  // Each quadratic reaches half-way to its control point at its middle. The leaf is therefore
  // exactly width across at mid-length: half of n on each side.
  path.quadTo(base + d * 0.5 + n, tip);
  path.quadTo(base + d * 0.5 - n, base);
  return path;
}

// Round caps and joins give the short strokes (snowflake arms, needles, legs) rounded ends. The
// pen stays set after the call.
void Line(QPainter& p, QPointF a, QPointF b, QColor colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(a, b);
}

// A single quadratic stroke from a to b that bends toward c. The brush is cleared so the open path
// is not filled shut.
void Curve(QPainter& p, QPointF a, QPointF c, QPointF b, QColor colour, double width) {
  QPainterPath path;
  path.moveTo(a);
  path.quadTo(c, b);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Spreads the colours evenly over the gradient from 0 to 1. With three colours the stops are at 0,
// 0.5 and 1. Every call in this file passes two or three colours.
QRadialGradient Radial(QPointF c, double r, std::initializer_list<QColor> colours) {
  QRadialGradient g(c, r);
  int i = 0;
  for (const QColor& colour : colours) g.setColorAt(i++ / double(colours.size() - 1), colour);
  return g;
}

// A halo of light fading out from its centre.
void Glow(QPainter& p, QPointF c, double r, QColor colour) {
  // The end colour is the same hue at alpha 0, so the halo fades toward a transparent version of
  // itself rather than toward transparent black.
  QColor clear = colour;
  clear.setAlpha(0);
  p.setPen(Qt::NoPen);
  p.setBrush(Radial(c, r, {colour, clear}));
  // The ellipse radius equals the gradient radius, so the halo reaches full transparency exactly
  // at its rim.
  p.drawEllipse(c, r, r);
}

// A round body filled with a radial gradient under a soft shadow.
void Ball(QPainter& p, const QRectF& r, QPointF light, double reach, std::initializer_list<QColor> colours) {
  // The gradient's centre and reach are chosen apart from the rectangle, so the bright spot can
  // sit off-centre. In NewYear the light is at (21, 34), up and left of the ball's centre at (27,
  // 38).
  const QPainterPath ball = EllipsePath(r);
  SoftShadow(p, ball, QPointF(1, 1.5), 55);
  // Unlike Shaded, no outline is stroked; the gradient alone gives the edge.
  p.fillPath(ball, Radial(light, reach, colours));
}

// Stem green and gold shared by many pictures below.
const QColor kStem(60, 140, 50);
const QColor kGoldC(230, 180, 40);

// Leaves are drawn without a shadow, since they often lie close together and on top of other
// shapes.
void Leaf(QPainter& p, QPointF base, QPointF tip, double width, QColor colour = QColor(70, 160, 60)) {
  Shaded(p, LeafPath(base, tip, width), colour, false);
}

// A round flower: petals around a centre.
void Flower(QPainter& p, QPointF c, double r, int petals, QColor petal, QColor middle) {
  // Petals are evenly spaced, 2π/petals apart, and the first points to the right. Each is a leaf
  // from the centre to a tip at distance r, 0.42 r wide.
  for (int i = 0; i < petals; ++i) {
    const double a = i * 2 * M_PI / petals;
    const QPointF tip = c + QPointF(r * std::cos(a), r * std::sin(a));
    Shaded(p, LeafPath(c, tip, r * 0.42), petal, false);
  }
  // The centre disc, 0.64 r across, is drawn last so it covers where the petals meet.
  Shaded(p, EllipsePath(QRectF(c.x() - r * 0.32, c.y() - r * 0.32, r * 0.64, r * 0.64)), middle, false);
}

// A tulip head: three pointed petals.
void Tulip(QPainter& p, QPointF c, double s, QColor colour) {
  // The top edge zig-zags over three tips, at (−0.55 s, −0.5 s), (0, −0.65 s) and (0.55 s, −0.5
  // s). Between them are two notches at (±0.25 s, −0.15 s). The two cubics below round the cup
  // down to c.
  QPainterPath cup;
  cup.moveTo(c + QPointF(-s * 0.55, -s * 0.5));
  cup.lineTo(c + QPointF(-s * 0.25, -s * 0.15));
  cup.lineTo(c + QPointF(0, -s * 0.65));
  cup.lineTo(c + QPointF(s * 0.25, -s * 0.15));
  cup.lineTo(c + QPointF(s * 0.55, -s * 0.5));
  cup.cubicTo(c + QPointF(s * 0.6, s * 0.3), c + QPointF(s * 0.3, s * 0.55), c);
  cup.cubicTo(c + QPointF(-s * 0.3, s * 0.55), c + QPointF(-s * 0.6, s * 0.3), c + QPointF(-s * 0.55, -s * 0.5));
  // The cup is shifted down by 0.1 s, so its bottom point lies at c + (0, 0.1 s). For s = 12 that
  // is 1.2 below c.
  Shaded(p, cup.translated(0, s * 0.1), colour, false);
}

// A flag on a pole: `stripes` horizontal (or vertical) bands, waving a little.
void Flag(QPainter& p, const std::vector<QColor>& stripes, bool vertical,
          const std::function<void(QPainter&, const QRectF&)>& extra = {}) {
  // The cloth is a fixed rectangle from (10, 10) to (50, 37) in picture coordinates. Every flag
  // uses the same pole, cloth and wave; only the stripes and the extra drawing differ.
  const QRectF cloth(10, 10, 40, 27);
  Line(p, QPointF(8, 6), QPointF(8, 66), QColor(110, 80, 50), 2.6);
  p.setBrush(kGoldC);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(8, 5.5), 2.4, 2.4);
  QPainterPath wave;
  wave.moveTo(cloth.topLeft());
  // The bottom edge's control points are the top edge's control points moved down 27, the cloth's
  // height, and taken in reverse order. Both edges therefore wave in parallel and the cloth keeps
  // one height.
  wave.cubicTo(QPointF(23, 6), QPointF(36, 14), cloth.topRight());
  wave.lineTo(cloth.bottomRight());
  wave.cubicTo(QPointF(36, 41), QPointF(23, 33), cloth.bottomLeft());
  wave.closeSubpath();
  // The shadow is painted before the clip is set, so it falls outside the cloth.
  SoftShadow(p, wave, QPointF(1, 1.5), 60);
  // save/restore brackets the clip, so the outline and any later drawing are not clipped. It also
  // restores the pen and brush.
  p.save();
  p.setClipPath(wave);
  // Horizontal bands span the cloth's height plus 8, starting 4 above its top, so the rising and
  // dipping edges are covered before the clip trims them. With 3 bands each is 35/3 ≈ 11.67 tall,
  // at y ≈ 6, 17.67 and 29.33. The extra 0.5 on each band overlaps its neighbour so no seam shows
  // through antialiasing.
  const int n = static_cast<int>(stripes.size());
  for (int i = 0; i < n; ++i) {
    const QRectF band = vertical ? QRectF(cloth.left() + i * cloth.width() / n, 0, cloth.width() / n + 0.5, kH)
                                 : QRectF(0, cloth.top() - 4 + i * (cloth.height() + 8) / n, kW,
                                          (cloth.height() + 8) / n + 0.5);
    p.fillRect(band, stripes[static_cast<std::size_t>(i)]);
  }
  // The extra drawing gets the cloth rectangle and runs inside the clip, after the stripes and
  // before the folds. A canton is therefore trimmed by the wave and darkened by the folds like the
  // rest of the cloth.
  if (extra) extra(p, cloth);
  // Folds.
  QLinearGradient folds(cloth.topLeft(), cloth.topRight());
  // Five stops with alpha 0, 45, 0, 45, 0 give two dark bands, at a quarter and three quarters of
  // the width: x = 20 and x = 40.
  for (int i = 0; i <= 4; ++i) folds.setColorAt(i / 4.0, QColor(0, 0, 0, i % 2 ? 45 : 0));
  // Widened by 6 above and below so the folds also reach the waving edges.
  p.fillRect(cloth.adjusted(0, -6, 0, 6), folds);
  p.restore();
  // The outline is stroked after restore, so it is not cut in half by the clip.
  p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

// A turn of 0 points the four tips right, down, left and up. The inner radius of 0.28 r keeps the
// rays thin.
void Sparkle(QPainter& p, QPointF c, double r, QColor colour) {
  p.fillPath(StarPath(c, r, r * 0.28, 4, 0), colour);
}

void Snowflake(QPainter& p, QPointF c, double r, QColor colour) {
  // Three strokes through the centre, 60° apart and starting vertical, make six arms of length r.
  for (int i = 0; i < 3; ++i) {
    const double a = i * M_PI / 3 + M_PI / 2;
    const QPointF d(r * std::cos(a), r * std::sin(a));
    Line(p, c - d, c + d, colour, 1.1);
  }
}

// A teardrop from base up to base − (0, h). Its gradient is centred 0.3 h above the base, so the
// core is pale and the rim orange to red. A negative h, as in Cosmos, turns the flame to point
// downward.
void Flame(QPainter& p, QPointF base, double h) {
  QPainterPath flame;
  flame.moveTo(base);
  flame.cubicTo(base + QPointF(-h * 0.45, -h * 0.3), base + QPointF(-h * 0.1, -h * 0.7), base + QPointF(0, -h));
  flame.cubicTo(base + QPointF(h * 0.1, -h * 0.7), base + QPointF(h * 0.45, -h * 0.3), base);
  p.fillPath(flame, Radial(base + QPointF(0, -h * 0.3), h * 0.8,
                          {QColor(255, 255, 200), QColor(255, 190, 40), QColor(230, 80, 10)}));
}

void Candle(QPainter& p, const QRectF& body, QColor colour) {
  Shaded(p, RoundRect(body, 1.5), colour);
  // The wick rises 3 above the candle top. The flame's base is 2 above the top, so it overlaps the
  // wick by 1.
  Line(p, QPointF(body.center().x(), body.top()), QPointF(body.center().x(), body.top() - 3),
       QColor(40, 30, 20), 1);
  Flame(p, QPointF(body.center().x(), body.top() - 2), 11);
}

// Three triangles, each 0.42 height tall, start 0.26 height below the one before. Their
// half-widths grow as width × (0.45 + 0.55 (i + 1)/3)/2. For width 46 in Christmas that gives
// about 14.6, 18.8 and 23. The bottom tier ends 0.94 height below top.
QPainterPath FirPath(QPointF top, double height, double width) {
  QPainterPath tree;
  const int tiers = 3;
  for (int i = 0; i < tiers; ++i) {
    const double y0 = top.y() + i * height * 0.26;
    const double w = width * (0.45 + 0.55 * (i + 1) / tiers) / 2;
    QPainterPath tier;
    tier.moveTo(top.x(), y0);
    tier.lineTo(top.x() + w, y0 + height * 0.42);
    tier.lineTo(top.x() - w, y0 + height * 0.42);
    tier.closeSubpath();
    // Uniting the tiers into one silhouette lets Shaded stroke a single outline around the whole
    // tree instead of crossing lines where tiers overlap.
    tree = tree.united(tier);
  }
  return tree;
}

// Arches 9 wide whose control points rise 4 above y, so each crest peaks 2 above y. The water is
// then closed down to the picture's bottom corners.
void Waves(QPainter& p, double y, QColor colour) {
  QPainterPath water;
  water.moveTo(0, y);
  // Starting at 0 and stepping by 9 while x < 54 draws six arches; the last ends exactly at kW.
  for (double x = 0; x < kW; x += 9) water.quadTo(x + 4.5, y - 4, x + 9, y);
  water.lineTo(kW, kH);
  water.lineTo(0, kH);
  water.closeSubpath();
  // The gradient starts at the control height y − 4, so the crests get the lightest colour.
  p.fillPath(water, Vertical(QRectF(0, y - 4, kW, kH - y), {colour.lighter(130), colour.darker(140)}));
}

// A night sky filling the picture, rounded.
void NightSky(QPainter& p) {
  // Covers the whole picture, so pictures that start with it are opaque except outside the corners
  // of radius 4.
  p.fillPath(RoundRect(QRectF(0, 0, kW, kH), 4), Vertical(QRectF(0, 0, kW, kH), {QColor(10, 16, 50), QColor(40, 50, 110)}));
}

void Text(QPainter& p, const QString& text, const QRectF& box, QColor colour, bool bold = true) {
  // A 40-pixel font is handed to menuart::FittedText together with the box. The path it returns is
  // filled with no pen, so the text takes only the given colour.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(bold);
  font.setPixelSize(40);
  p.fillPath(menuart::FittedText(text, font, box), colour);
}

// --- The pictures ---------------------------------------------------------------------------

void NewYear(QPainter& p) {  // a glass bauble on its ribbon, snowflakes
  // The ribbon runs from the top edge to the cap; the cap and ball are painted over its lower end.
  Line(p, QPointF(27, 0), QPointF(27, 18), QColor(200, 30, 40), 1.5);
  Shaded(p, RoundRect(QRectF(22, 16, 10, 6), 1.5), kGoldC);
  Ball(p, QRectF(10, 21, 34, 34), QPointF(21, 34), 22, {QColor(255, 160, 160), QColor(210, 20, 40), QColor(110, 0, 20)});
  // A gold band across the ball, bowing downward through (27, 44).
  Curve(p, QPointF(12, 36), QPointF(27, 44), QPointF(42, 36), kGoldC, 2);
  Snowflake(p, QPointF(27, 33), 4, QColor(255, 240, 200));
  // A semi-transparent white ellipse at the upper left, on the side of the gradient's light point.
  p.fillPath(EllipsePath(QRectF(16, 26, 8, 5)), QColor(255, 255, 255, 150));
  for (QPointF s : {QPointF(8, 12), QPointF(46, 10), QPointF(46, 62), QPointF(7, 60)})
    Snowflake(p, s, 4.5, QColor(80, 140, 220));
}

void Valentine(QPainter& p) {  // two hearts and an arrow
  // The shaft is drawn first so both hearts cover its middle. The head and fletching are drawn
  // last, at the two ends that still show.
  Line(p, QPointF(4, 54), QPointF(50, 16), QColor(150, 100, 50), 1.6);
  Shaded(p, HeartPath(QPointF(20, 34), 15), QColor(225, 30, 60));
  Shaded(p, HeartPath(QPointF(35, 42), 12), QColor(250, 110, 150));
  // The shaft runs from (4, 54) to (50, 16), at an angle of atan2(−38, 46) ≈ −0.69 rad. A turn of
  // −0.7 therefore aims one point of the three-pointed star along the shaft.
  p.fillPath(StarPath(QPointF(50, 16), 5, 2, 3, -0.7), QColor(150, 100, 50));
  Line(p, QPointF(4, 54), QPointF(0.5, 52), QColor(230, 60, 90), 2);
  Line(p, QPointF(4, 54), QPointF(3, 58), QColor(230, 60, 90), 2);
}

void Women(QPainter& p) {  // a golden 8 behind three tulips
  // The 8 is drawn first and slightly transparent (alpha 200), so the stems and tulips lie in
  // front of it.
  Text(p, QStringLiteral("8"), QRectF(6, 2, 42, 50), QColor(240, 190, 60, 200));
  for (auto [x, c] : {std::pair{15.0, QColor(230, 40, 60)}, std::pair{27.0, QColor(250, 200, 40)},
                      std::pair{39.0, QColor(240, 110, 170)}}) {
    // All three stems meet at (27, 66). They are drawn before the heads so each tulip covers the
    // top of its stem.
    Curve(p, QPointF(x, 42), QPointF(x + 2, 54), QPointF(27, 66), kStem, 1.8);
    Tulip(p, QPointF(x, 38), 12, c);
  }
  // Two leaves spring from where the stems meet.
  Leaf(p, QPointF(27, 66), QPointF(12, 56), 3);
  Leaf(p, QPointF(27, 66), QPointF(44, 55), 3);
}

void Fools(QPainter& p) {  // a jester's cap with bells
  const QColor colours[3] = {QColor(220, 40, 40), QColor(250, 200, 30), QColor(40, 160, 70)};
  const QPointF tips[3] = {QPointF(6, 14), QPointF(27, 6), QPointF(48, 14)};
  // Horn i's base runs from x = 12 + 10i to 22 + 10i at y = 46. That gives 12–22, 22–32 and 32–42,
  // so the horns stand side by side, each curving to its own tip with a bell there.
  for (int i = 0; i < 3; ++i) {
    QPainterPath horn;
    horn.moveTo(12 + i * 10, 46);
    horn.quadTo(10 + i * 12, 24, tips[i].x(), tips[i].y());
    horn.quadTo(20 + i * 8, 28, 22 + i * 10, 46);
    horn.closeSubpath();
    Shaded(p, horn, colours[i]);
    Shaded(p, EllipsePath(QRectF(tips[i].x() - 3.5, tips[i].y() - 3.5, 7, 7)), kGoldC);
  }
  // The band is drawn after the horns and spans y 44 to 53, so it hides their bases.
  Shaded(p, RoundRect(QRectF(8, 44, 38, 9), 4), QColor(120, 60, 170));
  // Gold dots at x = 12, 20, 28 and 36.
  for (double x = 12; x < 44; x += 8) p.fillPath(EllipsePath(QRectF(x, 46.5, 4, 4)), kGoldC);
  Text(p, QStringLiteral(":-)"), QRectF(14, 56, 26, 12), QColor(120, 60, 170));
}

void Earth(QPainter& p) {  // the globe with a leaf
  const QRectF globe(6, 12, 42, 42);
  Ball(p, globe, QPointF(20, 24), 34, {QColor(120, 190, 255), QColor(10, 70, 160)});
  p.save();
  // The land is clipped to the globe so the continents end at its rim. The restore comes before
  // the highlight and leaf, which lie outside or on top.
  p.setClipPath(EllipsePath(globe));
  QPainterPath land;
  // Each moveTo starts a separate land mass within the one path, so a single fill draws all three.
  land.moveTo(12, 22); land.cubicTo(20, 14, 28, 22, 24, 30); land.cubicTo(20, 38, 28, 44, 22, 52);
  land.cubicTo(14, 48, 8, 36, 12, 22);
  land.moveTo(32, 18); land.cubicTo(42, 16, 50, 26, 44, 34); land.cubicTo(38, 36, 34, 30, 32, 18);
  land.moveTo(34, 42); land.cubicTo(40, 40, 46, 44, 42, 50); land.cubicTo(36, 52, 32, 48, 34, 42);
  p.fillPath(land, QColor(70, 170, 70));
  p.restore();
  p.fillPath(EllipsePath(QRectF(14, 17, 12, 7)), QColor(255, 255, 255, 90));
  Leaf(p, QPointF(38, 62), QPointF(52, 50), 5);
  Line(p, QPointF(38, 62), QPointF(34, 66), kStem, 1.5);
}

void LabourDay(QPainter& p) {  // spring sun over tulips
  // The brush and pen are set here because earlier helpers may leave NoBrush on the painter.
  p.setBrush(QColor(255, 200, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(27, 16), 9, 9);
  // Twelve rays 30° apart run from radius 12 to 15, leaving a gap of 3 beyond the disc's radius of
  // 9.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Line(p, QPointF(27 + 12 * std::cos(a), 16 + 12 * std::sin(a)), QPointF(27 + 15 * std::cos(a), 16 + 15 * std::sin(a)),
         QColor(255, 180, 30), 1.8);
  }
  for (auto [x, c] : {std::pair{14.0, QColor(220, 30, 40)}, std::pair{27.0, QColor(220, 30, 40)},
                      std::pair{40.0, QColor(220, 30, 40)}}) {
    Line(p, QPointF(x, 48), QPointF(x, 68), kStem, 1.8);
    Tulip(p, QPointF(x, 44), 11, c);
  }
  Leaf(p, QPointF(20, 68), QPointF(6, 58), 3);
  Leaf(p, QPointF(34, 68), QPointF(48, 58), 3);
}

void Children(QPainter& p) {  // a kite with a bowed tail
  // A diamond with spars at x = 30 and y = 20. The four coloured fills are split along the same
  // lines, so each quarter of the kite has one colour.
  QPainterPath kite;
  kite.moveTo(30, 4); kite.lineTo(48, 20); kite.lineTo(30, 42); kite.lineTo(14, 20); kite.closeSubpath();
  SoftShadow(p, kite, QPointF(1, 1.5), 60);
  p.save();
  p.setClipPath(kite);
  p.fillRect(QRectF(0, 0, 30, 20), QColor(230, 50, 50));
  p.fillRect(QRectF(30, 0, 30, 20), QColor(250, 200, 40));
  p.fillRect(QRectF(0, 20, 30, 30), QColor(50, 120, 220));
  p.fillRect(QRectF(30, 20, 30, 30), QColor(60, 180, 80));
  p.restore();
  Line(p, QPointF(30, 4), QPointF(30, 42), QColor(90, 60, 30), 0.8);
  Line(p, QPointF(14, 20), QPointF(48, 20), QColor(90, 60, 30), 0.8);
  // The tail curves from the kite's bottom corner at (30, 42) down to (22, 68).
  Curve(p, QPointF(30, 42), QPointF(14, 52), QPointF(22, 68), QColor(90, 60, 30), 0.9);
  const QColor bows[3] = {QColor(230, 50, 50), QColor(250, 200, 40), QColor(50, 120, 220)};
  for (int i = 0; i < 3; ++i) {
    // The bows' centres are (23, 49), (19, 55) and (23, 61), following the bend of the tail.
    const QPointF c(22 + (i == 1 ? -3 : 1), 49 + i * 6);
    // Two points with turn 0 give four vertices: outer ones left and right, inner ones (radius 1)
    // up and down. The result is a narrow horizontal bow.
    p.fillPath(StarPath(c, 3.5, 1, 2, 0), bows[i]);
  }
}

void Music(QPainter& p) {  // two notes on a staff
  for (int i = 0; i < 5; ++i) Line(p, QPointF(2, 28 + i * 6), QPointF(52, 28 + i * 6), QColor(120, 110, 100), 0.7);
  const QColor ink(40, 30, 80);
  for (QPointF head : {QPointF(15, 52), QPointF(37, 46)}) {
    QPainterPath h = EllipsePath(QRectF(head.x() - 5, head.y() - 3.5, 10, 7));
    // Translate, rotate, translate back: this tilts each head −20° about its own centre rather
    // than about the origin.
    QTransform t;
    t.translate(head.x(), head.y());
    t.rotate(-20);
    t.translate(-head.x(), -head.y());
    p.fillPath(t.map(h), ink);
    // Stems stand at head.x + 4.4 and rise 30 from head.y − 1, so they end at y = 21 and y = 15.
    Line(p, head + QPointF(4.4, -1), head + QPointF(4.4, -30), ink, 1.8);
  }
  QPainterPath beam;
  // The beam's top edge runs from (19.4, 21) to (41.4, 15), exactly the tops of the two stems.
  beam.moveTo(19.4, 21); beam.lineTo(41.4, 15); beam.lineTo(41.4, 20); beam.lineTo(19.4, 26); beam.closeSubpath();
  p.fillPath(beam, ink);
  p.fillPath(StarPath(QPointF(46, 10), 4, 1.2, 4, 0), QColor(240, 180, 40));
  p.fillPath(StarPath(QPointF(8, 16), 3, 1, 4, 0), QColor(240, 180, 40));
}

void Programmer(QPainter& p) {  // a monitor with code
  // Bezel, dark screen, two lines of text, then neck and foot drawn last below the screen.
  Shaded(p, RoundRect(QRectF(3, 12, 48, 36), 3), QColor(70, 74, 86));
  p.fillRect(QRectF(7, 16, 40, 27), QColor(10, 24, 16));
  Text(p, QStringLiteral("</>"), QRectF(10, 18, 34, 13), QColor(60, 230, 90));
  Text(p, QStringLiteral("256"), QRectF(12, 31, 30, 10), QColor(160, 255, 170), false);
  Shaded(p, RoundRect(QRectF(22, 48, 10, 8), 1), QColor(90, 94, 106));
  Shaded(p, RoundRect(QRectF(12, 56, 30, 5), 2), QColor(90, 94, 106));
}

void Halloween(QPainter& p) {  // a jack-o'-lantern
  // The stem is drawn first so the lobes cover its base. Of the three overlapping lobes, the wider
  // middle one is painted last and sits on top.
  Shaded(p, RoundRect(QRectF(24, 12, 6, 10), 2), QColor(90, 120, 40));
  for (QRectF lobe : {QRectF(6, 20, 22, 38), QRectF(26, 20, 22, 38), QRectF(16, 19, 22, 40)})
    Shaded(p, EllipsePath(lobe), QColor(240, 130, 20));
  const QColor glow(255, 230, 80);
  // Two triangular eyes and a jagged mouth are subpaths of one path, filled in a single glowing
  // colour.
  QPainterPath face;
  face.moveTo(15, 32); face.lineTo(22, 32); face.lineTo(18.5, 26); face.closeSubpath();
  face.moveTo(32, 32); face.lineTo(39, 32); face.lineTo(35.5, 26); face.closeSubpath();
  face.moveTo(13, 42); face.quadTo(27, 56, 41, 42); face.lineTo(36, 44); face.lineTo(33, 41);
  face.lineTo(30, 45); face.lineTo(24, 45); face.lineTo(21, 41); face.lineTo(18, 44); face.closeSubpath();
  p.fillPath(face, glow);
}

void NewYearsEve(QPainter& p) {  // two glasses clinking, sparks
  for (int side = 0; side < 2; ++side) {
    p.save();
    // Each glass is drawn in its own coordinates, with the stem at x = 0. The origin moves to (18,
    // 40) or (36, 40), and the glasses tilt −14° and +14° so their rims lean together. restore
    // stops the transforms from adding up across the two passes.
    p.translate(side == 0 ? 18 : 36, 40);
    p.rotate(side == 0 ? -14 : 14);
    QPainterPath bowl;
    bowl.moveTo(-7, -26); bowl.lineTo(7, -26); bowl.cubicTo(7, -8, 2, -4, 0, -4); bowl.cubicTo(-2, -4, -7, -8, -7, -26);
    p.fillPath(bowl, QColor(200, 220, 240, 110));
    QPainterPath wine = bowl.intersected([] { QPainterPath r; r.addRect(-8, -20, 16, 17); return r; }());
    p.fillPath(wine, QColor(250, 210, 90, 220));
    p.setPen(QPen(QColor(140, 160, 190), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bowl);
    Line(p, QPointF(0, -4), QPointF(0, 18), QColor(160, 180, 200), 1.4);
    Line(p, QPointF(-6, 18), QPointF(6, 18), QColor(160, 180, 200), 1.6);
    p.restore();
  }
  for (QPointF s : {QPointF(27, 6), QPointF(14, 9), QPointF(41, 10), QPointF(27, 16)}) Sparkle(p, s, 4, QColor(240, 180, 30));
}

void Student(QPainter& p) {  // a mortarboard with its tassel
  QPainterPath board;
  board.moveTo(27, 14); board.lineTo(52, 26); board.lineTo(27, 38); board.lineTo(2, 26); board.closeSubpath();
  QPainterPath cap;
  cap.moveTo(12, 31); cap.lineTo(12, 44); cap.quadTo(27, 54, 42, 44); cap.lineTo(42, 31); cap.lineTo(27, 38);
  cap.closeSubpath();
  // The cap is painted before the board, so the board's lower corner overlaps the cap's top.
  Shaded(p, cap, QColor(30, 34, 60));
  Shaded(p, board, QColor(40, 46, 80));
  // The tassel cord runs from the button at (27, 26) to the gold end at (46, 44). The button is
  // painted last so it covers the cord's start.
  Curve(p, QPointF(27, 26), QPointF(44, 28), QPointF(46, 44), kGoldC, 1.4);
  Shaded(p, RoundRect(QRectF(43.5, 43, 5, 12), 1.5), kGoldC, false);
  p.fillPath(EllipsePath(QRectF(25, 24, 4, 4)), kGoldC);
  Text(p, QStringLiteral("25.I"), QRectF(10, 57, 34, 11), QColor(40, 46, 80));
}

void Defender(QPainter& p) {  // a red star in a laurel wreath
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 5; ++i) {
      // π/2 points straight down, since y grows downward. Each side's five leaves sit at 0.5 +
      // 0.42 i rad from there, i.e. 0.5 to 2.18 rad, on a circle of radius 21 around (27, 36). The
      // wreath climbs both sides from the bottom.
      const double a = M_PI / 2 + side * (0.5 + i * 0.42);
      const QPointF base(27 + 21 * std::cos(a), 36 + 21 * std::sin(a));
      Leaf(p, base, base + QPointF(side * -4 + 5 * std::cos(a + side * 1.2), -6 + 3 * std::sin(a)), 2.4,
           QColor(90, 150, 60));
    }
  // The inner, lighter star (8 and 3.3) is laid over the shaded star without an outline, giving a
  // raised centre.
  Shaded(p, StarPath(QPointF(27, 34), 18, 7.5, 5), QColor(220, 30, 30));
  p.fillPath(StarPath(QPointF(27, 34), 8, 3.3, 5), QColor(255, 120, 100));
  Shaded(p, RoundRect(QRectF(15, 58, 24, 7), 2), kGoldC, false);
}

void Cosmos(QPainter& p) {  // a rocket among stars
  // The opaque sky comes first so the stars and rocket are drawn over it.
  NightSky(p);
  for (QPointF s : {QPointF(8, 10), QPointF(44, 8), QPointF(10, 44), QPointF(47, 36), QPointF(40, 60)})
    Sparkle(p, s, 3, QColor(255, 255, 220));
  p.save();
  // The rocket is built upright around (27, 36) and then turned 35°. The fins are painted before
  // the body so the body covers their roots.
  p.translate(27, 36);
  p.rotate(35);
  QPainterPath body;
  body.moveTo(0, -26); body.cubicTo(9, -16, 8, 8, 6, 14); body.lineTo(-6, 14); body.cubicTo(-8, 8, -9, -16, 0, -26);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath fin;
    fin.moveTo(side * 6, 4); fin.lineTo(side * 13, 18); fin.lineTo(side * 6, 14); fin.closeSubpath();
    Shaded(p, fin, QColor(220, 40, 40), false);
  }
  Shaded(p, body, QColor(235, 235, 240), false);
  p.fillPath(EllipsePath(QRectF(-3.5, -12, 7, 7)), QColor(60, 140, 230));
  // A negative height makes the flame hang down from the tail at (0, 14).
  Flame(p, QPointF(0, 14), -14);
  p.restore();
}

void Victory(QPainter& p) {  // carnations tied with a striped ribbon, a red star
  Shaded(p, StarPath(QPointF(27, 11), 9, 3.8, 5), QColor(220, 30, 30));
  for (QPointF c : {QPointF(15, 30), QPointF(27, 25), QPointF(39, 30)}) {
    // Each stem bends from its flower to the shared point (27, 58). It is drawn just before its
    // flower so the flower hides the stem's top.
    Curve(p, c, c + QPointF(2, 16), QPointF(27, 58), kStem, 1.6);
    Flower(p, c, 7.5, 9, QColor(210, 20, 30), QColor(150, 10, 20));
  }
  // The ribbon: orange and black stripes.
  QPainterPath ribbon;
  // A strip with two tails, notched at (27, 55).
  ribbon.moveTo(18, 50); ribbon.lineTo(36, 50); ribbon.lineTo(40, 68); ribbon.lineTo(33, 64); ribbon.lineTo(27, 55);
  ribbon.lineTo(21, 64); ribbon.lineTo(14, 68); ribbon.closeSubpath();
  p.save();
  p.setClipPath(ribbon);
  // Ten stripes, 4 wide, from x = 8 to 48, alternating orange and black. The clip trims them to
  // the ribbon.
  for (int i = 0; i < 10; ++i) p.fillRect(QRectF(8 + i * 4, 40, 4, 30), i % 2 ? QColor(20, 20, 20) : QColor(240, 140, 20));
  p.restore();
}

// The same three colours as the bands in Unity and RussiaConstitution.
void RussiaFlag(QPainter& p) { Flag(p, {QColor(250, 250, 250), QColor(0, 57, 166), QColor(213, 43, 30)}, false); }

void School(QPainter& p) {  // a hand bell with a red bow
  QPainterPath bell;
  // The bell is painted before the handle, and the handle's lower end (y 4 to 17) overlaps the
  // bell's top at 16.
  bell.moveTo(27, 16); bell.cubicTo(14, 18, 16, 44, 8, 52); bell.lineTo(46, 52); bell.cubicTo(38, 44, 40, 18, 27, 16);
  Shaded(p, bell, kGoldC);
  p.fillPath(EllipsePath(QRectF(22, 50, 10, 8)), QColor(150, 110, 30));
  Shaded(p, RoundRect(QRectF(24, 4, 6, 13), 2), QColor(120, 70, 30));
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath loop;
    // Each loop is an open cubic from (27, 10) out and back to (27, 12). Filling closes it, and
    // the side sign mirrors it to left and right.
    loop.moveTo(27, 10); loop.cubicTo(27 + side * 14, 0, 27 + side * 16, 16, 27, 12);
    Shaded(p, loop, QColor(220, 30, 40), false);
    // The bow's tails are leaves hanging from the knot at (27, 12).
    Shaded(p, LeafPath(QPointF(27, 12), QPointF(27 + side * 9, 26), 2.5), QColor(220, 30, 40), false);
  }
  p.fillPath(EllipsePath(QRectF(12, 24, 5, 14)), QColor(255, 255, 255, 80));
}

void Unity(QPainter& p) {  // two joined rings over a tricolour ribbon
  QPainterPath ribbon;
  // A wavy strip from y = 50 to 62 whose top and bottom edges bow up alike.
  ribbon.moveTo(2, 50); ribbon.quadTo(27, 40, 52, 50); ribbon.lineTo(52, 62); ribbon.quadTo(27, 52, 2, 62); ribbon.closeSubpath();
  p.save();
  p.setClipPath(ribbon);
  const QColor bands[3] = {QColor(250, 250, 250), QColor(0, 57, 166), QColor(213, 43, 30)};
  // Bands start 7.5 apart but are 8 tall, so neighbours overlap by 0.5 and no gap shows between
  // them.
  for (int i = 0; i < 3; ++i) p.fillRect(QRectF(0, 40 + i * 7.5, kW, 8), bands[i]);
  p.restore();
  p.setPen(QPen(QColor(0, 0, 0, 70), 0.6));
  p.drawPath(ribbon);
  // With no brush the ellipses below are stroked only, leaving the rings hollow.
  p.setBrush(Qt::NoBrush);
  for (QPointF c : {QPointF(20, 26), QPointF(34, 26)}) {
    // A gradient pen 4 wide makes each ring gold. The centres are 14 apart with radius 11, so the
    // rings overlap.
    p.setPen(QPen(Vertical(QRectF(c.x() - 12, c.y() - 12, 24, 24), {QColor(255, 236, 170), kGoldC, QColor(150, 100, 20)}), 4));
    p.drawEllipse(c, 11, 11);
  }
}

// The page edge is a 2.5-wide strip just inside the right side of the cover. The gold frame is
// inset 4 on three sides and 7 on the right, which keeps it clear of the strip.
void Book(QPainter& p, const QRectF& r, QColor cover) {
  Shaded(p, RoundRect(r, 2), cover);
  p.fillRect(QRectF(r.right() - 3, r.top() + 2, 2.5, r.height() - 4), QColor(245, 240, 225));
  p.setPen(QPen(kGoldC, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(4, 4, -7, -4));
}

void RussiaConstitution(QPainter& p) {  // a book with a tricolour bookmark
  Book(p, QRectF(9, 8, 36, 50), QColor(150, 20, 30));
  Shaded(p, StarPath(QPointF(25, 26), 7, 3, 5), kGoldC, false);
  Text(p, QStringLiteral("12.XII"), QRectF(14, 38, 24, 8), kGoldC);
  const QColor bands[3] = {QColor(250, 250, 250), QColor(0, 57, 166), QColor(213, 43, 30)};
  // Strips 2.5 apart but 2.6 wide touch without gaps. They hang from y = 56 to 67, past the book's
  // bottom edge at 58.
  for (int i = 0; i < 3; ++i) p.fillRect(QRectF(33 + i * 2.5, 56, 2.6, 11), bands[i]);
}

void UsaFlag(QPainter& p) {
  // Seven stripes alternating red and white, starting and ending red.
  Flag(p, {QColor(178, 34, 52), QColor(250, 250, 250), QColor(178, 34, 52), QColor(250, 250, 250),
           QColor(178, 34, 52), QColor(250, 250, 250), QColor(178, 34, 52)},
       false, [](QPainter& q, const QRectF& cloth) {
         // The canton starts 4 above the cloth's top, where Flag's horizontal bands begin, and is
         // 18 by 17. A 3 × 4 grid puts twelve stars on it, spaced 4.3 across and 4.2 down.
         const QRectF canton(cloth.left(), cloth.top() - 4, 18, 17);
         q.fillRect(canton, QColor(60, 59, 110));
         for (int i = 0; i < 3; ++i)
           for (int j = 0; j < 4; ++j)
             q.fillPath(StarPath(QPointF(canton.left() + 2.5 + j * 4.3, canton.top() + 5 + i * 4.2), 1.6, 0.7, 5),
                        QColor(255, 255, 255));
       });
}

void Mother(QPainter& p) {  // a heart of flowers
  // A large pale heart with s = 24 behind five smaller flowers.
  Shaded(p, HeartPath(QPointF(27, 34), 24), QColor(250, 170, 200));
  for (QPointF c : {QPointF(17, 26), QPointF(37, 26), QPointF(27, 36), QPointF(20, 42), QPointF(34, 42)})
    Flower(p, c, 6, 5, QColor(230, 40, 110), QColor(255, 220, 80));
  Leaf(p, QPointF(27, 48), QPointF(19, 56), 2.5);
  Leaf(p, QPointF(27, 48), QPointF(35, 56), 2.5);
}

void Father(QPainter& p) {  // a shirt collar and a striped tie
  QPainterPath collar;
  collar.moveTo(8, 6); collar.lineTo(27, 18); collar.lineTo(46, 6); collar.lineTo(44, 20); collar.lineTo(27, 26);
  collar.lineTo(10, 20); collar.closeSubpath();
  Shaded(p, collar, QColor(245, 245, 250));
  QPainterPath tie;
  tie.moveTo(22, 20); tie.lineTo(32, 20); tie.lineTo(30, 27); tie.lineTo(37, 56); tie.lineTo(27, 66);
  tie.lineTo(17, 56); tie.lineTo(24, 27); tie.closeSubpath();
  Shaded(p, tie, QColor(30, 70, 160));
  p.save();
  p.setClipPath(tie);
  // Each stripe rises 10 over its 34 width, so they run diagonally. Nine stripes 6 apart fill the
  // tie inside the clip.
  for (int i = 0; i < 9; ++i) Line(p, QPointF(10, 24 + i * 6), QPointF(44, 14 + i * 6), QColor(220, 180, 40), 1.4);
  p.restore();
  // The knot is drawn after restore, so it is not clipped and covers the tie's top.
  Shaded(p, RoundRect(QRectF(22, 19, 10, 8), 2), QColor(30, 70, 160), false);
}

void Columbus(QPainter& p) {  // a three-masted ship on the waves
  QPainterPath hull;
  hull.moveTo(4, 44); hull.lineTo(50, 44); hull.lineTo(44, 56); hull.lineTo(10, 56); hull.closeSubpath();
  // Masts come first so the sails cover them. The middle mast is taller, reaching y = 6 against 12
  // for the others.
  for (double x : {15.0, 27.0, 39.0}) Line(p, QPointF(x, 44), QPointF(x, x == 27 ? 6 : 12), QColor(100, 60, 30), 1.4);
  for (double x : {15.0, 27.0, 39.0}) {
    // Sail tops are 9 for the middle mast and 15 for the others, matching the mast heights.
    const double top = x == 27 ? 9 : 15;
    QPainterPath sail;
    sail.moveTo(x - 8, top); sail.quadTo(x, top - 2, x + 8, top); sail.quadTo(x + 10, top + 13, x + 7, top + 25);
    sail.lineTo(x - 7, top + 25); sail.quadTo(x - 10, top + 13, x - 8, top);
    Shaded(p, sail, QColor(245, 240, 225), false);
    if (x == 27) Shaded(p, StarPath(QPointF(x, top + 12), 4, 1.7, 4, 0), QColor(200, 30, 40), false);
  }
  // The hull is painted after the sails so it covers the feet of the masts.
  Shaded(p, hull, QColor(140, 80, 40));
  // The crests peak at 58 − 2 = 56, the hull's bottom edge, so the water meets the hull.
  Waves(p, 58, QColor(40, 110, 200));
}

void Turkey(QPainter& p) {  // a turkey with its fan
  const QColor feathers[5] = {QColor(200, 60, 30), QColor(240, 150, 30), QColor(150, 80, 40), QColor(240, 150, 30),
                              QColor(200, 60, 30)};
  for (int i = 0; i < 5; ++i) {
    // Angles π + (i + 0.5)π/5 run from 1.1π to 1.9π, a fan across the upper half around (27, 44).
    // The colours mirror about the middle feather.
    const double a = M_PI + (i + 0.5) * M_PI / 5;
    Shaded(p, LeafPath(QPointF(27, 44), QPointF(27 + 26 * std::cos(a), 44 + 26 * std::sin(a)), 6), feathers[i], false);
  }
  // The body and head are painted after the feathers so they hide the feathers' roots.
  Shaded(p, EllipsePath(QRectF(14, 32, 26, 26)), QColor(120, 70, 40));
  Shaded(p, EllipsePath(QRectF(21, 22, 12, 13)), QColor(140, 90, 55));
  p.fillPath(EllipsePath(QRectF(24, 25, 2.5, 2.5)), QColor(20, 20, 20));
  p.fillPath(EllipsePath(QRectF(28, 25, 2.5, 2.5)), QColor(20, 20, 20));
  QPainterPath beak;
  beak.moveTo(25.5, 29); beak.lineTo(28.5, 29); beak.lineTo(27, 32); beak.closeSubpath();
  p.fillPath(beak, QColor(250, 190, 40));
  Shaded(p, EllipsePath(QRectF(27.5, 30, 3, 7)), QColor(220, 30, 40), false);
  // The legs start at 57, just above the body's bottom at 58.
  for (double x : {22.0, 32.0}) Line(p, QPointF(x, 57), QPointF(x, 66), QColor(220, 150, 40), 1.8);
}

void FranceFlag(QPainter& p) { Flag(p, {QColor(0, 85, 164), QColor(250, 250, 250), QColor(239, 65, 53)}, true); }

void Poppy(QPainter& p) {  // a red poppy
  Curve(p, QPointF(27, 40), QPointF(22, 54), QPointF(28, 68), kStem, 1.8);
  Leaf(p, QPointF(25, 56), QPointF(10, 50), 3.5);
  for (int i = 0; i < 4; ++i) {
    // Four petals 22 across, centred 9 from (27, 26) at 45°, 135°, 225° and 315°, overlap into one
    // bloom.
    const double a = i * M_PI / 2 + M_PI / 4;
    Shaded(p, EllipsePath(QRectF(27 + 9 * std::cos(a) - 11, 26 + 9 * std::sin(a) - 11, 22, 22)), QColor(220, 20, 30), false);
  }
  // A dark centre, then a smaller green seed head on top.
  p.fillPath(EllipsePath(QRectF(21, 20, 12, 12)), QColor(25, 20, 20));
  Shaded(p, EllipsePath(QRectF(24, 23, 6, 6)), QColor(90, 110, 60), false);
}

void BookAndRose(QPainter& p) {  // an open book and a rose
  QPainterPath pages;
  // Two pages curving down to the spine at x = 27.
  pages.moveTo(2, 44); pages.quadTo(14, 38, 27, 46); pages.quadTo(40, 38, 52, 44); pages.lineTo(52, 62);
  pages.quadTo(40, 56, 27, 64); pages.quadTo(14, 56, 2, 62); pages.closeSubpath();
  Shaded(p, pages, QColor(250, 245, 230));
  Line(p, QPointF(27, 46), QPointF(27, 64), QColor(160, 150, 130), 0.8);
  for (int i = 0; i < 3; ++i) {
    // Three lines per page slope toward the spine, drawn as text lines.
    Line(p, QPointF(6, 48 + i * 4), QPointF(23, 50 + i * 4), QColor(170, 160, 140), 0.6);
    Line(p, QPointF(31, 50 + i * 4), QPointF(48, 48 + i * 4), QColor(170, 160, 140), 0.6);
  }
  Curve(p, QPointF(30, 44), QPointF(34, 30), QPointF(30, 20), kStem, 1.8);
  Leaf(p, QPointF(32, 32), QPointF(44, 28), 3);
  // The rose is an ellipse with two darker curves suggesting petals. It is painted after the stem
  // and leaf, so it covers the stem's top.
  Shaded(p, EllipsePath(QRectF(20, 6, 20, 18)), QColor(200, 20, 40));
  Curve(p, QPointF(24, 14), QPointF(30, 8), QPointF(36, 14), QColor(130, 0, 20), 1.1);
  Curve(p, QPointF(26, 18), QPointF(30, 12), QPointF(34, 18), QColor(130, 0, 20), 1.1);
}

void SpainFlag(QPainter& p) {
  // Four equal bands with both middle ones yellow, so yellow takes the middle half of the cloth.
  Flag(p, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)}, false);
}

void GermanyFlag(QPainter& p) { Flag(p, {QColor(20, 20, 20), QColor(221, 0, 0), QColor(255, 206, 0)}, false); }

void Reformation(QPainter& p) {  // a church door with a sheet nailed to it
  QPainterPath door;
  door.moveTo(8, 66); door.lineTo(8, 26); door.quadTo(8, 4, 27, 4); door.quadTo(46, 4, 46, 26); door.lineTo(46, 66);
  door.closeSubpath();
  Shaded(p, door, QColor(120, 70, 35));
  p.save();
  p.setClipPath(door);
  // Plank lines at x = 14, 20.5, 27, 33.5 and 40, clipped to the door.
  for (double x = 14; x < 46; x += 6.5) Line(p, QPointF(x, 0), QPointF(x, 70), QColor(70, 36, 14), 0.8);
  p.restore();
  // A paper sheet with six written lines. A nail head sits at its top centre, and a gold knob at
  // the door's right.
  Shaded(p, RoundRect(QRectF(15, 22, 22, 28), 0.5), QColor(245, 235, 205));
  for (int i = 0; i < 6; ++i) Line(p, QPointF(18, 27 + i * 4), QPointF(34, 27 + i * 4), QColor(120, 110, 90), 0.6);
  p.fillPath(EllipsePath(QRectF(24.8, 22.8, 2.4, 2.4)), QColor(60, 60, 60));
  p.fillPath(EllipsePath(QRectF(40, 40, 4, 4)), kGoldC);
}

void Lantern(QPainter& p) {  // a glowing paper lantern on a stick
  // The stick's curve passes near (27, 7), where the string hangs down to the lantern's top at y =
  // 18.
  Curve(p, QPointF(4, 4), QPointF(24, 0), QPointF(40, 8), QColor(110, 70, 30), 1.8);
  Line(p, QPointF(27, 7), QPointF(27, 18), QColor(60, 60, 60), 0.8);
  Ball(p, QRectF(10, 18, 34, 42), QPointF(27, 40), 22, {QColor(255, 250, 180), QColor(255, 160, 40), QColor(220, 80, 20)});
  p.setPen(QPen(QColor(200, 90, 30, 160), 0.8));
  p.setBrush(Qt::NoBrush);
  // Two hollow ellipses, about 11.9 and 23.8 wide and as tall as the lantern, draw the ribs.
  for (double k : {0.35, 0.7}) p.drawEllipse(QRectF(27 - 17 * k, 18, 34 * k, 42));
  // Red caps at the top and bottom cover the ends of the ribs.
  Shaded(p, RoundRect(QRectF(18, 16, 18, 4), 1), QColor(200, 40, 40), false);
  Shaded(p, RoundRect(QRectF(18, 58, 18, 4), 1), QColor(200, 40, 40), false);
}

void Nikolaus(QPainter& p) {  // a boot filled with sweets
  // The sweets and the candy cane are drawn first, so the boot covers their lower parts. The white
  // cuff is painted last, over the boot's top.
  for (auto [c, col] : {std::pair{QPointF(20, 14), QColor(250, 150, 30)}, std::pair{QPointF(32, 12), QColor(240, 60, 60)}})
    Shaded(p, EllipsePath(QRectF(c.x() - 7, c.y() - 7, 14, 14)), col);
  Curve(p, QPointF(38, 22), QPointF(40, 2), QPointF(46, 6), QColor(230, 40, 40), 3);
  QPainterPath boot;
  boot.moveTo(14, 20); boot.lineTo(38, 20); boot.lineTo(38, 48); boot.quadTo(52, 50, 50, 62); boot.lineTo(8, 62);
  boot.quadTo(6, 50, 14, 46); boot.closeSubpath();
  Shaded(p, boot, QColor(200, 25, 35));
  Shaded(p, RoundRect(QRectF(11, 18, 30, 9), 4), QColor(250, 250, 250));
}

void Shamrock(QPainter& p) {  // a three-leaf clover
  Curve(p, QPointF(27, 34), QPointF(30, 52), QPointF(38, 66), QColor(40, 130, 50), 2.4);
  for (int i = 0; i < 3; ++i) {
    // The leaf centres lie 12 from (27, 34) at −90°, 30° and 150°.
    const double a = -M_PI / 2 + i * 2 * M_PI / 3;
    const QPointF c(27 + 12 * std::cos(a), 34 + 12 * std::sin(a));
    QTransform t;
    t.translate(c.x(), c.y());
    // rotate takes degrees. Turning a heart by a + 90° moves its tip, which points +y in
    // HeartPath, to face the centre of the clover.
    t.rotate(a * 180 / M_PI + 90);
    Shaded(p, t.map(HeartPath(QPointF(0, 0), 11)), QColor(40, 170, 60));
  }
}

void Fireworks(QPainter& p) {  // bursts in the night sky
  NightSky(p);
  const struct {
    QPointF c;
    double r;
    QColor colour;
  } bursts[] = {{QPointF(18, 20), 13, QColor(255, 90, 90)}, {QPointF(38, 30), 12, QColor(120, 220, 255)},
                {QPointF(22, 48), 10, QColor(255, 220, 80)}};
  // Each burst has twelve rays 30° apart, from 0.35 r out to r, with a 2-pixel dot beyond each ray
  // at 1.15 r.
  for (const auto& b : bursts)
    for (int i = 0; i < 12; ++i) {
      const double a = i * M_PI / 6;
      Line(p, b.c + QPointF(b.r * 0.35 * std::cos(a), b.r * 0.35 * std::sin(a)),
           b.c + QPointF(b.r * std::cos(a), b.r * std::sin(a)), b.colour, 1.3);
      p.fillPath(EllipsePath(QRectF(b.c.x() + b.r * 1.15 * std::cos(a) - 1, b.c.y() + b.r * 1.15 * std::sin(a) - 1, 2, 2)),
                 b.colour);
    }
  // A faint rising trail from the bottom edge.
  Line(p, QPointF(44, 70), QPointF(40, 52), QColor(255, 200, 120, 160), 1);
}

void GiftBox(QPainter& p) {  // a wrapped present with a bow
  Shaded(p, RoundRect(QRectF(8, 30, 38, 34), 2), QColor(40, 120, 210));
  Shaded(p, RoundRect(QRectF(5, 24, 44, 10), 2), QColor(60, 140, 230));
  // The vertical ribbon, 6 wide, crosses both the lid and the box.
  p.fillRect(QRectF(24, 24, 6, 40), QColor(220, 30, 40));
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath loop;
    // Each loop starts and ends at (27, 24) and swings 20 out to one side. The knot is drawn after
    // the two loops.
    loop.moveTo(27, 24); loop.cubicTo(27 + side * 20, 6, 27 + side * 20, 22, 27, 24);
    Shaded(p, loop, QColor(220, 30, 40), false);
  }
  Shaded(p, EllipsePath(QRectF(23.5, 20, 7, 7)), QColor(200, 20, 30), false);
}

void Bethlehem(QPainter& p) {  // the eight-pointed star over fir branches
  // A halo of radius 24 behind an eight-pointed star whose first point faces up.
  Glow(p, QPointF(27, 24), 24, QColor(255, 240, 160, 200));
  Shaded(p, StarPath(QPointF(27, 24), 18, 6, 8), kGoldC);
  for (int side = -1; side <= 1; side += 2) {
    Line(p, QPointF(27, 66), QPointF(27 + side * 24, 48), QColor(100, 70, 40), 1.5);
    for (int i = 1; i <= 5; ++i) {
      // Five needle pairs per side, stepping 4.6 sideways and 3.6 up from (27, 66), out to about
      // (27 ± 23, 48) near the end of each branch.
      const QPointF on(27 + side * 4.6 * i, 66 - 3.6 * i);
      Line(p, on, on + QPointF(side * 2, -6), QColor(30, 110, 50), 1.4);
      Line(p, on, on + QPointF(side * 5, 3), QColor(30, 110, 50), 1.4);
    }
  }
}

void Theophany(QPainter& p) {  // a cross above the water
  // The water is drawn first, so the cross stands in front of it.
  Waves(p, 46, QColor(60, 140, 220));
  QPainterPath cross;
  cross.addRect(QRectF(23, 6, 8, 46));
  cross.addRect(QRectF(11, 18, 32, 8));
  // simplified merges the two overlapping rectangles, so the outline goes around the cross and not
  // across its middle.
  Shaded(p, cross.simplified(), QColor(180, 220, 250));
  for (QPointF d : {QPointF(12, 40), QPointF(42, 38), QPointF(8, 30)})
    Shaded(p, EggPath(d, 4, 6), QColor(120, 190, 250), false);
}

void Pancakes(QPainter& p) {  // a stack of pancakes under the sun
  p.setBrush(QColor(255, 200, 40));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(42, 12), 8, 8);
  Shaded(p, EllipsePath(QRectF(2, 56, 50, 10)), QColor(230, 230, 240));
  // Six pancakes at y = 50, 45, …, 25. They are painted bottom first, so each one rests on the one
  // below.
  for (int i = 0; i < 6; ++i) Shaded(p, EllipsePath(QRectF(8, 50 - i * 5, 38, 10)), QColor(230, 170, 70), false);
  // The jam, at y = 23, sits on the top pancake.
  Shaded(p, EllipsePath(QRectF(20, 23, 14, 6)), QColor(200, 30, 50), false);
}

void Lily(QPainter& p) {  // a white lily
  Curve(p, QPointF(27, 30), QPointF(24, 50), QPointF(27, 68), kStem, 2);
  Leaf(p, QPointF(26, 52), QPointF(12, 44), 3);
  Leaf(p, QPointF(27, 58), QPointF(42, 50), 3);
  for (int i = 0; i < 5; ++i) {
    // Five petals spread 0.55 rad apart, fanning around straight up from (27, 30).
    const double a = -M_PI / 2 + (i - 2) * 0.55;
    Shaded(p, LeafPath(QPointF(27, 30), QPointF(27 + 22 * std::cos(a), 30 + 22 * std::sin(a)), 5.5),
           QColor(250, 248, 240), false);
  }
  // Three stamens rise from the flower's centre, each with an orange tip.
  for (int i = -1; i <= 1; ++i) {
    Line(p, QPointF(27, 28), QPointF(27 + i * 5, 14), QColor(120, 160, 60), 0.8);
    p.fillPath(EllipsePath(QRectF(26 + i * 5, 12, 2.4, 3)), QColor(220, 140, 30));
  }
}

void Willow(QPainter& p) {  // pussy willow twigs
  for (auto [a, b] : {std::pair{QPointF(20, 68), QPointF(14, 4)}, std::pair{QPointF(26, 68), QPointF(42, 8)}}) {
    Line(p, a, b, QColor(110, 50, 40), 1.6);
    for (int i = 1; i <= 6; ++i) {
      // Six buds per twig at i/7 of its length. They alternate sides by 3, odd i to the right.
      const QPointF on = a + (b - a) * (i / 7.0);
      const double side = i % 2 ? 1 : -1;
      Shaded(p, EggPath(on + QPointF(side * 3, -2), 5, 8), QColor(235, 235, 235), false);
    }
  }
}

void Kulich(QPainter& p) {  // the tall Easter bread with icing and a red egg
  Shaded(p, RoundRect(QRectF(10, 26, 26, 38), 2), QColor(210, 150, 70));
  QPainterPath icing;
  icing.moveTo(8, 28); icing.quadTo(8, 10, 23, 10); icing.quadTo(38, 10, 38, 28);
  icing.quadTo(36, 34, 33, 30); icing.quadTo(30, 36, 26, 30); icing.quadTo(22, 36, 18, 30); icing.quadTo(14, 36, 11, 31);
  icing.closeSubpath();
  // The icing is a dome with scalloped drips along its bottom, painted over the top of the bread.
  Shaded(p, icing, QColor(250, 250, 250));
  const QColor sprinkles[4] = {QColor(240, 60, 60), QColor(60, 160, 240), QColor(250, 200, 40), QColor(80, 190, 90)};
  // Eight sprinkles step 3.2 across. Their rows shift by (i % 3) × 3, and the colours cycle
  // through four.
  for (int i = 0; i < 8; ++i) p.fillRect(QRectF(12 + i * 3.2, 16 + (i % 3) * 3, 2, 1.2), sprinkles[i % 4]);
  Shaded(p, EggPath(QPointF(43, 56), 14, 18), QColor(210, 20, 30));
  p.fillPath(EllipsePath(QRectF(39, 49, 4, 6)), QColor(255, 255, 255, 100));
}

void Ascension(QPainter& p) {  // rays rising through the clouds
  for (int i = 0; i < 9; ++i) {
    // Nine rays 0.22 rad apart, centred on straight up from (27, 40). The cloud drawn next covers
    // where they start.
    const double a = -M_PI / 2 + (i - 4) * 0.22;
    Line(p, QPointF(27, 40), QPointF(27 + 40 * std::cos(a), 40 + 40 * std::sin(a)), QColor(250, 210, 80, 170), 2.2);
  }
  QPainterPath cloud;
  for (QRectF r : {QRectF(2, 42, 20, 16), QRectF(14, 36, 26, 22), QRectF(32, 42, 20, 16), QRectF(6, 48, 42, 14)})
    cloud = cloud.united(EllipsePath(r));
  Shaded(p, cloud, QColor(245, 248, 255));
}

void Birch(QPainter& p) {  // a birch with green leaves
  for (QRectF r : {QRectF(4, 4, 26, 24), QRectF(22, 2, 28, 26), QRectF(8, 20, 38, 22)})
    Shaded(p, EllipsePath(r), QColor(90, 180, 70), false);
  for (int i = 0; i < 14; ++i)
    p.fillPath(EllipsePath(QRectF(8 + (i * 37) % 38, 6 + (i * 13) % 30, 3, 2)), QColor(160, 220, 110));
  Shaded(p, RoundRect(QRectF(23, 30, 8, 38), 2), QColor(245, 245, 240));
  // y % 3 gives 0, 2, 2 and 1, so the bark marks end at x = 28, 30, 30 and 29.
  for (double y : {36.0, 44.0, 53.0, 61.0}) Line(p, QPointF(24, y), QPointF(28 + (static_cast<int>(y) % 3), y), QColor(30, 30, 30), 1.4);
}

void Apples(QPainter& p) {  // two apples with a leaf
  for (auto [r, c] : {std::pair{QRectF(4, 26, 26, 26), QColor(220, 40, 30)}, std::pair{QRectF(24, 32, 26, 26), QColor(140, 200, 50)}}) {
    Shaded(p, EllipsePath(r), c);
    // The stem starts 2 inside the apple's top and rises to 6 above it, leaning 2 to the right.
    Line(p, QPointF(r.center().x(), r.top() + 2), QPointF(r.center().x() + 2, r.top() - 6), QColor(100, 60, 30), 1.6);
    p.fillPath(EllipsePath(QRectF(r.left() + 5, r.top() + 5, 6, 4)), QColor(255, 255, 255, 110));
  }
  Leaf(p, QPointF(19, 21), QPointF(30, 12), 3.5);
}

void ChurchDome(QPainter& p) {  // a white church with an onion dome
  Shaded(p, RoundRect(QRectF(12, 36, 30, 30), 1), QColor(245, 245, 240));
  QPainterPath arch;
  arch.moveTo(22, 66); arch.lineTo(22, 52); arch.quadTo(27, 46, 32, 52); arch.lineTo(32, 66); arch.closeSubpath();
  // The door arch is filled without a pen.
  p.fillPath(arch, QColor(120, 80, 50));
  Shaded(p, RoundRect(QRectF(18, 28, 18, 9), 1), QColor(235, 235, 230));
  QPainterPath onion;
  onion.moveTo(27, 6); onion.cubicTo(29, 12, 40, 16, 36, 29); onion.lineTo(18, 29); onion.cubicTo(14, 16, 25, 12, 27, 6);
  // The onion dome is painted after the drum and covers its top.
  Shaded(p, onion, QColor(50, 100, 200));
  // The cross rises from the dome's tip at y = 6, with its bar at 2.5.
  Line(p, QPointF(27, 6), QPointF(27, 0.5), kGoldC, 1.4);
  Line(p, QPointF(24.5, 2.5), QPointF(29.5, 2.5), kGoldC, 1.2);
  for (QPointF s : {QPointF(23, 18), QPointF(31, 22), QPointF(27, 14)}) Sparkle(p, s, 1.8, kGoldC);
}

void Crown(QPainter& p, QPointF base, double s, QColor gem) {
  QPainterPath crown;
  // base is the crown's bottom centre and s its half-width. The outer prongs reach height s, the
  // middle one 1.2 s, and the valleys s/2.
  crown.moveTo(base + QPointF(-s, 0)); crown.lineTo(base + QPointF(-s, -s)); crown.lineTo(base + QPointF(-s / 2, -s / 2));
  crown.lineTo(base + QPointF(0, -s * 1.2)); crown.lineTo(base + QPointF(s / 2, -s / 2)); crown.lineTo(base + QPointF(s, -s));
  crown.lineTo(base + QPointF(s, 0)); crown.closeSubpath();
  Shaded(p, crown, kGoldC);
  p.fillPath(EllipsePath(QRectF(base.x() - 2, base.y() - s * 0.45, 4, 4)), gem);
}

void Magi(QPainter& p) {  // three crowns under a star
  Shaded(p, StarPath(QPointF(27, 14), 10, 3.5, 6), QColor(250, 220, 80));
  Crown(p, QPointF(14, 50), 9, QColor(220, 30, 40));
  Crown(p, QPointF(40, 50), 9, QColor(40, 120, 220));
  // The third crown is lower and larger, and painted last so it stands in front.
  Crown(p, QPointF(27, 62), 10, QColor(40, 170, 80));
}

void Ashes(QPainter& p) {  // a cross of ashes and a bare twig
  QPainterPath cross;
  cross.addRect(QRectF(22, 12, 10, 40));
  cross.addRect(QRectF(11, 22, 32, 9));
  // A semi-transparent grey fill, without an outline.
  p.fillPath(cross.simplified(), QColor(110, 110, 115, 210));
  for (int i = 0; i < 20; ++i)
    p.fillPath(EllipsePath(QRectF(14 + (i * 23) % 28, 14 + (i * 17) % 38, 2.2, 1.8)), QColor(70, 70, 75, 150));
  Line(p, QPointF(8, 66), QPointF(46, 56), QColor(120, 90, 60), 1.6);
  Line(p, QPointF(30, 60), QPointF(36, 52), QColor(120, 90, 60), 1.2);
}

void Palms(QPainter& p) {  // crossed palm fronds
  for (int side = -1; side <= 1; side += 2) {
    // The two fronds cross: one runs from (15, 68) to (41, 4), the other from (39, 68) to (13, 4).
    const QPointF a(27 + side * 12, 68), b(27 - side * 14, 4);
    Line(p, a, b, QColor(70, 120, 40), 1.6);
    // Leaflet pairs sit at 2/11 to 10/11 of each frond. This leaves its foot bare and ends just
    // short of its tip.
    for (int i = 2; i <= 10; ++i) {
      const QPointF on = a + (b - a) * (i / 11.0);
      Leaf(p, on, on + QPointF(-9, -3), 1.6, QColor(70, 170, 60));
      Leaf(p, on, on + QPointF(9, -3), 1.6, QColor(70, 170, 60));
    }
  }
}

void CrossOnHill(QPainter& p) {  // a wooden cross on a hill, rays behind
  for (int i = 0; i < 8; ++i) {
    // Eight rays from −π to 0 in steps of π/7 fan over the upper half, from the left horizontal to
    // the right horizontal.
    const double a = -M_PI + i * M_PI / 7;
    Line(p, QPointF(27, 26), QPointF(27 + 30 * std::cos(a), 26 + 30 * std::sin(a)), QColor(250, 200, 120, 120), 2);
  }
  QPainterPath hill;
  // A quadratic arch from corner to corner; closing it runs back along the bottom edge.
  hill.moveTo(0, 70); hill.quadTo(27, 44, 54, 70); hill.closeSubpath();
  Shaded(p, hill, QColor(110, 140, 80), false);
  QPainterPath cross;
  // The two rectangles are merged by simplified below, so the cross gets one outline.
  cross.addRect(QRectF(24, 8, 6, 52));
  cross.addRect(QRectF(13, 20, 28, 6));
  Shaded(p, cross.simplified(), QColor(120, 75, 40));
}

void Bunny(QPainter& p) {  // an Easter bunny with a painted egg
  // The ears are painted first, so the head covers their bases. The body is painted before the
  // head.
  for (double x : {18.0, 28.0}) Shaded(p, EllipsePath(QRectF(x, 2, 8, 24)), QColor(230, 220, 205));
  for (double x : {20.5, 30.5}) p.fillPath(EllipsePath(QRectF(x, 6, 3, 16)), QColor(250, 190, 200));
  Shaded(p, EllipsePath(QRectF(10, 36, 30, 30)), QColor(230, 220, 205));
  Shaded(p, EllipsePath(QRectF(14, 20, 22, 20)), QColor(235, 226, 212));
  for (double x : {20.0, 27.0}) p.fillPath(EllipsePath(QRectF(x, 27, 3, 3.5)), QColor(30, 30, 30));
  p.fillPath(EllipsePath(QRectF(23.5, 32, 3, 2.2)), QColor(230, 120, 140));
  // The egg is drawn last, with two curved stripes.
  Shaded(p, EggPath(QPointF(42, 56), 14, 18), QColor(120, 80, 210));
  Curve(p, QPointF(36, 53), QPointF(42, 57), QPointF(48, 53), QColor(250, 220, 80), 1.6);
  Curve(p, QPointF(36, 59), QPointF(42, 63), QPointF(48, 59), QColor(250, 220, 80), 1.6);
}

void PaintedEggs(QPainter& p) {  // three painted eggs
  const struct {
    QPointF c;
    QColor colour;
    int pattern;
  } eggs[] = {{QPointF(15, 44), QColor(230, 50, 50), 0}, {QPointF(39, 44), QColor(60, 130, 230), 1},
              {QPointF(27, 36), QColor(250, 190, 30), 2}};
  for (const auto& e : eggs) {
    const QPainterPath egg = EggPath(e.c, 18, 25);
    Shaded(p, egg, e.colour);
    p.save();
    // Each egg's decoration is clipped to that egg. restore drops the clip before the next egg.
    p.setClipPath(egg);
    const QColor ink(255, 255, 255, 210);
    if (e.pattern == 0)
      for (int i = 0; i < 4; ++i) Line(p, e.c + QPointF(-10, -6 + i * 5), e.c + QPointF(10, -9 + i * 5), ink, 1.2);
    else if (e.pattern == 1)
      for (int i = 0; i < 9; ++i) p.fillPath(EllipsePath(QRectF(e.c.x() - 7 + (i % 3) * 6, e.c.y() - 8 + (i / 3) * 7, 2.5, 2.5)), ink);
    else
      for (int i = 0; i < 6; ++i) {
        // Six V shapes 4 apart, from x − 10, each dipping from y − 1 to y + 2 and back.
        const double x = e.c.x() - 10 + i * 4;
        Line(p, QPointF(x, e.c.y() - 1), QPointF(x + 2, e.c.y() + 2), QColor(200, 40, 40), 1.2);
        Line(p, QPointF(x + 2, e.c.y() + 2), QPointF(x + 4, e.c.y() - 1), QColor(200, 40, 40), 1.2);
      }
    p.restore();
  }
}

void Dove(QPainter& p) {  // a dove under a small flame
  // The small flame hovers above the bird.
  Flame(p, QPointF(27, 18), 14);
  QPainterPath bird;
  bird.moveTo(8, 44); bird.quadTo(18, 36, 30, 40); bird.quadTo(38, 34, 44, 36); bird.quadTo(40, 40, 42, 42);
  bird.quadTo(34, 50, 24, 50); bird.lineTo(10, 58); bird.lineTo(14, 50); bird.closeSubpath();
  Shaded(p, bird, QColor(248, 248, 252));
  QPainterPath wing;
  wing.moveTo(20, 42); wing.quadTo(10, 26, 22, 22); wing.quadTo(26, 32, 32, 40); wing.closeSubpath();
  // The wing is painted over the body without a shadow.
  Shaded(p, wing, QColor(235, 238, 245), false);
  p.fillPath(EllipsePath(QRectF(38.5, 37, 2, 2)), QColor(30, 30, 30));
  Line(p, QPointF(44, 36.5), QPointF(47, 37.5), QColor(240, 160, 60), 1.2);
}

void Chalice(QPainter& p) {  // a golden chalice with the host
  // The halo is centred on the host, which is drawn over it.
  Glow(p, QPointF(27, 16), 14, QColor(255, 250, 200, 220));
  Shaded(p, EllipsePath(QRectF(18, 7, 18, 18)), QColor(250, 248, 235));
  QPainterPath cup;
  // The cup's path is not closed explicitly; filling closes it back to (12, 26).
  cup.moveTo(12, 26); cup.lineTo(42, 26); cup.quadTo(42, 44, 29, 46); cup.lineTo(29, 56); cup.lineTo(38, 64);
  cup.lineTo(16, 64); cup.lineTo(25, 56); cup.lineTo(25, 46); cup.quadTo(12, 44, 12, 26);
  Shaded(p, cup, kGoldC);
  p.fillPath(EllipsePath(QRectF(24, 32, 6, 6)), QColor(200, 30, 40));
}

void Mary(QPainter& p) {  // twelve stars in a ring on blue, a lily in the middle
  // A blue disc, 52 across, centred at (27, 35).
  Shaded(p, EllipsePath(QRectF(1, 9, 52, 52)), QColor(40, 80, 180));
  for (int i = 0; i < 12; ++i) {
    // Twelve stars 30° apart on a ring of radius 20 around the disc's centre.
    const double a = i * M_PI / 6;
    p.fillPath(StarPath(QPointF(27 + 20 * std::cos(a), 35 + 20 * std::sin(a)), 3.6, 1.5, 5), QColor(255, 215, 60));
  }
  for (int i = 0; i < 3; ++i) {
    // Three petals 0.7 rad apart, fanning up from (27, 42).
    const double a = -M_PI / 2 + (i - 1) * 0.7;
    Shaded(p, LeafPath(QPointF(27, 42), QPointF(27 + 13 * std::cos(a), 42 + 13 * std::sin(a)), 3.5), QColor(250, 250, 250), false);
  }
  Line(p, QPointF(27, 42), QPointF(27, 50), kStem, 1.4);
}

void AllSaints(QPainter& p) { Candle(p, QRectF(20, 24, 14, 40), QColor(250, 245, 230)); }

void ChristmasEve(QPainter& p) {  // a star over snowy houses with lit windows
  NightSky(p);
  // Turn 0 makes a plus-shaped four-pointed star.
  Shaded(p, StarPath(QPointF(38, 14), 8, 2.5, 4, 0), QColor(255, 230, 120), false);
  for (QPointF s : {QPointF(10, 10), QPointF(20, 22), QPointF(48, 30)}) Sparkle(p, s, 2, QColor(255, 255, 230));
  // The snow ellipse runs from x = −10 to 64, past both edges, so only its top arc shows.
  p.fillPath(EllipsePath(QRectF(-10, 56, 74, 30)), QColor(240, 245, 255));
  for (auto [x, w] : {std::pair{6.0, 18.0}, std::pair{28.0, 20.0}}) {
    Shaded(p, RoundRect(QRectF(x, 44, w, 16), 0.5), QColor(150, 90, 60), false);
    QPainterPath roof;
    roof.moveTo(x - 2, 45); roof.lineTo(x + w / 2, 34); roof.lineTo(x + w + 2, 45); roof.closeSubpath();
    // Roofs are painted in the snow colour after the walls and overhang them by 2 on each side.
    p.fillPath(roof, QColor(245, 248, 255));
    p.fillRect(QRectF(x + w / 2 - 3, 49, 6, 5), QColor(255, 210, 80));
  }
}

void Christmas(QPainter& p) {  // a decorated tree with a star
  // The trunk is painted first so the tree covers its top.
  Shaded(p, RoundRect(QRectF(23, 56, 8, 10), 1), QColor(110, 70, 35));
  const QPainterPath tree = FirPath(QPointF(27, 10), 46, 46);
  Shaded(p, tree, QColor(30, 130, 60));
  const QColor baubles[4] = {QColor(230, 40, 40), QColor(250, 200, 40), QColor(60, 130, 230), QColor(240, 120, 200)};
  const QPointF spots[7] = {QPointF(24, 26), QPointF(31, 32), QPointF(20, 40), QPointF(34, 44),
                            QPointF(27, 50), QPointF(15, 52), QPointF(40, 53)};
  // Seven baubles cycle through four colours, so colours repeat from the fifth bauble on.
  for (int i = 0; i < 7; ++i) Shaded(p, EllipsePath(QRectF(spots[i].x() - 2.5, spots[i].y() - 2.5, 5, 5)), baubles[i % 4], false);
  // The star is painted last, over the tip of the tree at (27, 10).
  Shaded(p, StarPath(QPointF(27, 9), 7, 3, 5), QColor(255, 215, 50));
}

}  // namespace

std::vector<Picture> HolidayPictures() {
  // Pairs each picture name with its drawing function. The order of this table is the order of the
  // returned pictures.
  const std::vector<std::pair<const char*, void (*)(QPainter&)>> kDrawings{
      {"R_NEWYEAR", NewYear},        {"R_VALENTIN", Valentine},    {"R_WOMEN", Women},
      {"R_FOOLS", Fools},            {"R_EARTH", Earth},           {"R_MAYDAY", LabourDay},
      {"R_CHILDREN", Children},      {"R_MUSIC", Music},           {"R_PROGRAM", Programmer},
      {"R_HALLOWEEN", Halloween},    {"R_NEWYEVE", NewYearsEve},   {"R_STUDENT", Student},
      {"R_DEFENDER", Defender},      {"R_COSMOS", Cosmos},         {"R_VICTORY", Victory},
      {"R_RUSFLAG", RussiaFlag},     {"R_SCHOOL", School},         {"R_UNITY", Unity},
      {"R_RUSCONST", RussiaConstitution}, {"R_USAFLAG", UsaFlag},  {"R_MOTHER", Mother},
      {"R_FATHER", Father},          {"R_COLUMBUS", Columbus},     {"R_TURKEY", Turkey},
      {"R_FRAFLAG", FranceFlag},     {"R_POPPY", Poppy},           {"R_BOOKROSE", BookAndRose},
      {"R_ISPFLAG", SpainFlag},      {"R_DEUFLAG", GermanyFlag},   {"R_LUTHER", Reformation},
      {"R_LANTERN", Lantern},        {"R_NIKOLAUS", Nikolaus},     {"R_SHAMROCK", Shamrock},
      {"R_FIREWORK", Fireworks},     {"R_GIFTBOX", GiftBox},       {"R_XMASORT", Bethlehem},
      {"R_BAPTISM", Theophany},      {"R_BLINY", Pancakes},        {"R_ANNUNC", Lily},
      {"R_WILLOW", Willow},          {"R_PASHA00", Kulich},        {"R_ASCENS", Ascension},
      {"R_BIRCH", Birch},            {"R_APPLE", Apples},          {"R_POKROV", ChurchDome},
      {"R_MAGI", Magi},              {"R_ASHES", Ashes},           {"R_PALM", Palms},
      {"R_CROSS", CrossOnHill},      {"R_PASHA01", Bunny},         {"R_EGGS", PaintedEggs},
      {"R_DOVE", Dove},              {"R_CHALICE", Chalice},       {"R_MARY", Mary},
      {"R_CANDLE", AllSaints},       {"R_XMASEVE", ChristmasEve},  {"R_XMAS", Christmas},
  };
  std::vector<Picture> pictures;
  for (const auto& [name, draw] : kDrawings)
    pictures.push_back({QString::fromLatin1(name), [draw] {
                          // Each call of draw makes a new 54 × 70 canvas. Nothing is painted until
                          // draw() runs, and each call returns its own image.
                          Canvas c(kPictureWidth, kPictureHeight);
                          draw(c.p);
                          return c.image;
                        }});
  return pictures;
}

}  // namespace welka::calendarart
