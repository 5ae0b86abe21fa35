// The state a seat chooses in, built from its parts: the hand, the trick so far, the finished
// tricks and the known voids. The tools and the tests use it to ask the computer player about a
// single position; it refuses what no deal can produce.
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace welka {

struct SelectionInput {
  GameVariant variant = GameVariant::Brazilian;
  char trump = suit::kSpades;
  int seat = 1;
  std::vector<Card> hand;    // any order; sorted into display order here
  std::vector<Card> table;   // the trick so far, in order of play
  std::vector<Card> played;  // finished tricks, in the order collected
  PerSeat<std::array<std::uint8_t, 5>> voids{};  // [seat][suit index 1..4]
};

// Fills `out` with a state in which `in.seat` is to move: its hand sorted as the game sorts it,
// Table, TrickPos, LeadSuit, Played and Voids set, the other hands empty. Returns an empty string,
// or one line saying why no deal can reach this position (cards given twice, a card the variant
// lacks, more than 3 cards on the table, finished tricks not in fours, a hand of the wrong size).
std::string BuildSelectionState(const SelectionInput& in, GameState& out);

}  // namespace welka
