/*
 * Checks moves and tricks against GameState: IsLegal reads the seat's hand slots 1..CardsLeft, and
 * WinningTablePosition compares table cards by strength, trumps before the led suit.
 */
#include "core/rules.h"

namespace welka {

bool IsLegal(const GameState& g, int seat, int slot) {
  if (seat < 1 || seat > kSeats || slot < 1 || slot > g.CardsLeft[seat]) return false;
  if (g.TrickPos == 1) return true;
  const Card& card = g.Hands[seat][slot];
  return card.suit == g.LeadSuit || !HasSuit(g.Hands[seat], kHandSlots, g.LeadSuit);
}

int WinningTablePosition(const TableCards& table, char trump, char leadSuit) {
  int best = 0;
  for (int p = 1; p <= kSeats; ++p)
    if (trump != suit::kNone && table[p].suit == trump &&
        (best == 0 || table[p].strength > table[best].strength)) best = p;
  if (best != 0) return best;
  // Reached only when no trump lies on the table or there is no trump suit; an earlier card of
  // equal strength keeps the trick.
  for (int p = 1; p <= kSeats; ++p)
    if (table[p].suit == leadSuit && (best == 0 || table[p].strength > table[best].strength))
      best = p;
  return best;
}

}  // namespace welka
