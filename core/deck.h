// Building, shuffling and giving the deck.
#pragma once

#include <array>

#include "core/game_state.h"
#include "core/random.h"
#include "net/lan_table.h"  // SeatForNetSeat: the table turned for a network client

namespace welka {

using CardOrder = std::array<int, kMaxDeck + 1>;  // positions 1..n hold card numbers 1..n

// A uniform permutation of the card numbers 1..n: for each position in turn a number is drawn
// uniformly from 1..n, and drawn again while it is already placed.
CardOrder ShuffleOrder(int n, Rng& rng);

// The deck of the variant in the given order, with codes, strengths and points; the Brazilian
// deck gets its rank exchange. Positions after the variant's deck size stay empty.
CardRow BuildDeck(GameVariant v, const CardOrder& order);

// The first deck position of a seat's block of n cards: seat 4 takes 1..n, seat 2 n+1..2n,
// seat 1 2n+1..3n, seat 3 3n+1..4n.
constexpr int BlockStart(int seat, int n) {
  constexpr int kBlockIndex[kSeats + 1] = {0, 2, 1, 3, 0};
  return kBlockIndex[seat] * n + 1;
}

// The four hands given from the deck in blocks (see BlockStart), in deck order and not yet sorted.
// A network client (netSeat 2..4) turns the blocks so that it sits at seat 4.
PerSeat<Hand> GiveBlocks(GameVariant v, const CardRow& deck, int netSeat = 1);

// The seat that leads the first deal of game number g: ((g - 1) mod 4) + 1.
constexpr int FirstSeatOfGame(int gameNumber) { return ((gameNumber - 1) % 4 + 4) % 4 + 1; }

}  // namespace welka
