// The computer player's view of the cards: its hand, the finished tricks (Played) and the trick
// on the table, each summarised by suit, and the small queries the rules are written in.
//
// Two measures of a card are kept apart, as the rules use them:
// - its strength, the number that travelled with the card from the deck (HandStrength,
//   TableStrength): the queries that order cards (TopStrength, HighestSlot, LowestSlot, "beats")
//   compare strengths;
// - its rank order, read from its code and the variant (1 = weakest, N = the ace): the queries that
//   name a card ("holds the king of X", "the ace of X is played") compare rank orders, so that a
//   role means the same card in the hand, on the table and in Played.
// In every state the game makes the two agree.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ai/card_roles.h"
#include "core/game_state.h"

namespace welka {

using SuitBits = std::uint16_t;  // bit k: the card of order (or strength) k, k = 1..10

// A hand by suit: which cards it holds and in which slot. Suit index 1..4; index 0 collects
// nothing, so a query on the missing suit "#" finds no card.
struct HandSummary {
  struct Suit {
    SuitBits orders = 0;      // by rank order (from the code)
    SuitBits strengths = 0;   // by strength (as stored with the card)
    std::uint8_t count = 0;
    std::array<std::uint8_t, 16> slotOfOrder{};     // 0 when not held
    std::array<std::uint8_t, 16> slotOfStrength{};  // 0 when not held
  };
  std::array<Suit, 5> suits{};
};

// A card list reduced to which cards of each suit it holds (Played, the table).
struct CardSet {
  std::array<SuitBits, 5> orders{};
  std::array<std::uint8_t, 5> count{};
};

// Slots 1..10 of a hand. On equal strength or order within a suit the lower slot is kept (the
// first hit of a scan over slots 1..10).
HandSummary SummarizeHand(const Hand& hand, GameVariant v);

// Positions 1..n of a card list.
template <std::size_t K>
CardSet SummarizeCards(const std::array<Card, K>& list, int n, GameVariant v) {
  CardSet set;
  const auto& orders = RankOrders()[static_cast<int>(v)];
  const auto& suits = SuitIndexes();
  for (int i = 1; i <= n && i < static_cast<int>(K); ++i) {
    const int s = suits[static_cast<unsigned char>(list[i].suit)];
    set.orders[s] |= static_cast<SuitBits>(1u << orders[static_cast<unsigned char>(list[i].rank)]);
    ++set.count[s];
  }
  set.orders[0] = 0;
  set.count[0] = 0;
  return set;
}

// --- Queries on a hand ---------------------------------------------------------------------
// (The suit is given by its index 1..4; 0 stands for "#" and matches nothing.)

inline bool HasSuit(const HandSummary& h, int s) { return h.suits[s].count != 0; }
inline int CountSuit(const HandSummary& h, int s) { return h.suits[s].count; }

// The hand holds the card of this rank order in suit s.
inline bool HoldsOrder(const HandSummary& h, int s, int order) {
  return (h.suits[s].orders >> order) & 1u;
}
inline bool Holds(const HandSummary& h, int s, CardRole role, int n) {
  return HoldsOrder(h, s, RoleOrder(role, n));
}
// Slot 1..10 of the card of that role and suit, 0 when the hand lacks it.
inline int SlotOf(const HandSummary& h, int s, CardRole role, int n) {
  return h.suits[s].slotOfOrder[RoleOrder(role, n)];
}

// The greatest strength among the hand's cards of the suit; 0 when it has none.
inline int TopStrength(const HandSummary& h, int s) {
  return std::bit_width(static_cast<unsigned>(h.suits[s].strengths | 1u)) - 1;
}
// Slot of the strongest / weakest card of the suit; 0 when none.
inline int HighestSlot(const HandSummary& h, int s) {
  return h.suits[s].slotOfStrength[TopStrength(h, s)];
}
inline int LowestSlot(const HandSummary& h, int s) {
  const unsigned bits = h.suits[s].strengths;
  return bits == 0 ? 0 : h.suits[s].slotOfStrength[std::countr_zero(bits)];
}

// --- Queries on Played and the table ---------------------------------------------------------

inline bool HoldsOrder(const CardSet& c, int s, int order) { return (c.orders[s] >> order) & 1u; }
inline bool Holds(const CardSet& c, int s, CardRole role, int n) {
  return HoldsOrder(c, s, RoleOrder(role, n));
}
inline int CountSuit(const CardSet& c, int s) { return c.count[s]; }

// The hand holds a card of the suit all of whose stronger cards of the suit are in Played. Tried
// from the ace downwards; only the hand's best card of the suit can qualify, since every card
// above it is also above the others. Cards on the table are not consulted.
inline bool HoldsMaster(const HandSummary& h, const CardSet& played, int s, int n) {
  const unsigned held = h.suits[s].orders;
  if (held == 0) return false;
  const int best = std::bit_width(held) - 1;
  const unsigned above = ((1u << (n + 1)) - 1u) & ~((1u << (best + 1)) - 1u);
  return (played.orders[s] & above) == above;
}

// Table position 1..count of the card that wins the trick so far: the strongest trump, else the
// strongest card of the suit of position 1; 0 when no card lies there. Empty positions take no
// part; a later card must be strictly stronger.
int WinningPosition(const TableCards& table, int count, char trump);

}  // namespace welka
