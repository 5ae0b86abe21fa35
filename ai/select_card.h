// SelectCard: the computer player's choice for the seat to move, a fixed cascade of rules chosen
// by the seat's position in the trick (leading, second, third, fourth). Within a position the
// rules are tried in order and the first whose condition holds decides; two safeguards end every
// choice. Deterministic and pure: it reads the game state and writes nothing.
#pragma once

#include "ai/selection_trace.h"
#include "core/game_state.h"

namespace welka {

// A slot 1..CardsLeft[seat] of the seat's hand (in any state the game makes). The labels of the
// rules that fire go to `trace` when it is given.
int SelectCard(const GameState& g, int seat, SelectionTrace* trace = nullptr);

struct Selection {
  int slot = 1;
  SelectionTrace trace;
};

inline Selection SelectCardTraced(const GameState& g, int seat) {
  Selection s;
  s.slot = SelectCard(g, seat, &s.trace);
  return s;
}

}  // namespace welka
