// Card backs: drawn patterns in a colour per weekday (ten colours for the ten-back sets), the
// built-in set and "Other" from the backs of the SVG decks.
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <functional>

#include "tools/packart/jobs.h"

namespace welka::packart {

namespace {

// The folder that holds the SVG deck folders. It comes from a macro, and every SVG path below is
// built on it.
constexpr const char* kDeckRoot = WELKA_CARDDECKS_DIR;

// The colours of a drawn back: base fills the panel and, darkened, gives the line around it;
// pattern and accent draw the motif in its two roles.
struct Palette {
  QColor base;
  QColor pattern;
  QColor accent;
};

// Monday .. Sunday, then three more for the ten-back sets.
const Palette kPalettes[10] = {
    {{28, 52, 120}, {92, 132, 212}, {232, 200, 92}},   // navy
    {{128, 20, 30}, {212, 82, 82}, {242, 212, 122}},   // crimson
    {{20, 88, 46}, {82, 170, 102}, {236, 216, 122}},   // forest
    {{74, 30, 110}, {150, 102, 200}, {232, 202, 240}}, // purple
    {{120, 60, 20}, {210, 132, 62}, {250, 222, 152}},  // brown
    {{14, 94, 100}, {72, 170, 170}, {230, 240, 200}},  // teal
    {{30, 30, 30}, {112, 112, 112}, {222, 182, 72}},   // black and gold
    {{150, 50, 100}, {230, 132, 172}, {255, 232, 240}},// rose
    {{90, 96, 30}, {170, 176, 82}, {240, 236, 182}},   // olive
    {{60, 70, 86}, {142, 152, 172}, {232, 232, 236}},  // slate
};

// Hues of the built-in backs, Monday .. Sunday.
const int kBuiltInHues[7] = {220, 0, 130, 280, 25, 180, 45};

// A pattern painted over the panel rectangle (pixels), k = pixels per design unit (1 on a
// 198-high card), variant = the back's number 0..9.
using Motif = std::function<void(QPainter&, const QRectF&, double k, const Palette&, int variant)>;

// Two families of 45-degree lines, 18 units apart, form a diamond lattice. d starts at -height and
// runs past width + height, so lines entering from a side still reach every corner of the panel.
void Lattice(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  const double step = 18 * k;
  p.setPen(QPen(c.pattern, 1.6 * k));
  for (double d = -r.height(); d < r.width() + r.height(); d += step) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
    p.drawLine(QPointF(r.left() + d, r.bottom()), QPointF(r.left() + d + r.height(), r.top()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(c.accent);
  // Accent dots in rows half a step apart. The fmod yields the row's parity, which shifts every
  // other row by half a step.
  for (double y = r.top(); y <= r.bottom() + step; y += step / 2) {
    const double shift = std::fmod((y - r.top()) / (step / 2), 2.0) < 1 ? 0 : step / 2;
    for (double x = r.left() + shift; x <= r.right() + step; x += step) {
      p.drawEllipse(QPointF(x, y), 2.2 * k, 2.2 * k);
    }
  }
}

void Quatrefoils(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  // Each quatrefoil is four circles of radius 0.62 * rad, set 0.8 * rad from its centre. With rad
  // 7.2 units, neighbouring circles (centres 8.1 apart, radii 4.5) overlap, and simplified()
  // merges them into one outline, so the accent pen skips the inner arcs.
  const double step = 24 * k;
  const double rad = step * 0.3;
  p.setPen(QPen(c.accent, 1.2 * k));
  p.setBrush(c.pattern);
  for (double y = r.top(); y <= r.bottom() + step; y += step) {
    for (double x = r.left(); x <= r.right() + step; x += step) {
      QPainterPath foil;
      for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        foil.addEllipse(QPointF(x + std::cos(a) * rad * 0.8, y + std::sin(a) * rad * 0.8), rad * 0.62,
                        rad * 0.62);
      }
      p.drawPath(foil.simplified());
    }
  }
}

void Carpet(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  // Border stripes.
  for (int i = 0; i < 3; ++i) {
    // Three frames at insets of 4, 11 and 18 units, in pattern, accent and pattern.
    const double inset = (4 + i * 7) * k;
    p.setPen(QPen(i % 2 ? c.accent : c.pattern, 2.4 * k));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(inset, inset, -inset, -inset));
  }
  // Zigzag band inside the border.
  const QRectF inner = r.adjusted(28 * k, 28 * k, -28 * k, -28 * k);
  p.setPen(QPen(c.pattern, 1.4 * k));
  QPainterPath zig;
  const double t = 6 * k;
  // Teeth 6 units deep and 12 wide along the inner top and bottom edges, pointing inward.
  for (double x = inner.left(); x < inner.right(); x += 2 * t) {
    zig.moveTo(x, inner.top());
    zig.lineTo(x + t, inner.top() + t);
    zig.lineTo(x + 2 * t, inner.top());
    zig.moveTo(x, inner.bottom());
    zig.lineTo(x + t, inner.bottom() - t);
    zig.lineTo(x + 2 * t, inner.bottom());
  }
  p.drawPath(zig);
  // Medallion: nested lozenges.
  const QPointF m = r.center();
  // Lozenges go from the largest (half width 0.48 of the inner width) to the smallest, so each
  // smaller one lies on top. Fills run base, pattern, base, pattern from the outside in.
  for (int i = 4; i >= 1; --i) {
    const double w = inner.width() * 0.12 * i;
    const double h = inner.height() * 0.1 * i;
    QPolygonF lozenge({QPointF(m.x(), m.y() - h), QPointF(m.x() + w, m.y()),
                       QPointF(m.x(), m.y() + h), QPointF(m.x() - w, m.y())});
    p.setPen(QPen(c.accent, 1.2 * k));
    p.setBrush(i % 2 ? c.pattern : c.base);
    p.drawPolygon(lozenge);
  }
}

void Crosses(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  const double step = 20 * k;
  const double arm = 6 * k;
  const double w = 2.6 * k;
  int row = 0;
  // Rows half a step apart, every other one shifted by half a step, give a diagonal grid. Shifted
  // rows use pattern, the others accent. Each cross is 12 units across with bars 2.6 units thick.
  for (double y = r.top(); y <= r.bottom() + step; y += step / 2, ++row) {
    const double shift = row % 2 ? step / 2 : 0;
    for (double x = r.left() + shift; x <= r.right() + step; x += step) {
      p.fillRect(QRectF(x - arm, y - w / 2, 2 * arm, w), row % 2 ? c.pattern : c.accent);
      p.fillRect(QRectF(x - w / 2, y - arm, w, 2 * arm), row % 2 ? c.pattern : c.accent);
    }
  }
}

void Chess(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  // Always eight squares across, their side taken from the panel width; on a wide back the panel
  // is 134 units, so side = 16.75. Rows continue until the height is covered, and the last one is
  // cut by DrawnBack's clip.
  const double side = r.width() / 8;
  for (int j = 0; j * side < r.height(); ++j) {
    for (int i = 0; i < 8; ++i) {
      if ((i + j) % 2) p.fillRect(QRectF(r.left() + i * side, r.top() + j * side, side, side), c.pattern);
    }
  }
  p.setPen(QPen(c.accent, 1.5 * k));
  p.setBrush(Qt::NoBrush);
  // A frame inset by half a square.
  p.drawRect(r.adjusted(side / 2, side / 2, -side / 2, -side / 2));
}

void Argyle(QPainter& p, const QRectF& r, double k, const Palette& c, int) {
  p.fillRect(r, c.base);
  const double w = 24 * k;
  const double h = 34 * k;
  // Lozenges on a grid, every other one filled, with thin crossing lines over them.
  p.setPen(Qt::NoPen);
  p.setBrush(c.pattern);
  int row = 0;
  // Rows are half a lozenge apart, with every other row shifted by half a width, so the tips meet
  // and the lozenges tile. Only lozenges whose col + row / 2 is even are filled.
  for (double y = r.top(); y <= r.bottom() + h; y += h / 2, ++row) {
    const double shift = row % 2 ? w / 2 : 0;
    int col = 0;
    for (double x = r.left() + shift; x <= r.right() + w; x += w, ++col) {
      if ((col + row / 2) % 2) continue;
      p.drawPolygon(QPolygonF({QPointF(x, y - h / 2), QPointF(x + w / 2, y), QPointF(x, y + h / 2),
                               QPointF(x - w / 2, y)}));
    }
  }
  p.setPen(QPen(c.accent, 0.9 * k, Qt::DashLine));
  // The lines share the slope of the lozenge edges ((h / 2) / (w / 2) = h / w), one each way from
  // points w apart on the top edge. The range of ±2 * height lets lines that start far to either
  // side still cross the panel.
  const double slope = h / w;
  for (double d = -2 * r.height(); d < r.width() + 2 * r.height(); d += w) {
    const double x0 = r.left() + d + w / 2;
    p.drawLine(QPointF(x0, r.top()), QPointF(x0 + r.height() / slope, r.bottom()));
    p.drawLine(QPointF(x0, r.top()), QPointF(x0 - r.height() / slope, r.bottom()));
  }
}

void Knightly(QPainter& p, const QRectF& r, double k, const Palette& c, int variant) {
  p.fillRect(r, c.base);
  p.setPen(QPen(c.pattern, 1.2 * k));
  // Hatching at 45 degrees, 7 units apart.
  for (double d = -r.height(); d < r.width() + r.height(); d += 7 * k) {
    p.drawLine(QPointF(r.left() + d, r.top()), QPointF(r.left() + d + r.height(), r.bottom()));
  }
  // Shield with a chevron (or a cross on odd days).
  const QPointF m = r.center();
  const double sw = 34 * k;
  const double sh = 44 * k;
  // The shield is 68 units wide: a flat top 0.7 * sh above the centre, straight sides down to the
  // centre, then two quadratic curves meeting at a point sh below it.
  QPainterPath shield;
  shield.moveTo(m.x() - sw, m.y() - sh * 0.7);
  shield.lineTo(m.x() + sw, m.y() - sh * 0.7);
  shield.lineTo(m.x() + sw, m.y());
  shield.quadTo(m.x() + sw, m.y() + sh * 0.7, m.x(), m.y() + sh);
  shield.quadTo(m.x() - sw, m.y() + sh * 0.7, m.x() - sw, m.y());
  shield.closeSubpath();
  p.setPen(QPen(c.accent, 3 * k));
  p.setBrush(c.base);
  p.drawPath(shield);
  // The charge is clipped to the shield, so the chevron arms and cross bars stop at its edge;
  // restore drops this clip again.
  p.save();
  p.setClipPath(shield);
  p.setPen(Qt::NoPen);
  p.setBrush(c.accent);
  // variant is back - 1. Even values get a chevron; odd values get a cross made of a full-height
  // upright and a crossbar.
  if (variant % 2 == 0) {
    QPolygonF chevron({QPointF(m.x() - sw, m.y() + sh * 0.25), QPointF(m.x(), m.y() - sh * 0.25),
                       QPointF(m.x() + sw, m.y() + sh * 0.25), QPointF(m.x() + sw, m.y() + sh * 0.5),
                       QPointF(m.x(), m.y()), QPointF(m.x() - sw, m.y() + sh * 0.5)});
    p.drawPolygon(chevron);
  } else {
    p.drawRect(QRectF(m.x() - 5 * k, m.y() - sh, 10 * k, 2 * sh));
    p.drawRect(QRectF(m.x() - sw, m.y() - 12 * k, 2 * sw, 10 * k));
  }
  p.restore();
}

void Rosettes(QPainter& p, const QRectF& r, double k, const Palette& c, int variant) {
  p.fillRect(r, c.base);
  // The petal count (5 to 8) comes from variant % 4 and the spacing (30 or 36 units) from its
  // parity, so the backs of one set differ. Rows are 0.8 steps apart, and every other row is
  // shifted by half a step.
  const int petals = 5 + variant % 4;
  const double step = (variant % 2 ? 30 : 36) * k;
  int row = 0;
  for (double y = r.top(); y <= r.bottom() + step; y += step * 0.8, ++row) {
    const double shift = row % 2 ? step / 2 : 0;
    for (double x = r.left() + shift; x <= r.right() + step; x += step) {
      p.save();
      p.translate(x, y);
      // Each row turns 17 degrees further and each back 11 degrees further.
      p.rotate(variant * 11.0 + row * 17.0);
      p.setPen(Qt::NoPen);
      p.setBrush(c.pattern);
      for (int i = 0; i < petals; ++i) {
        // Rotating before each petal spaces them 360 / petals degrees apart; each petal is centred
        // 0.2 steps out.
        p.rotate(360.0 / petals);
        p.drawEllipse(QPointF(0, -step * 0.2), step * 0.09, step * 0.19);
      }
      p.setBrush(c.accent);
      p.drawEllipse(QPointF(0, 0), step * 0.08, step * 0.08);
      p.restore();
    }
  }
}

void Folk(QPainter& p, const QRectF& r, double k, const Palette& c, int variant) {
  p.fillRect(r, c.base);
  // Border of small triangles.
  p.setPen(Qt::NoPen);
  p.setBrush(c.accent);
  const double t = 7 * k;
  // Triangles 7 units wide along the top and bottom edges, pointing inward; the left and right
  // edges have none.
  for (double x = r.left(); x < r.right(); x += t) {
    p.drawPolygon(QPolygonF({QPointF(x, r.top()), QPointF(x + t, r.top()), QPointF(x + t / 2, r.top() + t)}));
    p.drawPolygon(QPolygonF({QPointF(x, r.bottom()), QPointF(x + t, r.bottom()), QPointF(x + t / 2, r.bottom() - t)}));
  }
  // Curling leaves around a big flower.
  const QPointF m = r.center();
  p.setPen(QPen(c.accent, 2.2 * k));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(m);
    // Eight curls 45 degrees apart, the whole ring turned 6 degrees per variant. Each runs from 20
    // to 75 units out and ends in a leaf. On narrow backs the panel is about 57 units to each
    // side, so the side curls pass it and are cut by DrawnBack's clip.
    p.rotate(45.0 * i + variant * 6);
    QPainterPath curl;
    curl.moveTo(0, 20 * k);
    curl.cubicTo(18 * k, 40 * k, -10 * k, 60 * k, 10 * k, 75 * k);
    p.drawPath(curl);
    p.setBrush(c.pattern);
    p.drawEllipse(QPointF(10 * k, 75 * k), 4 * k, 7 * k);
    p.setBrush(Qt::NoBrush);
    p.restore();
  }
  p.setPen(QPen(c.accent, 1.5 * k));
  // A flower of ten petals 36 degrees apart, each a 6 x 12 ellipse centred 13 units out, with an
  // accent disc of 7 units on top.
  for (int i = 0; i < 10; ++i) {
    p.save();
    p.translate(m);
    p.rotate(36.0 * i);
    p.setBrush(c.pattern);
    p.drawEllipse(QPointF(0, -13 * k), 6 * k, 12 * k);
    p.restore();
  }
  p.setBrush(c.accent);
  p.drawEllipse(m, 7 * k, 7 * k);
}

Motif MotifOf(int backSet) {
  // Sets 1 to 7, 9 and 12 are drawn here. Other numbers give null, and AddBackSet then writes
  // nothing; sets 0 and 11 come from SVG decks.
  switch (backSet) {
    case 1: return Lattice;
    case 2: return Quatrefoils;
    case 3: return Carpet;
    case 4: return Crosses;
    case 5: return Chess;
    case 6: return Argyle;
    case 7: return Knightly;
    case 9: return Rosettes;
    case 12: return Folk;
    default: return nullptr;
  }
}

// A drawn back of the given size: white rim, panel with the motif, a thin line around it. Size
// class 1 pictures are opaque (the table draws the outline around them).
QImage DrawnBack(const Motif& motif, const Palette& palette, int variant, QSize size, bool class1) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // k is pixels per design unit: 1 at 198 high, about 0.47 for the 94-high size class 1.
  const double k = size.height() / 198.0;
  const QRectF card(QPointF(0, 0), QSizeF(size));
  // The rim is 3 units on size class 1 (about 1.4 pixels) and 6 units on the others.
  const double rim = class1 ? 3 * k : 6 * k;
  if (class1) {
    // Size class 1 gets no rounded outline; the whole rectangle turns white.
    p.fillRect(card, Qt::white);
  } else {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    // The outline is shrunk by one pixel and moved half a pixel, so the 1-pixel pen lies on pixel
    // centres inside the image. The corners outside it stay transparent.
    p.drawPath(CardOutline(card.size() - QSizeF(1, 1), 8 * k).translated(0.5, 0.5));
  }
  const QRectF panel = card.adjusted(rim, rim, -rim, -rim);
  QPainterPath clip;
  clip.addRoundedRect(panel, 4 * k, 4 * k);
  // The clip keeps the motif inside the rounded panel. Restoring before the border line keeps the
  // line's outer half from being cut.
  p.save();
  p.setClipPath(clip);
  motif(p, panel, k, palette, variant);
  p.restore();
  p.setPen(QPen(palette.base.darker(140), 1.2 * k));
  p.setBrush(Qt::NoBrush);
  p.drawPath(clip);
  p.end();
  // Size class 1 is converted to RGB32, dropping alpha; the other sizes keep their transparent
  // corners.
  return class1 ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// The three sizes of one back: size class 1, wide and narrow.
void AddBackSizes(PictureSet& set, int backSet, int back,
                  const std::function<QImage(QSize, bool)>& draw, bool class1AndWide,
                  bool narrow) {
  // draw receives the size and whether it is size class 1: 69 x 94 for size class 1, 146 x 198
  // wide, 126 x 198 narrow.
  if (class1AndWide) {
    set.AddPng(ui::BackName(backSet, back, ui::BackSize::Class1), draw(QSize(69, 94), true));
    set.AddPng(ui::BackName(backSet, back, ui::BackSize::Wide), draw(QSize(146, 198), false));
  }
  if (narrow) set.AddPng(ui::BackName(backSet, back, ui::BackSize::Narrow), draw(QSize(126, 198), false));
}

// A back of an SVG deck, recoloured to hue (or as it is for hue < 0).
QImage SvgBack(QSvgRenderer& svg, int hue, QSize size, bool class1) {
  // Size class 1 is rendered at 71 x 96 and trimmed to 69 x 94 by Class1FromFull; other sizes are
  // drawn directly. The "back" element is stretched to fill the image whatever its own
  // proportions.
  QImage full(class1 ? QSize(71, 96) : size, QImage::Format_ARGB32_Premultiplied);
  full.fill(Qt::transparent);
  QPainter p(&full);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, "back", QRectF(QPointF(0, 0), QSizeF(full.size())));
  p.end();
  // A negative hue keeps the deck's own colours.
  if (hue >= 0) full = Rehue(full, hue);
  return class1 ? Class1FromFull(full) : full;
}

void AddBuiltIn(PictureSet& set, bool class1AndWide, bool narrow) {
  // One renderer serves all seven backs. The lambda captures it and back by reference, and
  // AddBackSizes calls draw only within its own call.
  QSvgRenderer svg(QString("%1/svg-standard/standard.svgz").arg(kDeckRoot));
  for (int back = 1; back <= 7; ++back) {
    AddBackSizes(set, 0, back,
                 [&](QSize size, bool class1) {
                   // Back set 0: back n takes the nth hue of kBuiltInHues, Monday first.
                   return SvgBack(svg, kBuiltInHues[back - 1], size, class1);
                 },
                 class1AndWide, narrow);
  }
}

// "Other": the backs of ten SVG decks as they are.
constexpr const char* kOtherBacks[10] = {
    "svg-ancient-egyptians/Ancient_Egyptians.svgz", "svg-dondorf/dondorf.svgz",
    "svg-gm-paris/paris.svgz",                       "svg-jolly-royal/jolly-royal.svgz",
    "svg-nicu-ornamental/ornamental.svgz",           "svg-oxygen/oxygen.svgz",
    "svg-oxygen-air/oxygen-air.svgz",                "svg-penguins/penguins.svgz",
    "svg-xskat-french/french.svgz",                  "svg-xskat-german/german.svgz"};

}  // namespace

// Set 0 is drawn by AddBuiltIn, set 11 from the SVG decks and the rest through MotifOf. Sets 8 and
// 10 are absent, and MotifOf has no motif for them either.
std::vector<int> ShippedBackSets() { return {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12}; }

// Size class 1 and wide only; the narrow built-in backs come from AddBuiltInNarrowBacks.
void AddBuiltInBacks(PictureSet& set) { AddBuiltIn(set, true, false); }

void AddBuiltInNarrowBacks(PictureSet& set) { AddBuiltIn(set, false, true); }

void AddBackSet(PictureSet& set, int backSet) {
  // count indexes kOtherBacks and kPalettes, which have ten entries each, so it must not exceed
  // 10.
  const int count = ui::BackCount(backSet);
  if (backSet == 11) {
    for (int back = 1; back <= count; ++back) {
      // Each back of set 11 opens its own deck and is drawn at all three sizes in the deck's own
      // colours.
      QSvgRenderer svg(QString("%1/%2").arg(kDeckRoot, kOtherBacks[back - 1]));
      AddBackSizes(set, backSet, back,
                   [&](QSize size, bool class1) { return SvgBack(svg, -1, size, class1); }, true,
                   true);
    }
    return;
  }
  const Motif motif = MotifOf(backSet);
  if (!motif) return;  // no source for this set
  for (int back = 1; back <= count; ++back) {
    // Back n takes palette n - 1 (Monday first) and n - 1 as its variant.
    const Palette& palette = kPalettes[back - 1];
    AddBackSizes(set, backSet, back,
                 [&](QSize size, bool class1) {
                   return DrawnBack(motif, palette, back - 1, size, class1);
                 },
                 true, true);
  }
}

}  // namespace welka::packart
