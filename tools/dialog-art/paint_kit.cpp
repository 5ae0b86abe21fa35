/*
 * Provides the painting helpers the picture builders share, each drawing straight onto a QPainter
 * the caller owns, plus blank-image factories and a seeded number stream. Most helpers set their
 * own pen and brush and leave them changed on return; only DrawLaurel saves and restores the
 * painter state. Quantized works on finished frames rather than on a painter: it reduces a frame's
 * colours by median cut so the GIF writer gets an exact palette of at most 256 entries.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/dialog-art/dialog_art.h"

namespace welka::dialogart {

// Premultiplied ARGB filled with zero alpha, so anything left unpainted stays see-through in the
// PNG.
QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

QImage Opaque(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// A linear congruential step; unsigned arithmetic wraps modulo 2^32. The fast-cycling low 8 bits
// are dropped and the next 24 bits are divided by 2^24, so the result lies in [0, 1) and never
// reaches 1.
double Random::Next() {
  state_ = state_ * 1103515245u + 12345u;
  return ((state_ >> 8) & 0xFFFFFF) / double(0x1000000);
}

namespace {

// The gradient centre is moved up and left by 0.35 r so the highlight sits there, and its 1.3 r
// radius puts the darkest stop just outside the disc.
void Rivet(QPainter& p, QPointF at, double r) {
  QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.3);
  g.setColorAt(0, QColor(255, 240, 190));
  g.setColorAt(0.5, kBrass);
  g.setColorAt(1, QColor(120, 84, 30));
  p.setPen(QPen(QColor(60, 30, 10), 0.6));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
}

}  // namespace

QRectF WoodenPlaque(QPainter& p, QSizeF size, double rim) {
  p.setRenderHint(QPainter::Antialiasing);
  // Inset by half a pixel so the 1-pixel outline falls on whole pixels and stays inside the image.
  const QRectF outer(0.5, 0.5, size.width() - 1, size.height() - 1);
  QLinearGradient wood(outer.topLeft(), outer.bottomRight());
  wood.setColorAt(0, kWoodLight);
  wood.setColorAt(0.45, kWood);
  wood.setColorAt(1, kWoodDark);
  p.setPen(QPen(QColor(40, 18, 8), 1));
  p.setBrush(wood);
  p.drawRoundedRect(outer, rim * 0.9, rim * 0.9);
  // Grain: a few faint lines along the frame.
  p.setPen(QPen(QColor(50, 24, 10, 60), 0.8));
  // Grain lines every 2.2 px across the top band only, between the corners; with rim 12 they fall
  // at y 2.5, 4.7, 6.9, 9.1 and 11.3, stopping below 11.5.
  for (double y = outer.top() + 2; y < outer.top() + rim - 1; y += 2.2)
    p.drawLine(QPointF(outer.left() + rim, y), QPointF(outer.right() - rim, y));
  // The same grain for the bottom band; the side bands get none.
  for (double y = outer.bottom() - rim + 2; y < outer.bottom() - 1; y += 2.2)
    p.drawLine(QPointF(outer.left() + rim, y), QPointF(outer.right() - rim, y));
  // The returned field is the outer rectangle shrunk by rim on every side: a 100x60 image with rim
  // 12 gives 75x35 at (12.5, 12.5).
  const QRectF inner = outer.adjusted(rim, rim, -rim, -rim);
  // A bevel: dark on top and left, light on the bottom and right.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 12, 4), 1.5));
  p.drawRoundedRect(inner.adjusted(-1, -1, 1, 1), 3, 3);
  p.setPen(QPen(QColor(200, 140, 80, 160), 1));
  p.drawRoundedRect(inner.adjusted(-2.2, -2.2, 2.2, 2.2), 4, 4);
  // Rivet radius is 28% of the rim but never under 1.6 px, and each rivet is centred within a
  // corner of the frame band.
  const double r = std::max(1.6, rim * 0.28);
  for (const QPointF c : {QPointF(outer.left() + rim / 2, outer.top() + rim / 2),
                          QPointF(outer.right() - rim / 2, outer.top() + rim / 2),
                          QPointF(outer.left() + rim / 2, outer.bottom() - rim / 2),
                          QPointF(outer.right() - rim / 2, outer.bottom() - rim / 2)})
    Rivet(p, c, r);
  return inner;
}

void FillField(QPainter& p, const QRectF& r, QColor top, QColor bottom, double radius) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(r, radius, radius);
}

QPainterPath StarPath(QPointF centre, double outer, double inner, double rotationDegrees) {
  QPainterPath path;
  // Starts at -90 degrees, so with no rotation the first point is straight up, since y grows
  // downward.
  const double base = -M_PI / 2 + rotationDegrees * M_PI / 180;
  // Ten vertices alternate outer and inner radius every 36 degrees, which makes five points.
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 ? inner : outer;
    const double a = base + k * M_PI / 5;
    const QPointF pt = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (k == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  return path;
}

void DrawCup(QPainter& p, double cx, double top, double h, QColor light, QColor dark) {
  // The cup is 0.78 of its height wide, and every other measure is a fraction of h, so the whole
  // cup scales together.
  const double w = h * 0.78;
  QLinearGradient g(cx - w / 2, 0, cx + w / 2, 0);
  g.setColorAt(0, dark);
  g.setColorAt(0.35, light);
  g.setColorAt(0.5, QColor(255, 255, 235));
  g.setColorAt(0.7, light);
  g.setColorAt(1, dark);
  // The outline widens with size as h/60 but never below 0.8 px.
  p.setPen(QPen(dark.darker(160), std::max(0.8, h / 60)));
  p.setBrush(g);
  // Handles.
  QPainterPath handles;
  handles.addEllipse(QRectF(cx - w / 2 - h * 0.16, top + h * 0.06, h * 0.3, h * 0.32));
  handles.addEllipse(QRectF(cx + w / 2 - h * 0.14, top + h * 0.06, h * 0.3, h * 0.32));
  QPainterPath holes;
  holes.addEllipse(QRectF(cx - w / 2 - h * 0.09, top + h * 0.12, h * 0.16, h * 0.2));
  holes.addEllipse(QRectF(cx + w / 2 - h * 0.07, top + h * 0.12, h * 0.16, h * 0.2));
  // Subtracting the smaller ellipses cuts openings through the handles; the bowl drawn next covers
  // where the handles meet it.
  p.drawPath(handles.subtracted(holes));
  QPainterPath bowl;
  bowl.moveTo(cx - w / 2, top);
  bowl.lineTo(cx + w / 2, top);
  // The right side curves in to a stem 0.16 w wide, steps out to a foot 0.6 w wide at the bottom,
  // then the same shape is mirrored back up the left side.
  bowl.cubicTo(cx + w / 2, top + h * 0.42, cx + w * 0.2, top + h * 0.55, cx + w * 0.08,
               top + h * 0.6);
  bowl.lineTo(cx + w * 0.08, top + h * 0.74);
  bowl.lineTo(cx + w * 0.3, top + h * 0.84);
  bowl.lineTo(cx + w * 0.3, top + h);
  bowl.lineTo(cx - w * 0.3, top + h);
  bowl.lineTo(cx - w * 0.3, top + h * 0.84);
  bowl.lineTo(cx - w * 0.08, top + h * 0.74);
  bowl.lineTo(cx - w * 0.08, top + h * 0.6);
  bowl.cubicTo(cx - w * 0.2, top + h * 0.55, cx - w / 2, top + h * 0.42, cx - w / 2, top);
  bowl.closeSubpath();
  p.drawPath(bowl);
  // The rim's opening.
  p.setBrush(dark);
  // Drawn last, this flat dark ellipse across the top edge reads as the inside of the cup.
  p.drawEllipse(QRectF(cx - w / 2, top - h * 0.04, w, h * 0.08));
}

void DrawLaurel(QPainter& p, QPointF centre, double radius, QColor leaf) {
  p.save();
  p.setPen(QPen(leaf.darker(150), 0.8));
  // Seven leaves per side, starting 0.35 rad either side of straight down (pi/2 with y down) and
  // stepping 0.32 rad, so each branch climbs about 2.3 rad up its side.
  for (const int side : {-1, 1}) {
    for (int k = 0; k < 7; ++k) {
      const double a = M_PI / 2 + side * (0.35 + k * 0.32);
      const QPointF at = centre + QPointF(radius * std::cos(a), radius * std::sin(a));
      p.save();
      p.translate(at);
      // The 120- and 60-degree offsets give the two branches mirror-image leaf tilts.
      p.rotate(a * 180 / M_PI + (side > 0 ? 60 : 120));
      QLinearGradient g(-radius * 0.2, 0, radius * 0.2, 0);
      g.setColorAt(0, leaf.lighter(130));
      g.setColorAt(1, leaf.darker(120));
      p.setBrush(g);
      p.drawEllipse(QRectF(-radius * 0.2, -radius * 0.075, radius * 0.4, radius * 0.15));
      p.restore();
    }
  }
  p.restore();
}

QPainterPath ShieldPath(const QRectF& r) {
  QPainterPath s;
  s.moveTo(r.left(), r.top());
  s.lineTo(r.right(), r.top());
  // Straight sides down to 45% of the height, then two curves meet in a point at the bottom
  // centre.
  s.lineTo(r.right(), r.top() + r.height() * 0.45);
  s.cubicTo(r.right(), r.top() + r.height() * 0.78, r.center().x() + r.width() * 0.2,
            r.bottom() - r.height() * 0.08, r.center().x(), r.bottom());
  s.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.08, r.left(),
            r.top() + r.height() * 0.78, r.left(), r.top() + r.height() * 0.45);
  s.closeSubpath();
  return s;
}

// Fades from the colour at the centre to the same colour at zero alpha at the edge, so it blends
// over whatever lies below.
void Glow(QPainter& p, QPointF centre, double radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  QColor edge = colour;
  edge.setAlpha(0);
  g.setColorAt(1, edge);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void OutlinedText(QPainter& p, const QRectF& r, int flags, const QString& text, const QFont& font,
                  QColor fill, QColor outline, double outlineWidth) {
  QPainterPath path;
  const QFontMetricsF m(font);
  // Alignment is done by hand because addText takes a baseline point: x comes from the measured
  // advance, and y puts the baseline at top plus ascent or, for vertical centring, (ascent -
  // descent) / 2 below the centre; other flags are ignored.
  const double w = m.horizontalAdvance(text);
  double x = r.left();
  if (flags & Qt::AlignHCenter) x = r.center().x() - w / 2;
  else if (flags & Qt::AlignRight) x = r.right() - w;
  double y = r.top() + m.ascent();
  if (flags & Qt::AlignVCenter) y = r.center().y() + (m.ascent() - m.descent()) / 2;
  path.addText(QPointF(x, y), font, text);
  // The outline is stroked first and the fill painted over it, so only the outer half of the
  // stroke shows around the glyphs.
  p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

}  // namespace welka::dialogart

namespace welka::dialogart {

namespace {

struct ColourCount {
  QRgb rgb;
  int count;
};

int Channel(QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); }

}  // namespace

// Counts each distinct colour; a frame with 256 or fewer comes back unchanged apart from the
// conversion to RGB32, which does not keep transparency.
QImage Quantized(const QImage& frame) {
  const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // OR-ing in 0xFF000000 forces full alpha, so keys match the form qRgb produces for the palette
    // below.
    for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] | 0xFF000000u];
  }
  if (counts.size() <= 256) return rgb;
  std::vector<ColourCount> colours;
  colours.reserve(counts.size());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) colours.push_back({it.key(), it.value()});
  // Boxes are ranges of `colours`; split the box with the widest channel spread (weighted by its
  // pixel count) at its weighted median until there are 256.
  struct Box {
    std::size_t begin, end;
  };
  std::vector<Box> boxes{{0, colours.size()}};
  auto spread = [&](const Box& b, int* channel) {
    int best = -1;
    long long pixels = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) pixels += colours[i].count;
    for (int ch = 0; ch < 3; ++ch) {
      int lo = 255, hi = 0;
      for (std::size_t i = b.begin; i < b.end; ++i) {
        lo = std::min(lo, Channel(colours[i].rgb, ch));
        hi = std::max(hi, Channel(colours[i].rgb, ch));
      }
      if (hi - lo > best) {
        best = hi - lo;
        *channel = ch;
      }
    }
    // The score is the widest channel range times the square root of the box's pixel count, so a
    // range of 100 over 400 pixels scores 2000; a single-colour box scores -1 and is never split.
    return b.end - b.begin < 2 ? -1.0 : best * std::sqrt(double(pixels));
  };
  while (boxes.size() < 256) {
    int channel = 0, bestChannel = 0;
    double bestScore = -1;
    std::size_t bestBox = 0;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      const double s = spread(boxes[k], &channel);
      if (s > bestScore) {
        bestScore = s;
        bestBox = k;
        bestChannel = channel;
      }
    }
    // Stops early when no box can be split any more, which can leave fewer than 256 boxes.
    if (bestScore <= 0) break;
    Box b = boxes[bestBox];
    // Each box owns a disjoint slice of `colours`, so sorting only this slice keeps every other
    // box's range valid.
    std::sort(colours.begin() + b.begin, colours.begin() + b.end,
              [bestChannel](const ColourCount& l, const ColourCount& r) {
                return Channel(l.rgb, bestChannel) < Channel(r.rgb, bestChannel);
              });
    long long total = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) total += colours[i].count;
    long long run = 0;
    // The cut falls after the first colour at which the running count reaches half the box total,
    // but never past end - 1, so both halves keep at least one colour; counts 5, 1, 1, 1 reach
    // half of 8 at once and cut after the first.
    std::size_t cut = b.begin + 1;
    for (std::size_t i = b.begin; i < b.end - 1; ++i) {
      run += colours[i].count;
      cut = i + 1;
      if (2 * run >= total) break;
    }
    // The left half replaces the box in place and the right half is appended.
    boxes[bestBox] = {b.begin, cut};
    boxes.push_back({cut, b.end});
  }
  QHash<QRgb, QRgb> map;
  for (const Box& b : boxes) {
    double r = 0, g = 0, bl = 0, n = 0;
    for (std::size_t i = b.begin; i < b.end; ++i) {
      r += qRed(colours[i].rgb) * double(colours[i].count);
      g += qGreen(colours[i].rgb) * double(colours[i].count);
      bl += qBlue(colours[i].rgb) * double(colours[i].count);
      n += colours[i].count;
    }
    // Each box's colour is its pixel-weighted mean rounded to the nearest value; n is positive
    // because every box holds at least one counted colour.
    const QRgb mean = qRgb(int(r / n + 0.5), int(g / n + 0.5), int(bl / n + 0.5));
    for (std::size_t i = b.begin; i < b.end; ++i) map.insert(colours[i].rgb, mean);
  }
  QImage out = rgb;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Each pixel is looked up under the same opaque key used when counting, so it finds its box's
    // mean.
    for (int x = 0; x < out.width(); ++x) line[x] = map.value(line[x] | 0xFF000000u);
  }
  return out;
}

}  // namespace welka::dialogart
