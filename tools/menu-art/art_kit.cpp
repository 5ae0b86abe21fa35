/*
 * Shared drawing helpers for the menu art. They provide a transparent antialiased canvas drawn in
 * design units scaled by k, gradients spread evenly over a rectangle, a soft drop shadow, fitting
 * of a path into a box, conversion of a drawing onto the GIF key colour, and card faces and backs.
 * The animations draw into a Canvas at k times size, end its painter, scale the image down and
 * pass it to OnKeyColour. This way, half-transparent edges are resolved to opaque or key after
 * smoothing.
 */
#include <QFontMetricsF>

#include "tools/menu-art/menu_art.h"
#include "tools/table-art/pictures.h"

namespace welka::menuart {

const QColor kGold(214, 175, 80);
const QColor kGoldLight(255, 236, 170);
const QColor kGoldDark(130, 92, 24);

QImage Transparent(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// The painter works on image from the start. Scaling by k lets callers use design units:
// Canvas(320, 400, 2) is drawn in a 160 × 200 space.
Canvas::Canvas(int width, int height, double k) : image(Transparent(width, height)), p(&image) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(k, k);
}

namespace {
template <typename G>
G Spread(G g, std::initializer_list<QColor> colours) {
  // Stops go at i / (n - 1), so three colours sit at 0, 0.5 and 1. A single colour uses divisor 1
  // and sits at 0; an empty list adds no stops.
  const double last = colours.size() > 1 ? static_cast<double>(colours.size() - 1) : 1.0;
  int i = 0;
  for (const QColor& c : colours) g.setColorAt(i++ / last, c);
  return g;
}
}  // namespace

QLinearGradient Vertical(const QRectF& r, std::initializer_list<QColor> colours) {
  return Spread(QLinearGradient(r.topLeft(), r.bottomLeft()), colours);
}

QLinearGradient Horizontal(const QRectF& r, std::initializer_list<QColor> colours) {
  return Spread(QLinearGradient(r.topLeft(), r.topRight()), colours);
}

QLinearGradient GoldGradient(const QRectF& r) {
  // Four stops at 0, 1/3, 2/3 and 1 run from light gold through gold to dark gold and back to
  // gold.
  return Vertical(r, {kGoldLight, kGold, kGoldDark, kGold});
}

void SoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int alpha) {
  p.save();
  p.setPen(Qt::NoPen);
  // Strokes 6, 4 and 2 wide, each at a quarter of alpha, pile up towards the shape's edge and
  // soften it. The filled shape at full alpha comes last.
  for (int i = 3; i >= 1; --i) {
    QPen pen(QColor(0, 0, 0, alpha / 4), i * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.strokePath(path.translated(offset), pen);
  }
  p.fillPath(path.translated(offset), QColor(0, 0, 0, alpha));
  p.restore();
}

QPainterPath FitPath(const QPainterPath& path, const QRectF& box) {
  const QRectF b = path.boundingRect();
  // A bounding box with no width or height is returned as it is, which avoids dividing by zero
  // below.
  if (b.isEmpty()) return path;
  // k never exceeds 1, so paths only shrink. For example, a 200 × 50 path in a 100 × 100 box gives
  // min(1, 0.5, 2) = 0.5.
  const double k = std::min({1.0, box.width() / b.width(), box.height() / b.height()});
  QTransform t;
  // The mapping applies the last step first: it centres the path on the origin, scales it, then
  // moves it to the box centre.
  t.translate(box.center().x(), box.center().y());
  t.scale(k, k);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(path);
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  // The text is placed on a baseline at the origin; FitPath recentres it, so that position does
  // not matter.
  path.addText(0, 0, font, text);
  return FitPath(path, box);
}

QImage OnKeyColour(const QImage& argb) {
  // Non-premultiplied pixels keep the true colour of half-transparent edges instead of a colour
  // darkened by alpha.
  QImage in = argb.convertToFormat(QImage::Format_ARGB32);
  QImage out(in.size(), QImage::Format_RGB32);
  for (int y = 0; y < in.height(); ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < in.width(); ++x) {
      QRgb c = src[x];
      // GIF has no partial transparency. Pixels at least half opaque stay, and the rest become the
      // key colour.
      if (qAlpha(c) < 128) {
        dst[x] = kKeyColour;
      } else {
        // Alpha is dropped; a drawn pixel equal to the key colour is moved one step in green, to
        // (0, 129, 0).
        c = qRgb(qRed(c), qGreen(c), qBlue(c));
        // A drawn pixel never takes the key colour itself.
        dst[x] = c == kKeyColour ? qRgb(0, 129, 0) : c;
      }
    }
  }
  return out;
}

QColor SuitColour(int suit) {
  // Suits 1 and 2 are drawn red, and any other number dark.
  return suit == 1 || suit == 2 ? QColor(200, 16, 30) : QColor(20, 20, 28);
}

void DrawCard(QPainter& p, const QRectF& r, const QString& rank, int suit, bool back) {
  const double radius = r.width() * 0.09;
  QPainterPath outline;
  outline.addRoundedRect(r, radius, radius);
  if (back) {
    p.fillPath(outline, Vertical(r, {QColor(40, 80, 170), QColor(20, 44, 120)}));
    // The back's panel is inset on every side by 9% of the card width.
    const QRectF inner = r.adjusted(r.width() * 0.09, r.width() * 0.09, -r.width() * 0.09,
                                    -r.width() * 0.09);
    p.save();
    p.setClipRect(inner);
    p.setPen(QPen(QColor(140, 170, 240, 150), r.width() * 0.02));
    // d runs from -height to width + height in steps of 12% of the width, so the crossing
    // diagonals cover the whole clipped panel.
    for (double d = -r.height(); d < r.width() + r.height(); d += r.width() * 0.12) {
      p.drawLine(QPointF(inner.left() + d, inner.top()),
                 QPointF(inner.left() + d - inner.height(), inner.bottom()));
      p.drawLine(QPointF(inner.left() + d - inner.height(), inner.top()),
                 QPointF(inner.left() + d, inner.bottom()));
    }
    p.restore();
    p.setPen(QPen(QColor(230, 230, 255), r.width() * 0.025));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
  } else {
    p.fillPath(outline, Vertical(r, {QColor(255, 253, 244), QColor(240, 232, 212)}));
    const QColor ink = SuitColour(suit);
    const double cw = r.width();
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    // At least 4 px, so tiny cards still get a font. A 68 px card gives qRound(14.96) = 15 px.
    f.setPixelSize(std::max(4, qRound(cw * 0.22)));
    p.setFont(f);
    p.setPen(ink);
    const QRectF corner(r.left() + cw * 0.05, r.top() + cw * 0.04, cw * 0.22, cw * 0.24);
    p.drawText(corner, Qt::AlignCenter, rank);
    p.fillPath(welka::art::SuitPath(suit, corner.center().x(), corner.bottom() + cw * 0.1,
                                    cw * 0.16),
               ink);
    // The corner index is repeated, turned 180° about the card centre, for the opposite corner.
    p.save();
    p.translate(r.center());
    p.rotate(180);
    p.translate(-r.center());
    p.drawText(corner, Qt::AlignCenter, rank);
    p.fillPath(welka::art::SuitPath(suit, corner.center().x(), corner.bottom() + cw * 0.1,
                                    cw * 0.16),
               ink);
    p.restore();
    // The central pip is half the card width.
    p.fillPath(welka::art::SuitPath(suit, r.center().x(), r.center().y(), cw * 0.5), ink);
  }
  // The outline is stroked last over face or back, at least 1 px wide.
  p.strokePath(outline, QPen(QColor(60, 50, 40), std::max(1.0, r.width() * 0.012)));
}

}  // namespace welka::menuart
