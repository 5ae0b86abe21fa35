/*
 * Turns a window-size choice into position and size factors and applies them to design
 * coordinates. ScaleForWindowSize comes first, and every other function here takes the WindowScale
 * it returns.
 */
#include "ui/look/scaling.h"

#include <algorithm>

namespace welka::ui {

WindowScale ScaleForWindowSize(int windowSize, QSize fullScreenClient) {
  WindowScale sc;
  // The fixed sizes have their own client areas (990 is not exactly 1.3 x 760).
  auto fixed = [&sc](int size, double factor, int width, int height) {
    sc.windowSize = size;
    sc.kx = sc.ky = sc.s = factor;
    sc.clientWidth = width;
    sc.clientHeight = height;
  };
  switch (windowSize) {
    case 2:
      // Without a usable client area, full screen falls through to size 1.
      if (fullScreenClient.width() <= 0 || fullScreenClient.height() <= 0) break;
      sc.windowSize = 2;
      sc.clientWidth = fullScreenClient.width();
      sc.clientHeight = fullScreenClient.height();
      sc.kx = static_cast<double>(sc.clientWidth) / kDesignWidth;
      sc.ky = static_cast<double>(sc.clientHeight) / kDesignHeight;
      // The smaller factor keeps sizes inside both axes: a 1520 x 800 client gives kx 2.0, ky 1.6,
      // s 1.6.
      sc.s = std::min(sc.kx, sc.ky);
      return sc;
    case 3: fixed(3, 1.3, 990, 650); return sc;
    case 4: fixed(4, 1.7, 1290, 850); return sc;
    case 5: fixed(5, 2.0, 1520, 1000); return sc;
    default: break;
  }
  fixed(1, 1.0, kDesignWidth, kDesignHeight);
  return sc;
}

int ScaleSize(const WindowScale& sc, double n) { return Rnd(sc.s * n); }

int ScaleX(const WindowScale& sc, double x, double w) {
  // With kx 2.0 and s 1.6, x 100 and w 50 give Rnd(200) + Rnd(10) = 210, which keeps the element
  // centred in the extra width.
  return Rnd(sc.kx * x) + Rnd((sc.kx - sc.s) * w / 2);
}

int ScaleY(const WindowScale& sc, double y, double h) {
  return Rnd(sc.ky * y) + Rnd((sc.ky - sc.s) * h / 2);
}

QRect ScaleRect(const WindowScale& sc, int left, int top, int right, int bottom) {
  // Edges become a width and height so that the size uses s and the origin uses the shift.
  const int w = right - left;
  const int h = bottom - top;
  return {ScaleX(sc, left, w), ScaleY(sc, top, h), ScaleSize(sc, w), ScaleSize(sc, h)};
}

// Height 15 at 130 percent gives 19.5, which Rnd makes 20.
int ScaledFontHeight(double h, int slotScalePercent) { return Rnd(h * slotScalePercent / 100.0); }

}  // namespace welka::ui
