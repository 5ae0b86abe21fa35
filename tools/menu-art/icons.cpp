// The side icons of the main menu (48 x 48: gifts, phone, store bag, globe, statistics, help,
// tournament cup, the account pictures), the small "Windows" picture of the statistics counter,
// the news shelf with its newspaper and chat bubbles, and the media player buttons. Each is
// drawn four times larger and reduced, for clean edges at its own size.
#include <cmath>

#include "tools/menu-art/menu_art.h"
#include "tools/table-art/pictures.h"

namespace welka::menuart {
namespace {

// Draws the menu's icons, the statistics counter's monitor picture, the news shelf, newspaper and
// chat bubbles, and the media player buttons. Each entry in IconPictures pairs a resource name and
// pixel size with a paint routine through Still, which defers the work to Drawn. Drawn gives the
// routine a canvas four times the final size, ends the painter and smooth-scales the result down.
// Most routines build their shapes from Rounded and draw them through Shadowed, so every icon
// shares one shadow offset and outline width.
constexpr double kPi = 3.14159265358979323846;

// Draws with `paint` in units of the final pixel size, four times finer.
QImage Drawn(int w, int h, const std::function<void(QPainter&)>& paint) {
  Canvas c(w * 4, h * 4, 4);
  paint(c.p);
  // The painter is ended before the image is read, so every stroke is finished and on the image
  // when it is scaled.
  c.p.end();
  return c.image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Shadowed(QPainter& p, const QPainterPath& path, const QBrush& fill, QColor outline) {
  SoftShadow(p, path, QPointF(1.2, 1.6), 90);
  p.fillPath(path, fill);
  p.strokePath(path, QPen(outline, 1));
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// The lid (y 14..23) is drawn after the body (y 20..44) so it overlaps the body's top edge, and
// the ribbons are drawn after both so they cross the lid and body.
void Gift(QPainter& p, QColor box, QColor ribbon) {
  const QRectF body(7, 20, 34, 24);
  Shadowed(p, Rounded(body, 2.5), Vertical(body, {box.lighter(130), box, box.darker(150)}),
           box.darker(220));
  const QRectF lid(4, 14, 40, 9);
  Shadowed(p, Rounded(lid, 2.5), Vertical(lid, {box.lighter(150), box.darker(110)}),
           box.darker(220));
  // The gradient spans the whole 48-unit width, so the 6-unit vertical ribbon at x 21..27 picks up
  // only the middle of it, near the lighter colour, and the bow loops use the same brush.
  const QBrush gold(Horizontal(QRectF(0, 0, 48, 0), {ribbon.darker(130), ribbon.lighter(130),
                                                     ribbon.darker(120)}));
  p.fillRect(QRectF(21, 14, 6, 30), gold);
  p.fillRect(QRectF(7, 29, 34, 5), QBrush(Vertical(QRectF(0, 29, 0, 5), {ribbon.lighter(130), ribbon.darker(130)})));
  // The bow.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath loop;
    loop.moveTo(24, 14);
    loop.cubicTo(24 + side * 4, 2, 24 + side * 18, 2, 24 + side * 12, 13);
    loop.closeSubpath();
    p.fillPath(loop, gold);
    p.strokePath(loop, QPen(ribbon.darker(200), 0.8));
  }
  // The knot is drawn last so it covers the point where both loops meet.
  p.setBrush(ribbon.lighter(120));
  p.setPen(QPen(ribbon.darker(200), 0.8));
  p.drawEllipse(QPointF(24, 13), 3, 2.6);
}

// The screen is inset 2.5 units from each side of the 24-unit body; the dot near the bottom and
// the bar at the top sit on the body outside the screen.
void Phone(QPainter& p) {
  const QRectF body(12, 3, 24, 42);
  Shadowed(p, Rounded(body, 4), Vertical(body, {QColor(80, 84, 96), QColor(30, 32, 40)}),
           QColor(10, 10, 14));
  const QRectF screen(14.5, 8, 19, 31);
  p.fillRect(screen, Vertical(screen, {QColor(120, 200, 120), QColor(30, 120, 60)}));
  p.fillPath(welka::art::SuitPath(1, 24, 20, 10), QColor(220, 20, 30));
  p.fillPath(welka::art::SuitPath(0, 24, 31, 9), QColor(20, 20, 24));
  p.setBrush(QColor(140, 140, 150));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 42), 1.6, 1.6);
  p.fillRect(QRectF(21, 5, 6, 1.2), QColor(120, 120, 130));
}

void StoreBag(QPainter& p) {
  const QRectF bag(8, 14, 32, 30);
  Shadowed(p, Rounded(bag, 3), Vertical(bag, {QColor(250, 250, 250), QColor(210, 214, 220)}),
           QColor(90, 90, 100));
  QPainterPath handle;
  handle.moveTo(17, 16);
  handle.cubicTo(17, 4, 31, 4, 31, 16);
  p.strokePath(handle, QPen(QColor(90, 90, 100), 2.2, Qt::SolidLine, Qt::RoundCap));
  // A play triangle in four colours.
  const QPointF a(18, 21), b(18, 39), c(34, 30);
  const QPointF m(24, 30);
  const QColor colours[4] = {QColor(0, 200, 120), QColor(0, 160, 240), QColor(250, 60, 70),
                             QColor(255, 200, 0)};
  const QPointF corners[4][3] = {{a, m, QPointF(26, 25.5)}, {a, m, b},
                                 {b, m, QPointF(26, 34.5)}, {QPointF(26, 25.5), c, QPointF(26, 34.5)}};
  for (int i = 0; i < 4; ++i) {
    QPainterPath part;
    part.moveTo(corners[i][0]);
    part.lineTo(corners[i][1]);
    part.lineTo(corners[i][2]);
    part.closeSubpath();
    p.fillPath(part, colours[i]);
  }
}

void Globe(QPainter& p) {
  const QPointF c(24, 24);
  QRadialGradient sea(c - QPointF(6, 7), 26);
  sea.setColorAt(0, QColor(120, 190, 255));
  sea.setColorAt(1, QColor(10, 60, 160));
  QPainterPath ball;
  ball.addEllipse(c, 20, 20);
  Shadowed(p, ball, sea, QColor(10, 30, 80));
  // The clip keeps continents and grid lines inside the ball; save/restore drops it again so the
  // star drawn afterwards can stand out past the edge.
  p.save();
  p.setClipPath(ball);
  const QColor land(70, 170, 70);
  p.setPen(Qt::NoPen);
  p.setBrush(land);
  QPainterPath continents;
  continents.addEllipse(QPointF(15, 16), 7, 9);
  continents.addEllipse(QPointF(19, 30), 5, 8);
  continents.addEllipse(QPointF(32, 14), 8, 5);
  continents.addEllipse(QPointF(34, 28), 6, 7);
  // The ellipses overlap, and a QPainterPath fills odd-even by default, so without simplified()
  // the overlaps would show as sea-coloured holes.
  p.drawPath(continents.simplified());
  p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
  p.setBrush(Qt::NoBrush);
  // Meridians are ellipses of full height 20 with horizontal radii 7 and 14.
  for (double rx : {7.0, 14.0}) p.drawEllipse(c, rx, 20.0);
  for (double y : {-10.0, 0.0, 10.0}) {
    // Half the chord of a radius-20 circle at height y, so each parallel ends on the rim: y = ±10
    // gives sqrt(300) ≈ 17.3.
    const double half = std::sqrt(400 - y * y);
    p.drawLine(QPointF(c.x() - half, c.y() + y), QPointF(c.x() + half, c.y() + y));
  }
  p.restore();
  // A gold star: the best of the world.
  QPainterPath star;
  // Ten points alternate between radius 8 and 3.4 at steps of 36 degrees, starting straight up, so
  // the first outer point lands at (38, 2).
  for (int j = 0; j < 10; ++j) {
    const double ang = -kPi / 2 + j * kPi / 5;
    const double r = j % 2 == 0 ? 8 : 3.4;
    const QPointF q(38 + r * std::cos(ang), 10 + r * std::sin(ang));
    if (j == 0) star.moveTo(q);
    else star.lineTo(q);
  }
  star.closeSubpath();
  Shadowed(p, star, GoldGradient(star.boundingRect()), kGoldDark);
}

void Chart(QPainter& p) {
  const QRectF sheet(5, 6, 38, 36);
  Shadowed(p, Rounded(sheet, 3), Vertical(sheet, {QColor(255, 255, 255), QColor(226, 230, 236)}),
           QColor(90, 100, 120));
  const QColor bars[4] = {QColor(230, 60, 60), QColor(250, 180, 30), QColor(60, 170, 80),
                          QColor(50, 110, 220)};
  const double heights[4] = {10, 17, 13, 24};
  for (int i = 0; i < 4; ++i) {
    // Bars sit at x 10, 18, 26 and 34, each 6 wide, all standing on y 37; the last, 24 high,
    // reaches up to y 13.
    const QRectF bar(10 + i * 8, 37 - heights[i], 6, heights[i]);
    p.fillRect(bar, Horizontal(bar, {bars[i].lighter(130), bars[i], bars[i].darker(140)}));
  }
  p.setPen(QPen(QColor(60, 60, 70), 1));
  // The axis at y 37.5 runs just below the bars' common bottom.
  p.drawLine(QPointF(8, 37.5), QPointF(41, 37.5));
  QPainterPath trend;
  trend.moveTo(11, 24);
  trend.lineTo(20, 18);
  trend.lineTo(28, 21);
  trend.lineTo(38, 9);
  p.strokePath(trend, QPen(QColor(30, 30, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void HelpBadge(QPainter& p) {
  QPainterPath ball;
  ball.addEllipse(QPointF(24, 24), 20, 20);
  QRadialGradient g(QPointF(18, 16), 28);
  g.setColorAt(0, QColor(110, 180, 255));
  g.setColorAt(1, QColor(10, 60, 170));
  Shadowed(p, ball, g, QColor(10, 30, 90));
  p.strokePath(ball, QPen(QColor(255, 255, 255, 160), 1.4));
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  f.setPixelSize(30);
  // The shadow copy, offset by one unit, is filled before the white glyph so it shows only down
  // and to the right.
  const QPainterPath q = FittedText(QStringLiteral("?"), f, QRectF(12, 9, 24, 30));
  p.fillPath(q.translated(1, 1), QColor(0, 0, 40, 120));
  p.fillPath(q, Qt::white);
}

void Cup(QPainter& p) {
  QPainterPath cup;
  cup.moveTo(12, 5);
  cup.lineTo(36, 5);
  cup.cubicTo(36, 22, 31, 29, 24, 30);
  cup.cubicTo(17, 29, 12, 22, 12, 5);
  cup.closeSubpath();
  // The handles are drawn before the cup so the cup body covers their inner ends; a wide dark
  // stroke under a narrower gold one leaves a dark rim on each side.
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath handle;
    handle.moveTo(24 + side * 11, 9);
    handle.cubicTo(24 + side * 22, 8, 24 + side * 20, 22, 24 + side * 9, 22);
    p.strokePath(handle, QPen(kGoldDark, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(handle, QPen(kGold, 1.8, Qt::SolidLine, Qt::RoundCap));
  }
  Shadowed(p, cup, Horizontal(cup.boundingRect(), {kGoldDark, kGoldLight, kGold, kGoldDark}),
           kGoldDark);
  p.fillRect(QRectF(22, 29, 4, 8), Horizontal(QRectF(22, 0, 4, 0), {kGoldDark, kGoldLight, kGoldDark}));
  const QRectF plinth(13, 37, 22, 8);
  Shadowed(p, Rounded(plinth, 1.5), Vertical(plinth, {QColor(110, 50, 30), QColor(60, 22, 12)}),
           QColor(30, 10, 5));
  p.fillPath(welka::art::SuitPath(0, 24, 15, 11), QColor(120, 80, 10));
}

// A person's head and shoulders, with a lamp in the corner (no lamp: "Account48").
void Person(QPainter& p, QColor lamp) {
  QPainterPath shoulders;
  shoulders.moveTo(7, 45);
  shoulders.cubicTo(7, 31, 15, 27, 24, 27);
  shoulders.cubicTo(33, 27, 41, 31, 41, 45);
  shoulders.closeSubpath();
  Shadowed(p, shoulders, Vertical(shoulders.boundingRect(), {QColor(90, 130, 210), QColor(30, 60, 140)}),
           QColor(10, 20, 60));
  QPainterPath head;
  head.addEllipse(QPointF(24, 16), 9, 10);
  QRadialGradient skin(QPointF(21, 12), 12);
  skin.setColorAt(0, QColor(255, 226, 196));
  skin.setColorAt(1, QColor(214, 160, 120));
  Shadowed(p, head, skin, QColor(120, 70, 40));
  // Only the alpha is tested, so any fully transparent colour, such as Qt::transparent, leaves out
  // the lamp.
  if (lamp.alpha() > 0) {
    // The gradient centre sits one unit left of the bulb's centre, putting the highlight
    // off-centre.
    QRadialGradient bulb(QPointF(38, 9), 8);
    bulb.setColorAt(0, lamp.lighter(170));
    bulb.setColorAt(0.6, lamp);
    bulb.setColorAt(1, lamp.darker(180));
    QPainterPath l;
    l.addEllipse(QPointF(39, 9), 7, 7);
    Shadowed(p, l, bulb, QColor(30, 30, 30));
  }
}

void Monitor(QPainter& p) {  // 16 x 16
  const QRectF screen(1.5, 2, 13, 9.5);
  p.fillPath(Rounded(screen, 1.2), QColor(40, 44, 56));
  // The glass is inset 1.2 units inside the dark screen frame, leaving a bezel around it.
  const QRectF glass(2.7, 3.2, 10.6, 7.1);
  p.fillRect(glass, Vertical(glass, {QColor(110, 190, 255), QColor(30, 100, 200)}));
  p.fillRect(QRectF(6.5, 11.5, 3, 2), QColor(70, 74, 86));
  p.fillPath(Rounded(QRectF(4, 13.2, 8, 1.8), 0.8), QColor(70, 74, 86));
}

// The wooden shelf the news and chat pictures stand on (its top at y 10..22).
void Shelf(QPainter& p) {
  // The top is narrower at the back (x 8..212) than at the front (x 1..219), so it reads as a
  // surface seen from above.
  QPainterPath top;
  top.moveTo(8, 10);
  top.lineTo(212, 10);
  top.lineTo(219, 22);
  top.lineTo(1, 22);
  top.closeSubpath();
  p.fillPath(top, Vertical(top.boundingRect(), {QColor(150, 92, 50), QColor(186, 122, 70)}));
  const QRectF front(1, 22, 218, 11);
  p.fillPath(Rounded(front, 1.5), Vertical(front, {QColor(140, 70, 34), QColor(92, 40, 18)}));
  p.setPen(QPen(QColor(70, 30, 10, 120), 0.7));
  for (double y : {25.0, 28.5, 31.0}) p.drawLine(QPointF(4, y), QPointF(216, y));
  // Brackets hang below the front board at x 30 and 190, from y 33 down to y 52, inside the
  // 54-unit height.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 30 : 190;
    QPainterPath bracket;
    bracket.moveTo(x - 4, 33);
    bracket.lineTo(x + 4, 33);
    bracket.lineTo(x + 4, 52);
    bracket.cubicTo(x + 2, 44, x - 2, 38, x - 4, 33);
    Shadowed(p, bracket, GoldGradient(bracket.boundingRect()), kGoldDark);
  }
}

// A folded newspaper standing up.
void Newspaper(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(10, 14);
  sheet.lineTo(58, 6);
  sheet.lineTo(64, 66);
  sheet.lineTo(14, 70);
  sheet.closeSubpath();
  Shadowed(p, sheet, Vertical(sheet.boundingRect(), {QColor(250, 248, 240), QColor(214, 210, 196)}),
           QColor(90, 90, 90));
  // The skew starts at the sheet's top-left corner (10, 14) and is combined with the current
  // transform, so the masthead, picture and text lines lean with the tilted sheet; save/restore
  // keeps it from reaching later drawing.
  QTransform skew;
  skew.translate(10, 14);
  skew.shear(0.06, -0.16);
  p.save();
  p.setTransform(skew, true);
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  f.setPixelSize(11);
  p.fillRect(QRectF(5, 4, 40, 9), QColor(40, 40, 40));
  p.fillPath(welka::art::SuitPath(1, 12, 8.5, 6.5), QColor(230, 40, 40));
  p.fillPath(welka::art::SuitPath(0, 38, 8.5, 6.5), Qt::white);
  p.fillRect(QRectF(5, 17, 18, 16), QColor(120, 150, 190));
  p.fillPath(welka::art::SuitPath(2, 14, 25, 11), QColor(220, 30, 40));
  p.setPen(QPen(QColor(80, 80, 80), 1.2));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(26, 18 + i * 3.5), QPointF(46, 18 + i * 3.5));
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(5, 38 + i * 3.5), QPointF(46, 38 + i * 3.5));
  p.restore();
}

void ChatBubbles(QPainter& p) {
  QPainterPath back;
  back.addRoundedRect(QRectF(22, 8, 46, 32), 12, 12);
  QPainterPath tail1;
  tail1.moveTo(56, 36);
  tail1.lineTo(64, 48);
  tail1.lineTo(48, 38);
  // Uniting the tail with the bubble gives one outline, so the shadow and stroke have no seam
  // where they join.
  back = back.united(tail1);
  Shadowed(p, back, Vertical(back.boundingRect(), {QColor(120, 200, 255), QColor(30, 110, 210)}),
           QColor(10, 50, 110));
  QPainterPath front;
  front.addRoundedRect(QRectF(4, 26, 46, 30), 12, 12);
  QPainterPath tail2;
  tail2.moveTo(14, 52);
  tail2.lineTo(8, 66);
  tail2.lineTo(26, 54);
  // The front bubble is drawn after the back one, so it overlaps the back bubble's lower-left
  // part.
  front = front.united(tail2);
  Shadowed(p, front, Vertical(front.boundingRect(), {QColor(255, 255, 255), QColor(220, 224, 232)}),
           QColor(80, 90, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 70, 90));
  // Dots at x 16, 27 and 38 on y 41 fall inside the front bubble (x 4..50, y 26..56).
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(16 + i * 11, 41), 3, 3);
}

// A round dark media button with a white symbol.
void MediaButton(QPainter& p, int kind) {
  const QRectF r(3, 2, 50, 44);
  QPainterPath pill = Rounded(r, 14);
  Shadowed(p, pill, Vertical(r, {QColor(90, 94, 110), QColor(30, 32, 40), QColor(50, 54, 66)}),
           QColor(10, 10, 14));
  // The translucent highlight covers only the upper part of the button and fades out downwards.
  p.fillPath(Rounded(QRectF(8, 5, 40, 14), 7),
             Vertical(QRectF(8, 5, 40, 14), {QColor(255, 255, 255, 80), QColor(255, 255, 255, 0)}));
  QPainterPath sym;
  // Kinds 0, 1 and 2 pick play, pause and next; every other value draws the speaker, but the sound
  // arc below is added only for 3.
  switch (kind) {
    case 0:  // play
      sym.moveTo(22, 13);
      sym.lineTo(36, 24);
      sym.lineTo(22, 35);
      sym.closeSubpath();
      break;
    case 1:  // pause
      sym.addRoundedRect(QRectF(19, 13, 6, 22), 1.5, 1.5);
      sym.addRoundedRect(QRectF(31, 13, 6, 22), 1.5, 1.5);
      break;
    case 2:  // next
      sym.moveTo(17, 14);
      sym.lineTo(28, 24);
      sym.lineTo(17, 34);
      sym.closeSubpath();
      sym.moveTo(27, 14);
      sym.lineTo(38, 24);
      sym.lineTo(27, 34);
      sym.closeSubpath();
      sym.addRect(QRectF(38, 14, 3, 20));
      break;
    default:  // volume: a speaker on the left, room for the number on the right
      sym.moveTo(9, 19);
      sym.lineTo(14, 19);
      sym.lineTo(21, 13);
      sym.lineTo(21, 35);
      sym.lineTo(14, 29);
      sym.lineTo(9, 29);
      sym.closeSubpath();
      break;
  }
  p.fillPath(sym, QColor(245, 245, 250));
  if (kind == 3) {
    p.setPen(QPen(QColor(245, 245, 250), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree: the arc runs from -50 to +50 degrees, opening
    // to the right of the speaker.
    p.drawArc(QRectF(17, 17, 10, 14), -50 * 16, 100 * 16);
  }
}

Picture Still(const QString& name, int w, int h, std::function<void(QPainter&)> paint) {
  // w, h and paint are captured by value, so the picture can be drawn after IconPictures has
  // returned.
  return {name, [w, h, paint] { return Drawn(w, h, paint); }, {}, 0};
}

}  // namespace

// The three lit account pictures differ only in the lamp colour passed to Person.
std::vector<Picture> IconPictures() {
  return {
      Still("AdvGiftR", 48, 48, [](QPainter& p) { Gift(p, QColor(200, 30, 40), QColor(250, 206, 80)); }),
      Still("AdvGiftG", 48, 48, [](QPainter& p) { Gift(p, QColor(30, 150, 60), QColor(240, 60, 60)); }),
      Still("Android", 48, 48, Phone),
      Still("GooglePlay", 48, 48, StoreBag),
      Still("Earth48", 48, 48, Globe),
      Still("Stats", 48, 48, Chart),
      Still("Help48", 48, 48, HelpBadge),
      Still("Tourney48", 48, 48, Cup),
      Still("Account48", 48, 48, [](QPainter& p) { Person(p, Qt::transparent); }),
      Still("AccOff48", 48, 48, [](QPainter& p) { Person(p, QColor(230, 40, 30)); }),
      Still("AccOn48", 48, 48, [](QPainter& p) { Person(p, QColor(250, 200, 20)); }),
      Still("AccGame48", 48, 48, [](QPainter& p) { Person(p, QColor(40, 200, 60)); }),
      Still("Windows", 16, 16, Monitor),
      Still("GPolkaNw", 220, 54, Shelf),
      Still("GNews072", 72, 72, Newspaper),
      Still("GChat072", 72, 70, ChatBubbles),
      Still("MP_Play", 56, 48, [](QPainter& p) { MediaButton(p, 0); }),
      Still("MP_Pause", 56, 48, [](QPainter& p) { MediaButton(p, 1); }),
      Still("MP_Next", 56, 48, [](QPainter& p) { MediaButton(p, 2); }),
      Still("MP_Volume", 56, 48, [](QPainter& p) { MediaButton(p, 3); }),
  };
}

}  // namespace welka::menuart
