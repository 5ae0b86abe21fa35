// The station logos: our own emblem for each station of the list, made from its name, genre and
// country (the colours of its flag and the flag itself), with a radio-wave motif.
#include <QFontMetricsF>
#include <QPainterPath>

#include <map>
#include <string>

#include "tools/menu-art/menu_art.h"
#include "tools/radio-art/radio_art.h"

namespace welka::radioart {
namespace {

using menuart::Canvas;
using menuart::SoftShadow;
using menuart::Vertical;

struct Palette {
  QColor top, bottom;
};

// Two colours of each country's flag, darkened enough for white text.
Palette CountryPalette(const std::string& code) {
  static const std::map<std::string, Palette> kPalettes{
      {"RUS", {QColor(28, 57, 140), QColor(170, 24, 36)}},
      {"UA0", {QColor(0, 87, 183), QColor(150, 120, 0)}},
      {"EST", {QColor(0, 104, 190), QColor(24, 24, 30)}},
      {"USA", {QColor(40, 50, 110), QColor(160, 30, 48)}},
      {"CAN", {QColor(200, 24, 34), QColor(110, 10, 20)}},
      {"UK0", {QColor(1, 40, 120), QColor(180, 16, 46)}},
      {"AUS", {QColor(10, 20, 130), QColor(30, 70, 170)}},
      {"DE0", {QColor(36, 36, 36), QColor(190, 0, 0)}},
      {"FRA", {QColor(0, 40, 150), QColor(210, 36, 52)}},
      {"ITA", {QColor(0, 130, 64), QColor(190, 40, 52)}},
      {"NED", {QColor(170, 28, 40), QColor(33, 70, 139)}},
      {"SWE", {QColor(0, 96, 160), QColor(150, 120, 0)}},
      {"CZ0", {QColor(17, 69, 126), QColor(200, 20, 26)}},
      {"ESP", {QColor(170, 21, 27), QColor(160, 110, 0)}},
  };
  const auto it = kPalettes.find(code);
  return it != kPalettes.end() ? it->second : Palette{QColor(60, 64, 100), QColor(24, 24, 40)};
}

// The band colour of a genre.
QColor GenreColour(const std::string& genre) {
  static const std::map<std::string, QColor> kColours{
      {"News", QColor(200, 40, 40)},      {"Talk", QColor(220, 120, 20)},
      {"Culture", QColor(30, 150, 90)},   {"Classical", QColor(120, 60, 170)},
      {"Pop", QColor(220, 60, 140)},      {"Jazz", QColor(40, 90, 190)},
      {"Alternative", QColor(0, 140, 150)}, {"Eclectic", QColor(190, 160, 0)},
  };
  const auto it = kColours.find(genre);
  return it != kColours.end() ? it->second : QColor(90, 90, 110);
}

// The name in one or two lines, as large as fits the box.
QPainterPath NameText(const QString& name, const QRectF& box) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(30);
  const QFontMetricsF fm(font);
  QStringList lines{name};
  // Two lines when one would have to shrink a lot: break at the blank nearest the middle.
  if (fm.horizontalAdvance(name) > box.width() * 1.35 && name.contains(QLatin1Char(' '))) {
    int best = -1;
    for (int i = 0; i < name.size(); ++i)
      if (name[i] == QLatin1Char(' ') &&
          (best < 0 || std::abs(i - name.size() / 2) < std::abs(best - name.size() / 2)))
        best = i;
    lines = {name.left(best), name.mid(best + 1)};
  }
  QPainterPath path;
  double y = 0;
  for (const QString& line : lines) {
    QPainterPath one;
    one.addText(0, 0, font, line);
    const QRectF b = one.boundingRect();
    path.addPath(one.translated(-b.center().x(), y - b.top()));
    y += fm.height() * 0.95;
  }
  return menuart::FitPath(path, box);
}

}  // namespace

QImage StationLogo(const RadioStation& station, const QImage& flag) {
  Canvas c(kLogoSize, kLogoSize);
  QPainter& p = c.p;
  const QRectF card(0, 0, kLogoSize, kLogoSize);
  const Palette palette = CountryPalette(station.country);
  p.fillRect(card, Vertical(card, {palette.top, palette.top.darker(130), palette.bottom}));

  // Radio waves from a mast in the upper right.
  const QPointF mast(118, 40);
  p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(mast, mast + QPointF(-7, 22));
  p.drawLine(mast, mast + QPointF(7, 22));
  p.drawLine(mast + QPointF(-4, 12), mast + QPointF(4, 12));
  p.setBrush(QColor(255, 255, 255));
  p.setPen(Qt::NoPen);
  p.drawEllipse(mast, 3.5, 3.5);
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 3; ++i) {
    const double r = 6.0 + i * 6.5;
    p.setPen(QPen(QColor(255, 255, 255, 230 - i * 50), 2.4, Qt::SolidLine, Qt::RoundCap));
    const QRectF arc(mast.x() - r, mast.y() - r, 2 * r, 2 * r);
    p.drawArc(arc, -40 * 16, 80 * 16);
    p.drawArc(arc, 140 * 16, 80 * 16);
  }

  // The country's flag in the upper left.
  if (!flag.isNull()) {
    const QRectF place(12, 14, 48, 33);
    QPainterPath shadow;
    shadow.addRect(place);
    SoftShadow(p, shadow, QPointF(1.5, 1.5), 90);
    p.drawImage(place, flag.scaled(48, 33, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(QPen(QColor(255, 255, 255), 1.5));
    p.drawRect(place);
  }

  // The name, white on a soft shadow.
  const QPainterPath name = NameText(QString::fromStdString(station.name), QRectF(8, 62, 134, 50));
  SoftShadow(p, name, QPointF(1.2, 1.6), 110);
  p.fillPath(name, QColor(255, 255, 255));

  // The genre on a band at the foot.
  const QRectF band(0, 118, kLogoSize, 32);
  const QColor genre = GenreColour(station.genre);
  p.fillRect(band, Vertical(band, {genre.lighter(115), genre.darker(140)}));
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  p.drawLine(QPointF(0, 118.5), QPointF(kLogoSize, 118.5));
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setBold(true);
  small.setPixelSize(15);
  small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setPen(QColor(255, 255, 255));
  p.setFont(small);
  p.drawText(band, Qt::AlignCenter, QString::fromStdString(station.genre).toUpper());
  return c.image;
}

}  // namespace welka::radioart
