// The operations that messages from the other machines of a network game run: the same as the
// local ones, without sending anything on.
#include "core/game.h"

namespace welka {

void Game::ReceiveStart() {
  if (g_.State == PlayState::Dealt) StartPlay();
  AfterChange();
}

void Game::ReceiveCard(int slot) {
  if (g_.State != PlayState::Tricks && g_.State != PlayState::Dealt) return;
  if (g_.TrickPos > 4 || slot < 1 || slot > g_.CardsLeft[g_.Turn]) return;
  PlayCard(slot, false);
  if (g_.TrickPos == 5) CompleteTrick();
}

void Game::ReceiveTrickTaken() {
  if (g_.State == PlayState::TrickComplete) CollectTrick();
}

void Game::ReceiveDealClosed() {
  if (g_.State == PlayState::LastTrick) EndDeal();
}

void Game::ReceiveDeal(const GivenDeck& deck, bool continuing) { Deal(continuing, &deck); }

void Game::InterruptNetworkGame() {
  g_.Running = false;
  view_.PlayEffect("WWRONGS");
  services_.ReportPeerLeft();
  services_.HideTable();
  services_.ShowMainMenu();
}

}  // namespace welka
