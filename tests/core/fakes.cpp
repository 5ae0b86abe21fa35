/*
 * Implements the out-of-line parts of the test fakes. A move policy picks uniformly at random
 * among a seat's legal slots, and a deck builder writes given hands into each seat's block so that
 * dealing the deck hands them back.
 */
#include "fakes.h"

#include <sstream>
#include <stdexcept>

#include "core/deck.h"
#include "core/rules.h"
#include "base/values.h"

namespace welka::test {

int RandomLegalPlayer::ChooseSlot(const GameState& g, int seat) {
  int legal[kHandSlots];
  int n = 0;
  // Only the first CardsLeft[seat] slots are considered.
  for (int slot = 1; slot <= g.CardsLeft[seat]; ++slot)
    if (IsLegal(g, seat, slot)) legal[n++] = slot;
  // When no slot is legal the result is slot 1.
  return n == 0 ? 1 : legal[rng_.Uniform(0, n - 1)];
}

GivenDeck DeckForHands(GameVariant v, const std::string& seat1, const std::string& seat2,
                       const std::string& seat3, const std::string& seat4, int firstSeat) {
  GivenDeck given;
  given.variant = v;
  given.firstSeat = firstSeat;
  const int n = CardsPerSeat(v);
  const std::string* hands[kSeats + 1] = {nullptr, &seat1, &seat2, &seat3, &seat4};
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto cards = Cards(*hands[seat], v);
    // Each hand must hold exactly CardsPerSeat(v) cards, for example 8 for German; otherwise an
    // exception is thrown.
    if (static_cast<int>(cards.size()) != n) throw std::invalid_argument("wrong hand size");
    for (int i = 0; i < n; ++i) given.deck[BlockStart(seat, n) + i] = cards[i];
  }
  return given;
}

}  // namespace welka::test
