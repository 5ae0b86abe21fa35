// Where the cards of a hand lie in its area: side by side and centred when they fit, otherwise
// overlapping with an even step so that the last card ends a pitch before the right edge.
// Pure functions, shared by drawing and by the hit test of clicks.
#pragma once

#include <vector>

namespace welka::ui {

// Left edges (pixels, relative to the area) of n cards of width w in an area of width areaWidth.
std::vector<int> HandCardLefts(int n, int areaWidth, int cardWidth);

// Index 0..n-1 of the card under x (relative to the area), the topmost one where cards overlap;
// -1 when x is between or beside the cards.
int HandCardAt(const std::vector<int>& lefts, int cardWidth, int x);

}  // namespace welka::ui
