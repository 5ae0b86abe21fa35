// The radio dialog's pictures: the play switch, the logo frame and the volume scale.
#include <QPainterPath>

#include "tools/menu-art/menu_art.h"
#include "tools/radio-art/radio_art.h"

namespace welka::radioart {
namespace {

using menuart::Canvas;
using menuart::GoldGradient;
using menuart::SoftShadow;
using menuart::Vertical;

// A round switch in a chrome ring: green with the power sign and waves while playing, red with
// the power sign while stopped.
QImage PlaySwitch(bool playing) {
  // A 100 x 100 canvas: a chrome ring of radius 44 with its shadow, a coloured disc of radius 36
  // inside it, the power sign, and then a gloss.
  Canvas c(100, 100);
  QPainter& p = c.p;
  const QPointF centre(50, 50);
  QPainterPath ring;
  ring.addEllipse(centre, 44, 44);
  // The shadow goes down before the ring so that the ring's fill covers all of it except the
  // offset edge.
  SoftShadow(p, ring, QPointF(1.5, 2.5), 90);
  p.fillPath(ring, Vertical(ring.boundingRect(), {QColor(245, 245, 250), QColor(150, 154, 166),
                                                  QColor(90, 94, 106), QColor(210, 212, 220)}));
  const QColor base = playing ? QColor(30, 170, 60) : QColor(200, 30, 30);
  // The gradient's centre sits up and to the left of the middle, at (40, 38), so the disc is
  // lightest there and darkens towards the rim.
  QRadialGradient disc(centre - QPointF(10, 12), 46);
  disc.setColorAt(0, base.lighter(160));
  disc.setColorAt(0.55, base);
  disc.setColorAt(1, base.darker(220));
  p.setPen(QPen(QColor(30, 30, 36), 1.2));
  p.setBrush(disc);
  p.drawEllipse(centre, 36, 36);
  // The power sign.
  p.setPen(QPen(QColor(255, 255, 255, 235), 6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree, counted counter-clockwise from three o'clock. The arc
  // starts at 125 degrees and spans 290, leaving a 70-degree gap centred at the top, where the
  // stroke of the next line stands.
  p.drawArc(QRectF(centre.x() - 17, centre.y() - 15, 34, 34), 125 * 16, 290 * 16);
  p.drawLine(centre + QPointF(0, -20), centre + QPointF(0, -2));
  if (playing) {
    p.setPen(QPen(QColor(255, 255, 255, 150), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The two waves, of radius 24 and 30, span 70 degrees centred on three o'clock, to the right
    // of the power sign.
    for (double r : {24.0, 30.0})
      p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -35 * 16, 70 * 16);
  }
  // Gloss.
  QPainterPath gloss;
  // An ellipse over the upper half of the disc, fading from white to clear downwards.
  gloss.addEllipse(QRectF(26, 18, 48, 26));
  p.fillPath(gloss, Vertical(gloss.boundingRect(), {QColor(255, 255, 255, 110), QColor(255, 255, 255, 0)}));
  return c.image;
}

// A carved wooden frame with a gold inner edge; the middle (kLogoSize square) stays open.
QImage LogoFrame() {
  Canvas c(180, 180);
  QPainter& p = c.p;
  const QRectF outer(1, 1, 178, 178);
  // The logo square spans 15 to 165 inside the 180-pixel canvas. The opening is cut one pixel
  // larger, so the wood stops just outside the logo's edge.
  const QRectF hole(kLogoInset, kLogoInset, kLogoSize, kLogoSize);
  QPainterPath frame;
  frame.addRoundedRect(outer, 16, 16);
  QPainterPath opening;
  opening.addRoundedRect(hole.adjusted(-1, -1, 1, 1), 12, 12);
  frame = frame.subtracted(opening);
  p.fillPath(frame, Vertical(outer, {QColor(150, 86, 40), QColor(104, 52, 20), QColor(70, 32, 10)}));
  WoodGrain(p, frame, 30, 2, 6);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 210, 160, 120), 1.5));
  p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 14, 14);
  p.setPen(QPen(GoldGradient(hole), 3));
  p.drawRoundedRect(hole.adjusted(-2, -2, 2, 2), 13, 13);
  p.setPen(QPen(QColor(60, 40, 10), 1));
  p.drawRoundedRect(hole.adjusted(-0.5, -0.5, 0.5, 0.5), 12, 12);
  // Four brass studs.
  for (QPointF stud : {QPointF(8, 8), QPointF(172, 8), QPointF(8, 172), QPointF(172, 172)}) {
    QRadialGradient g(stud - QPointF(1, 1), 4);
    g.setColorAt(0, menuart::kGoldLight);
    g.setColorAt(1, menuart::kGoldDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(stud, 3.5, 3.5);
  }
  return c.image;
}

// Ten rising bars, the first `lit` of them lit from green through yellow to red.
QImage VolumeScale(int lit) {
  Canvas c(120, 30);
  QPainter& p = c.p;
  const QRectF panel(0.5, 0.5, 119, 29);
  p.fillPath([&] {
    QPainterPath path;
    path.addRoundedRect(panel, 6, 6);
    return path;
  }(), Vertical(panel, {QColor(60, 62, 72), QColor(22, 22, 28)}));
  for (int i = 0; i < 10; ++i) {
    // Heights rise from 6 to 23.1 pixels, all standing on y 25; the bars start 10.8 apart from x
    // 7, so the last one ends at 112.2.
    const double h = 6 + i * 1.9;
    const QRectF bar(7 + i * 10.8, 25 - h, 8, h);
    // The hue falls from 0.33 (green) for bar 0 to 0 (red) for bar 9; bar 4 gets about 0.18, a
    // yellow orange.
    QColor colour = QColor::fromHsvF(0.33 * (1.0 - i / 9.0), 0.85, 0.95);
    // Bars from index `lit` on are grey: 0 leaves all ten grey and 10 lights all of them.
    if (i >= lit) colour = QColor(78, 80, 90);
    p.fillRect(bar, Vertical(bar, {colour.lighter(125), colour, colour.darker(130)}));
  }
  return c.image;
}

}  // namespace

// Returns names with drawing functions; the images are drawn only when a caller runs draw.
std::vector<Picture> DialogPictures() {
  std::vector<Picture> pictures{
      {QStringLiteral("RRADIO_MAING"), [] { return PlaySwitch(true); }},
      {QStringLiteral("RRADIO_MAINR"), [] { return PlaySwitch(false); }},
      {QStringLiteral("RRADIO_RAMKA"), LogoFrame},
  };
  // Eleven pictures, RRADIO_VOLUME00 to RRADIO_VOLUME10. Each lambda keeps its own copy of step,
  // so each one draws its own level.
  for (int step = 0; step <= 10; ++step)
    pictures.push_back({QStringLiteral("RRADIO_VOLUME%1").arg(step, 2, 10, QLatin1Char('0')),
                        [step] { return VolumeScale(step); }});
  return pictures;
}

}  // namespace welka::radioart
