/*
 * Writes generated pictures into a directory and lists them in a Qt resource file, and supplies
 * deterministic drawing helpers: a seeded random generator, tiling value noise, colouring of grey
 * images with a tint, hue replacement, card outlines, suit shapes in a unit square, and cropping
 * of a full card to 69 x 94. Each PictureSet Add method writes one file and records its name, and
 * Finish must come last: it writes the .qrc from those names only if every write succeeded.
 * ValueNoise fills its lattice from ArtRandom, so the same seed always gives the same noise.
 */
#include "tools/packart/art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace welka::packart {

PictureSet::PictureSet(QString dir, QString prefix)
    : dir_(std::move(dir)), prefix_(std::move(prefix)) {
  // The result of mkpath is not checked here; a directory that cannot be created shows up later as
  // failed writes.
  QDir().mkpath(dir_);
}

// The name is recorded even when the write failed, and one failure keeps ok_ false for good, which
// makes Finish refuse.
void PictureSet::Add(const QString& fileName, bool written) {
  if (!written) {
    std::fprintf(stderr, "packart: cannot write %s\n", qPrintable(dir_ + "/" + fileName));
    ok_ = false;
  }
  entries_ << fileName;
}

void PictureSet::AddPng(const std::string& name, const QImage& image) {
  const QString file = QString::fromStdString(name) + ".png";
  // A null image counts as a failed write and nothing is saved.
  Add(file, !image.isNull() && image.save(dir_ + "/" + file, "PNG"));
}

void PictureSet::AddJpeg(const std::string& name, const QImage& image, int quality) {
  const QString file = QString::fromStdString(name) + ".jpg";
  // The image is first converted to the opaque 32-bit format, since JPEG stores no alpha.
  Add(file, !image.isNull() && image.convertToFormat(QImage::Format_RGB32)
                                   .save(dir_ + "/" + file, "JPEG", quality));
}

void PictureSet::AddText(const std::string& name, const QByteArray& text) {
  const QString file = QString::fromStdString(name);
  QFile out(dir_ + "/" + file);
  // Counts as written only if the whole byte array reached the file.
  Add(file, out.open(QIODevice::WriteOnly) && out.write(text) == text.size());
}

bool PictureSet::Finish(const QString& qrcFileName) {
  if (!ok_) return false;
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" +
                   prefix_.toUtf8() + "\">\n";
  for (const QString& file : entries_) {
    qrc += "  <file>" + file.toUtf8() + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  QSaveFile out(dir_ + "/" + qrcFileName);
  if (!out.open(QIODevice::WriteOnly) || out.write(qrc) != qrc.size() || !out.commit()) {
    std::fprintf(stderr, "packart: cannot write %s\n", qPrintable(out.fileName()));
    return false;
  }
  return true;
}

// This is the SplitMix64 step: the state advances by a fixed odd constant and is then mixed, so a
// seed fixes the whole sequence.
std::uint64_t ArtRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2^53, which gives a value in [0, 1) that never reaches 1.
double ArtRandom::Uniform() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

double ArtRandom::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

// cells is raised to at least 1, and the lattice side is cells_ * 32. For example, cells 4 gives
// 128 x 128 random values.
ValueNoise::ValueNoise(std::uint64_t seed, int cells) : cells_(std::max(1, cells)) {
  ArtRandom rng(seed);
  // Enough lattice for six octaves of halving cells.
  const int size = cells_ << 5;
  grid_.resize(static_cast<std::size_t>(size) * size);
  for (float& g : grid_) g = static_cast<float>(rng.Uniform());
}

// u and v count whole periods. The lattice indices wrap modulo size, including for negative
// values, so the noise tiles with period 1. The fraction is eased with 3t^2 - 2t^3 before the
// bilinear blend, so the result stays in [0, 1).
double ValueNoise::At(double u, double v) const {
  const int size = cells_ << 5;
  const double x = u * size;
  const double y = v * size;
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int x0 = ((static_cast<int>(fx) % size) + size) % size;
  const int y0 = ((static_cast<int>(fy) % size) + size) % size;
  const int x1 = (x0 + 1) % size;
  const int y1 = (y0 + 1) % size;
  double tx = x - fx;
  double ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto g = [&](int gx, int gy) { return grid_[static_cast<std::size_t>(gy) * size + gx]; };
  const double top = g(x0, y0) + (g(x1, y0) - g(x0, y0)) * tx;
  const double bottom = g(x0, y1) + (g(x1, y1) - g(x0, y1)) * tx;
  return top + (bottom - top) * ty;
}

// Octave k uses the scale 2^k / 32, so octave 0 spans cells_ cells per period and octave 5 reaches
// the full lattice. The weights 0.5, 0.25 and so on are divided by their sum; three octaves, for
// example, divide by 0.875.
double ValueNoise::Fractal(double u, double v, int octaves) const {
  // Octave k samples a lattice 2^k times finer: scale the coordinates down so that octave 0
  // uses cells_ cells per period.
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  double scale = 1.0 / 32.0;
  for (int k = 0; k < octaves; ++k) {
    sum += weight * At(u * scale, v * scale);
    total += weight;
    weight *= 0.5;
    scale *= 2;
  }
  return sum / total;
}

// The source is converted to 8-bit grey so that any input format works. The output is opaque, so
// any alpha is lost.
QImage Colourize(const QImage& grey, const QColor& tint) {
  const QImage src = grey.convertToFormat(QImage::Format_Grayscale8);
  QImage out(src.size(), QImage::Format_RGB32);
  // A lookup table of 256 colours along the ramp.
  QRgb ramp[256];
  const double tr = tint.redF(), tg = tint.greenF(), tb = tint.blueF();
  for (int i = 0; i < 256; ++i) {
    const double l = i / 255.0;
    double r, g, b;
    // Below the midpoint the tint darkens from 15% to full strength; above it the tint blends
    // toward white, reaching 55% at white. For example, grey 0 gives tint * 0.15, and grey 255
    // gives tint + (1 - tint) * 0.55.
    if (l < 0.5) {
      const double k = 0.15 + 0.85 * (l / 0.5);
      r = tr * k;
      g = tg * k;
      b = tb * k;
    } else {
      const double k = (l - 0.5) / 0.5 * 0.55;
      r = tr + (1 - tr) * k;
      g = tg + (1 - tg) * k;
      b = tb + (1 - tb) * k;
    }
    ramp[i] = qRgb(std::clamp(static_cast<int>(r * 255 + 0.5), 0, 255),
                   std::clamp(static_cast<int>(g * 255 + 0.5), 0, 255),
                   std::clamp(static_cast<int>(b * 255 + 0.5), 0, 255));
  }
  for (int y = 0; y < src.height(); ++y) {
    const uchar* in = src.constScanLine(y);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) line[x] = ramp[in[x]];
  }
  return out;
}

QImage Rehue(const QImage& image, int hue) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QColor c = QColor::fromRgba(line[x]);
      // Pixels with a saturation below 40, such as white, black and greys, keep their colour.
      // Every other pixel takes the new hue and keeps its saturation, value and alpha; for
      // example, pure red with hue 120 becomes pure green.
      if (c.hsvSaturation() < 40) continue;
      line[x] = QColor::fromHsv(hue, c.hsvSaturation(), c.value(), c.alpha()).rgba();
    }
  }
  return out;
}

QPainterPath CardOutline(const QSizeF& size, double radius) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
  return path;
}

// Samples the paper colour at (width / 2, 3) and uses white when that pixel is translucent. The
// card is drawn one pixel up and left onto a 69 x 94 paper ground, so its outer row and column are
// cut off and its transparent corners take the paper colour.
QImage Class1FromFull(const QImage& full) {
  const QImage src = full.convertToFormat(QImage::Format_ARGB32);
  // Paper colour: a pixel a little inside the top edge, in the middle.
  QColor paper = QColor::fromRgba(src.pixel(src.width() / 2, 3));
  if (paper.alpha() < 255) paper = Qt::white;
  paper.setAlpha(255);
  QImage out(69, 94, QImage::Format_RGB32);
  out.fill(paper);
  QPainter p(&out);
  p.drawImage(QPoint(-1, -1), src);
  p.end();
  return out;
}

// The shapes fill the unit square, with 0 for hearts, 1 for diamonds, 2 for clubs and any other
// value for spades. This numbering differs from the menu art's DrawCard, where 0 is spades.
QPainterPath SuitShape(int suitIndex) {
  QPainterPath path;
  switch (suitIndex) {
    case 0:  // heart
      path.moveTo(0.5, 0.95);
      path.cubicTo(0.38, 0.78, 0.04, 0.6, 0.05, 0.33);
      path.cubicTo(0.06, 0.1, 0.38, 0.02, 0.5, 0.27);
      path.cubicTo(0.62, 0.02, 0.94, 0.1, 0.95, 0.33);
      path.cubicTo(0.96, 0.6, 0.62, 0.78, 0.5, 0.95);
      break;
    case 1:  // diamond
      path.moveTo(0.5, 0.02);
      path.quadTo(0.68, 0.3, 0.88, 0.5);
      path.quadTo(0.68, 0.7, 0.5, 0.98);
      path.quadTo(0.32, 0.7, 0.12, 0.5);
      path.quadTo(0.32, 0.3, 0.5, 0.02);
      break;
    case 2:  // club
      path.addEllipse(QPointF(0.5, 0.27), 0.21, 0.21);
      path.addEllipse(QPointF(0.26, 0.57), 0.21, 0.21);
      path.addEllipse(QPointF(0.74, 0.57), 0.21, 0.21);
      path.moveTo(0.46, 0.45);
      path.lineTo(0.54, 0.45);
      path.quadTo(0.56, 0.85, 0.7, 0.97);
      path.lineTo(0.3, 0.97);
      path.quadTo(0.44, 0.85, 0.46, 0.45);
      // The three circles and the stem are separate subpaths that overlap; winding fill fills the
      // overlaps, which the default odd-even rule would leave empty.
      path.setFillRule(Qt::WindingFill);
      break;
    // The spade, stem included, is one closed outline, so the default fill rule is enough.
    default: {  // spade: an upside-down heart with a stem
      QPainterPath heart;
      heart.moveTo(0.5, 0.02);
      heart.cubicTo(0.62, 0.2, 0.96, 0.36, 0.95, 0.6);
      heart.cubicTo(0.94, 0.8, 0.62, 0.86, 0.52, 0.66);
      heart.quadTo(0.56, 0.88, 0.7, 0.97);
      heart.lineTo(0.3, 0.97);
      heart.quadTo(0.44, 0.88, 0.48, 0.66);
      heart.cubicTo(0.38, 0.86, 0.06, 0.8, 0.05, 0.6);
      heart.cubicTo(0.04, 0.36, 0.38, 0.2, 0.5, 0.02);
      path = heart;
      break;
    }
  }
  return path;
}

}  // namespace welka::packart
