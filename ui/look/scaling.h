// Window geometry: the factors that map the 760 x 500 design of the window to the chosen window
// size, and the pure functions every screen uses to place and size its elements.
//
// API (all pure, no Qt widgets involved):
//   Rnd(x)                       nearest integer, exact halves to the even neighbour (2.5 -> 2).
//   WindowScale ScaleForWindowSize(size, fullScreenClient)
//                                the factors of window size 1..5 (2 = full screen: pass the client
//                                area of the maximised window).
//   ScaleSize(sc, n)             rnd(S * n): a design size in pixels.
//   ScaleX(sc, x, w) / ScaleY    rnd(Kx * x) + rnd((Kx - S) * w / 2): the left (top) edge of an
//                                element of design width (height) w; its centre follows the window.
//   ScaleRect(sc, l, t, r, b)    a rectangle given by design edges, placed and sized.
//   ScaledFontHeight(h, scale)   rnd(h * scale / 100) for a font slot's scale in percent.
#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace welka::ui {

// Nearest integer; a value within 1e-9 of a half goes to the even neighbour. The tolerance keeps
// decimal design values exact: 1.3 x 15 is 19.5 in the design, not 19.500000000000004.
inline int Rnd(double x) {
  const double floor = std::floor(x);
  const double frac = x - floor;
  if (std::fabs(frac - 0.5) < 1e-9) {
    const long long lo = static_cast<long long>(floor);
    return static_cast<int>(lo % 2 == 0 ? lo : lo + 1);
  }
  return static_cast<int>(std::floor(x + 0.5));
}

// The design size of the window.
inline constexpr int kDesignWidth = 760;
inline constexpr int kDesignHeight = 500;

struct WindowScale {
  int windowSize = 1;  // 1 small, 2 full screen, 3 medium 1, 4 medium 2, 5 large
  int clientWidth = kDesignWidth;
  int clientHeight = kDesignHeight;
  double kx = 1.0;  // horizontal position factor
  double ky = 1.0;  // vertical position factor
  double s = 1.0;   // size factor
};

// The factors of a window size; fullScreenClient is only read for size 2. An unknown size is
// treated as size 1.
WindowScale ScaleForWindowSize(int windowSize, QSize fullScreenClient = {});

int ScaleSize(const WindowScale& sc, double n);
int ScaleX(const WindowScale& sc, double x, double w);
int ScaleY(const WindowScale& sc, double y, double h);
QRect ScaleRect(const WindowScale& sc, int left, int top, int right, int bottom);
int ScaledFontHeight(double h, int slotScalePercent);

}  // namespace welka::ui
