// The picture builder of the dialogs: the scroll "GSvitok", the header strips "GCap...", medal and
// places, the account picture and its lamps, and the animations (end of cycle, top ten, game
// information, club badges), all drawn with QPainter. Stills are written as PNG, animations as
// GIF through welka_gif.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace welka::dialogart {

struct Still {
  QString name;  // resource name, written as name + ".png"
  std::function<QImage()> draw;
};

struct Animation {
  QString name;  // resource name, written as name + ".gif"
  int frames;
  int delayMs;
  std::function<QImage(int frame)> draw;  // frame 0 .. frames - 1
};

std::vector<Still> StillPictures();
std::vector<Animation> Animations();

// --- Shared drawing helpers (paint_kit.cpp) ------------------------------------------------

QImage Transparent(int width, int height);
QImage Opaque(int width, int height, QColor fill);

// The colours of the table art: the wooden frames with brass rivets and the cream paper.
inline const QColor kWoodDark(74, 36, 18);
inline const QColor kWood(120, 62, 30);
inline const QColor kWoodLight(164, 98, 52);
inline const QColor kBrass(222, 184, 96);
inline const QColor kCream(250, 240, 214);
inline const QColor kGold(255, 216, 96);

// A wooden plaque filling the image: rounded wooden frame `rim` thick with brass rivets in the
// corners, and the inner field (returned) for the scene.
QRectF WoodenPlaque(QPainter& p, QSizeF size, double rim);
// A night-blue (or other) gradient field.
void FillField(QPainter& p, const QRectF& r, QColor top, QColor bottom, double radius);
// A five-pointed star.
QPainterPath StarPath(QPointF centre, double outer, double inner, double rotationDegrees = 0);
// A golden cup centred at cx, its rim at `top`, `h` high.
void DrawCup(QPainter& p, double cx, double top, double h, QColor light, QColor dark);
// A laurel branch pair around a centre (two arcs of leaves).
void DrawLaurel(QPainter& p, QPointF centre, double radius, QColor leaf);
// A heraldic shield path in the rectangle.
QPainterPath ShieldPath(const QRectF& r);
// A soft round glow.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour);
// Text drawn with a dark outline.
void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font,
                  QColor fill, QColor outline, double outlineWidth);
// The frame reduced to at most 256 colours (median cut over its colours, weighted by use), so
// that the GIF writer keeps an exact palette instead of a fixed colour cube.
QImage Quantized(const QImage& frame);
// A deterministic random stream for sparks and stains.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed ? seed : 1) {}
  double Next();  // 0 .. 1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  unsigned state_;
};

}  // namespace welka::dialogart
