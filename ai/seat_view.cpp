#include "ai/seat_view.h"

#include <algorithm>

namespace welka {

void MakeSeatView(const GameState& g, int seat, SelectionTrace* trace, SeatView& v) {
  v.g = &g;
  v.seat = seat;
  v.variant = g.Variant;
  v.n = CardsPerSuit(g.Variant);
  v.trump = SuitIndex(g.Trump);
  v.onTable = std::clamp(g.TrickPos - 1, 0, 3);
  v.lead = v.onTable > 0 ? SuitIndex(g.Table[1].suit) : 0;
  v.orderOf = RankOrders()[static_cast<int>(g.Variant)].data();
  SummarizeHand(g.Hands[seat], v.orderOf, v.hand);
  // Played fills from slot 1 in the order collected and is cleared at every deal: the slots from
  // PlayedCount on hold "##", which no query matches, so they need no look.
  v.played = SummarizeCards(g.Played, std::clamp(g.PlayedCount - 1, 0, kMaxDeck), v.orderOf);
  v.trace = trace;
}

}  // namespace welka
