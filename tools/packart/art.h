// Shared pieces of the pack builder: the picture set that one job writes (pictures plus the .qrc
// that lists them), deterministic noise, tinting and the card shapes.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace welka::packart {

// The pictures of one job: each is written into the job's folder and listed in its .qrc under
// its picture name plus extension ("Ch10Med.png"), so that the bundle answers ":/<name>.png".
class PictureSet {
 public:
  // prefix: the resource prefix ("/" for a library, "/builtin" for the game's own set).
  PictureSet(QString dir, QString prefix);

  void AddPng(const std::string& name, const QImage& image);
  void AddJpeg(const std::string& name, const QImage& image, int quality);
  void AddText(const std::string& name, const QByteArray& text);

  // Writes the .qrc last and atomically: its presence means the job finished. False (with a
  // message on stderr) when any picture could not be written.
  bool Finish(const QString& qrcFileName);
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  void Add(const QString& fileName, bool written);
  QString dir_;
  QString prefix_;
  QStringList entries_;
  bool ok_ = true;
};

// A small deterministic generator (splitmix64): the same seed draws the same art every build.
class ArtRandom {
 public:
  explicit ArtRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  double Uniform();                    // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1]. Fractal: octave 0 has cells cells across u in [0, 1), each
// further octave halves the cell (at most six octaves); At samples the finest lattice directly.
class ValueNoise {
 public:
  ValueNoise(std::uint64_t seed, int cells);
  double At(double u, double v) const;  // u, v in [0, 1): one period
  double Fractal(double u, double v, int octaves) const;

 private:
  int cells_;
  std::vector<float> grid_;
};

// A grey picture tinted: black -> dark tint -> tint at mid grey -> light tint at white.
QImage Colourize(const QImage& grey, const QColor& tint);

// Rotates the hue of every coloured pixel to hue (0..359), keeping saturation and value.
QImage Rehue(const QImage& image, int hue);

// The outline of a card of the given size with corners of radius r.
QPainterPath CardOutline(const QSizeF& size, double radius);

// A size-class-1 picture: the card drawn at 71 x 96 with the outer pixel cut away (the table draws
// its own outline there), transparent corners filled with the paper colour, 69 x 94, opaque.
QImage Class1FromFull(const QImage& full71x96);

// Suit shapes in a unit square (0..1), suit index 0 hearts, 1 diamonds, 2 clubs, 3 spades.
QPainterPath SuitShape(int suitIndex);

}  // namespace welka::packart
