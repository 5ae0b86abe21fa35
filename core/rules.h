// The rules of play as pure functions: which cards may be played, who wins a trick, what a deal
// is worth.
#pragma once

#include "core/game_state.h"

namespace welka {

// The card in `slot` of the seat may be played now: the first card of a trick may be anything;
// later a card of another suit is refused while the hand holds the led suit.
bool IsLegal(const GameState& g, int seat, int slot);

// Table position (1..4) of the winning card of a complete trick whose positions are in clockwise
// seat order from the leader: the strongest trump, else the strongest card of the led suit; a
// later card must be strictly stronger to take over.
int WinningTablePosition(const TableCards& table, char trump, char leadSuit);

// Game points of a deal for a team with these card points: 61-90 -> 1, 91-119 -> 2, 120 -> 4.
constexpr int DealGamePoints(int dealPoints) {
  if (dealPoints == 120) return 4;
  if (dealPoints >= 91) return 2;
  if (dealPoints >= 61) return 1;
  return 0;
}

}  // namespace welka
