#include "ai/queries.h"

namespace welka {

HandSummary SummarizeHand(const Hand& hand, GameVariant v) {
  HandSummary h;
  const auto& orders = RankOrders()[static_cast<int>(v)];
  const auto& suits = SuitIndexes();
  for (int slot = kHandSlots; slot >= 1; --slot) {  // backwards: the lowest slot is written last
    const Card& c = hand[slot];
    const int s = suits[static_cast<unsigned char>(c.suit)];
    if (s == 0) continue;
    HandSummary::Suit& suit = h.suits[s];
    ++suit.count;
    const int order = orders[static_cast<unsigned char>(c.rank)];
    if (order != 0) {
      suit.orders |= static_cast<SuitBits>(1u << order);
      suit.slotOfOrder[order] = static_cast<std::uint8_t>(slot);
    }
    if (c.strength >= 1 && c.strength <= 15) {
      suit.strengths |= static_cast<SuitBits>(1u << c.strength);
      suit.slotOfStrength[c.strength] = static_cast<std::uint8_t>(slot);
    }
  }
  return h;
}

int WinningPosition(const TableCards& table, int count, char trump) {
  int best = 0;
  bool bestIsTrump = false;
  const char lead = table[1].suit;
  for (int p = 1; p <= count && p <= kSeats; ++p) {
    const Card& c = table[p];
    if (c.IsEmpty() || c.suit == suit::kNone) continue;
    const bool isTrump = c.suit == trump;
    if (isTrump) {
      if (!bestIsTrump || c.strength > table[best].strength) best = p, bestIsTrump = true;
    } else if (!bestIsTrump && c.suit == lead && (best == 0 || c.strength > table[best].strength)) {
      best = p;
    }
  }
  return best;
}

}  // namespace welka
