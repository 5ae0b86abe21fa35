// The caption (the game's name in each language), the club badges ("Elite Club", "Network
// Club") and the title emblem above the club list. They are drawn twice the size of their
// design rectangles so that they stay sharp on large windows. The caption's colours are mostly
// red, so that the caption colour styles of the menu (which swap and mix channels) give seven
// clearly different looks.
#include <QFontMetricsF>

#include "settings/words.h"
#include "tools/menu-art/menu_art.h"
#include "tools/table-art/pictures.h"

namespace welka::menuart {
namespace {

// Languages that have pictures of their own, with their resource codes.
struct LanguagePictures {
  int language;
  const char* code;
};
constexpr LanguagePictures kLanguages[] = {{kEnglish, "Eng"}, {kRussian, "Rus"},
                                           {kGerman, "Deu"},  {kFrench, "Fra"},
                                           {kSpanish, "Spa"}, {kChinese, "Chi"},
                                           {kItalian, "Ita"}, {kCzech, "Cze"}};

QString Word(welka::Word w, int language) {
  const std::string_view t = TrIn(w, language);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QFont DisplayFont(int language, int pixelSize) {
  QFont f(language == kChinese ? QStringLiteral("WenQuanYi Micro Hei")
                               : QStringLiteral("DejaVu Serif"));
  f.setBold(true);
  f.setPixelSize(pixelSize);
  return f;
}

// Letters with a red body, a gold rim and a soft shadow.
void DrawLetters(QPainter& p, const QPainterPath& text, double rim) {
  const QRectF b = text.boundingRect();
  SoftShadow(p, text, QPointF(rim * 1.4, rim * 1.6), 110);
  p.strokePath(text, QPen(QColor(70, 30, 0), rim * 2.4, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
  p.strokePath(text, QPen(QBrush(GoldGradient(b)), rim * 1.5, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
  p.fillPath(text, Vertical(b, {QColor(255, 110, 80), QColor(214, 24, 24), QColor(120, 0, 6)}));
  // A light band over the upper part of the letters.
  p.save();
  p.setClipPath(text);
  p.fillRect(QRectF(b.left(), b.top(), b.width(), b.height() * 0.42),
             Vertical(b, {QColor(255, 255, 255, 110), QColor(255, 255, 255, 0)}));
  p.restore();
}

// A suit in a small gold-rimmed medallion.
void SuitMedallion(QPainter& p, QPointF c, double r, int suit) {
  QRadialGradient face(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
  face.setColorAt(0, QColor(255, 252, 240));
  face.setColorAt(1, QColor(226, 214, 186));
  p.setPen(QPen(QBrush(GoldGradient(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r))), r * 0.22));
  p.setBrush(face);
  SoftShadow(p, [&] {
    QPainterPath e;
    e.addEllipse(c, r, r);
    return e;
  }(), QPointF(r * 0.08, r * 0.12), 90);
  p.drawEllipse(c, r, r);
  p.fillPath(welka::art::SuitPath(suit, c.x(), c.y(), r * 1.05), SuitColour(suit));
}

QImage Caption(int language) {
  Canvas c(800, 140);
  QPainter& p = c.p;
  const QPainterPath text =
      FittedText(Word(welka::Word::GameName, language), DisplayFont(language, 120),
                 QRectF(150, 10, 500, 112));
  // A gold flourish under the name, ending in suit medallions on both sides.
  const double y = 122;
  QPainterPath line;
  line.moveTo(120, y);
  line.cubicTo(260, y - 10, 540, y - 10, 680, y);
  p.strokePath(line, QPen(QColor(70, 30, 0), 6, Qt::SolidLine, Qt::RoundCap));
  p.strokePath(line, QPen(QBrush(GoldGradient(QRectF(120, y - 6, 560, 12))), 3.5,
                          Qt::SolidLine, Qt::RoundCap));
  SuitMedallion(p, QPointF(62, 62), 34, 0);
  SuitMedallion(p, QPointF(118, 96), 22, 1);
  SuitMedallion(p, QPointF(738, 62), 34, 3);
  SuitMedallion(p, QPointF(682, 96), 22, 2);
  DrawLetters(p, text, 3.2);
  return c.image;
}

// A ribbon banner with swallow-tailed ends and a gold text.
QImage Badge(const QString& text, int language, QColor light, QColor dark) {
  Canvas c(700, 80);
  QPainter& p = c.p;
  auto tail = [&](bool left) {
    QPainterPath t;
    const double x0 = left ? 4 : 696, x1 = left ? 96 : 604;
    t.moveTo(x1, 22);
    t.lineTo(x0, 22);
    t.lineTo(x0 + (left ? 26 : -26), 48);
    t.lineTo(x0, 74);
    t.lineTo(x1, 74);
    t.closeSubpath();
    SoftShadow(p, t, QPointF(2, 3), 80);
    p.fillPath(t, Vertical(t.boundingRect(), {dark.darker(130), dark.darker(170)}));
    p.strokePath(t, QPen(kGoldDark, 2));
    // The fold where the band passes behind.
    QPainterPath fold;
    const double xf = left ? 96 : 604, xe = left ? 70 : 630;
    fold.moveTo(xf, 66);
    fold.lineTo(xe, 74);
    fold.lineTo(xf, 74);
    fold.closeSubpath();
    p.fillPath(fold, dark.darker(220));
  };
  tail(true);
  tail(false);
  QPainterPath band;
  band.moveTo(70, 8);
  band.cubicTo(250, 0, 450, 0, 630, 8);
  band.lineTo(630, 66);
  band.cubicTo(450, 58, 250, 58, 70, 66);
  band.closeSubpath();
  SoftShadow(p, band, QPointF(2, 3), 90);
  p.fillPath(band, Vertical(band.boundingRect(), {light, dark, dark.darker(140)}));
  p.strokePath(band, QPen(QBrush(GoldGradient(band.boundingRect())), 3));
  QPainterPath inner;
  inner.moveTo(80, 14);
  inner.cubicTo(250, 6, 450, 6, 620, 14);
  inner.moveTo(80, 60);
  inner.cubicTo(250, 52, 450, 52, 620, 60);
  p.strokePath(inner, QPen(QColor(255, 226, 140, 150), 1.2, Qt::DashLine));
  const QPainterPath letters = FittedText(text, DisplayFont(language, 44), QRectF(110, 10, 480, 44));
  SoftShadow(p, letters, QPointF(1.5, 2), 120);
  p.strokePath(letters, QPen(QColor(60, 26, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(letters, Vertical(letters.boundingRect(), {kGoldLight, QColor(246, 204, 92), kGold}));
  return c.image;
}

// The emblem over the club list: four suit medallions on a gold bar with laurel ends.
QImage Title() {
  Canvas c(600, 180);
  QPainter& p = c.p;
  QPainterPath bar;
  bar.addRoundedRect(QRectF(40, 80, 520, 20), 10, 10);
  SoftShadow(p, bar, QPointF(3, 4), 90);
  p.fillPath(bar, GoldGradient(bar.boundingRect()));
  p.strokePath(bar, QPen(kGoldDark, 1.5));
  // Laurel leaves at both ends of the bar.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 40 : 560, dir = side == 0 ? -1 : 1;
    for (int i = 0; i < 5; ++i) {
      for (int up = 0; up < 2; ++up) {
        QPainterPath leaf;
        leaf.addEllipse(QPointF(0, 0), 13, 5);
        QTransform t;
        t.translate(x + dir * (6 + i * 7), 90 + (up ? -1 : 1) * (8 + i * 6.5));
        t.rotate(dir * (up ? -35 : 35) + dir * i * 6);
        const QPainterPath l = t.map(leaf);
        p.fillPath(l, Vertical(l.boundingRect(), {QColor(130, 190, 90), QColor(40, 110, 40)}));
        p.strokePath(l, QPen(QColor(20, 60, 20), 1));
      }
    }
  }
  const double xs[4] = {102, 234, 366, 498};
  for (int s = 0; s < 4; ++s) SuitMedallion(p, QPointF(xs[s], 90), 56, s);
  return c.image;
}

}  // namespace

std::vector<Picture> EmblemPictures() {
  std::vector<Picture> all;
  for (const auto& l : kLanguages) {
    const int lang = l.language;
    const QString code = QString::fromLatin1(l.code);
    all.push_back({QStringLiteral("Cap") + code, [lang] { return Caption(lang); }, {}, 0});
    all.push_back({QStringLiteral("Elite") + code,
                   [lang] {
                     return Badge(Word(welka::Word::EliteClub, lang), lang, QColor(220, 40, 36),
                                  QColor(150, 10, 14));
                   },
                   {}, 0});
    all.push_back({QStringLiteral("Net__") + code,
                   [lang] {
                     return Badge(Word(welka::Word::NetClub, lang), lang, QColor(50, 90, 200),
                                  QColor(20, 40, 130));
                   },
                   {}, 0});
  }
  all.push_back({QStringLiteral("GTitle"), [] { return Title(); }, {}, 0});
  return all;
}

}  // namespace welka::menuart
