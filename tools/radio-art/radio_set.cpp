// The radio set on the main menu's shelf and its lamps.
#include <QPainterPath>

#include "tools/menu-art/menu_art.h"
#include "tools/radio-art/radio_art.h"

namespace welka::radioart {
namespace {

using menuart::Canvas;
using menuart::GoldGradient;
using menuart::Horizontal;
using menuart::SoftShadow;
using menuart::Vertical;

// RadioSet and Lamp share this canvas size and the point kLamp, so a lamp image lies exactly over
// the socket drawn in the radio image.
constexpr int kWidth = 146;
constexpr int kHeight = 80;
const QPointF kLamp(104, 57);

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A 14-by-14 gold knob: shadow first, then the gold fill and rim, then a pointer from the centre
// 3.5 left and 4.5 up.
void Knob(QPainter& p, QPointF centre) {
  const QRectF r(centre.x() - 7, centre.y() - 7, 14, 14);
  QPainterPath knob;
  knob.addEllipse(r);
  SoftShadow(p, knob, QPointF(0.8, 1.2), 70);
  p.fillPath(knob, GoldGradient(r));
  p.setPen(QPen(QColor(120, 84, 20), 0.8));
  p.drawEllipse(r);
  p.setPen(QPen(QColor(90, 60, 10), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(-3.5, -4.5));
}

QImage RadioSet() {
  Canvas c(kWidth, kHeight);
  QPainter& p = c.p;
  // Feet and antenna behind the body.
  for (double x : {18.0, 118.0}) p.fillRect(QRectF(x, 70, 10, 8), QColor(40, 24, 12));
  // The antenna starts at (122, 18), inside the body's top edge at y 14, and is drawn before the
  // body so the body hides its base.
  p.setPen(QPen(QColor(170, 170, 180), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(122, 18), QPointF(141, 2));
  p.setBrush(QColor(220, 220, 230));
  p.setPen(Qt::NoPen);
  // NoPen leaves the antenna's tip ball without an outline.
  p.drawEllipse(QPointF(141, 2.5), 2, 2);

  const QRectF body(6, 14, 134, 58);
  const QPainterPath shell = Rounded(body, 11);
  // The shadow goes down first so the body fill covers everything but its offset edge.
  SoftShadow(p, shell, QPointF(1.5, 2), 80);
  p.fillPath(shell, Vertical(body, {QColor(176, 104, 52), QColor(132, 70, 30), QColor(86, 42, 16)}));
  // Nine grain lines from y 17, 6.5 apart; the last one lies at 17 + 8 · 6.5 = 69, inside the
  // body's bottom at 72.
  WoodGrain(p, shell, 9, 17, 6.5);
  p.setPen(QPen(QColor(255, 220, 170, 110), 1));
  p.setBrush(Qt::NoBrush);
  // Inset by 1.5 with radius 10 instead of 11, so the pale highlight follows the body's rounded
  // corners.
  p.drawPath(Rounded(body.adjusted(1.5, 1.5, -1.5, -1.5), 10));

  // The speaker grille: gold cloth behind vertical bars.
  const QRectF grille(15, 22, 56, 42);
  p.fillPath(Rounded(grille, 6), Vertical(grille, {QColor(236, 206, 140), QColor(190, 150, 80)}));
  // save/restore limits the grille clip to the cloth lines and bars; the outline drawn afterwards
  // is not clipped.
  p.save();
  p.setClipPath(Rounded(grille, 6));
  p.setPen(QPen(QColor(120, 80, 30, 80), 0.5));
  // Horizontal cloth lines every 2 px; x 15 and 71 are the grille's own left and right edges.
  for (double y = grille.top(); y < grille.bottom(); y += 2) p.drawLine(QPointF(15, y), QPointF(71, y));
  p.setPen(QPen(QColor(96, 48, 18), 2.2));
  // Bars start 6 px in and step 7, at x = 21, 28, …, 70: eight bars.
  for (double x = grille.left() + 6; x < grille.right(); x += 7)
    p.drawLine(QPointF(x, grille.top()), QPointF(x, grille.bottom()));
  p.restore();
  p.setPen(QPen(QColor(70, 34, 12), 1.2));
  p.drawPath(Rounded(grille, 6));

  // The dial: a cream scale with ticks and a red needle.
  const QRectF dial(78, 22, 54, 22);
  p.fillPath(Rounded(dial, 4), Vertical(dial, {QColor(255, 248, 220), QColor(230, 214, 170)}));
  p.setPen(QPen(QColor(80, 60, 30), 0.7));
  // 13 ticks, 3.7 apart from x 83 to 127.4, inside the dial's right edge at 132. Ticks 0, 3, 6, 9
  // and 12 reach 11 px below the top instead of 8.
  for (int i = 0; i <= 12; ++i) {
    const double x = dial.left() + 5 + i * 3.7;
    p.drawLine(QPointF(x, dial.top() + 4), QPointF(x, dial.top() + (i % 3 == 0 ? 11 : 8)));
  }
  p.setPen(QPen(QColor(200, 20, 20), 1.4));
  p.drawLine(QPointF(dial.left() + 33, dial.top() + 2), QPointF(dial.left() + 33, dial.bottom() - 2));
  p.setPen(QPen(QColor(90, 60, 20), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(Rounded(dial, 4));
  // A gloss band from y 24 to 31 over the top of the scale, white fading to transparent.
  p.fillPath(Rounded(dial.adjusted(2, 2, -2, -13), 2),
             Vertical(dial, {QColor(255, 255, 255, 120), QColor(255, 255, 255, 0)}));

  // The knobs sit at y 57 like kLamp, so the socket at x 104 lies between them at 88 and 120.
  Knob(p, QPointF(88, 57));
  Knob(p, QPointF(120, 57));
  // The lamp's socket; the lamp itself is a picture of its own.
  QPainterPath socket;
  // The socket radius of 6.5 is larger than the 4.6 glass in Lamp, so a gold ring stays visible
  // around the lamp.
  socket.addEllipse(kLamp, 6.5, 6.5);
  p.fillPath(socket, GoldGradient(socket.boundingRect()));
  p.setPen(QPen(QColor(100, 70, 20), 0.8));
  p.drawPath(socket);
  return c.image;
}

// A glass lamp in its socket: unlit grey, or glowing in its colour.
QImage Lamp(QColor colour, bool lit) {
  Canvas c(kWidth, kHeight);
  QPainter& p = c.p;
  if (lit) {
    // The halo has radius 12, fading from alpha 150 to 0. It is drawn before the glass so the
    // glass sits on top.
    QRadialGradient glow(kLamp, 12);
    QColor halo = colour;
    halo.setAlpha(150);
    glow.setColorAt(0, halo);
    halo.setAlpha(0);
    glow.setColorAt(1, halo);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(kLamp, 12, 12);
  }
  // The gradient centre is shifted 1.5 px up and left, so the light side of the glass faces the
  // upper left.
  QRadialGradient glass(kLamp - QPointF(1.5, 1.5), 5.5);
  glass.setColorAt(0, lit ? colour.lighter(170) : QColor(170, 175, 185));
  glass.setColorAt(0.6, lit ? colour : QColor(90, 95, 110));
  glass.setColorAt(1, lit ? colour.darker(160) : QColor(40, 44, 54));
  p.setPen(QPen(QColor(30, 20, 10, 160), 0.6));
  p.setBrush(glass);
  p.drawEllipse(kLamp, 4.6, 4.6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  // A small white highlight near the light side of the glass.
  p.drawEllipse(kLamp - QPointF(1.6, 1.8), 1.3, 1.0);
  return c.image;
}

}  // namespace

// Clipped to `wood`, each of `lines` curves crosses the whole bounding width starting at y = top +
// i · step. Controls at one third and two thirds of the width bend it 3.5 up and 4.5 down, and it
// ends 1.5 above its start. save/restore keeps the clip and pen from reaching later drawing.
void WoodGrain(QPainter& p, const QPainterPath& wood, int lines, double top, double step) {
  const QRectF r = wood.boundingRect();
  p.save();
  p.setClipPath(wood);
  p.setPen(QPen(QColor(50, 22, 6, 64), 0.75));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < lines; ++i) {
    QPainterPath grain;
    const double y = top + i * step;
    grain.moveTo(r.left(), y);
    grain.cubicTo(r.left() + r.width() / 3, y - 3.5, r.left() + 2 * r.width() / 3, y + 4.5,
                  r.right(), y - 1.5);
    p.drawPath(grain);
  }
  p.restore();
}

// Names paired with image makers. The lamp entries are lambdas that fix the colour and lit state:
// one grey unlit lamp, then a red and a green lit one.
std::vector<Picture> MenuPictures() {
  return {
      {QStringLiteral("GRadioA"), RadioSet},
      {QStringLiteral("GRadioB"), [] { return Lamp(QColor(120, 120, 130), false); }},
      {QStringLiteral("GRadioR"), [] { return Lamp(QColor(235, 30, 30), true); }},
      {QStringLiteral("GRadioG"), [] { return Lamp(QColor(40, 230, 60), true); }},
  };
}

}  // namespace welka::radioart
