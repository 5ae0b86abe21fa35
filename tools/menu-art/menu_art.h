// The picture builder of the main menu: caption and club badges, the title emblem, the
// candelabra and their flame frames, the menu animations and indicator sirens, the desk clock
// and the digit sets of the statistics counter, the side icons, the news shelf and the media
// buttons. Everything is drawn with QPainter; animations are written as GIF files.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

namespace welka::menuart {

// The colour that stands for "transparent" in the flame frames and the GIF animations.
inline constexpr QRgb kKeyColour = 0xff008000;  // RGB(0, 128, 0)

struct Picture {
  QString name;                          // resource name
  std::function<QImage()> draw;          // a still picture, written as name.png
  std::function<QList<QImage>()> frames;  // or an animation, written as name.gif
  int frameDelayMs = 0;
};

std::vector<Picture> EmblemPictures();    // "Cap…", "Elite…", "Net__…", "GTitle"
std::vector<Picture> CandlePictures();    // "GSvLeft", "GSvRight", "GFlame0".."GFlame5"
std::vector<Picture> AnimationPictures(); // "GifMenu1", "GifMenu2", "GSirenaB", "GSirenaR"
std::vector<Picture> ClockPictures();     // "GClockBG", the digit sets, "GBClockP"
std::vector<Picture> IconPictures();      // side icons, account, shelf, news, chat, media

// --- Shared drawing kit (art_kit.cpp) ---------------------------------------------------------

QImage Transparent(int width, int height);

// A painter on an image with antialiasing, scaled so that one unit is `k` pixels.
struct Canvas {
  QImage image;
  QPainter p;
  Canvas(int width, int height, double k = 1.0);
};

QLinearGradient Vertical(const QRectF& r, std::initializer_list<QColor> colours);
QLinearGradient Horizontal(const QRectF& r, std::initializer_list<QColor> colours);

// Gold, in the shades the table art uses.
extern const QColor kGold;
extern const QColor kGoldLight;
extern const QColor kGoldDark;
QLinearGradient GoldGradient(const QRectF& r);

// A soft shadow of a path: the path filled a few times, spread and faint.
void SoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int alpha);

// A path centred in `box`, shrunk (never enlarged) to fit.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box);
// Text as an outline path, fitted into `box` (centred, the font shrunk to fit).
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);

// Hard-edged pixels for a transparent colour: pixels at least half covered become opaque in
// their own colour, the rest the key colour.
QImage OnKeyColour(const QImage& argb);

// A card 'w' x 'h' at the origin: ivory face, rank letter and suit in the corners, a big suit
// in the middle (suit 0 spades, 1 hearts, 2 diamonds, 3 clubs); or the back when `back`.
void DrawCard(QPainter& p, const QRectF& r, const QString& rank, int suit, bool back);
QColor SuitColour(int suit);

}  // namespace welka::menuart
