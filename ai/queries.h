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
//
// A summary keeps a list's cards in one 64-bit word of four 12-bit lanes: suit index s (1..4)
// owns bits 12s..12s+11, and bit 12s+k stands for the card of order (or strength) k. Empty slots
// ("##") fall into lane 0, which is cleared, so a query on the missing suit "#" finds nothing.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ai/card_roles.h"
#include "core/game_state.h"

namespace welka {

using SuitLanes = std::uint64_t;
inline constexpr int kLaneBits = 12;
inline constexpr SuitLanes kLaneMask = (SuitLanes{1} << kLaneBits) - 1;

// kBit[i] = 1 << i: a table look-up is cheaper than a variable shift on the hot paths.
inline constexpr std::array<SuitLanes, 64> kBit = [] {
  std::array<SuitLanes, 64> b{};
  for (int i = 0; i < 64; ++i) b[i] = SuitLanes{1} << i;
  return b;
}();

constexpr unsigned Lane(SuitLanes bits, int s) {
  return static_cast<unsigned>((bits >> (kLaneBits * s)) & kLaneMask);
}
constexpr int LaneShift(int s) { return kLaneBits * s; }

// A hand: which cards it holds, by order and by strength, how many of each suit, and where.
// On equal strength or order within a suit the lower slot is kept (the first hit of a scan over
// slots 1..10).
struct HandSummary {
  SuitLanes orders = 0;
  SuitLanes strengths = 0;
  SuitLanes counts = 0;  // lane s: the number of cards of suit s
  // Slots by [12s + order] and [12s + strength]. Only the entries whose bit is set in `orders`
  // or `strengths` are written and read, so the arrays are left uninitialised.
  std::array<std::uint8_t, 64> slotOfOrder;
  std::array<std::uint8_t, 64> slotOfStrength;
};

// A card list reduced to which cards of each suit it holds (Played, the table).
struct CardSet {
  SuitLanes orders = 0;
  SuitLanes counts = 0;
};

// Slots 1..10 of a hand; `orderOf` is the variant's row of RankOrders().
void SummarizeHand(const Hand& hand, const std::uint8_t* orderOf, HandSummary& out);
inline HandSummary SummarizeHand(const Hand& hand, GameVariant v) {
  HandSummary h;
  SummarizeHand(hand, RankOrders()[static_cast<int>(v)].data(), h);
  return h;
}

// Positions 1..n of a card list.
template <std::size_t K>
CardSet SummarizeCards(const std::array<Card, K>& list, int n, const std::uint8_t* order) {
  const auto& shift = SuitLaneShifts();
  CardSet set;
  const int last = n < static_cast<int>(K) - 1 ? n : static_cast<int>(K) - 1;
  for (int i = 1; i <= last; ++i) {
    const int at = shift[static_cast<unsigned char>(list[i].suit)];
    set.orders |= kBit[at + order[static_cast<unsigned char>(list[i].rank)]];
    set.counts += kBit[at];
  }
  set.orders &= ~kLaneMask;
  set.counts &= ~kLaneMask;
  return set;
}
template <std::size_t K>
CardSet SummarizeCards(const std::array<Card, K>& list, int n, GameVariant v) {
  return SummarizeCards(list, n, RankOrders()[static_cast<int>(v)].data());
}

// --- Queries on a hand ---------------------------------------------------------------------
// (The suit is given by its index 1..4; 0 stands for "#" and matches nothing.)

inline int CountSuit(const HandSummary& h, int s) { return static_cast<int>(Lane(h.counts, s)); }
inline bool HasSuit(const HandSummary& h, int s) { return Lane(h.counts, s) != 0; }

// The hand holds the card of this rank order in suit s.
inline bool HoldsOrder(const HandSummary& h, int s, int order) {
  return (h.orders >> (LaneShift(s) + order)) & 1u;
}
inline bool Holds(const HandSummary& h, int s, CardRole role, int n) {
  return HoldsOrder(h, s, RoleOrder(role, n));
}
// Slot 1..10 of the card of that rank order and suit, 0 when the hand lacks it.
inline int SlotOfOrder(const HandSummary& h, int s, int order) {
  return HoldsOrder(h, s, order) ? h.slotOfOrder[LaneShift(s) + order] : 0;
}
inline int SlotOf(const HandSummary& h, int s, CardRole role, int n) {
  return SlotOfOrder(h, s, RoleOrder(role, n));
}

// The greatest strength among the hand's cards of the suit; 0 when it has none.
inline int TopStrength(const HandSummary& h, int s) {
  return std::bit_width(Lane(h.strengths, s) | 1u) - 1;
}
// Slot of the strongest / weakest card of the suit; 0 when none.
inline int HighestSlot(const HandSummary& h, int s) {
  const int top = TopStrength(h, s);
  return top == 0 ? 0 : h.slotOfStrength[LaneShift(s) + top];
}
inline int LowestSlot(const HandSummary& h, int s) {
  const unsigned lane = Lane(h.strengths, s) & ~1u;
  return lane == 0 ? 0 : h.slotOfStrength[LaneShift(s) + std::countr_zero(lane)];
}

// --- Queries on Played and the table ---------------------------------------------------------

inline bool HoldsOrder(const CardSet& c, int s, int order) {
  return (c.orders >> (LaneShift(s) + order)) & 1u;
}
inline bool Holds(const CardSet& c, int s, CardRole role, int n) {
  return HoldsOrder(c, s, RoleOrder(role, n));
}
inline int CountSuit(const CardSet& c, int s) { return static_cast<int>(Lane(c.counts, s)); }

// The hand holds a card of the suit all of whose stronger cards of the suit are in Played. Tried
// from the ace downwards; only the hand's best card of the suit can qualify, since every card
// above it is also above the others. Cards on the table are not consulted.
inline bool HoldsMaster(const HandSummary& h, const CardSet& played, int s, int n) {
  const unsigned held = Lane(h.orders, s) & ~1u;
  if (held == 0) return false;
  const int best = std::bit_width(held) - 1;
  const unsigned above = ((1u << (n + 1)) - 1u) & ~((1u << (best + 1)) - 1u);
  return (Lane(played.orders, s) & above) == above;
}

// Table position 1..count of the card that wins the trick so far: the strongest trump, else the
// strongest card of the suit of position 1; 0 when no card lies there. Empty positions take no
// part; a later card must be strictly stronger.
int WinningPosition(const TableCards& table, int count, char trump);

}  // namespace welka
