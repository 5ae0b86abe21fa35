// The pictures of the card table: score boards, name plates, turn-timer plates, the message
// frame, the waiting banner and the hand marker. Each is drawn in design units (the 760 x 500
// window) and scaled by k, so that the large versions stay sharp when the window grows.
#include <QLinearGradient>
#include <QPainter>
#include <initializer_list>

#include "tools/table-art/pictures.h"

namespace welka::art {
namespace {

const QColor kGold(214, 175, 80);

// A canvas of design size w x h at k pixels per design unit, painted in design units.
struct Canvas {
  QImage image;
  QPainter painter;
  Canvas(double w, double h, double k)
      : image(TransparentImage(qRound(w * k), qRound(h * k))), painter(&image) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(k, k);
  }
};

// A vertical gradient over r through the given colours, evenly spaced.
QLinearGradient Vertical(const QRectF& r, std::initializer_list<QColor> colours) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  const double last = colours.size() > 1 ? static_cast<double>(colours.size() - 1) : 1.0;
  int i = 0;
  for (const QColor& c : colours) g.setColorAt(i++ / last, c);
  return g;
}

// A rounded rectangle filled with `fill` (Qt::NoBrush for none) and outlined with `outline`.
void RoundedPanel(QPainter& p, const QRectF& r, double radius, const QBrush& fill,
                  const QPen& outline) {
  QPainterPath panel;
  panel.addRoundedRect(r, radius, radius);
  if (fill.style() != Qt::NoBrush) p.fillPath(panel, fill);
  p.strokePath(panel, outline);
}

// A rounded plate with a vertical gradient, a light band over its upper half and an outline.
void GlossyPlate(QPainter& p, const QRectF& r, double radius, QColor top, QColor bottom,
                 QColor outline, double glossAlpha) {
  QPainterPath plate;
  plate.addRoundedRect(r, radius, radius);
  p.fillPath(plate, Vertical(r, {top, bottom}));
  if (glossAlpha > 0) {
    const QRectF band(r.left() + radius * 0.6, r.top() + r.height() * 0.07,
                      r.width() - radius * 1.2, r.height() * 0.42);
    QPainterPath gloss;
    gloss.addRoundedRect(band, band.height() / 2, band.height() / 2);
    QLinearGradient shine(band.topLeft(), band.bottomLeft());
    shine.setColorAt(0.0, QColor(255, 255, 255, static_cast<int>(glossAlpha)));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(gloss, shine);
  }
  p.strokePath(plate, QPen(outline, r.height() * 0.06 + 0.5));
}

// The score board, 155 x 95 design units: a mahogany board with a gold rim and four ivory
// fields whose insides (the rectangles the numbers are written into) are plain.
QImage ScoreBoard(double k) {
  Canvas c(155, 95, k);
  QPainter& p = c.painter;
  const QRectF board(0.5, 0.5, 154, 94);
  RoundedPanel(p, board, 9,
               Vertical(board, {QColor(128, 52, 28), QColor(98, 34, 17), QColor(72, 22, 11)}),
               QPen(QColor(40, 12, 5), 1.2));
  RoundedPanel(p, QRectF(4, 4, 147, 87), 6, Qt::NoBrush, QPen(kGold, 0.9));
  for (const QPointF rivet : {QPointF(8.5, 8.5), QPointF(146.5, 8.5), QPointF(8.5, 86.5),
                              QPointF(146.5, 86.5)}) {
    QRadialGradient stud(rivet - QPointF(0.6, 0.6), 2.2);
    stud.setColorAt(0.0, QColor(255, 236, 170));
    stud.setColorAt(1.0, QColor(150, 110, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(stud);
    p.drawEllipse(rivet, 2.0, 2.0);
  }
  // The fields: a dark sunken border outside, a plain ivory inside.
  const QRectF fields[] = {{15, 15, 125, 31}, {15, 50, 35, 31}, {55, 50, 45, 31},
                           {105, 50, 35, 31}};
  for (const QRectF& f : fields) {
    QPainterPath sunk;
    sunk.addRoundedRect(f.adjusted(-1.8, -1.8, 1.8, 1.8), 3, 3);
    p.fillPath(sunk, QColor(44, 16, 8));
    QPainterPath light;
    light.addRoundedRect(f.adjusted(-1.8, -1.8, 1.8, 1.8).translated(0.4, 0.6), 3, 3);
    p.strokePath(light, QPen(QColor(170, 110, 70, 120), 0.6));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(f, QColor(250, 243, 222));
    p.setRenderHint(QPainter::Antialiasing, true);
  }
  return c.image;
}

// A name plate, 160 x 20 design units: a glossy pill in the plate's colour, dark enough for
// white text.
QImage NamePlate(double k, QColor top, QColor bottom, QColor outline) {
  Canvas c(160, 20, k);
  GlossyPlate(c.painter, QRectF(0.5, 0.5, 159, 19), 9.5, top, bottom, outline, 110);
  return c.image;
}

// A turn-timer plate, a square of 20 design units.
QImage TimerPlate(double k, QColor top, QColor bottom, QColor outline) {
  Canvas c(20, 20, k);
  GlossyPlate(c.painter, QRectF(0.5, 0.5, 19, 19), 4.5, top, bottom, outline, 120);
  return c.image;
}

// The message frame of the table chat, 130 x 90 design units: a wooden frame with a gold line
// around a pale parchment field that dark text reads well on.
QImage MessageFrame(double k) {
  Canvas c(130, 90, k);
  QPainter& p = c.painter;
  const QRectF frame(0.5, 0.5, 129, 89);
  RoundedPanel(p, frame, 8, Vertical(frame, {QColor(150, 92, 42), QColor(96, 52, 20)}),
               QPen(QColor(50, 25, 6), 1.0));
  RoundedPanel(p, QRectF(5, 5, 120, 80), 4, QColor(252, 246, 226, 238), QPen(kGold, 1.0));
  return c.image;
}

// The waiting banner, 350 x 80: a cream plaque with a double gold border and a small suit in
// each corner; the text is written over its middle.
QImage WaitBanner() {
  Canvas c(350, 80, 1.0);
  QPainter& p = c.painter;
  const QRectF plaque(1, 1, 348, 78);
  RoundedPanel(p, plaque, 14, Vertical(plaque, {QColor(255, 252, 238), QColor(244, 228, 186)}),
               QPen(QColor(140, 92, 20), 2.0));
  RoundedPanel(p, QRectF(5.5, 5.5, 339, 69), 10, Qt::NoBrush, QPen(kGold, 1.0));
  const struct {
    int suit;
    QPointF at;
    QColor colour;
  } corners[] = {{0, {17, 17}, QColor(30, 30, 30)},
                 {1, {333, 17}, QColor(200, 20, 20)},
                 {2, {17, 63}, QColor(200, 20, 20)},
                 {3, {333, 63}, QColor(30, 30, 30)}};
  for (const auto& corner : corners)
    p.fillPath(SuitPath(corner.suit, corner.at.x(), corner.at.y(), 11), corner.colour);
  return c.image;
}

// The hand marker, 20 x 30: a hand pointing up, drawn large and reduced so that its outline
// stays soft.
QImage HandMarker() {
  constexpr double k = 4.0;
  Canvas c(20 * k, 30 * k, 1.0);
  QPainter& p = c.painter;
  const QPainterPath hand = PointingHandPath(k);
  QLinearGradient skin(0, 0, 20 * k, 0);
  skin.setColorAt(0.0, QColor(255, 230, 198));
  skin.setColorAt(1.0, QColor(232, 180, 132));
  p.fillPath(hand, skin);
  QPainterPath cuff;
  cuff.addRoundedRect(QRectF(4.6 * k, 24.4 * k, 11.8 * k, 5.2 * k), 1.2 * k, 1.2 * k);
  p.fillPath(cuff, QColor(200, 24, 24));
  p.strokePath(hand, QPen(QColor(70, 30, 10), 0.9 * k));
  p.end();
  return c.image.scaled(20, 30, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct PlateColours {
  const char* name;
  QColor top, bottom, outline;
};

// Yellow is a deep amber so that the white name stays readable on it.
const PlateColours kPlates[] = {
    {"SPYellow", QColor(236, 178, 30), QColor(170, 104, 0), QColor(104, 60, 0)},
    {"SPBlue", QColor(82, 132, 232), QColor(22, 52, 150), QColor(10, 26, 90)},
    {"SPGreen", QColor(70, 176, 70), QColor(12, 100, 24), QColor(6, 56, 12)},
    {"SPRed", QColor(226, 70, 58), QColor(140, 10, 10), QColor(80, 0, 0)},
    {"SPFiolet", QColor(168, 88, 208), QColor(88, 22, 132), QColor(50, 8, 80)},
};

}  // namespace

std::vector<Picture> TablePictures() {
  std::vector<Picture> out;
  out.push_back({"TabloSm", [] { return ScoreBoard(1.0); }});
  out.push_back({"TabloBg", [] { return ScoreBoard(3.0); }});
  for (const PlateColours& plate : kPlates) {
    out.push_back({plate.name, [plate] {
                     return NamePlate(1.0, plate.top, plate.bottom, plate.outline);
                   }});
    out.push_back({QString::fromLatin1(plate.name) + "B", [plate] {
                     return NamePlate(3.0, plate.top, plate.bottom, plate.outline);
                   }});
  }
  out.push_back({"GTimerR", [] {
                   return TimerPlate(3.0, QColor(232, 56, 44), QColor(148, 8, 8), QColor(80, 0, 0));
                 }});
  out.push_back({"GTimerY", [] {
                   return TimerPlate(3.0, QColor(255, 236, 110), QColor(226, 172, 0),
                                     QColor(120, 80, 0));
                 }});
  out.push_back({"RamkaERSm", [] { return MessageFrame(1.0); }});
  out.push_back({"RamkaERBg", [] { return MessageFrame(3.0); }});
  out.push_back({"AdvBar3", [] { return WaitBanner(); }});
  out.push_back({"Hand_Up", [] { return HandMarker(); }});
  return out;
}

}  // namespace welka::art
