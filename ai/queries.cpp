#include "ai/queries.h"

namespace welka {

void SummarizeHand(const Hand& hand, const std::uint8_t* orderOf, HandSummary& out) {
  const auto& shift = SuitLaneShifts();
  // The masks are kept in locals: the byte stores into the slot arrays could alias them.
  SuitLanes orders = 0, strengths = 0, counts = 0;
  for (int slot = kHandSlots; slot >= 1; --slot) {  // backwards: the lowest slot is written last
    const Card& c = hand[slot];
    const int at = shift[static_cast<unsigned char>(c.suit)];
    const int o = at + orderOf[static_cast<unsigned char>(c.rank)];
    const int st = at + (c.strength < kLaneBits ? c.strength : 0);  // a wild strength counts as none
    orders |= kBit[o];
    strengths |= kBit[st];
    counts += kBit[at];
    out.slotOfOrder[o] = static_cast<std::uint8_t>(slot);
    out.slotOfStrength[st] = static_cast<std::uint8_t>(slot);
  }
  out.orders = orders & ~kLaneMask;
  out.strengths = strengths & ~kLaneMask;
  out.counts = counts & ~kLaneMask;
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
