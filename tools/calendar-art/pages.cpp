// The calendar's pages (the blank holiday page and the twelve month pages) and the animals of
// the years.
#include <QPainterPath>
#include <cmath>

#include "tools/calendar-art/calendar_art.h"
#include "tools/menu-art/menu_art.h"

namespace welka::calendarart {
namespace {

using menuart::Canvas;
using menuart::SoftShadow;
using menuart::Vertical;

// A tear-off page: cream paper, a coloured band on top (y 4..26) and two binding rings.
QImage Page(QColor band, const std::function<void(QPainter&)>& watermark) {
  Canvas c(kPageWidth, kPageHeight);
  QPainter& p = c.p;
  QPainterPath paper;
  paper.addRoundedRect(QRectF(1, 4, 57, 94), 3, 3);
  SoftShadow(p, paper, QPointF(1, 1.5), 70);
  p.fillPath(paper, Vertical(paper.boundingRect(), {QColor(255, 253, 245), QColor(238, 232, 214)}));
  // Lines of the pages below.
  p.setPen(QPen(QColor(180, 170, 150), 0.6));
  p.drawLine(QPointF(3, 98.6), QPointF(56, 98.6));
  if (watermark) watermark(p);
  // The band: rounded above, square where it meets the paper.
  const auto bandColours = Vertical(QRectF(1, 4, 57, 22), {band.lighter(125), band, band.darker(130)});
  QPainterPath head;
  head.addRoundedRect(QRectF(1, 4, 57, 14), 3, 3);
  p.fillPath(head, bandColours);
  p.fillRect(QRectF(1, 12, 57, 14), bandColours);
  p.setPen(QPen(QColor(0, 0, 0, 60), 0.8));
  p.drawLine(QPointF(1, 26.4), QPointF(58, 26.4));
  // The rings.
  for (double x : {17.0, 41.0}) {
    p.setBrush(QColor(60, 40, 30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, 8), 2.2, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Vertical(QRectF(x - 3, 0, 6, 10), {QColor(250, 250, 255), QColor(140, 144, 156)}), 2));
    p.drawArc(QRectF(x - 3, 0.8, 6, 12), 0, 180 * 16);
  }
  return c.image;
}

// The season's small sign in the lower right corner of a month page, faint like a watermark.
void SeasonSign(QPainter& p, int month) {
  const QPointF o(47, 86);
  const QColor ink(120, 110, 100, 110);
  p.save();
  p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  switch (month) {
    case 12: case 1: case 2:  // snowflake
      for (int i = 0; i < 3; ++i) {
        const double a = i * M_PI / 3;
        p.drawLine(o + QPointF(7 * std::cos(a), 7 * std::sin(a)), o - QPointF(7 * std::cos(a), 7 * std::sin(a)));
      }
      break;
    case 3: case 4: case 5: {  // a sprouting leaf pair
      p.drawLine(o + QPointF(0, 7), o + QPointF(0, -2));
      QPainterPath leaf;
      leaf.moveTo(o + QPointF(0, -2));
      leaf.quadTo(o + QPointF(-7, -4), o + QPointF(-6, -8));
      leaf.quadTo(o + QPointF(-1, -7), o + QPointF(0, -2));
      leaf.quadTo(o + QPointF(7, -4), o + QPointF(6, -8));
      leaf.quadTo(o + QPointF(1, -7), o + QPointF(0, -2));
      p.fillPath(leaf, ink);
      break;
    }
    case 6: case 7: case 8:  // sun
      p.drawEllipse(o, 3.5, 3.5);
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(o + QPointF(5.5 * std::cos(a), 5.5 * std::sin(a)), o + QPointF(8 * std::cos(a), 8 * std::sin(a)));
      }
      break;
    default: {  // a falling leaf
      QPainterPath leaf;
      leaf.moveTo(o + QPointF(-6, 6));
      leaf.cubicTo(o + QPointF(-7, -4), o + QPointF(2, -8), o + QPointF(7, -7));
      leaf.cubicTo(o + QPointF(6, 1), o + QPointF(0, 6), o + QPointF(-6, 6));
      p.fillPath(leaf, ink);
      p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
      p.drawLine(o + QPointF(-6, 6), o + QPointF(4, -4));
    }
  }
  p.restore();
}

QColor MonthColour(int month) {
  if (month == 12 || month <= 2) return QColor(40, 90, 170);   // winter
  if (month <= 5) return QColor(40, 150, 70);                  // spring
  if (month <= 8) return QColor(230, 140, 20);                 // summer
  return QColor(170, 70, 30);                                  // autumn
}

// A red seal with the animal's character.
QImage Animal(const QString& character) {
  Canvas c(kAnimalSize, kAnimalSize);
  QPainter& p = c.p;
  const QRectF seal(1, 1, 22, 22);
  QPainterPath square;
  square.addRoundedRect(seal, 4, 4);
  p.fillPath(square, Vertical(seal, {QColor(220, 40, 30), QColor(160, 20, 16)}));
  p.setPen(QPen(QColor(255, 230, 200), 1));
  p.drawRoundedRect(seal.adjusted(2, 2, -2, -2), 2.5, 2.5);
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(16);
  p.fillPath(menuart::FittedText(character, font, seal.adjusted(4, 4, -4, -4)), QColor(255, 240, 215));
  return c.image;
}

}  // namespace

std::vector<Picture> PagePictures() {
  std::vector<Picture> pages{{QStringLiteral("R_BASE"), [] { return Page(QColor(190, 24, 30), {}); }}};
  for (int month = 1; month <= 12; ++month)
    pages.push_back({QStringLiteral("R_%1").arg(month, 2, 10, QLatin1Char('0')), [month] {
                       return Page(MonthColour(month), [month](QPainter& p) { SeasonSign(p, month); });
                     }});
  return pages;
}

std::vector<Picture> AnimalPictures() {
  // The animals in the order of the cycle, from the rat.
  static const char* const kAnimals[12][2] = {
      {"R_VOSKRIS", "鼠"}, {"R_VOSBULL", "牛"}, {"R_VOSTIGR", "虎"}, {"R_VOSRABB", "兔"},
      {"R_VOSDRAG", "龙"}, {"R_VOSSNAK", "蛇"}, {"R_VOSHORS", "马"}, {"R_VOSKOZA", "羊"},
      {"R_VOSMONK", "猴"}, {"R_VOSPETU", "鸡"}, {"R_VOSDOG0", "狗"}, {"R_VOSPIG0", "猪"}};
  std::vector<Picture> animals;
  for (const auto& [name, character] : kAnimals) {
    const QString glyph = QString::fromUtf8(character);
    animals.push_back({QString::fromLatin1(name), [glyph] { return Animal(glyph); }});
  }
  return animals;
}

}  // namespace welka::calendarart
