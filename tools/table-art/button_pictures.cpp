// The button faces: for each picture set ("29", "44", "59") a whole face of both looks is drawn
// and cut into the left cap, the middle and the right cap, so that the three pieces always meet
// without a seam.
#include <QLinearGradient>
#include <QPainter>

#include "tools/table-art/pictures.h"
#include "ui/look/cards_button_tables.h"

namespace welka::art {
namespace {

constexpr int kMiddleWidth = 16;

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(a.redF() * (1 - t) + b.redF() * t, a.greenF() * (1 - t) + b.greenF() * t,
                          a.blueF() * (1 - t) + b.blueF() * t);
}

// The classic look: every pixel row takes the colour of the gradient table of its height class
// (the middle of the face is exactly that table); the caps are rounded at the corners and shaded
// towards their outer edge so that the end of the button looks bevelled.
QImage ClassicFace(const ui::ButtonPictureSet& set, int heightClass) {
  const std::vector<ui::Rgb> rows = ui::ButtonGradient(heightClass);
  const int h = static_cast<int>(rows.size());
  const int w = 2 * set.baseCap + kMiddleWidth;
  const QColor edge(86, 0, 0);

  QImage body(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    const QColor row(rows[y].r, rows[y].g, rows[y].b);
    for (int x = 0; x < w; ++x) {
      const int d = std::min(x, w - 1 - x);  // distance from the nearer end
      const double shade = d == 1 ? 0.5 : d == 2 ? 0.28 : d == 3 ? 0.1 : 0.0;
      body.setPixel(x, y, Mix(row, edge, shade).rgb());
    }
  }

  QImage face = TransparentImage(w, h);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  const double radius = set.baseCap * 0.55;
  outline.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
  p.fillPath(outline, QBrush(body));
  p.strokePath(outline, QPen(QColor(128, 0, 0), 1.0));
  return face;
}

// The new look: a glossy pill, deep red with a light band over its upper half and a warm glow
// along the bottom.
QImage NewFace(const ui::ButtonPictureSet& set) {
  const int h = set.baseHeight - 1;
  const int cap = set.baseCap;
  const int w = 2 * cap + kMiddleWidth;
  QImage face = TransparentImage(w, h);
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);

  QPainterPath pill;
  const double radius = std::min(cap, h / 2) - 0.5;
  pill.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), radius, radius);
  QLinearGradient body(0, 0, 0, h);
  body.setColorAt(0.0, QColor(232, 88, 84));
  body.setColorAt(0.46, QColor(196, 24, 22));
  body.setColorAt(0.56, QColor(172, 8, 8));
  body.setColorAt(1.0, QColor(228, 52, 46));
  p.fillPath(pill, body);

  QPainterPath gloss;
  const double glossRadius = std::min(cap * 0.5, h * 0.2);
  gloss.addRoundedRect(QRectF(cap * 0.5, 1.5, w - cap, h * 0.44), glossRadius, glossRadius);
  // A light red rather than white: every pixel of the face stays close enough to pure red for
  // the card scheme and the brightness shift of the new look to reach it.
  QLinearGradient shine(0, 1.5, 0, 1.5 + h * 0.44);
  shine.setColorAt(0.0, QColor(255, 130, 124, 215));
  shine.setColorAt(1.0, QColor(255, 130, 124, 30));
  p.fillPath(gloss, shine);

  p.strokePath(pill, QPen(QColor(110, 0, 0), 1.0));
  return face;
}

// Cuts a face into "<prefix><set>_L", "_2" and "_R".
void AddPieces(std::vector<Picture>& out, const QString& prefix, const ui::ButtonPictureSet& set,
               std::function<QImage()> face) {
  const QString base = prefix + QString::fromLatin1(set.name);
  const int cap = set.baseCap;
  out.push_back({base + "_L", [face, cap] {
                   const QImage f = face();
                   return f.copy(0, 0, cap, f.height());
                 }});
  out.push_back({base + "_2", [face, cap] {
                   const QImage f = face();
                   return f.copy(cap, 0, kMiddleWidth, f.height());
                 }});
  out.push_back({base + "_R", [face, cap] {
                   const QImage f = face();
                   return f.copy(f.width() - cap, 0, cap, f.height());
                 }});
}

}  // namespace

std::vector<Picture> ButtonPictures() {
  std::vector<Picture> out;
  for (std::size_t i = 0; i < ui::kButtonPictureSets.size(); ++i) {
    const ui::ButtonPictureSet set = ui::kButtonPictureSets[i];
    const int heightClass = static_cast<int>(i) + 1;
    AddPieces(out, "R", set, [set, heightClass] { return ClassicFace(set, heightClass); });
    AddPieces(out, "Q", set, [set] { return NewFace(set); });
  }
  return out;
}

}  // namespace welka::art
