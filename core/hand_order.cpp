#include "core/hand_order.h"

namespace welka {

std::array<char, 4> SuitOrder(char trump) {
  using namespace suit;
  switch (trump) {
    case kClubs: return {kHearts, kSpades, kDiamonds, kClubs};
    case kDiamonds: return {kClubs, kHearts, kSpades, kDiamonds};
    case kHearts: return {kClubs, kDiamonds, kSpades, kHearts};
    default: return {kHearts, kClubs, kDiamonds, kSpades};  // spades, or no trump yet
  }
}

int SortHand(Hand& hand, char trump) {
  const std::array<char, 4> order = SuitOrder(trump);
  auto key = [&order](const Card& c) {
    for (int i = 0; i < 4; ++i)
      if (c.suit == order[i]) return i * 16 + c.strength;
    return 1000;  // empty slots go last
  };
  // Insertion sort of at most ten cards; strengths are unique within a suit, so keys are too.
  Hand sorted{};
  int keys[kHandSlots + 1];
  int k = 0;
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const Card& c = hand[slot];
    if (c.IsEmpty()) continue;
    const int kc = key(c);
    int i = ++k;
    while (i > 1 && keys[i - 1] > kc) {
      sorted[i] = sorted[i - 1];
      keys[i] = keys[i - 1];
      --i;
    }
    sorted[i] = c;
    keys[i] = kc;
  }
  hand = sorted;
  return k;
}

void RemoveFromHand(Hand& hand, int slot) {
  for (int i = slot; i < kHandSlots; ++i) hand[i] = hand[i + 1];
  hand[kHandSlots] = kEmptyCard;
}

}  // namespace welka
