#include "ai/routines.h"

#include <algorithm>

namespace welka {
namespace {

constexpr CardRole kTen = CardRole::TenPointer;
constexpr CardRole kAce = CardRole::Ace;

// Number cards carry labels by rank: the 2 ... the 8 take the 1st ... 7th label of the list, the
// 9 (German) shares the label of the 8.
int NumberLabelIndex(char rank) { return std::min(rank - '2', 6); }

// The weakest number card of suit x in the hand that beats `beat`, as a slot; 0 when none.
// Number cards are the orders 1 .. n-5, weakest first.
int LowestNumberThatBeats(const SeatView& v, int x, Beat beat) {
  for (int order = 1; order <= v.n - 5; ++order) {
    const int slot = SlotOfOrder(v.hand, x, order);
    if (slot != 0 && v.StrengthAt(slot) > beat) return slot;
  }
  return 0;
}

bool AceOfSuitOnTable(const SeatView& v, int x) {
  // The written rule lifts the protection only for an ace of X led to the trick. LowCard is only
  // ever asked while the seat cannot follow (or leads), so a protected suit is never the led suit
  // and that test alone could not matter; an ace of X on the table at all can only be a discard
  // at position 2 or 3. We lift the protection for an ace of X at any position of the trick:
  // that ace goes into this trick and can no longer catch the ten-pointer, so the second card that
  // was kept to guard it is free to go.
  for (int p = 1; p <= v.onTable; ++p)
    if (v.TableIs(p, kAce, x)) return true;
  return false;
}

// Suit x is protected: the hand keeps a guard beside an unprotected ten-pointer (exactly two
// cards, one of them the ten-pointer, the ace of x neither held nor played nor on the table).
bool Protected(const SeatView& v, int x) {
  return v.Count(x) == 2 && v.Holds(kTen, x) && !v.Holds(kAce, x) && !v.IsPlayed(kAce, x) &&
         !AceOfSuitOnTable(v, x);
}

}  // namespace

int LowCard(const SeatView& v) {
  bool isProtected[5] = {};
  for (int x = 1; x <= 4; ++x) isProtected[x] = Protected(v, x);

  // One scan in the order of strength, then slot: keys strength * 16 + slot, smallest first.
  constexpr int kNone = 1 << 30;
  int cheap = kNone, sideSuit = kNone, trump = kNone;
  const auto& suits = SuitIndexes();
  for (int slot = 1; slot <= kHandSlots; ++slot) {
    const Card& c = v.Cards(slot);
    const int x = suits[static_cast<unsigned char>(c.suit)];
    if (x == 0) continue;
    const int key = c.strength * 16 + slot;
    if (x == v.trump) {
      trump = std::min(trump, key);
      continue;
    }
    sideSuit = std::min(sideSuit, key);
    const CardRole role = v.Role(c);
    if (!isProtected[x] && role != kAce && role != kTen) cheap = std::min(cheap, key);
  }
  for (const int key : {cheap, sideSuit, trump})
    if (key != kNone) return key % 16;
  return 0;
}

int ThrowPoints(const SeatView& v) {
  v.Label("PB-");
  const int t = v.trump;
  // "1": a side suit whose only card is the ten-pointer while its ace is out.
  for (int x = 1; x <= 4; ++x)
    if (x != t && v.Count(x) == 1 && v.Holds(kTen, x) && !v.IsPlayed(kAce, x)) {
      v.Label("PB-/1");
      return v.SlotOf(kTen, x);
    }
  // "2": the same for the trump suit.
  if (v.Count(t) == 1 && v.Holds(kTen, t) && !v.IsPlayed(kAce, t)) {
    v.Label("PB-/2");
    return v.SlotOf(kTen, t);
  }
  // "3": a side suit of exactly ten-pointer and king, its ace played.
  for (int x = 1; x <= 4; ++x)
    if (x != t && v.Count(x) == 2 && v.Holds(kTen, x) && v.Holds(CardRole::King, x) &&
        v.IsPlayed(kAce, x)) {
      v.Label("PB-/3");
      return v.SlotOf(kTen, x);
    }
  // "4": ten-pointer and king in a suit of three or more cards, trumps included.
  for (int x = 1; x <= 4; ++x)
    if (v.Holds(kTen, x) && v.Holds(CardRole::King, x) && v.Count(x) >= 3) {
      v.Label("PB-/4");
      return v.SlotOf(kTen, x);
    }
  // "5" to "7": a king, three-pointer or two-pointer of a side suit without its ten-pointer.
  struct Row {
    CardRole role;
    const char* label;
  };
  static constexpr Row kRows[] = {{CardRole::King, "PB-/5"},
                                  {CardRole::ThreePointer, "PB-/6"},
                                  {CardRole::TwoPointer, "PB-/7"}};
  for (const Row& row : kRows)
    for (int x = 1; x <= 4; ++x)
      if (x != t && v.Holds(row.role, x) && !v.Holds(kTen, x)) {
        v.Label(row.label);
        return v.SlotOf(row.role, x);
      }
  v.Label("PB-/8");
  return LowCard(v);
}

int FollowToWin(const SeatView& v, int x, Beat beat) {
  v.Label("NK");
  int onTable = 0;
  bool tenOnTable = false;
  for (int p = 1; p <= v.onTable; ++p) {
    onTable += v.TableSuit(p) == x;
    tenOnTable = tenOnTable || v.TableIs(p, kTen, x);
  }
  const int out = v.n - (v.Count(x) + CountSuit(v.played, x) + onTable);

  // "-1": the ace, unless the ten-pointer is still out in a long suit: then the ace waits for it.
  if (v.Holds(kAce, x)) {
    const bool tenStillOut = !v.IsPlayed(kTen, x) && !v.Holds(kTen, x) && !tenOnTable;
    if (!(tenStillOut && out >= 4)) {
      v.Label("NK/-1");
      return v.SlotOf(kAce, x);
    }
  }
  // "-2" to "-5": the richest counting card below the ace that beats.
  struct Row {
    CardRole role;
    const char* label;
  };
  static constexpr Row kCounting[] = {{kTen, "NK/-2"},
                                      {CardRole::King, "NK/-3"},
                                      {CardRole::ThreePointer, "NK/-4"},
                                      {CardRole::TwoPointer, "NK/-5"}};
  for (const Row& row : kCounting) {
    const int slot = v.SlotOf(row.role, x);
    if (slot != 0 && v.StrengthAt(slot) > beat) {
      v.Label(row.label);
      return slot;
    }
  }
  // "-6" to "-12": the cheapest number card that beats.
  if (const int slot = LowestNumberThatBeats(v, x, beat)) {
    static constexpr const char* kNumbers[] = {"NK/-6",  "NK/-7",  "NK/-8", "NK/-9",
                                               "NK/-10", "NK/-11", "NK/-12"};
    v.Label(kNumbers[NumberLabelIndex(v.Cards(slot).rank)]);
    return slot;
  }
  v.Label("NK/-13");
  return v.Highest(x);
}

int TrumpPlay(const SeatView& v, int x, Beat beat, Fallback fallback) {
  v.Label("KO");
  // "1": the ten-pointer while the ace of x is out (neither held nor played).
  if (const int ten = v.SlotOf(kTen, x);
      ten != 0 && !v.Holds(kAce, x) && !v.IsPlayed(kAce, x) && v.StrengthAt(ten) > beat) {
    v.Label("KO/1");
    return ten;
  }
  // "2" to "4": a counting card that beats while a card above it is not accounted for (neither
  // in the hand nor in Played); one that is already master stays in the hand.
  struct Row {
    CardRole role;
    const char* label;
  };
  static constexpr Row kCounting[] = {{CardRole::King, "KO/2"},
                                      {CardRole::ThreePointer, "KO/3"},
                                      {CardRole::TwoPointer, "KO/4"}};
  for (const Row& row : kCounting) {
    const int slot = v.SlotOf(row.role, x);
    if (slot == 0 || v.StrengthAt(slot) <= beat) continue;
    bool higherOut = false;
    for (int r = static_cast<int>(row.role) + 1; r <= static_cast<int>(kAce); ++r) {
      const auto higher = static_cast<CardRole>(r);
      higherOut = higherOut || !(v.Holds(higher, x) || v.IsPlayed(higher, x));
    }
    if (higherOut) {
      v.Label(row.label);
      return slot;
    }
  }
  // "6" to "12": the cheapest number card that beats.
  if (const int slot = LowestNumberThatBeats(v, x, beat)) {
    static constexpr const char* kNumbers[] = {"KO/6", "KO/7", "KO/8", "KO/9",
                                               "KO/10", "KO/11", "KO/12"};
    v.Label(kNumbers[NumberLabelIndex(v.Cards(slot).rank)]);
    return slot;
  }
  switch (fallback) {
    case Fallback::Highest:
      v.Label("KO/13");
      return v.Highest(x);
    case Fallback::Lowest:
      v.Label("KO/14");
      return v.Lowest(x);
    case Fallback::None:
      break;
  }
  v.Label("KO/15");
  return 0;
}

}  // namespace welka
