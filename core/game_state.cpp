#include "core/game_state.h"

#include <map>

namespace welka {
namespace {

std::string Where(const char* what, int a, int b = -1) {
  std::string s = what;
  s += " (" + std::to_string(a);
  if (b >= 0) s += ", " + std::to_string(b);
  return s + ")";
}

}  // namespace

std::string CheckInvariants(const GameState& g) {
  if (g.State == PlayState::NoDeal) return {};

  for (int seat = 1; seat <= kSeats; ++seat) {
    const int left = g.CardsLeft[seat];
    if (left < 0 || left > kHandSlots) return Where("CardsLeft out of range for seat", seat);
    for (int slot = 1; slot <= kHandSlots; ++slot) {
      const Card& c = g.Hands[seat][slot];
      if ((slot <= left) == c.IsEmpty())
        return Where("hand slots are not compact: seat, slot", seat, slot);
      if (c.IsEmpty() && (c.strength != kEmptyValue || c.points != kEmptyValue))
        return Where("empty hand slot with a strength or points: seat, slot", seat, slot);
    }
  }

  if (g.TrickPos < 1 || g.TrickPos > 5) return Where("TrickPos out of range", g.TrickPos);
  for (int p = 1; p <= kSeats; ++p)
    if ((p < g.TrickPos) == g.Table[p].IsEmpty()) return Where("table position filled wrongly", p);
  if (g.TrickPos > 1 && g.LeadSuit != g.Table[1].suit)
    return "LeadSuit differs from the first table card";
  if (g.TrickPos == 1 && g.LeadSuit != suit::kNone) return "LeadSuit set before the first card";

  const int dealt = DeckSize(g.Variant);
  if (g.PlayedCount < 1 || g.PlayedCount > dealt + 1 || (g.PlayedCount - 1) % 4 != 0)
    return Where("PlayedCount out of range", g.PlayedCount);

  // Every card of the deck is in exactly one place. Once the deal is scored the hands may have
  // been restored for showing all cards, so the count is only checked during the deal.
  if (g.State != PlayState::GameOver && g.State != PlayState::DealScored) {
    std::map<std::string, int> seen;
    int cards = 0;
    auto count = [&](const Card& c) {
      if (c.IsEmpty()) return;
      ++seen[c.Code()];
      ++cards;
    };
    for (int seat = 1; seat <= kSeats; ++seat)
      for (int slot = 1; slot <= kHandSlots; ++slot) count(g.Hands[seat][slot]);
    for (int p = 1; p <= kSeats; ++p) count(g.Table[p]);
    for (int i = 1; i <= kMaxDeck; ++i) count(g.Played[i]);
    if (cards != dealt) return Where("cards in play differ from the deck size", cards, dealt);
    for (const auto& [code, n] : seen)
      if (n != 1) return "a card is in two places";

    int points = SumPoints(g.Played, kMaxDeck);
    // An evaluated trick's points are already counted while its cards still lie on the table.
    if (g.State == PlayState::TrickComplete || g.State == PlayState::LastTrick)
      points += SumPoints(g.Table, kSeats);
    if (g.DealPoints[1] + g.DealPoints[2] != points)
      return Where("deal points differ from the points taken", g.DealPoints[1] + g.DealPoints[2],
                   points);
  }
  return {};
}

}  // namespace welka
