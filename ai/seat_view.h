// What one computer seat sees when it chooses a card: its hand, Played and the trick so far,
// summarised once per selection, with the variant's N and the trump, lead suit and table.
#pragma once

#include "ai/queries.h"
#include "ai/selection_trace.h"

namespace welka {

struct SeatView {
  const GameState* g = nullptr;
  int seat = 1;
  GameVariant variant = GameVariant::Brazilian;
  int n = 10;             // cards per suit
  int trump = 0;          // suit index of the trump, 1..4
  int lead = 0;           // suit index of the led suit; 0 while leading
  int onTable = 0;        // cards of the trick so far, 0..3
  const std::uint8_t* orderOf = nullptr;  // rank order by code byte, in this variant
  HandSummary hand;
  CardSet played;
  SelectionTrace* trace = nullptr;

  const Card& Cards(int slot) const { return g->Hands[seat][slot]; }
  int StrengthAt(int slot) const { return g->Hands[seat][slot].strength; }
  const Card& TableCard(int p) const { return g->Table[p]; }
  int TableSuit(int p) const { return SuitIndexes()[static_cast<unsigned char>(g->Table[p].suit)]; }
  int TableStrength(int p) const { return g->Table[p].strength; }
  // Table position p (1..onTable) holds the card of that role in suit s.
  bool TableIs(int p, CardRole role, int s) const {
    return p <= onTable && TableSuit(p) == s &&
           orderOf[static_cast<unsigned char>(g->Table[p].rank)] == RoleOrder(role, n);
  }
  CardRole Role(const Card& c) const {
    const int order = orderOf[static_cast<unsigned char>(c.rank)];
    return order == 0 ? CardRole::Number : RoleOfOrder(order, n);
  }

  bool Has(int s) const { return HasSuit(hand, s); }
  int Count(int s) const { return CountSuit(hand, s); }
  bool Holds(CardRole role, int s) const { return welka::Holds(hand, s, role, n); }
  int SlotOf(CardRole role, int s) const { return welka::SlotOf(hand, s, role, n); }
  bool IsPlayed(CardRole role, int s) const { return welka::Holds(played, s, role, n); }
  int Top(int s) const { return TopStrength(hand, s); }
  int Highest(int s) const { return HighestSlot(hand, s); }
  int Lowest(int s) const { return LowestSlot(hand, s); }

  void Label(const char* qualified) const {
    if (trace != nullptr) trace->Add(qualified);
  }
};

// Fills the view of `seat` in state g; the trace (may be null) receives the labels.
void MakeSeatView(const GameState& g, int seat, SelectionTrace* trace, SeatView& v);

}  // namespace welka
