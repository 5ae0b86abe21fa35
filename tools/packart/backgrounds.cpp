// Table backgrounds: ten textures drawn in grey, then tinted in the seven tints (JPEG).
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "tools/packart/jobs.h"

namespace welka::packart {

namespace {

// Green, red, orange, yellow, light blue, dark blue, violet.
const QColor kTints[ui::kTintCount] = {{24, 112, 44},  {150, 28, 30},  {196, 100, 24},
                                       {186, 158, 34}, {62, 140, 200}, {22, 42, 120},
                                       {104, 42, 144}};

// Maps a brightness in [0, 1] to a grey byte, rounding to nearest and clamping, so the sums in the
// textures below may stray outside the range without wrapping; 0.5 gives 128 and -0.1 gives 0.
inline uchar Grey(double l) {
  return static_cast<uchar>(std::clamp(static_cast<int>(l * 255 + 0.5), 0, 255));
}

// Smoothstep: clamps t to [0, 1] and eases it, so 0, 0.5 and 1 keep their values and the slope is
// flat at both ends. Terms fade in and out through it without a visible edge.
double Smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Fills every pixel from f(x, y) with x, y in design units (the height is 500 units).
template <typename F>
QImage PerPixel(QSize size, F f) {
  QImage grey(size, QImage::Format_Grayscale8);
  // unit = 500 / height, so 760 x 500 gives one unit per pixel and 1920 x 922 about 0.54. A
  // texture then looks the same at both sizes, and the large one shows more width (about 1041
  // units).
  const double unit = 500.0 / size.height();
  for (int y = 0; y < size.height(); ++y) {
    uchar* line = grey.scanLine(y);
    for (int x = 0; x < size.width(); ++x) line[x] = Grey(f(x * unit, y * unit));
  }
  return grey;
}

// Darker towards the edges of the window: r is 0 in the middle and 1 in the corners.
double Vignette(double x, double y, QSize size, double strength) {
  // w is the width in design units. dx and dy run from -1 at one edge to 1 at the other, so the
  // result is 0 in the middle, -strength/2 at the middle of an edge and -strength in a corner;
  // callers add it to their brightness.
  const double w = 500.0 * size.width() / size.height();
  const double dx = (x - w / 2) / (w / 2);
  const double dy = (y - 250) / 250;
  return -strength * (dx * dx + dy * dy) / 2;
}

QImage Sun(QSize size) {
  const ValueNoise noise(101, 8);
  // Noise is sampled at x / w and y / w. u covers [0, 1) across the width, and v stays below 1
  // because both sizes are wider than tall, so each sample lies within the one period the noise
  // covers.
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    const double dx = x - w / 2;
    const double dy = y - 250;
    // r is the distance from the centre over 250 units, so it is 1 at the middle of the top and
    // bottom edges.
    const double r = std::sqrt(dx * dx + dy * dy) / 250;
    // cos(24 * angle) gives 24 rays. Smooth(r * 2) is 0 at the centre and full from r = 0.5 on, so
    // the rays do not crowd into a knot in the middle.
    const double rays = 0.07 * std::cos(24 * std::atan2(dy, dx)) * Smooth(r * 2);
    // Brightness falls from 0.68 at the centre to 0.36 at r = 1.6 and beyond; the noise adds up to
    // ±0.02.
    return 0.68 - 0.32 * Smooth(r / 1.6) + rays + 0.04 * (noise.Fractal(x / w, y / w, 5) - 0.5);
  });
}

QImage Felt(QSize size) {
  // Two noises with different seeds: 4 cells give a broad cloudiness (±0.03) and 12 cells, sampled
  // on the finest lattice, the grain (±0.05). They sit on a base of 0.52, and the corners are
  // darkened by up to 0.22.
  const ValueNoise coarse(202, 4);
  const ValueNoise grain(203, 12);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    // Fibres: a fine grain over a faint cloudiness.
    return 0.52 + 0.06 * (coarse.Fractal(x / w, y / w, 4) - 0.5) + 0.10 * (grain.At(x / w, y / w) - 0.5) +
           Vignette(x, y, size, 0.22);
  });
}

QImage Gradient(QSize size) {
  const ValueNoise noise(303, 6);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    // The glow is centred 180 units down, above the middle at 250, with dx measured in widths and
    // dy in 500 units. At the small picture's bottom corner: dx 0.5, dy 0.64, distance 0.81,
    // brightness 0.72 - 0.61 = 0.11.
    const double dx = (x - w * 0.5) / w;
    const double dy = (y - 180) / 500;
    // A little grain keeps the gradient free of bands.
    return 0.72 - 0.75 * std::sqrt(dx * dx + dy * dy) + 0.02 * (noise.Fractal(x / w, y / w, 6) - 0.5);
  });
}

QImage Cloth(QSize size) {
  const ValueNoise noise(404, 10);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    // A plain weave: threads 3 units wide, over and under by turns.
    const int cx = static_cast<int>(x / 3);
    const int cy = static_cast<int>(y / 3);
    // Cells alternate like a checkerboard. In warp cells the brightness varies along y, in the
    // others along x, which gives the over-and-under look.
    const bool warp = (cx + cy) % 2 == 0;
    // sin(frac * pi) is 0 at both edges of a thread and 1 at its middle, so each thread looks
    // rounded.
    const double along = warp ? std::sin((y / 3 - cy) * M_PI) : std::sin((x / 3 - cx) * M_PI);
    return 0.44 + 0.12 * along + 0.08 * (noise.Fractal(x / w, y / w, 4) - 0.5) +
           Vignette(x, y, size, 0.15);
  });
}

QImage Carpet(QSize size) {
  const ValueNoise noise(505, 10);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    const double tile = 60;
    // tx and ty place the pixel in its 60-unit tile, measured from the tile's centre, from -30 to
    // 30. d is the Manhattan distance, so points of equal d form diamonds.
    const double tx = std::fmod(x, tile) - tile / 2;
    const double ty = std::fmod(y, tile) - tile / 2;
    const double d = std::fabs(tx) + std::fabs(ty);
    // cos(d * 0.42) repeats about every 15 units of d, giving concentric diamonds.
    const double rings = std::cos(d * 0.42);
    // An eight-pointed star that fades out: Smooth(1 - d / 20) is 1 at the centre and 0 from d =
    // 20 on.
    const double star = std::cos(8 * std::atan2(ty, tx)) * Smooth(1 - d / 20);
    // Darkens a 2-unit strip along each tile edge, so the tiles show as framed squares.
    const double border = (std::fabs(tx) > tile / 2 - 2 || std::fabs(ty) > tile / 2 - 2) ? -0.1 : 0;
    return 0.46 + 0.06 * rings + 0.08 * star + border + 0.08 * (noise.Fractal(x / w, y / w, 6) - 0.5) +
           Vignette(x, y, size, 0.2);
  });
}

QImage Tree(QSize size) {
  const ValueNoise noise(606, 4);
  const ValueNoise fine(607, 12);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    const double plank = 70;
    // Planks are 70 units tall. Each row's noise is sampled 137 units further along x, so the
    // grain of neighbouring planks does not line up.
    const int row = static_cast<int>(y / plank);
    const double offset = row * 137.0;
    // The grain is a sine of y bent by two noises: a slow one (x stretched by four) that moves the
    // rings by up to 26 units, and a finer one that adds up to 4 radians of phase.
    const double grain = std::sin((y + 26 * noise.Fractal((x + offset) / w / 4, y / w, 4)) * 0.9 +
                                  4 * noise.Fractal((x + offset) / w, y / w * 3, 3));
    // The first 1.2 units of each plank form the dark seam between planks.
    const double seam = std::fmod(y, plank) < 1.2 ? -0.22 : 0;
    // row % 3 lightens the planks in a cycle of three (0, 0.04, 0.08), so neighbours differ.
    return 0.47 + 0.09 * grain + 0.05 * (fine.Fractal(x / w * 3, y / w, 5) - 0.5) + seam +
           0.04 * (row % 3) + Vignette(x, y, size, 0.15);
  });
}

QImage Casino(QSize size) {
  QImage grey = Felt(size);
  QPainter p(&grey);
  p.setRenderHint(QPainter::Antialiasing);
  // Painting works in pixels, so k turns design units into pixels. The oval is 600 x 380 units,
  // centred across the width; on the small size it runs from x = 80 to 680. The inner line sits 12
  // units inside.
  const double k = size.height() / 500.0;
  const QRectF oval(size.width() * 0.5 - 300 * k, 60 * k, 600 * k, 380 * k);
  p.setPen(QPen(QColor(200, 200, 200, 110), 4 * k));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(oval);
  p.setPen(QPen(QColor(200, 200, 200, 70), 1.5 * k));
  p.drawEllipse(oval.adjusted(12 * k, 12 * k, -12 * k, -12 * k));
  return grey;
}

QImage Pattern(QSize size) {
  QImage grey = Felt(size);
  QPainter p(&grey);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = size.height() / 500.0;
  // Flat-topped hexagons with a side of 22 units. Columns are 1.5 sides apart, and every other
  // column moves down by half the hexagon height (side * sqrt 3), so the cells meet edge to edge.
  // The loops run past the right and bottom edges so that partial hexagons fill the borders.
  const double side = 22 * k;
  const double h = side * std::sqrt(3.0);
  p.setPen(QPen(QColor(170, 170, 170, 90), 1.6 * k));
  p.setBrush(Qt::NoBrush);
  int col = 0;
  for (double x = 0; x < size.width() + side * 2; x += side * 1.5, ++col) {
    for (double y = (col % 2) * h / 2; y < size.height() + h; y += h) {
      QPolygonF hex;
      for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 3 * i;
        hex << QPointF(x + side * std::cos(a), y + side * std::sin(a));
      }
      p.drawPolygon(hex);
    }
  }
  return grey;
}

QImage Silk(QSize size) {
  const ValueNoise noise(909, 3);
  const double w = 500.0 * size.width() / size.height();
  return PerPixel(size, [&](double x, double y) {
    // A sine across x whose phase is bent by a slow sine of y and by noise, so the stripes curve
    // like folds.
    const double wave = std::sin(x * 0.018 + 2.6 * std::sin(y * 0.011) + 5 * noise.Fractal(x / w, y / w, 3));
    // Maps the wave to [0, 1] and cubes it: the middle value 0.5 becomes 0.125, which keeps the
    // highlights narrow. Brightness spans 0.40 to 0.68 before the vignette.
    const double sheen = std::pow(0.5 + 0.5 * wave, 3);
    return 0.4 + 0.28 * sheen + Vignette(x, y, size, 0.2);
  });
}

QImage Ornament(QSize size) {
  // A flat 0.45 with a vignette is the ground; the motifs are then painted over it in grey, in
  // pixels.
  QImage grey = PerPixel(size, [&](double x, double y) { return 0.45 + Vignette(x, y, size, 0.2); });
  QPainter p(&grey);
  p.setRenderHint(QPainter::Antialiasing);
  const double k = size.height() / 500.0;
  const double step = 70 * k;
  int row = 0;
  // Motifs are 70 units apart across, with rows 0.75 of that apart and every other row shifted by
  // half a step. The loops go past the edges so that cut-off motifs fill the borders.
  for (double y = 0; y < size.height() + step; y += step * 0.75, ++row) {
    for (double x = (row % 2) * step / 2; x < size.width() + step; x += step) {
      p.save();
      p.translate(x, y);
      p.setPen(QPen(QColor(150, 150, 150), 2 * k));
      p.setBrush(QColor(135, 135, 135));
      // Rotating before each leaf turns the four leaves 90 degrees apart. save and restore undo
      // the rotations and the translation for each motif.
      for (int i = 0; i < 4; ++i) {
        p.rotate(90);
        QPainterPath leaf;
        leaf.moveTo(0, 0);
        leaf.cubicTo(10 * k, -8 * k, 18 * k, -20 * k, 0, -28 * k);
        leaf.cubicTo(-18 * k, -20 * k, -10 * k, -8 * k, 0, 0);
        p.drawPath(leaf);
        // The curl is an open stroke, so the brush is cleared for it and set back before the next
        // leaf.
        p.setBrush(Qt::NoBrush);
        QPainterPath curl;
        curl.moveTo(0, -28 * k);
        curl.cubicTo(12 * k, -34 * k, 22 * k, -26 * k, 16 * k, -18 * k);
        p.drawPath(curl);
        p.setBrush(QColor(135, 135, 135));
      }
      p.setBrush(QColor(160, 160, 160));
      p.drawEllipse(QPointF(0, 0), 4 * k, 4 * k);
      p.restore();
    }
  }
  return grey;
}

QImage BackgroundGrey(int background, QSize size) {
  // Numbers 1 to 9 pick their texture; any other number, 10 included, draws Ornament.
  switch (background) {
    case 1: return Sun(size);
    case 2: return Felt(size);
    case 3: return Gradient(size);
    case 4: return Cloth(size);
    case 5: return Carpet(size);
    case 6: return Tree(size);
    case 7: return Casino(size);
    case 8: return Pattern(size);
    case 9: return Silk(size);
    default: return Ornament(size);
  }
}

// The small size is 500 high, so one design unit is one pixel there.
const QSize kSmall(760, 500);
const QSize kLarge(1920, 922);

void AddOne(PictureSet& set, const QImage& grey, int background, int tint, bool large) {
  // Large pictures are saved at JPEG quality 80, small ones at 88.
  set.AddJpeg(ui::BackgroundName(background, tint, large), Colourize(grey, kTints[tint]),
              large ? 80 : 88);
}

}  // namespace

void AddBackgrounds(PictureSet& set, int first, int last) {
  // first and last are inclusive. The grey is drawn once per size and then tinted up to seven
  // times. Pairs that ui::IsBuiltInBackground reports are left out here.
  for (int b = first; b <= last; ++b) {
    for (const bool large : {false, true}) {
      const QImage grey = BackgroundGrey(b, large ? kLarge : kSmall);
      for (int tint = 0; tint < ui::kTintCount; ++tint) {
        if (!ui::IsBuiltInBackground(b, tint)) AddOne(set, grey, b, tint, large);
      }
    }
  }
}

void AddBuiltInBackground(PictureSet& set) {
  // Background 2 (Felt) in tint 0, the green, at both sizes.
  AddOne(set, BackgroundGrey(2, kSmall), 2, 0, false);
  AddOne(set, BackgroundGrey(2, kLarge), 2, 0, true);
}

// The purple design's background, shared with the graphics pack.
QImage PurpleBackground(QSize size) { return Colourize(Ornament(size), QColor(96, 36, 132)); }

}  // namespace welka::packart
