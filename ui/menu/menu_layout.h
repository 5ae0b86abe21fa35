// The rules of the main menu screen that need no widgets: where every control stands at a
// window size, which flame frame each candle spot shows at each step, and how the caption
// colour styles recolour the caption and the club badge.
//
//   MainMenuGeometry g = LayoutMainMenuGeometry(scale, calendarShown);
//   g.button[3]                       // Button3 (index = number; Button1..Button6)
//   g.clocks                          // whether the desk clock and counter panels are shown
//   FlameFrame(step, spot)            // spot 0..2 left candle, 3..5 right candle
//   RecolourCaptionPixel(rgb, style)  // style 1..7
//
// Positions follow the 760 x 500 design: x and widths scale with Kx, y with Ky, heights are
// rows of R = ScaleSize(30); the rows of the club list are stacked R apart from the scaled top
// of the list, so they touch at every size. Pictures that are never scaled (candles, menu
// animations, clock panels, side icons, indicators) keep their own size and only move.
#pragma once

#include <QImage>
#include <QRect>
#include <array>

#include "ui/look/scaling.h"

namespace welka::ui {

// The side icons of the main menu, in the order of their two columns.
enum class SideIcon { AdvL1 = 0, AdvL2, Hp, TR, AdvL3, AdvR1, AdvR2, AdvR3, Ac };
inline constexpr int kSideIconCount = 9;

struct MainMenuGeometry {
  int rowHeight = 30;  // R
  QRect title;                     // ImTitle
  std::array<QRect, 5> panel{};    // Panel1..Panel4 (index = number)
  std::array<QRect, 7> button{};   // Button1..Button6 (index = number)
  QRect button9, bHistory, button10, bMode, button11;
  QRect caption, badge;            // ImCaption, ImElite
  QRect gif1, gif2;                // RxGIFAn1, RxGIFAn2
  QRect candleLeft, candleRight;   // ImageSvLeft, ImageSvRight
  bool clocks = false;             // ImClock1 and ImClock2 shown
  QRect clock1, clock2;
  std::array<QRect, kSideIconCount> sideIcon{};
  bool newsPanel = false;          // ImNews shown (S >= 1.6)
  QRect news;                      // ImNews
  QRect newsSiren, chatSiren;      // RxGIFAnNews, RxGIFAnChat
  QRect radio;                     // ImRadio (S >= 1.6)
  std::array<QRect, 3> media{};    // play/pause, next, volume
};

// Window size 4 or 5, or full screen larger than 1290 x 850: the clock panels are shown.
bool LargeMenuWindow(const WindowScale& sc);

MainMenuGeometry LayoutMainMenuGeometry(const WindowScale& sc, bool calendarShown);

// Spots of the three flames of a candelabrum, from its top-left corner; frames are 20 x 30.
inline constexpr std::array<QPoint, 3> kFlameSpots{QPoint(16, 15), QPoint(41, 1), QPoint(66, 15)};
inline constexpr QSize kFlameSize{20, 30};
inline constexpr int kFlameFrames = 6;
// The part of a candelabrum that holds its three flame spots.
inline constexpr QRect kFlameStrip{16, 1, 70, 44};
// The frame (0..5) of spot 0..5 (left candle 1..3, right candle 1..3) at step 0..5.
int FlameFrame(int step, int spot);

// One pixel of the caption or badge in caption colour style 1..7 (alpha kept).
QRgb RecolourCaptionPixel(QRgb pixel, int style);
QImage RecolourCaption(const QImage& picture, int style);
// The style after a click on the caption: 1 -> 2 -> ... -> 7 -> 1.
int NextCaptionStyle(int style);

}  // namespace welka::ui
