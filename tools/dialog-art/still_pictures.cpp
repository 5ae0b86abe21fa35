// Stills: the scroll, the header strips, medal and places and the lamps of the account state.
// (The account picture "Account48" itself is the main menu's, tools/menu-art.)
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/dialog-art/dialog_art.h"

namespace welka::dialogart {

namespace {

// A wooden rod with brass knobs across the whole width, centred on y.
void Rod(QPainter& p, double width, double y, double thickness) {
  // Knobs are 0.95 of the rod thickness, and the bar is inset 0.8 knob at each end so its ends
  // hide under the knobs.
  const double knob = thickness * 0.95;
  const QRectF rod(knob * 0.8, y - thickness / 2, width - knob * 1.6, thickness);
  QLinearGradient g(rod.topLeft(), rod.bottomLeft());
  g.setColorAt(0, kWoodDark);
  g.setColorAt(0.3, kWoodLight);
  g.setColorAt(0.55, kWood);
  g.setColorAt(1, QColor(50, 22, 8));
  p.setPen(QPen(QColor(40, 18, 8), 1));
  p.setBrush(g);
  p.drawRoundedRect(rod, thickness * 0.2, thickness * 0.2);
  // One knob centred one knob-width in from each edge: a large oval plus a small cap pushed 0.45
  // knob outward, away from the image centre.
  for (const double cx : {knob, width - knob}) {
    QRadialGradient k(QPointF(cx - knob * 0.25, y - knob * 0.3), knob * 1.1);
    k.setColorAt(0, QColor(255, 240, 190));
    k.setColorAt(0.45, kBrass);
    k.setColorAt(1, QColor(110, 76, 26));
    p.setBrush(k);
    p.setPen(QPen(QColor(70, 44, 12), 1));
    p.drawEllipse(QPointF(cx, y), knob * 0.62, knob * 0.72);
    p.drawEllipse(QPointF(cx + (cx < width / 2 ? -1 : 1) * knob * 0.45, y), knob * 0.3,
                  knob * 0.42);
  }
}

// The parchment scroll: paper between two rods, its edges slightly uneven, aged at the borders.
QImage Scroll() {
  const int w = 450, h = 570;
  QImage image = Transparent(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double rod = 26;
  // The paper ends 4 px beyond the rod centres, top 17 and bottom 553, so the rods drawn last at y
  // 15 and 555, 26 px thick, cover its ends.
  const double top = rod / 2 + 4, bottom = h - rod / 2 - 4;
  // The paper, with a gentle wave on its long edges.
  QPainterPath paper;
  const double left = 22, right = w - 22;
  paper.moveTo(left, top);
  paper.lineTo(right, top);
  // Eight quadratic segments per long edge, with control points at the middle of each eighth
  // pushed alternately out and in (3 and -2 px on the right), give the wave.
  for (int k = 1; k <= 8; ++k) {
    const double y = top + (bottom - top) * k / 8;
    paper.quadTo(right + (k % 2 ? 3 : -2), y - (bottom - top) / 16, right, y);
  }
  paper.lineTo(left, bottom);
  // The left edge runs back up with its control offsets mirrored, and the path closes at the
  // top-left corner.
  for (int k = 7; k >= 0; --k) {
    const double y = top + (bottom - top) * k / 8;
    paper.quadTo(left + (k % 2 ? -3 : 2), y + (bottom - top) / 16, left, y);
  }
  paper.closeSubpath();
  // A soft shadow under the paper.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawPath(paper.translated(3, 3));
  QLinearGradient across(left, 0, right, 0);
  across.setColorAt(0, QColor(226, 200, 150));
  across.setColorAt(0.12, QColor(246, 232, 198));
  across.setColorAt(0.5, QColor(251, 242, 216));
  across.setColorAt(0.88, QColor(246, 232, 198));
  across.setColorAt(1, QColor(222, 194, 142));
  p.setBrush(across);
  p.drawPath(paper);
  p.save();
  p.setClipPath(paper);
  // Age stains and fibres.
  Random rng(4242);
  // Fourteen faint stains of radius 20 to 70 px and alpha 12 to 30; everything until restore is
  // clipped to the paper.
  for (int k = 0; k < 14; ++k) {
    const QPointF c(rng.Range(left, right), rng.Range(top, bottom));
    const double r = rng.Range(20, 70);
    Glow(p, c, r, QColor(190, 150, 90, int(rng.Range(12, 30))));
  }
  p.setPen(QPen(QColor(170, 130, 80, 22), 0.7));
  for (int k = 0; k < 120; ++k) {
    const QPointF a(rng.Range(left, right), rng.Range(top, bottom));
    p.drawLine(a, a + QPointF(rng.Range(-9, 9), rng.Range(-2, 2)));
  }
  // The paper darkens where it rolls onto the rods.
  for (const bool upper : {true, false}) {
    const double y0 = upper ? top : bottom;
    // A 26 px band fading from brown to clear, running inward from each end of the paper.
    QLinearGradient roll(0, y0, 0, y0 + (upper ? 26 : -26));
    roll.setColorAt(0, QColor(120, 80, 40, 110));
    roll.setColorAt(1, QColor(120, 80, 40, 0));
    p.fillRect(QRectF(left - 4, upper ? y0 : y0 - 26, right - left + 8, 26), roll);
  }
  p.restore();
  p.setPen(QPen(QColor(150, 110, 60, 140), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(paper);
  // A thin ornamental rule inside the paper.
  p.setPen(QPen(QColor(160, 110, 60, 90), 1.2));
  p.drawRoundedRect(QRectF(left + 12, top + 24, right - left - 24, bottom - top - 48), 8, 8);
  // The rods are painted after the paper so they cover its rolled ends.
  Rod(p, w, rod / 2 + 2, rod);
  Rod(p, w, h - rod / 2 - 2, rod);
  return image;
}

// The header strip of the "gray aristocratic" design: a slate plate with silver borders and
// ornamental ends, for the caption in yellow capitals.
QImage CaptionStrip(int w) {
  const int h = 60;
  QImage image = Transparent(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The plate leaves 10 px at each side and 6 px above and below, room for the shadow drawn offset
  // by (2, 3).
  const QRectF plate(10, 6, w - 20, h - 12);
  QPainterPath shape;
  const double notch = 14;
  // A long hexagon whose ends come to points notch px deep at mid-height.
  shape.moveTo(plate.left() + notch, plate.top());
  shape.lineTo(plate.right() - notch, plate.top());
  shape.lineTo(plate.right(), plate.center().y());
  shape.lineTo(plate.right() - notch, plate.bottom());
  shape.lineTo(plate.left() + notch, plate.bottom());
  shape.lineTo(plate.left(), plate.center().y());
  shape.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawPath(shape.translated(2, 3));
  QLinearGradient g(plate.topLeft(), plate.bottomLeft());
  g.setColorAt(0, QColor(104, 108, 118));
  g.setColorAt(0.45, QColor(62, 65, 74));
  g.setColorAt(1, QColor(38, 40, 47));
  p.setBrush(g);
  p.setPen(QPen(QColor(222, 226, 232), 2));
  p.drawPath(shape);
  p.setPen(QPen(QColor(190, 196, 206, 150), 1));
  p.setBrush(Qt::NoBrush);
  // The inner line is the same outline scaled about the plate centre, so it sits 6 px in at each
  // side and 5 px in at top and bottom.
  p.drawPath(QTransform()
                 .translate(plate.center().x(), plate.center().y())
                 .scale((plate.width() - 12) / plate.width(), (plate.height() - 10) / plate.height())
                 .translate(-plate.center().x(), -plate.center().y())
                 .map(shape));
  // Silver diamonds at both ends.
  for (const double cx : {plate.left() + notch + 6, plate.right() - notch - 6}) {
    QPainterPath d;
    d.moveTo(cx, plate.center().y() - 7);
    d.lineTo(cx + 5, plate.center().y());
    d.lineTo(cx, plate.center().y() + 7);
    d.lineTo(cx - 5, plate.center().y());
    d.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 100), 0.8));
    p.setBrush(QColor(226, 230, 238));
    p.drawPath(d);
  }
  // A sheen over the upper half.
  QLinearGradient sheen(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
  sheen.setColorAt(0, QColor(255, 255, 255, 60));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  // Clipping to the plate keeps the sheen off the transparent corners; the clip is left set
  // because nothing is drawn afterwards.
  p.setClipPath(shape);
  p.drawRect(QRectF(plate.left(), plate.top(), plate.width(), plate.height() / 2));
  return image;
}

// The place images share the medal's size and centre, so each can be laid exactly over the medal.
constexpr int kMedalW = 104, kMedalH = 104;
const QPointF kMedalCentre(52, 66);
constexpr double kMedalRadius = 34;

// A gold medal on a red and blue ribbon.
QImage Medal() {
  QImage image = Transparent(kMedalW, kMedalH);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Ribbon: two bands crossing into a V.
  for (const int side : {-1, 1}) {
    QPainterPath band;
    const double x0 = 52 + side * 30;
    band.moveTo(x0 - 11, 0);
    band.lineTo(x0 + 11, 0);
    band.lineTo(52 + side * 8 + 9, 44);
    band.lineTo(52 + side * 8 - 9, 44);
    band.closeSubpath();
    QLinearGradient g(x0 - 11, 0, x0 + 11, 0);
    // The left band is red and the right band blue.
    const QColor c = side < 0 ? QColor(180, 20, 30) : QColor(30, 50, 150);
    g.setColorAt(0, c.darker(130));
    g.setColorAt(0.5, c.lighter(130));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(180), 0.8));
    p.setBrush(g);
    p.drawPath(band);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawLine(QPointF(x0, 0), QPointF(52 + side * 8, 44));
  }
  // The disc: a milled rim and a face.
  QRadialGradient rim(kMedalCentre - QPointF(10, 12), kMedalRadius * 1.5);
  rim.setColorAt(0, QColor(255, 246, 190));
  rim.setColorAt(0.5, QColor(230, 180, 50));
  rim.setColorAt(1, QColor(140, 90, 10));
  p.setPen(QPen(QColor(100, 64, 8), 1));
  p.setBrush(rim);
  QPainterPath milled;
  // Forty-eight points alternating between radius 35.6 and 34 make the milled edge.
  for (int k = 0; k < 48; ++k) {
    const double a = k * 2 * M_PI / 48;
    const double r = kMedalRadius + (k % 2 ? 0 : 1.6);
    const QPointF pt = kMedalCentre + QPointF(r * std::cos(a), r * std::sin(a));
    if (k == 0) milled.moveTo(pt);
    else milled.lineTo(pt);
  }
  milled.closeSubpath();
  p.drawPath(milled);
  QRadialGradient face(kMedalCentre + QPointF(8, 10), kMedalRadius);
  face.setColorAt(0, QColor(250, 206, 80));
  face.setColorAt(1, QColor(206, 150, 30));
  p.setBrush(face);
  p.setPen(QPen(QColor(255, 240, 170), 1.2));
  // The face sits 6 px inside the rim, leaving a 6 px band of milling.
  p.drawEllipse(kMedalCentre, kMedalRadius - 6, kMedalRadius - 6);
  // The laurel ring sits on radius 22 around the face centre.
  DrawLaurel(p, kMedalCentre, kMedalRadius - 12, QColor(200, 146, 30));
  return image;
}

// The place number over the medal's face: the same size as the medal.
QImage Place(int place) {
  QImage image = Transparent(kMedalW, kMedalH);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setBold(true);
  // Two-digit numbers get a smaller size so that 10 fits the 60 px box.
  font.setPixelSize(place < 10 ? 34 : 27);
  const QRectF r(kMedalCentre.x() - 30, kMedalCentre.y() - 24, 60, 48);
  // Engraved: a light edge below, the number in dark bronze.
  OutlinedText(p, r.translated(0, 1.2), Qt::AlignCenter, QString::number(place), font,
               QColor(255, 240, 180), QColor(255, 240, 180), 1.0);
  OutlinedText(p, r, Qt::AlignCenter, QString::number(place), font, QColor(120, 40, 10),
               QColor(90, 30, 6), 0.8);
  return image;
}

// A round signal lamp with a glass highlight.
QImage Lamp(QColor colour) {
  QImage image = Transparent(24, 24);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  QLinearGradient bezel(0, 0, 0, 24);
  bezel.setColorAt(0, QColor(230, 230, 230));
  bezel.setColorAt(1, QColor(90, 90, 90));
  p.setBrush(bezel);
  // A 22 px bezel, then a 16 px glass whose gradient centre (10, 9) lies above and left of the
  // lamp centre, then a small highlight in that same corner.
  p.drawEllipse(QRectF(1, 1, 22, 22));
  QRadialGradient glass(QPointF(10, 9), 11);
  glass.setColorAt(0, colour.lighter(170));
  glass.setColorAt(0.6, colour);
  glass.setColorAt(1, colour.darker(200));
  p.setPen(Qt::NoPen);
  p.setBrush(glass);
  p.drawEllipse(QRectF(4, 4, 16, 16));
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(QRectF(7.5, 6, 5, 3.5));
  return image;
}

}  // namespace

std::vector<Still> StillPictures() {
  // Only names and draw functions are built here; drawing happens when each draw() is called.
  std::vector<Still> all = {
      {"GSvitok", Scroll},
      {"GCap300", [] { return CaptionStrip(300); }},
      {"GCap550", [] { return CaptionStrip(550); }},
      {"GCap610", [] { return CaptionStrip(610); }},
      {"GMedal", Medal},
      {"LampR24", [] { return Lamp(QColor(230, 30, 30)); }},
      {"LampY24", [] { return Lamp(QColor(250, 200, 0)); }},
      {"LampG24", [] { return Lamp(QColor(30, 200, 50)); }},
  };
  // Names are zero-padded to two digits, GPlace01 to GPlace10, and each lambda captures its own
  // place by value.
  for (int place = 1; place <= 10; ++place)
    all.push_back({QStringLiteral("GPlace%1").arg(place, 2, 10, QLatin1Char('0')),
                   [place] { return Place(place); }});
  return all;
}

}  // namespace welka::dialogart
