/*
 * Checks and converts two-byte card codes: a UTF-8 code is turned into code page 1251 bytes, then
 * the first byte is tested as a rank and the second as a suit, while printing goes back through
 * the lenient converter.
 */
#include "base/card.h"

#include "base/cp1251.h"

namespace welka {

bool IsRankChar(char c) {
  return (c >= '2' && c <= '9') || c == rank::kTen || c == rank::kJack || c == rank::kQueen ||
         c == rank::kKing || c == rank::kAce;
}

bool IsSuitChar(char c) { return SuitIndex(c) != 0; }

std::string CardUtf8(const Card& card) { return Cp1251ToUtf8Lenient(card.Code()); }

std::optional<Card> ParseCardCode(std::string_view cp1251) {
  if (cp1251.size() != 2) return std::nullopt;
  // The empty-slot code is accepted before the rank and suit tests and yields kEmptyCard, with
  // strength and points at their empty values.
  if (cp1251 == "##") return kEmptyCard;
  if (!IsRankChar(cp1251[0]) || !IsSuitChar(cp1251[1])) return std::nullopt;
  Card c;
  c.rank = cp1251[0];
  c.suit = cp1251[1];
  return c;
}

std::optional<Card> ParseCardCodeUtf8(std::string_view utf8) {
  // Short-circuit before conversion: a code is at most two 2-byte characters.
  if (utf8.size() > 4) return std::nullopt;
  const auto bytes = Utf8ToCp1251(utf8);
  if (!bytes) return std::nullopt;
  return ParseCardCode(*bytes);
}

}  // namespace welka
