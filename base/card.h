// A card: its two-byte code (rank, suit; code page 1251) with the strength and points fixed when
// the deck was built. "##" with strength and points 99 is an empty slot.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

namespace welka {

struct Card {
  char rank = rank::kNone;
  char suit = suit::kNone;
  std::uint8_t strength = kEmptyValue;
  std::uint8_t points = kEmptyValue;

  bool IsEmpty() const { return rank == rank::kNone; }
  // Same card: same rank and suit characters (strength and points travel with the code).
  bool SameCode(const Card& other) const { return rank == other.rank && suit == other.suit; }
  std::string Code() const { return {rank, suit}; }
};

inline constexpr Card kEmptyCard{};

// A row of cards in deck order, positions 1..40 (element 0 unused).
using CardRow = std::array<Card, kMaxDeck + 1>;

// A deck received from the network host or the tournament service instead of a shuffle.
struct GivenDeck {
  GameVariant variant = GameVariant::Brazilian;
  CardRow deck{};
  int firstSeat = 0;  // 1..4 to fix the leading seat of this deal; 0 follows the game's rule
};

// The code in UTF-8 ("Тч", "##").
std::string CardUtf8(const Card& card);

// Parses a two-character UTF-8 code into rank and suit bytes (strength and points left empty).
// Accepts "##" as the empty card. Rejects anything that is not a rank and suit of the full deck.
std::optional<Card> ParseCardCodeUtf8(std::string_view utf8);

// Parses a two-byte code page 1251 code the same way.
std::optional<Card> ParseCardCode(std::string_view cp1251);

bool IsRankChar(char c);
bool IsSuitChar(char c);

}  // namespace welka
