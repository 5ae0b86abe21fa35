/*
 * Builds the shuffled deck and deals it out. ShuffleOrder draws a permutation, BuildDeck turns it
 * into cards of the variant, and GiveBlocks cuts that row into four hands. The deck and order
 * arrays use positions 1..n, and position 0 is left unused.
 */
#include "core/deck.h"

#include "base/values.h"

namespace welka {

CardOrder ShuffleOrder(int n, Rng& rng) {
  CardOrder order{};
  std::array<bool, kMaxDeck + 1> placed{};
  for (int pos = 1; pos <= n; ++pos) {
    // Rejection sampling: a number already placed is redrawn. n must not exceed kMaxDeck, or
    // placed is indexed out of range. With n of 0 the order stays all zero.
    int number = rng.Uniform(1, n);
    while (placed[number]) number = rng.Uniform(1, n);
    placed[number] = true;
    order[pos] = number;
  }
  return order;
}

CardRow BuildDeck(GameVariant v, const CardOrder& order) {
  CardRow deck{};
  const int n = DeckSize(v);
  for (int pos = 1; pos <= n; ++pos) deck[pos] = CardOfNumber(order[pos], v);
  if (v == GameVariant::Brazilian)
    for (int pos = 1; pos <= n; ++pos) deck[pos] = BrazilianRankExchange(deck[pos]);
  return deck;
}

PerSeat<Hand> GiveBlocks(GameVariant v, const CardRow& deck, int netSeat) {
  PerSeat<Hand> hands{};
  const int n = CardsPerSeat(v);
  for (int seat = 1; seat <= kSeats; ++seat) {
    // A client's block for seat s goes to the seat SeatForNetSeat gives. With n of 10, seat 1's
    // block starts at 2*10+1, so it holds positions 21..30.
    const int target = netSeat > 1 ? SeatForNetSeat(seat, netSeat) : seat;
    const int start = BlockStart(seat, n);
    for (int i = 1; i <= n; ++i) hands[target][i] = deck[start + i - 1];
  }
  return hands;
}

}  // namespace welka
