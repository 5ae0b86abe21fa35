// Card roles: the computer player names the counting cards of a suit by what they are worth, so
// that one set of rules serves the three variants. The Portuguese seven is the ten-pointer, the
// Brazilian and German ten is; the three- and two-pointer are the jack and the queen in one order
// or the other. A role is read from a card's code and the variant, wherever the card lies.
#pragma once

#include <array>
#include <cstdint>

#include "base/card.h"
#include "base/types.h"

namespace welka {

enum class CardRole : std::uint8_t { Number, TwoPointer, ThreePointer, King, TenPointer, Ace };

// Per variant and code byte: the rank's order in its suit (1 = weakest, N = the ace), 0 when the
// variant's deck has no such rank. Index [variant][byte]; row 0 is all zero.
using RankOrderTable = std::array<std::array<std::uint8_t, 256>, 4>;
const RankOrderTable& RankOrders();

// Per code byte: the suit index 1..4 (ч, б, к, п), 0 for anything else ("#" included).
using SuitIndexTable = std::array<std::uint8_t, 256>;
const SuitIndexTable& SuitIndexes();

// Per code byte: 12 x the suit index, the bit offset of the suit's lane in a summary of cards
// (ai/queries.h); 0 for anything else.
using SuitShiftTable = std::array<std::uint8_t, 256>;
const SuitShiftTable& SuitLaneShifts();

inline int RankOrder(char rank, GameVariant v) {
  return RankOrders()[static_cast<int>(v)][static_cast<unsigned char>(rank)];
}

// The rank order a role has in a suit of n cards: the ace n, the ten-pointer n-1, ... the
// two-pointer n-4. Number cards lie below and have no single order.
constexpr int RoleOrder(CardRole role, int n) { return n - 5 + static_cast<int>(role); }

constexpr CardRole RoleOfOrder(int order, int n) {
  const int r = order - (n - 5);
  return r <= 0 ? CardRole::Number : static_cast<CardRole>(r);
}

// The role of a card in the variant (number card for an empty slot or a rank the deck lacks).
inline CardRole RoleOf(const Card& card, GameVariant v) {
  const int order = RankOrder(card.rank, v);
  return order == 0 ? CardRole::Number : RoleOfOrder(order, CardsPerSuit(v));
}

}  // namespace welka
