// The face geometry of the owner-drawn button that both the button and the picture builder need:
// the gradient tables of the classic look (one colour per pixel row of the face) and the picture
// sets with their base cap widths.
//
// API:
//   ButtonGradient(heightClass)   rows of class 1 (29), 2 (44) or 3 (59); empty for class 0.
//   kButtonPictureSets            the three picture sets "29", "44", "59" with their base heights
//                                 (face height + 1) and base cap widths.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "ui/look/scaling.h"

namespace welka::ui {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ButtonPictureSet {
  const char* name;  // "29", "44", "59": the pictures' height in pixels
  int baseHeight;    // the button height the pictures are drawn for (picture height + 1)
  int baseCap;       // the caps' width at that height
};

inline constexpr std::array<ButtonPictureSet, 3> kButtonPictureSets{{
    {"29", 30, 8}, {"44", 45, 13}, {"59", 60, 17}}};

namespace detail {

// The eleven highlight rows of the 30-pixel face: the shape every taller highlight follows.
inline constexpr std::array<Rgb, 11> kHighlight30{{{232, 173, 173}, {223, 163, 163},
                                                   {215, 153, 153}, {207, 145, 145},
                                                   {200, 136, 136}, {194, 127, 127},
                                                   {188, 117, 117}, {184, 108, 108},
                                                   {180, 99, 99},   {178, 89, 89},
                                                   {176, 80, 80}}};

// One channel of the 30-pixel highlight at position t in [0, 1], linearly between its rows.
inline double HighlightCurve(double t, std::uint8_t Rgb::*channel) {
  const double pos = t * (kHighlight30.size() - 1);
  const auto i = static_cast<std::size_t>(std::floor(pos));
  if (i + 1 >= kHighlight30.size()) return kHighlight30.back().*channel;
  const double f = pos - static_cast<double>(i);
  return kHighlight30[i].*channel * (1 - f) + kHighlight30[i + 1].*channel * f;
}

// n highlight rows from `first` to `last` (green equals blue) that follow the shape of the
// 30-pixel highlight: red eases off towards the end while green and blue fall steadily.
inline void AppendHighlight(std::vector<Rgb>& rows, int n, Rgb first, Rgb last) {
  const Rgb a = kHighlight30.front(), z = kHighlight30.back();
  for (int j = 0; j < n; ++j) {
    const double t = n == 1 ? 0.0 : static_cast<double>(j) / (n - 1);
    const double fr = (HighlightCurve(t, &Rgb::r) - a.r) / (z.r - a.r);
    const double fg = (HighlightCurve(t, &Rgb::g) - a.g) / (z.g - a.g);
    const auto r = static_cast<std::uint8_t>(Rnd(first.r + fr * (last.r - first.r)));
    const auto g = static_cast<std::uint8_t>(Rnd(first.g + fg * (last.g - first.g)));
    rows.push_back({r, g, g});
  }
}

// n pure reds rising from `from` to `to` (the 30-pixel face: 136, 144, 153, ... 238).
inline void AppendReds(std::vector<Rgb>& rows, int n, int from, int to) {
  for (int j = 0; j < n; ++j) {
    const int red = from + (to - from) * j / (n - 1);
    rows.push_back({static_cast<std::uint8_t>(red), 0, 0});
  }
}

}  // namespace detail

// The classic face's colour for each pixel row (height class 1, 2 or 3), top row first.
inline std::vector<Rgb> ButtonGradient(int heightClass) {
  std::vector<Rgb> rows;
  const Rgb border{128, 0, 0};
  switch (heightClass) {
    case 1:
      rows = {border, {17, 0, 0}, {135, 91, 91}};
      rows.insert(rows.end(), detail::kHighlight30.begin(), detail::kHighlight30.end());
      rows.push_back({152, 36, 36});
      detail::AppendReds(rows, 13, 136, 238);
      break;
    case 2:
      rows = {border, {11, 0, 0}, {132, 93, 93}};
      detail::AppendHighlight(rows, 19, {239, 180, 180}, {175, 74, 74});
      rows.push_back({153, 34, 34});
      detail::AppendReds(rows, 20, 136, 244);
      break;
    case 3:
      rows = {border, {9, 0, 0}, {131, 94, 94}};
      detail::AppendHighlight(rows, 26, {243, 183, 183}, {172, 71, 71});
      rows.push_back({150, 33, 33});
      detail::AppendReds(rows, 28, 132, 246);
      break;
    default:
      return rows;
  }
  rows.push_back(border);
  return rows;
}

}  // namespace welka::ui
