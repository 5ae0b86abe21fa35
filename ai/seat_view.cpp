#include "ai/seat_view.h"

#include <algorithm>

namespace welka {

SeatView MakeSeatView(const GameState& g, int seat, SelectionTrace* trace) {
  SeatView v;
  v.g = &g;
  v.seat = seat;
  v.variant = g.Variant;
  v.n = CardsPerSuit(g.Variant);
  v.trump = SuitIndex(g.Trump);
  v.onTable = std::clamp(g.TrickPos - 1, 0, 3);
  v.lead = v.onTable > 0 ? SuitIndex(g.Table[1].suit) : 0;
  v.hand = SummarizeHand(g.Hands[seat], g.Variant);
  v.played = SummarizeCards(g.Played, kMaxDeck, g.Variant);
  v.trace = trace;
  return v;
}

}  // namespace welka
