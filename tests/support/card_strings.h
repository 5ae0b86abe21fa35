// Cards written as short strings in tests: "Тч 2б 7п" (UTF-8 codes separated by blanks).
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/values.h"

namespace welka::test {

// The cards of variant v, with their strength and points; throws on a code the deck lacks.
inline std::vector<Card> Cards(const std::string& utf8, GameVariant v) {
  std::vector<Card> out;
  std::istringstream in(utf8);
  std::string word;
  while (in >> word) {
    const auto code = ParseCardCodeUtf8(word);
    if (!code) throw std::invalid_argument("bad card " + word);
    const auto card = CardInVariant(code->rank, code->suit, v);
    if (!card) throw std::invalid_argument("not in this deck: " + word);
    out.push_back(*card);
  }
  return out;
}

// A suit character from its UTF-8 letter ("п").
inline char Suit(const std::string& utf8) {
  const auto bytes = Utf8ToCp1251(utf8);
  if (!bytes || bytes->size() != 1) throw std::invalid_argument("bad suit " + utf8);
  return (*bytes)[0];
}

}  // namespace welka::test
