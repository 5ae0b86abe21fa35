#include "ai/select_card.h"

#include "ai/routines.h"
#include "ai/seat_view.h"

namespace welka {
namespace {

constexpr CardRole kAce = CardRole::Ace;
constexpr CardRole kTen = CardRole::TenPointer;
constexpr CardRole kKing = CardRole::King;

struct RoleRow {
  CardRole role;
  const char* label;
};

// A routine that may find no card (TrumpPlay with fallback None) is followed by LowCard.
int OrLowCard(const SeatView& v, int slot) { return slot != 0 ? slot : LowCard(v); }

// --- Position 1: leading ---------------------------------------------------------------------

int Lead(const SeatView& v) {
  v.Label("1-");
  const int t = v.trump;
  const auto& voids = v.g->Voids;
  const int opp1 = v.seat % 4 + 1;
  const int opp2 = (v.seat + 2) % 4 + 1;
  // Every trump not yet played is in this hand.
  const bool allTrumpsHere = v.Count(t) + CountSuit(v.played, t) == v.n;
  const bool oppTrumps = (!voids[opp1][t] || !voids[opp2][t]) && !allTrumpsHere;
  // A side suit an opponent may ruff. With every trump here nobody can, yet the suit still counts
  // as ruffable: with all trumps in hand no master card is cashed, the lead comes from LowCard.
  auto ruffable = [&](int x) {
    return allTrumpsHere || (voids[opp1][x] && !voids[opp1][t]) ||
           (voids[opp2][x] && !voids[opp2][t]);
  };

  if (oppTrumps && HoldsMaster(v.hand, v.played, t, v.n)) {
    v.Label("1-/1-1");
    return v.Highest(t);
  }
  static constexpr const char* kMasterLead[5] = {"", "1-/1-2", "1-/1-3", "1-/1-4", "1-/1-5"};
  for (int x = 1; x <= 4; ++x)  // ч, б, к, п whatever the trump
    if (x != t && HoldsMaster(v.hand, v.played, x, v.n) && !ruffable(x)) {
      v.Label(kMasterLead[x]);
      return v.Highest(x);
    }
  v.Label("1-/1-6");
  return LowCard(v);
}

// --- Position 2: an opponent has led -------------------------------------------------------------

int Second(const SeatView& v) {
  v.Label("2-");
  const int l = v.lead, t = v.trump;
  const int s1 = v.TableStrength(1);
  const bool hasL = v.Has(l);
  const int top = v.Top(l);

  if (hasL && top < s1) {
    v.Label("2-/1-1");
    return v.Lowest(l);
  }
  if (hasL && top > s1 && v.Holds(kAce, l)) {
    v.Label("2-/1-2");
    return v.Highest(l);
  }
  if (hasL && top > s1 && v.Holds(kTen, l) && !v.Holds(kAce, l) && v.IsPlayed(kAce, l)) {
    v.Label("2-/1-3");
    return v.Highest(l);
  }
  if (hasL && top > s1 && !v.Holds(kAce, l) && !v.Holds(kTen, l) && v.Holds(kKing, l) &&
      v.IsPlayed(kAce, l) && v.IsPlayed(kTen, l)) {
    v.Label("2-/1-4");
    return v.Highest(l);
  }
  if (hasL && top > s1) {
    v.Label("2-/1-5");
    return v.Lowest(l);
  }
  if (!hasL && v.Has(t)) {
    v.Label("2-/2-1");
    return OrLowCard(v, TrumpPlay(v, t, 0, Fallback::None));
  }
  if (!hasL && !v.Has(t)) {
    v.Label("2-/3-1");
    return LowCard(v);
  }
  return 1;
}

// --- Position 3: the partner has led ---------------------------------------------------------------

// "ZP": in trumps, a counting card whose every higher trump is played or lies in this trick would
// be master anyway; the lowest trump is played instead.
int MasterTrumpCheck(const SeatView& v, int slot) {
  const Card& chosen = v.Cards(slot);
  const int l = v.lead;
  if (SuitIndex(chosen.suit) != l) return slot;
  const CardRole role = v.Role(chosen);
  if (role == CardRole::Number || role == kAce) return slot;
  for (int r = static_cast<int>(role) + 1; r <= static_cast<int>(kAce); ++r) {
    const auto higher = static_cast<CardRole>(r);
    if (!v.IsPlayed(higher, l) && !v.TableIs(1, higher, l) && !v.TableIs(2, higher, l))
      return slot;
  }
  v.Label("3-/1-/ZP");
  return v.Lowest(l);
}

// Group A: the partner wins and the seat can follow.
int PartnerWinsFollow(const SeatView& v) {
  v.Label("3-/1-");
  const int l = v.lead;
  const bool aceLed = v.TableIs(1, kAce, l);
  const bool tenLed = v.TableIs(1, kTen, l);
  int slot = 0;
  if (!tenLed && v.Holds(kAce, l)) {
    v.Label("3-/1-/1");
    slot = v.Highest(l);
  } else if (v.Top(l) > v.TableStrength(1) && v.Holds(kTen, l) && v.IsPlayed(kAce, l)) {
    v.Label("3-/1-/2");
    slot = v.Highest(l);
  } else if (aceLed || (tenLed && v.IsPlayed(kAce, l))) {
    // "3" to "5" under the partner's ace, "6" to "8" under the partner's ten-pointer once the
    // ace is played: the richest card below it.
    static constexpr RoleRow kUnderAce[] = {{kKing, "3-/1-/3"},
                                            {CardRole::ThreePointer, "3-/1-/4"},
                                            {CardRole::TwoPointer, "3-/1-/5"}};
    static constexpr RoleRow kUnderTen[] = {{kKing, "3-/1-/6"},
                                            {CardRole::ThreePointer, "3-/1-/7"},
                                            {CardRole::TwoPointer, "3-/1-/8"}};
    for (const RoleRow& row : aceLed ? kUnderAce : kUnderTen)
      if (v.Holds(row.role, l)) {
        v.Label(row.label);
        slot = v.SlotOf(row.role, l);
        break;
      }
  }
  if (slot != 0) return l == v.trump ? MasterTrumpCheck(v, slot) : slot;
  v.Label("3-/1-/9");
  return v.Lowest(l);
}

// Group B: the partner wins and the seat cannot follow.
int PartnerWinsVoid(const SeatView& v) {
  v.Label("3-/2-");
  const int l = v.lead, t = v.trump;
  if (v.TableIs(1, kAce, l)) {
    v.Label("3-/2-/a-");
    return ThrowPoints(v);
  }
  if (v.TableIs(1, kTen, l) && v.IsPlayed(kAce, l)) {
    v.Label("3-/2-/b-");
    return ThrowPoints(v);
  }
  if (v.TableIs(1, kKing, l) && v.IsPlayed(kAce, l) && v.IsPlayed(kTen, l)) {
    v.Label("3-/2-/c-");
    return ThrowPoints(v);
  }
  if (v.Holds(kTen, t) && v.Count(t) < 3 && !v.IsPlayed(kAce, t)) {
    v.Label("3-/2-/1");
    return v.SlotOf(kTen, t);
  }
  static constexpr RoleRow kTrumps[] = {{kKing, "3-/2-/2"},
                                        {CardRole::ThreePointer, "3-/2-/3"},
                                        {CardRole::TwoPointer, "3-/2-/4"}};
  for (const RoleRow& row : kTrumps)
    if (v.Holds(row.role, t)) {
      v.Label(row.label);
      return v.SlotOf(row.role, t);
    }
  if (v.Has(t)) {
    v.Label("3-/2-/5");
    return v.Lowest(t);
  }
  v.Label("3-/2-/0");
  return LowCard(v);
}

// Groups C and D: the opponent who played second wins.
int OpponentWinsSecond(const SeatView& v) {
  const int l = v.lead, t = v.trump;
  const bool secondFollowed = v.TableSuit(2) == l;
  const int s2 = v.TableStrength(2);
  const bool hasL = v.Has(l), hasT = v.Has(t);

  if (secondFollowed && hasL && v.Top(l) < s2) {
    v.Label("3-/3-1");
    return v.Lowest(l);
  }
  if (secondFollowed && !hasL && !hasT) {
    v.Label("3-/3-2");
    return LowCard(v);
  }
  if (!secondFollowed && hasL) {
    v.Label("3-/3-3");
    return v.Lowest(l);
  }
  if (!secondFollowed && !hasL && hasT && v.Top(t) < s2) {
    v.Label("3-/3-4");
    return LowCard(v);
  }
  if (!secondFollowed && !hasL && !hasT) {
    v.Label("3-/3-5");
    return LowCard(v);
  }

  v.Label("3-/4-");
  if (secondFollowed && hasL) {
    v.Label("3-/4-/1");
    const int slot = v.Highest(l);
    if (v.Role(v.Cards(slot)) == kTen && !v.IsPlayed(kAce, l)) {
      v.Label("3-/4-/*");  // the ten-pointer would run into the ace still out
      return v.Lowest(l);
    }
    return slot;
  }
  if (secondFollowed) {
    v.Label("3-/4-/2");
    return v.Lowest(t);
  }
  v.Label("3-/4-/3");
  return TrumpPlay(v, t, s2, Fallback::Highest);
}

int Third(const SeatView& v) {
  v.Label("3-");
  switch (WinningPosition(v.g->Table, 2, v.g->Trump)) {
    case 1: return v.Has(v.lead) ? PartnerWinsFollow(v) : PartnerWinsVoid(v);
    case 2: return OpponentWinsSecond(v);
    default: return 1;
  }
}

// --- Position 4: last to play ------------------------------------------------------------------

int Fourth(const SeatView& v) {
  v.Label("4-");
  const int l = v.lead, t = v.trump;
  const bool hasL = v.Has(l), hasT = v.Has(t);
  const bool leadIsTrump = l == t;
  const int top = v.Top(l);

  switch (WinningPosition(v.g->Table, 3, v.g->Trump)) {
    case 2:  // the partner wins
      if (hasL && !leadIsTrump) {
        v.Label("4-/1-1");
        return FollowToWin(v, l, 0);
      }
      if (hasL && leadIsTrump) {
        v.Label("4-/1-2");
        return TrumpPlay(v, l, 0, Fallback::Lowest);
      }
      v.Label("4-/1-3");
      return ThrowPoints(v);

    case 1: {  // the leader wins
      const int s1 = v.TableStrength(1);
      if (hasL && !leadIsTrump && top > s1) {
        v.Label("4-/2-1");
        return FollowToWin(v, l, s1);
      }
      if (hasL && leadIsTrump && top > s1) {
        v.Label("4-/2-2");
        return TrumpPlay(v, l, s1, Fallback::Lowest);
      }
      if (hasL && top < s1) {
        v.Label("4-/2-3");
        return v.Lowest(l);
      }
      if (!hasL && hasT) {
        v.Label("4-/2-4");
        return OrLowCard(v, TrumpPlay(v, t, 0, Fallback::None));
      }
      if (!hasL && !hasT) {
        v.Label("4-/2-5");
        return LowCard(v);
      }
      return 1;
    }

    case 3: {  // the third card wins
      const int s3 = v.TableStrength(3);
      const bool thirdFollowed = v.TableSuit(3) == l;
      const bool thirdRuffed = v.TableSuit(3) == t && !leadIsTrump;
      if (thirdFollowed && hasL && !leadIsTrump && top > s3) {
        v.Label("4-/3-1");
        return FollowToWin(v, l, s3);
      }
      if (thirdFollowed && hasL && leadIsTrump && top > s3) {
        v.Label("4-/3-2");
        return TrumpPlay(v, l, s3, Fallback::Lowest);
      }
      if (thirdFollowed && hasL && top < s3) {
        v.Label("4-/3-3");
        return v.Lowest(l);
      }
      if (thirdFollowed && !hasL && hasT) {
        v.Label("4-/3-4");
        return OrLowCard(v, TrumpPlay(v, t, 0, Fallback::None));
      }
      if (thirdFollowed && !hasL && !hasT) {
        v.Label("4-/3-5");
        return LowCard(v);
      }
      if (thirdRuffed && hasL) {
        v.Label("4-/3-6");
        return v.Lowest(l);
      }
      if (thirdRuffed && !hasL && hasT && v.Top(t) > s3) {
        v.Label("4-/3-7");
        return OrLowCard(v, TrumpPlay(v, t, s3, Fallback::None));
      }
      if (thirdRuffed && !hasL && hasT && v.Top(t) < s3) {
        v.Label("4-/3-8");
        return LowCard(v);
      }
      if (thirdRuffed && !hasL && !hasT) {
        v.Label("4-/3-9");
        return LowCard(v);
      }
      return 1;
    }
    default:
      return 1;
  }
}

}  // namespace

int SelectCard(const GameState& g, int seat, SelectionTrace* trace) {
  if (seat < 1 || seat > kSeats || !IsValidVariant(static_cast<int>(g.Variant))) return 1;
  SeatView v;
  MakeSeatView(g, seat, trace, v);

  int slot = 1;  // the working choice: slot 1 until a rule decides
  switch (g.TrickPos) {
    case 1: slot = Lead(v); break;
    case 2: slot = Second(v); break;
    case 3: slot = Third(v); break;
    case 4: slot = Fourth(v); break;
    default: break;
  }

  // Safeguards, in this order, on every result.
  if (slot <= 0 || slot > g.CardsLeft[seat]) {
    v.Label("ERROR1");
    slot = 1;
  }
  if (g.TrickPos >= 2 && SuitIndex(g.Hands[seat][slot].suit) != v.lead && v.Has(v.lead)) {
    v.Label("ERROR2");
    slot = v.Highest(v.lead);
  }
  return slot;
}

}  // namespace welka
