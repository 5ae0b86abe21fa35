// The graphics pack of the purple design: its background "BGLilu", the dialog backgrounds and
// headers, the ribbons, the animated 48 x 48 icon strips and the salute strip "GTouch".
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "tools/packart/jobs.h"

namespace welka::packart {

namespace {

// Language codes of the localised pictures and their words, in the order Eng, Rus, Deu, Fra,
// Spa, Chi, Ita, Cze (Japanese and Korean use the English pictures).
constexpr const char* kLanguages[8] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};

// Each entry pairs a picture name with its eight words, where text[k] is the word for
// kLanguages[k] and is read as UTF-8 when drawn.
struct Words {
  const char* picture;  // the picture name before the language code
  const char* text[8];
};

// Headers of the "gray concise" design (48 pixels high).
const Words kConciseHeaders[] = {
    {"Options", {"Options", "Настройки", "Optionen", "Options", "Opciones", "选项", "Opzioni", "Možnosti"}},
    {"CountInfo", {"Game info", "Об игре", "Spielinfo", "Infos partie", "Información", "游戏信息", "Info partita", "O hře"}},
    {"EndGame", {"End of cycle", "Итоги цикла", "Zyklusende", "Fin du cycle", "Fin del ciclo", "周期结束", "Fine ciclo", "Konec cyklu"}},
    {"History", {"History", "История", "Verlauf", "Historique", "Historial", "历史", "Cronologia", "Historie"}},
    {"Radio", {"Radio", "Радио", "Radio", "Radio", "Radio", "电台", "Radio", "Rádio"}},
};

// Titles drawn over the ribbons of the "gray with red ribbons" design, with the ribbon size.
struct RibbonTitle {
  // Ribbon size of the title; it should equal one of the GLenta ribbon sizes in AddGraphicsPack so
  // that the title box lands on that ribbon's band.
  const char* picture;
  int width;
  int height;
  int wordsIndex;  // into kConciseHeaders
};
// Three of the four GLenta sizes get a title (280x90, 380x120, 590x116), with words 0 (Options), 2
// (End of cycle) and 3 (History); 200x100 has none.
const RibbonTitle kRibbonTitles[] = {
    {"GFormOpt", 280, 90, 0},
    {"GFormEndG", 380, 120, 2},
    {"GFormHistory", 590, 116, 3},
};

// The same colour as the "#FFD860" text colour written at the end of AddGraphicsPack (FF = 255, D8
// = 216, 60 = 96).
const QColor kGold(255, 216, 96);

// Premultiplied ARGB filled with transparent, so every pixel the painters leave alone stays clear
// in the PNG.
QImage Transparent(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Text fitted into the rectangle (shrinking the font until it fits), with a dark shadow.
void FittedText(QPainter& p, const QRectF& r, const QString& text, const QColor& colour,
                double maxPixels) {
  QFont font("DejaVu Sans");
  font.setBold(true);
  double px = maxPixels;
  // Steps down one pixel at a time from maxPixels until the text is no wider than the box minus an
  // 8-pixel margin; the last size tried is 9 pixels, and a text that is still too wide is drawn at
  // that size. ConciseHeader's box is 300 wide, so its words must fit in 292 pixels.
  for (; px > 8; px -= 1) {
    font.setPixelSize(static_cast<int>(px));
    if (QFontMetricsF(font).horizontalAdvance(text) <= r.width() - 8) break;
  }
  p.setFont(font);
  // The shadow is drawn first, 1.5 pixels down and right, so the coloured text drawn next covers
  // all of it but its lower right edge.
  p.setPen(QColor(0, 0, 0, 150));
  p.drawText(r.translated(1.5, 1.5), Qt::AlignCenter, text);
  p.setPen(colour);
  p.drawText(r, Qt::AlignCenter, text);
}

// A 300 x 48 header: the text fills the upper 42 pixels and a 2-pixel rule lies at y 42 to 44
// beneath it.
QImage ConciseHeader(const QString& text) {
  QImage image = Transparent(QSize(300, 48));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Alpha runs from 0 at both ends to 220 in the middle, so the rule fades out towards the left
  // and right edges.
  QLinearGradient line(0, 0, 300, 0);
  line.setColorAt(0, QColor(80, 80, 80, 0));
  line.setColorAt(0.5, QColor(80, 80, 80, 220));
  line.setColorAt(1, QColor(80, 80, 80, 0));
  p.fillRect(QRectF(0, 42, 300, 2), line);
  FittedText(p, QRectF(0, 0, 300, 42), text, QColor(60, 60, 70), 30);
  return image;
}

// The band spans x from tail to w - tail and y from 0.18h to 0.82h; for 280 x 90, tail is 27 and
// the band is (27, 16.2, 226, 57.6).
QImage Ribbon(int w, int h) {
  QImage image = Transparent(QSize(w, h));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double tail = h * 0.3;
  const QRectF band(tail, h * 0.18, w - 2 * tail, h * 0.64);
  // Folded ends behind the band.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 10, 20));
  // Each folded end runs from the image edge x0 to 1.6 tails inward, between 0.32h and 0.96h, with
  // a fifth point at 0.64h cutting a V into the outer edge, 8 pixels outward of the end's middle.
  // It is drawn before the band so that the band covers its inner part.
  for (const int side : {0, 1}) {
    const double x0 = side == 0 ? 0 : w;
    const double x1 = side == 0 ? tail * 1.6 : w - tail * 1.6;
    QPolygonF end({QPointF(x0, h * 0.32), QPointF(x1, h * 0.32), QPointF(x1, h * 0.96),
                   QPointF(x0, h * 0.96), QPointF((x0 + x1) / 2 + (side ? 8 : -8), h * 0.64)});
    p.drawPolygon(end);
  }
  QLinearGradient g(0, band.top(), 0, band.bottom());
  g.setColorAt(0, QColor(220, 40, 50));
  g.setColorAt(0.5, QColor(176, 20, 32));
  g.setColorAt(1, QColor(130, 12, 22));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 0, 10), 1.5));
  p.drawRect(band);
  p.setPen(QPen(kGold, 1.2, Qt::DotLine));
  p.drawRect(band.adjusted(4, 4, -4, -4));
  return image;
}

// Draws the purple texture, then a 3-pixel gold rounded border inset 6 and a thin,
// half-transparent one inset 12.
QImage PackDialogBackground(QSize size) {
  QImage image = PurpleBackground(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kGold, 3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(6, 6, size.width() - 12, size.height() - 12), 10, 10);
  p.setPen(QPen(QColor(255, 216, 96, 120), 1));
  p.drawRoundedRect(QRectF(12, 12, size.width() - 24, size.height() - 24), 7, 7);
  return image;
}

// A strip of frames of side n, each drawn by frame(p, i, frames) in a box of n x n.
template <typename F>
QImage Strip(int n, int frames, F frame) {
  // Frames lie side by side, frame i at x = i * n. Saving, translating and clipping each frame
  // lets the frame functions move the origin freely and keeps them from painting into their
  // neighbours.
  QImage image = Transparent(QSize(n * frames, n));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < frames; ++i) {
    p.save();
    p.translate(i * n, 0);
    p.setClipRect(0, 0, n, n);
    frame(p, i, frames);
    p.restore();
  }
  return image;
}

void Gear(QPainter& p, int i, int frames) {
  p.translate(24, 24);
  // One tooth pitch (45 degrees) is spread over the whole strip: 4.5 degrees per frame for 10
  // frames. Because the gear has eightfold symmetry, the next step after the last frame looks like
  // frame 0, so the loop has no jump.
  p.rotate(360.0 / 8 / frames * i);
  QPainterPath gear;
  for (int t = 0; t < 8; ++t) {
    QPainterPath tooth;
    // Each tooth reaches from radius 13 to 21 and overlaps the body of radius 15; simplified()
    // merges them into one outline before the hole is cut out.
    tooth.addRect(-4, -21, 8, 8);
    gear.addPath(QTransform().rotate(45.0 * t).map(tooth));
  }
  gear.addEllipse(QPointF(0, 0), 15, 15);
  QPainterPath hole;
  hole.addEllipse(QPointF(0, 0), 6, 6);
  QRadialGradient g(QPointF(-5, -5), 22);
  g.setColorAt(0, QColor(255, 240, 170));
  g.setColorAt(1, QColor(200, 150, 40));
  p.setPen(QPen(QColor(90, 60, 10), 1));
  p.setBrush(g);
  p.drawPath(gear.simplified().subtracted(hole));
}

void Star(QPainter& p, int i, int frames) {
  // The scale swings between 0.6 and 1.0 over one full sine period across the strip; for 10
  // frames, frame 0 is 0.8, frame 2 is about 0.99 and frame 9 is about 0.68, back towards 0.8.
  const double pulse = 0.8 + 0.2 * std::sin(2 * M_PI * i / frames);
  p.translate(24, 24);
  p.scale(pulse, pulse);
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    // Ten points 36 degrees apart, even k on radius 21 and odd k on 9, starting straight up
    // because y grows downwards.
    const double r = k % 2 ? 9 : 21;
    const double a = -M_PI / 2 + k * M_PI / 5;
    star << QPointF(r * std::cos(a), r * std::sin(a));
  }
  p.setPen(QPen(QColor(120, 70, 0), 1.2));
  p.setBrush(kGold);
  p.drawPolygon(star);
}

void Cup(QPainter& p, int i, int frames) {
  p.setPen(QPen(QColor(110, 70, 0), 1.2));
  QLinearGradient g(8, 0, 40, 0);
  g.setColorAt(0, QColor(200, 140, 30));
  g.setColorAt(0.4, QColor(255, 236, 150));
  g.setColorAt(1, QColor(180, 120, 20));
  p.setBrush(g);
  QPainterPath cup;
  cup.moveTo(12, 6);
  cup.lineTo(36, 6);
  cup.cubicTo(36, 24, 30, 28, 24, 30);
  cup.cubicTo(18, 28, 12, 24, 12, 6);
  p.drawPath(cup);
  p.drawRect(QRectF(21, 30, 6, 6));
  p.drawRect(QRectF(15, 36, 18, 5));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree: the left handle is the left half-circle (from 90
  // degrees through 180) and the right one the right half.
  p.drawArc(QRectF(4, 8, 12, 12), 90 * 16, 180 * 16);
  p.drawArc(QRectF(32, 8, 12, 12), -90 * 16, 180 * 16);
  // A glint that runs across the cup.
  const double x = 8 + 32.0 * i / (frames - 1);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(QPointF(x, 14), 2.5, 5);
}

void Book(QPainter& p, int i, int frames) {
  p.setPen(QPen(QColor(60, 20, 10), 1.2));
  p.setBrush(QColor(140, 40, 30));
  p.drawRect(QRectF(6, 10, 36, 30));
  p.setBrush(QColor(250, 244, 224));
  p.drawRect(QRectF(8, 8, 15, 30));
  p.drawRect(QRectF(25, 8, 15, 30));
  // A page turning from right to left.
  const double t = static_cast<double>(i) / (frames - 1);
  const double w = 15 * std::cos(M_PI * t);
  p.setBrush(QColor(255, 252, 240));
  p.drawRect(QRectF(24, 8, w, 30).normalized());
  p.setPen(QPen(QColor(120, 120, 120), 0.8));
  // The ruled lines are drawn after the turning page, so they stay visible on the left page under
  // it.
  for (int line = 0; line < 5; ++line) {
    p.drawLine(QPointF(10, 14 + line * 5), QPointF(21, 14 + line * 5));
  }
}

// One frame of the salute: sparks flying out of the middle and fading.
void SaluteFrame(QPainter& p, int i, int frames) {
  // t runs from 1/frames to 1 (0.033 to 1 for 30 frames), so even the first frame shows sparks
  // already under way.
  const double t = (i + 1.0) / frames;
  // A generator made anew with one fixed seed in each frame; each of the 48 sparks takes its angle
  // and speed from it in the same order every frame.
  ArtRandom rng(777);
  const QColor colours[5] = {{255, 80, 80}, {255, 220, 60}, {90, 200, 255}, {140, 255, 120},
                             {255, 140, 255}};
  for (int s = 0; s < 48; ++s) {
    const double angle = rng.Range(0, 2 * M_PI);
    const double speed = rng.Range(0.55, 1.0);
    const QColor base = colours[s % 5];
    // The spread grows as the square root of t, fast at first and then slower, to at most 46
    // pixels around the middle (50, 50). The drop of 10t² adds up to 10 pixels of fall.
    const double r = 46 * speed * std::sqrt(t);
    const double fall = 10 * t * t;
    const QPointF at(50 + r * std::cos(angle), 50 + r * std::sin(angle) + fall);
    QColor c = base;
    // Opacity 1 - t² reaches 0 at t = 1, so the last frame shows nothing.
    c.setAlphaF(std::max(0.0, 1.0 - t * t));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The spark shrinks from about 2.86 pixels early on to 1.3 at t = 1.
    const double size = 2.6 * (1.1 - t * 0.6);
    p.drawEllipse(at, size, size);
    // A short trail behind the spark.
    QColor trail = c;
    trail.setAlphaF(c.alphaF() * 0.4);
    p.setPen(QPen(trail, 1.2));
    // The trail runs back from the spark to 0.8 of its radius, with the same fall.
    p.drawLine(at, QPointF(50 + r * 0.8 * std::cos(angle), 50 + r * 0.8 * std::sin(angle) + fall));
  }
}

}  // namespace

void AddGraphicsPack(PictureSet& set) {
  set.AddJpeg("BGLilu", PurpleBackground(QSize(1920, 1080)), 85);
  // 30 frames of 100 x 100, giving a 3000 x 100 strip.
  set.AddPng("GTouch", Strip(100, 30, SaluteFrame));
  set.AddPng("GIcon48Opt", Strip(48, 10, Gear));
  set.AddPng("GIcon48COunt", Strip(48, 10, Star));
  set.AddPng("GIcon48WT", Strip(48, 10, Cup));
  set.AddPng("GIcon48History", Strip(48, 10, Book));
  set.AddPng("GFormCount", PackDialogBackground(QSize(520, 400)));
  set.AddPng("GFormEndG", PackDialogBackground(QSize(640, 480)));
  set.AddPng("GFormHistory", PackDialogBackground(QSize(640, 480)));
  // Names pad both sides to three digits: 280 x 90 becomes "GLenta280x090".
  for (const auto& [w, h] : {std::pair{280, 90}, {200, 100}, {380, 120}, {590, 116}}) {
    set.AddPng(QString("GLenta%1x%2").arg(w, 3, 10, QChar('0')).arg(h, 3, 10, QChar('0')).toStdString(),
               Ribbon(w, h));
  }
  for (int lang = 0; lang < 8; ++lang) {
    for (const Words& words : kConciseHeaders) {
      set.AddPng(std::string(words.picture) + kLanguages[lang],
                 ConciseHeader(QString::fromUtf8(words.text[lang])));
    }
    for (const RibbonTitle& title : kRibbonTitles) {
      // The image is 10 pixels larger than its ribbon. The box uses Ribbon's band proportions
      // shifted by 5 and 7 pixels; for GFormOpt (280 x 90) it is (32, 23.2, 226, 57.6), with at
      // most 36-pixel capitals.
      QImage image = Transparent(QSize(title.width + 10, title.height + 10));
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::TextAntialiasing);
      const double h = title.height;
      FittedText(p, QRectF(5 + h * 0.3, 7 + h * 0.18, title.width - h * 0.6, h * 0.64),
                 QString::fromUtf8(kConciseHeaders[title.wordsIndex].text[lang]).toUpper(), kGold,
                 h * 0.4);
      // Ends painting before the image goes to AddPng, because the painter lives on to the end of
      // the loop body.
      p.end();
      set.AddPng(std::string(title.picture) + kLanguages[lang], image);
    }
  }
  // Language-free titles of the small ribbons: "i" for the game information, a radio.
  QImage info = Transparent(QSize(210, 110));
  {
    // The braces end the painter before AddPng receives the image.
    QPainter p(&info);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 3));
    p.setBrush(QColor(120, 10, 20));
    // A circle of radius 24 around (105, 57), whose bounding box (81, 33, 48, 48) is the box the
    // "i" is fitted into.
    p.drawEllipse(QPointF(105, 57), 24, 24);
    FittedText(p, QRectF(81, 33, 48, 48), "i", kGold, 34);
  }
  set.AddPng("GFormCountL", info);
  QImage radio = Transparent(QSize(290, 100));
  {
    QPainter p(&radio);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kGold, 2.5));
    p.setBrush(QColor(120, 10, 20));
    p.drawRoundedRect(QRectF(115, 38, 60, 36), 6, 6);
    p.drawLine(QPointF(130, 38), QPointF(160, 20));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(133, 56), 9, 9);
    // Three speaker slots to the right of the round knob.
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(150, 48 + k * 8), QPointF(168, 48 + k * 8));
  }
  set.AddPng("GFormRadioL", radio);
  // The colour of texts drawn over the pack's pictures.
  set.AddText("GTextColor", QByteArray("#FFD860\n"));
}

}  // namespace welka::packart
