// The labels of the rules that fired during one selection, in firing order. Nothing in the game
// reads them; the tools print them and count them.
#pragma once

#include <array>
#include <string_view>

namespace welka {

// Each label is recorded by its qualified name: the labels of the enclosing position, group or
// routine, then its own, joined by "/" ("3-/1-/ZP", "KO/15", "4-/1-3"). The printed label is the
// part after the last "/" ("ZP", "15", "1-3"); the qualified name tells apart the many rules
// printed as "1". Qualified names are string literals, so a trace never allocates.
struct SelectionTrace {
  static constexpr int kCapacity = 16;
  std::array<const char*, kCapacity> labels{};
  int count = 0;

  void Add(const char* qualified) {
    if (count < kCapacity) labels[count++] = qualified;
  }
};

constexpr std::string_view ShortLabel(std::string_view qualified) {
  const auto cut = qualified.rfind('/');
  return cut == std::string_view::npos ? qualified : qualified.substr(cut + 1);
}

}  // namespace welka
