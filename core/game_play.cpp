// Play: a card from a hand to the table, the complete trick, and its collection.
#include <cstdio>

#include "core/game.h"
#include "core/hand_order.h"
#include "core/rules.h"

namespace welka {
namespace {

// Formats a hand slot as two zero-padded digits, so slot 7 gives "07" and the slot field of a card
// message has a fixed width.
std::string TwoDigitSlot(int slot) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", slot);
  return buf;
}

}  // namespace

// Plays the card in `slot` of the seat to move onto table position TrickPos. With `send` the move
// goes out as "h" (network) or "hh" (tournament), then the two-digit slot, then the MessageSeat
// digit: slot 3 with seat digit 2 gives "h032". Moves received from the network come in with
// `send` false.
void Game::PlayCard(int slot, bool send) {
  const int seat = g_.Turn;
  g_.State = PlayState::Tricks;
  if (send) {
    const std::string digit(1, static_cast<char>('0' + session_.MessageSeat()));
    if (session_.Network()) Send("h" + TwoDigitSlot(slot) + digit);
    if (session_.Tournament()) Send("hh" + TwoDigitSlot(slot) + digit);
  }

  // The card is copied before RemoveFromHand closes up the slots behind it.
  const Card card = g_.Hands[seat][slot];
  g_.Table[g_.TrickPos] = card;
  if (g_.TrickPos == 1) g_.LeadSuit = card.suit;

  RemoveFromHand(g_.Hands[seat], slot);
  --g_.CardsLeft[seat];
  view_.HandChanged(seat);
  view_.CardPlayed(seat, slot, card);
  view_.PlayEffect("WHODSDO");

  // Not following the lead suit marks the seat void in it; the first card of a trick never sets a
  // void.
  if (g_.TrickPos > 1 && card.suit != g_.LeadSuit) g_.Voids[seat][SuitIndex(g_.LeadSuit)] = 1;
  // After the fourth card TrickPos is 5, and each caller then runs CompleteTrick.
  g_.Turn = NextSeat(seat, g_.Variant);
  ++g_.TrickPos;
  AfterChange();
}

// Whether this machine may press Collect for the trick won by `winner`: in a network game without
// guests the host also collects for seats 1 and 3.
bool Game::CollectEnabled(int winner) const {
  switch (session_.mode) {
    case PlayMode::Local: return true;
    case PlayMode::Tournament: return winner == kUserSeat;
    case PlayMode::Network:
      if (session_.netGuests == 0)
        return winner == kUserSeat || (session_.NetHost() && (winner == 1 || winner == 3));
      return winner == kUserSeat;
  }
  return true;
}

void Game::CompleteTrick() {
  g_.State = PlayState::TrickComplete;
  // In the Portuguese order of play positions 2 and 4 hold the seats on the other side; swap
  // them so that position p belongs to Leader + p - 1 clockwise, as in the other variants.
  if (g_.Variant == GameVariant::Portuguese) std::swap(g_.Table[2], g_.Table[4]);

  const int position = WinningTablePosition(g_.Table, g_.Trump, g_.LeadSuit);
  // The position is turned into a seat from the current Leader: with Leader 3, position 2 gives (2
  // + 1) % 4 + 1 = seat 4.
  const int winner = SeatOfPosition(g_.Leader, position);
  g_.Leader = winner;
  // The trick's points go to the winner's team now, while the cards still lie on the table.
  g_.DealPoints[TeamOf(winner)] += SumPoints(g_.Table, kSeats);
  DrawBoards(false);

  if (g_.CardsLeft[1] == 0) g_.State = PlayState::LastTrick;
  view_.SetButton7(Button7Caption::Collect, CollectEnabled(winner));
  AfterChange();
}

void Game::CollectTrick() {
  view_.TrickCollected(g_.Leader);
  g_.State = PlayState::Tricks;
  // The four table cards go into Played from PlayedCount on: with PlayedCount 5 they fill 5..8,
  // and the next trick starts at 9.
  for (int p = 1; p <= kSeats; ++p) g_.Played[g_.PlayedCount + p - 1] = g_.Table[p];
  g_.PlayedCount += 4;
  g_.Table = {};
  g_.LeadSuit = suit::kNone;
  // The winner of the trick leads the next one.
  g_.Turn = g_.TrickStarter = g_.Leader;
  g_.TrickPos = 1;
  if (g_.CardsLeft[1] > 0) view_.SetButton7(Button7Caption::Playing, false);
  if (g_.CardsLeft[1] == 0 && g_.CardsLeft[2] == 0 && g_.CardsLeft[3] == 0)
    g_.State = PlayState::LastTrick;
  AfterChange();
}

}  // namespace welka
