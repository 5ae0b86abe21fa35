// The display order of a hand: suits in an order set by the trump (trump always last), each suit
// by ascending strength, the cards closed up to slots 1..k. Every machine sorts the same way,
// because hand slot numbers travel in network messages and are what the computer player returns.
#pragma once

#include <array>

#include "core/game_state.h"

namespace welka {

// The suit order for a trump, slot 1 first.
std::array<char, 4> SuitOrder(char trump);

// Sorts and compacts the hand; returns the number of cards in it.
int SortHand(Hand& hand, char trump);

// Removes the card in `slot`; the cards after it close up, keeping the display order.
void RemoveFromHand(Hand& hand, int slot);

}  // namespace welka
