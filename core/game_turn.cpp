// The turn loop's handlers: the action button, the user's click on a card, the computer's move
// on a timer tick, and a card received from the network.
#include "core/game.h"
#include "core/rules.h"

namespace welka {

// Advances the PlayState with the action button. Each step the other machines must repeat runs
// locally first and is then sent: "go", "off" or "ofs" over the network, "hgo", "hoff" or "hofs"
// in a tournament, each followed by the seat digit.
void Game::PressButton7() {
  const std::string seat(1, static_cast<char>('0' + session_.MessageSeat()));
  switch (g_.State) {
    case PlayState::Dealt:
      StartPlay();
      if (session_.Network()) Send("go" + seat);
      if (session_.Tournament()) Send("hgo" + seat);
      break;
    case PlayState::TrickComplete:
      CollectTrick();
      if (session_.Network()) Send("off" + seat);
      if (session_.Tournament()) Send("hoff" + seat);
      break;
    case PlayState::LastTrick:
      EndDeal();
      if (session_.Network()) Send("ofs" + seat);
      if (session_.Tournament()) Send("hofs" + seat);
      break;
    case PlayState::GameOver:
      // The GameScored test keeps a second press from scoring the game again.
      if (!g_.GameScored) EndGame();
      break;
    case PlayState::DealScored:
      NextDeal();
      break;
    default:
      break;
  }
  AfterChange();
}

void Game::StartPlay() {
  g_.State = PlayState::Tricks;
  view_.SetButton7(Button7Caption::Playing, false);
  // Starts the timer whose ticks drive computer moves through Tick.
  view_.SetTimer1(200, true);
}

// The lead card (TrickPos 1) needs no legality check. An illegal card plays a sound and returns
// Illegal with the state unchanged.
ClickResult Game::ClickOwnCard(int slot) {
  if (!g_.Running || g_.State != PlayState::Tricks || g_.Turn != kUserSeat) return ClickResult::Ignored;
  if (slot < 1 || slot > g_.CardsLeft[kUserSeat]) return ClickResult::Ignored;
  if (g_.TrickPos != 1 && !IsLegal(g_, kUserSeat, slot)) {
    view_.PlayEffect("WWRONGS");
    return ClickResult::Illegal;
  }
  PlayCard(slot, true);
  if (g_.TrickPos == 5) CompleteTrick();
  return ClickResult::Played;
}

// Computers move for every seat but the user's in a local game, and only at a network host without
// guests for seats 1 and 3. In a tournament they never move here.
bool Game::ComputerToMove() const {
  if (!g_.Running || session_.Tournament() || g_.State != PlayState::Tricks) return false;
  if (session_.Local()) return g_.Turn != kUserSeat;
  return session_.NetHost() && session_.netGuests == 0 && (g_.Turn == 1 || g_.Turn == 3);
}

bool Game::Tick() {
  if (!ComputerToMove() || computer_ == nullptr) return false;
  ComputerMove();
  return true;
}

void Game::ComputerMove() {
  int slot = computer_ != nullptr ? computer_->ChooseSlot(g_, g_.Turn) : 1;
  // A slot out of range, or no computer player at all, falls back to slot 1.
  if (slot < 1 || slot > g_.CardsLeft[g_.Turn]) slot = 1;
  PlayCard(slot, true);
  if (g_.TrickPos == 5) CompleteTrick();
}

void Game::Rename(const std::string& name20, const std::string& passwordField, int slot) {
  g_.PlayerName = name20;
  g_.PasswordField = passwordField;
  // Only slots 1..6 are taken here; any other value leaves PlayerSlot as it was.
  if (slot >= 1 && slot <= 6) g_.PlayerSlot = slot;
  std::string shown = name20;
  while (!shown.empty() && shown.back() == ' ') shown.pop_back();
  g_.SeatNames[kUserSeat] = shown;
}

void Game::ToggleOpenHands() {
  g_.OpenHands = !g_.OpenHands;
  // Every seat numbered below kUserSeat is redrawn, so their hands show or hide.
  for (int seat = 1; seat < kUserSeat; ++seat) view_.HandChanged(seat);
}

}  // namespace welka
