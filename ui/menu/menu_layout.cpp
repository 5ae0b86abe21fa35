/*
 * Computes the main menu's widget-free rules. LayoutMainMenuGeometry places each control from a
 * WindowScale, FlameFrame reads the candle flame table, and the caption functions recolour pixels
 * by style. Every function here depends only on its arguments. The menu screen calls the layout
 * once per rebuild, FlameFrame on each tick, and the recolouring when it paints the caption and
 * badge.
 */
#include "ui/menu/menu_layout.h"

#include <cstdlib>

namespace welka::ui {
namespace {

// Row = step, column = spot. Each column holds each frame 0..5 exactly once, so every flame shows
// all six frames over six steps.
constexpr int kFlameTable[kFlameFrames][6] = {
    {0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
    {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2},
};

// The side icon tops are 53 apart: a 48-pixel icon and a 5-pixel gap. The left column uses all
// five; the right column uses the first four.
constexpr int kSideIconTop[5] = {5, 58, 111, 164, 217};
constexpr int kSideIconSize = 48;

}  // namespace

bool LargeMenuWindow(const WindowScale& sc) {
  if (sc.windowSize == 4 || sc.windowSize == 5) return true;
  // Window size 2 counts only when its client area is larger than 1290 x 850 in both directions.
  return sc.windowSize == 2 && sc.clientWidth > 1290 && sc.clientHeight > 850;
}

MainMenuGeometry LayoutMainMenuGeometry(const WindowScale& sc, bool calendarShown) {
  MainMenuGeometry g;
  const int R = ScaleSize(sc, 30);
  g.rowHeight = R;
  auto X = [&](double x) { return Rnd(sc.kx * x); };
  auto Y = [&](double y) { return Rnd(sc.ky * y); };
  auto W = [&](double w) { return Rnd(sc.kx * w); };

  // The title starts ScaleSize(5) above the first panel row and is three rows tall, so it covers
  // panels 1 to 3.
  g.title = QRect(X(230), Y(90) - ScaleSize(sc, 5), W(300), 3 * R);
  for (int k = 1; k <= 3; ++k) g.panel[k] = QRect(X(230), Y(90) + (k - 1) * R, W(300), R);
  const int listTop = Y(265);
  // Panel 4, above the list, sits one row plus ScaleSize(10) above the first list row.
  g.panel[4] = QRect(X(180), listTop - R - ScaleSize(sc, 10), W(400), R);
  for (int k = 1; k <= 5; ++k) g.button[k] = QRect(X(180), listTop + (k - 1) * R, W(400), R);
  // Button 6 sits ScaleSize(10) below the fifth row. It is half the list's width and shares its
  // centre at design x 380.
  g.button[6] = QRect(X(280), listTop + 5 * R + ScaleSize(sc, 10), W(200), R);
  g.button9 = QRect(X(40), Y(225), W(100), R);
  g.bHistory = QRect(X(40), Y(255), W(100), R);
  g.button10 = QRect(X(620), Y(225), W(100), R);
  g.bMode = QRect(X(620), Y(255), W(100), R);
  g.button11 = QRect(X(330), Y(465), W(100), R);

  g.caption = ScaleRect(sc, 180, 12, 580, 82);
  g.badge = ScaleRect(sc, 205, 183, 555, 223);

  // Fixed-size pictures get a shift on top of X and Y: at Kx = 1.5 a menu animation moves a
  // further Rnd(0.5 x 80) = 40 pixels right.
  const int gifTop = Y(290) + Rnd((sc.ky - 1) * 100);
  g.gif1 = QRect(X(7) + Rnd((sc.kx - 1) * 80), gifTop, 160, 200);
  g.gif2 = QRect(X(592) + Rnd((sc.kx - 1) * 80), gifTop, 160, 200);

  // With the calendar shown, the candles move 20 design pixels outward.
  const int e = calendarShown ? 20 : 0;
  const int candleTop = Y(30) + Rnd((sc.ky - 1) * 100);
  g.candleLeft = QRect(X(60 - e) + Rnd((sc.kx - 1) * 50), candleTop, 100, 200);
  g.candleRight = QRect(X(600 + e) + Rnd((sc.kx - 1) * 50), candleTop, 100, 200);

  // The clock panels stand under the candelabra (on the line of their feet), 7 pixels further
  // out to the left.
  g.clocks = LargeMenuWindow(sc);
  g.clock1 = QRect(g.candleLeft.left() - 7, candleTop + 190, 115, 64);
  g.clock2 = QRect(g.candleRight.left() - 7, candleTop + 190, 115, 64);

  for (int i = 0; i < 5; ++i) {
    g.sideIcon[i] = QRect(5, kSideIconTop[i], kSideIconSize, kSideIconSize);
    // The right column holds icons 5..8, 53 pixels from the right edge: 48 for the icon and a
    // 5-pixel margin.
    if (i < 4)
      g.sideIcon[5 + i] =
          QRect(sc.clientWidth - 53, kSideIconTop[i], kSideIconSize, kSideIconSize);
  }

  // News and chat: between the right animation and the guest button, below the club list.
  const QRect& b6 = g.button[6];
  const QRect& b5 = g.button[5];
  // x is midway between gif2's left edge and button 6's right edge; y is midway between the club
  // list's bottom and the client's bottom.
  const double x = (g.gif2.left() + (b6.left() + b6.width())) / 2.0;
  const double y = ((b5.top() + b5.height()) + sc.clientHeight) / 2.0;
  g.newsPanel = sc.s >= 1.6;
  if (g.newsPanel) {
    g.news = QRect(Rnd(x - 110), Rnd(y - 62.5), 220, 125);
    g.newsSiren = QRect(g.news.left() + 50, g.news.top() + 55, 30, 33);
    g.chatSiren = QRect(g.news.left() + 140, g.news.top() + 55, 30, 33);
  } else {
    // Without the panel, the sirens sit side by side around x: the news siren spans x - 40 to x -
    // 10 and the chat siren starts at x.
    g.newsSiren = QRect(Rnd(x - 15) - 25, Rnd(y - 16.5), 30, 33);
    g.chatSiren = QRect(Rnd(x - 15) + 15, Rnd(y - 16.5), 30, 33);
  }
  // The radio mirrors the news picture on the left side.
  g.radio = QRect(Rnd(((g.gif1.left() + g.gif1.width()) + b6.left()) / 2.0 - 110),
                  Rnd((sc.clientHeight + (b5.top() + b5.height())) / 2.0 - 62.5), 220, 125);
  // The media buttons stand 65 pixels apart at the bottom-left, 5 pixels above the bottom edge.
  for (int i = 0; i < 3; ++i) g.media[i] = QRect(10 + 65 * i, sc.clientHeight - 53, 56, 48);
  return g;
}

int FlameFrame(int step, int spot) {
  // Steps wrap around: step 7 reads row 1 and step -1 reads row 5. For example, FlameFrame(7, 1) =
  // 2.
  const int s = ((step % kFlameFrames) + kFlameFrames) % kFlameFrames;
  return kFlameTable[s][spot];
}

QRgb RecolourCaptionPixel(QRgb pixel, int style) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  switch (style) {
    case 2:
      // Style 2 changes only pixels where red dominates. (200, 50, 40) gets b = Rnd(28) = 28 and g
      // = 28 + Rnd(68.8) = 97, so it becomes (200, 97, 28).
      if (g < r && b < r) {
        b = Rnd(0.7 * std::min(b, g));
        g = b + Rnd(0.4 * std::abs(r - b));
      }
      break;
    case 3: g = r; break;
    case 4: std::swap(r, g); break;
    // Style 5 maps (r, g, b) to (b, r, r).
    case 5: {
      const int oldRed = r;
      r = b;
      g = oldRed;
      b = oldRed;
      break;
    }
    case 6: std::swap(r, b); break;
    case 7: b = r; break;
    default: break;
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

QImage RecolourCaption(const QImage& picture, int style) {
  // Style 1, unknown styles and null pictures return the picture itself.
  if (style < 2 || style > 7 || picture.isNull()) return picture;
  // Straight (not premultiplied) colours: the rules work on the drawn colours.
  QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(row[x]) != 0) row[x] = RecolourCaptionPixel(row[x], style);
  }
  return img;
}

// Every style outside 1..6, including 7, 0 and negatives, goes back to 1.
int NextCaptionStyle(int style) { return style >= 1 && style < 7 ? style + 1 : 1; }

}  // namespace welka::ui
