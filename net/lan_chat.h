// The table chat of a network game: four lines, each in the colour of the sender's network seat.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace welka {

struct ChatColour {
  int red, green, blue;
  bool operator==(const ChatColour&) const = default;
};

// By the sender's network seat: 1 maroon, 2 navy, 3 green, 4 olive.
ChatColour ChatColourOf(int netSeat);

class ChatLines {
 public:
  struct Line {
    std::string text;  // code page 1251; empty for an unused line
    int netSeat = 0;
  };
  static constexpr int kLines = 4;

  // The first empty line takes the text; when all four are used they move up by one and the new
  // line becomes the last.
  void Add(std::string_view text, int netSeat);
  void Clear() { lines_ = {}; }
  const std::array<Line, kLines>& Lines() const { return lines_; }

 private:
  std::array<Line, kLines> lines_{};
};

// A line as the chat box shows it: when `measure` finds it wider than `width`, it loses bytes
// from its end, at most 12, and gets "..." appended when any were removed.
std::string CutChatLine(std::string_view text, int width,
                        const std::function<int(std::string_view)>& measure);

}  // namespace welka
