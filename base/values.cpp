/*
 * Turns deck-building numbers into cards through one rank table per variant, and looks cards up by
 * rank and suit; CardInVariant builds on CardOfNumber and, in the Brazilian variant, on
 * BrazilianRankExchange.
 */
#include "base/values.h"

namespace welka {
namespace {

struct RankRow {
  char rank;
  std::uint8_t strength;
  std::uint8_t points;
};

// Rows by (number - 1) / 4.
constexpr RankRow kPortuguese[10] = {
    {'2', 1, 0},         {'3', 2, 0},        {'4', 3, 0},         {'5', 4, 0},
    {'6', 5, 0},         {'7', 9, 10},       {rank::kQueen, 6, 2}, {rank::kJack, 7, 3},
    {rank::kKing, 8, 4}, {rank::kAce, 10, 11},
};

constexpr RankRow kGerman[8] = {
    {'7', 1, 0},         {'8', 2, 0},         {'9', 3, 0},         {rank::kTen, 7, 10},
    {rank::kJack, 4, 2}, {rank::kQueen, 5, 3}, {rank::kKing, 6, 4}, {rank::kAce, 8, 11},
};

}  // namespace

// The number must lie in 1..DeckSize(v). Example: number 23 in the Portuguese deck gives row 22 /
// 4 = 5 (rank 7, strength 9, points 10) and suit 22 % 4 = 2, clubs.
Card CardOfNumber(int number, GameVariant v) {
  const RankRow& row =
      v == GameVariant::German ? kGerman[(number - 1) / 4] : kPortuguese[(number - 1) / 4];
  return Card{row.rank, kSuits[(number - 1) % 4], row.strength, row.points};
}

Card BrazilianRankExchange(Card card) {
  if (card.rank == '7') card.rank = rank::kTen;
  else if (card.rank == rank::kQueen) card.rank = rank::kJack;
  else if (card.rank == rank::kJack) card.rank = rank::kQueen;
  return card;
}

std::optional<Card> CardInVariant(char r, char s, GameVariant v) {
  if (!IsSuitChar(s)) return std::nullopt;
  const int n = DeckSize(v);
  // Stepping by 4 visits each rank once; after the exchange a Brazilian '1' matches, taking the
  // 7's strength 9 and points 10.
  for (int number = 1; number <= n; number += 4) {
    Card c = CardOfNumber(number, v);
    if (v == GameVariant::Brazilian) c = BrazilianRankExchange(c);
    if (c.rank == r) return Card{r, s, c.strength, c.points};
  }
  return std::nullopt;
}

}  // namespace welka
