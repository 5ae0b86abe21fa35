/*
 * Keeps the four chat lines in arrival order, picks each line's colour by the sender's network
 * seat, and shortens a line to a measured width.
 */
#include "net/lan_chat.h"

namespace welka {

ChatColour ChatColourOf(int netSeat) {
  switch (netSeat) {
    case 2: return {0, 0, 128};
    case 3: return {0, 128, 0};
    case 4: return {128, 128, 0};
    // Seat 1 and any seat outside 2..4 get maroon.
    default: return {128, 0, 0};
  }
}

void ChatLines::Add(std::string_view text, int netSeat) {
  for (Line& line : lines_) {
    if (line.text.empty()) {
      line = {std::string(text), netSeat};
      return;
    }
  }
  // All four lines are in use: the oldest at index 0 is dropped and the rest move up.
  for (int i = 0; i + 1 < kLines; ++i) lines_[i] = lines_[i + 1];
  lines_[kLines - 1] = {std::string(text), netSeat};
}

std::string CutChatLine(std::string_view text, int width,
                        const std::function<int(std::string_view)>& measure) {
  constexpr int kMostRemoved = 12;
  std::string out(text);
  int removed = 0;
  // After 12 removed bytes the line is kept even if still too wide, and "..." is appended without
  // being measured, so the result can be wider than `width`.
  while (!out.empty() && removed < kMostRemoved && measure(out) > width) {
    out.pop_back();
    ++removed;
  }
  if (removed > 0) out += "...";
  return out;
}

}  // namespace welka
