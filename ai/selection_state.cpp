/*
 * Checks a SelectionInput against what a deal can produce and, if every check passes, builds the
 * GameState in which the given seat is to move. The checks run first and return the first failure
 * as text. Only after all of them pass is a local state filled and copied into `out`, so a refused
 * input leaves `out` as it was. Each card is stored as the variant's deck gives it, not as the
 * input gave it, and the leader is found by walking back from the seat to move.
 */
#include "ai/selection_state.h"

#include <set>

#include "core/hand_order.h"
#include "base/values.h"

namespace welka {

std::string BuildSelectionState(const SelectionInput& in, GameState& out) {
  const GameVariant v = in.variant;
  if (!IsValidVariant(static_cast<int>(v))) return "the variant must be 1, 2 or 3";
  if (SuitIndex(in.trump) == 0) return "the trump must be a suit";
  if (in.seat < 1 || in.seat > kSeats) return "the seat must be 1 to 4";

  // One set of codes spans the hand, the table and the played cards, so a card repeated across two
  // lists is caught as well as one repeated within a list.
  std::set<std::string> seen;
  for (const auto* list : {&in.hand, &in.table, &in.played})
    for (const Card& c : *list) {
      if (!CardInVariant(c.rank, c.suit, v)) return "a card is not in this variant's deck";
      if (!seen.insert(c.Code()).second) return "the card " + CardUtf8(c) + " is given twice";
    }

  const int perSeat = CardsPerSeat(v);
  const int table = static_cast<int>(in.table.size());
  const int played = static_cast<int>(in.played.size());
  if (table > 3) return "the table holds " + std::to_string(table) + " cards; at most 3 before a seat moves";
  if (played % 4 != 0) return "the played cards are " + std::to_string(played) + ", not whole tricks of 4";
  // Example: 8 played cards give 2 tricks, so the seat must hold perSeat - 2 cards.
  const int tricks = played / 4;
  if (tricks >= perSeat) return "every trick of the deal is already played";
  // A seat to move has played one card to each finished trick and none to this one.
  const int expected = perSeat - tricks;
  if (static_cast<int>(in.hand.size()) != expected)
    return "the hand holds " + std::to_string(in.hand.size()) + " cards; after " +
           std::to_string(tricks) + " tricks a seat to move holds " + std::to_string(expected);
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int s = 1; s <= 4; ++s)
      if (in.voids[seat][s] > 1) return "a void flag must be 0 or 1";

  GameState g;
  g.Variant = v;
  g.Trump = in.trump;
  // The dereference relies on every card having passed CardInVariant in the loop above.
  const auto withValues = [v](const Card& c) { return *CardInVariant(c.rank, c.suit, v); };
  Hand& hand = g.Hands[in.seat];
  for (std::size_t i = 0; i < in.hand.size(); ++i) hand[i + 1] = withValues(in.hand[i]);
  // Hand slots start at 1; SortHand's return becomes the hand's count.
  g.CardsLeft[in.seat] = SortHand(hand, in.trump);
  for (int p = 1; p <= table; ++p) g.Table[p] = withValues(in.table[p - 1]);
  g.TrickPos = table + 1;
  g.LeadSuit = table > 0 ? g.Table[1].suit : suit::kNone;
  for (int i = 1; i <= played; ++i) g.Played[i] = withValues(in.played[i - 1]);
  // Both counters point one past their last filled slot: 2 table cards give TrickPos 3, and 8
  // played cards give PlayedCount 9.
  g.PlayedCount = played + 1;
  g.Voids = in.voids;
  g.Turn = in.seat;
  // The seat that led: `table` seats back against the direction of play.
  int leader = in.seat;
  // Three forward steps stand for one step back; with 2 cards on the table the loop steps back
  // twice.
  for (int k = 0; k < table; ++k) leader = NextSeat(NextSeat(NextSeat(leader, v), v), v);
  g.Leader = g.TrickStarter = leader;
  g.State = PlayState::Tricks;
  g.Running = true;
  out = g;
  return {};
}

}  // namespace welka
