/*
 * Lays out hand cards left to right with a three-pixel gap when all fit, otherwise overlapping at
 * an even step from x = 0.
 */
#include "ui/table/hand_layout.h"

#include "ui/look/scaling.h"

namespace welka::ui {

std::vector<int> HandCardLefts(int n, int areaWidth, int cardWidth) {
  std::vector<int> lefts;
  if (n <= 0) return lefts;
  const int pitch = cardWidth + 3;
  lefts.reserve(n);
  if (static_cast<double>(areaWidth) / n >= pitch) {
    const int middle = Rnd(areaWidth / 2.0);
    // Example: 3 cards 71 wide in 300 pixels give pitch 74 and middle 150, so lefts 39, 113, 187.
    for (int i = 1; i <= n; ++i) lefts.push_back(Rnd(middle - n * pitch / 2.0 + (i - 1) * pitch));
  } else {
    const int step = (areaWidth - pitch) / (n - 1);
    for (int i = 1; i <= n; ++i) lefts.push_back((i - 1) * step);
  }
  return lefts;
}

int HandCardAt(const std::vector<int>& lefts, int cardWidth, int x) {
  // Searched from the last card, because later cards lie over earlier ones.
  for (int i = static_cast<int>(lefts.size()) - 1; i >= 0; --i)
    if (x >= lefts[i] && x < lefts[i] + cardWidth) return i;
  return -1;
}

}  // namespace welka::ui
