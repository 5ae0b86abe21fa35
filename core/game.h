// Game: the owner of the one GameState, and the only writer of it. Its operations are the deal,
// the play of a card, the trick, the scoring and the turn loop's handlers; everything else reads
// the state through State().
#pragma once

#include <cstdint>
#include <optional>

#include "core/game_state.h"
#include "core/ports.h"
#include "core/random.h"
#include "core/session.h"
#include "records/rating.h"

namespace welka {

// Chooses the card of a computer seat: a slot 1..CardsLeft of that seat's hand.
class MovePolicy {
 public:
  virtual ~MovePolicy() = default;
  virtual int ChooseSlot(const GameState& g, int seat) = 0;
};

// Settings the core reads when a game starts.
struct CoreOptions {
  GameVariant variant = GameVariant::Brazilian;
  bool showAllAtEnd = true;  // "open cards at the end of the game"
};

enum class ClickResult { Ignored, Illegal, Played };

class Game {
 public:
  Game(TableView& view, GameServices& services, NetLink* net = nullptr);

  const GameState& State() const { return g_; }
  const Session& GetSession() const { return session_; }

  void SetSession(const Session& s) { session_ = s; }
  void SetOptions(const CoreOptions& o) { options_ = o; }
  void SetPlayerSlot(int slot) { g_.PlayerSlot = slot; }
  // The name and password field of a guest (from the welcome dialog), before a new game.
  void SetGuest(const std::string& name20, const std::string& passwordField);
  void SetComputerPlayer(MovePolicy* policy) { computer_ = policy; }
  // Where outgoing network messages go (nullptr: nowhere).
  void SetNetLink(NetLink* net) { net_ = net; }
  NetLink* Link() const { return net_; }
  // The names by table seat (entries 1..4) of a network game, as its set-up seated the people.
  void SetSeatNames(const PerSeat<std::string>& names) { g_.SeatNames = names; }
  // Reproducible deals: seed once and never reseed from the clock (tools and tests).
  void SetSeed(std::uint64_t seed);

  // --- Dealing -----------------------------------------------------------------------------
  // Starts a deal: a new game when `continuing` is false (standing read by PlayerSlot), the next
  // deal of the game otherwise. The deck is shuffled here, or taken from `given`.
  void Deal(bool continuing, const GivenDeck* given = nullptr);

  // --- Play --------------------------------------------------------------------------------
  // Plays hand slot `slot` of the seat to move; `send` passes the move on to the network.
  void PlayCard(int slot, bool send);
  // Evaluates the complete trick (TrickPos 5): winner, points, next phase.
  void CompleteTrick();
  // The winner takes the trick: the table is cleared and the winner leads.
  void CollectTrick();

  // --- Scoring -----------------------------------------------------------------------------
  void EndDeal();
  void NextDeal();
  void EndGame();
  // Button8 after a scored game: rating, player file, history, statistics, back to the menu.
  void LeaveFinishedGame();
  // The seven fields of the game-information dialog for the game on the table.
  TCount GameInfo();
  // Leaving a game before its end: the player's line is removed, nothing is recorded.
  void AbandonGame();

  // --- Turn loop -----------------------------------------------------------------------------
  void PressButton7();
  ClickResult ClickOwnCard(int slot);
  // Whether a computer seat moves on this tick.
  bool ComputerToMove() const;
  // One tick of Timer1 during a game: at most one computer card. Returns whether a card was played.
  bool Tick();
  // Plays the computer player's card for the seat to move (and completes a full trick).
  void ComputerMove();
  // --- Messages received from the other machines of a network game --------------------------
  // (core/lan_play.h says which ones may act; these run the operation without sending it on.)
  // "go": play starts.
  void ReceiveStart();
  // "h": a card for the seat to move.
  void ReceiveCard(int slot);
  // "off": the trick is collected.
  void ReceiveTrickTaken();
  // "ofs": the last trick is collected and the deal scored.
  void ReceiveDealClosed();
  // "b": a deal from the host; `continuing` once the first deal of the game was seen.
  void ReceiveDeal(const GivenDeck& deck, bool continuing);
  // Another player left, or the game's messages went wrong: the game ends on this machine
  // without a result (nothing is recorded), and the menu comes back.
  void InterruptNetworkGame();
  // The player chose a new name and password during the game; a member's line now stands at
  // `slot` of the player file.
  void Rename(const std::string& name20, const std::string& passwordField, int slot);
  // The hidden open-hands view: hands 1 to 3 face up or down.
  void ToggleOpenHands();

 private:
  void StartPlay();
  void NewGameReset();
  void ReadStanding();
  void ShuffleDeck();
  void GiveCards();
  void ResetDealFields();
  void ShowTable();
  void DrawBoards(bool highlightFirstSeat);
  bool CollectEnabled(int winner) const;
  void Send(const std::string& message);
  void AfterChange() const;

  GameState g_;
  Session session_;
  CoreOptions options_;
  TableView& view_;
  GameServices& services_;
  NetLink* net_;
  MovePolicy* computer_ = nullptr;
  Rng rng_;
  bool seeded_ = false;
};

}  // namespace welka
