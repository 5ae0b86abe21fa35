// What the core operations ask of the rest of the system. The core never draws, plays a sound or
// touches a file or socket itself: it calls these interfaces, which the window, the network layer
// and the records implement, and which tests replace with recording fakes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/card.h"

namespace welka {

// Captions of the action button Button7, by deal phase (texts come from the word table).
enum class Button7Caption {
  StartDeal,   // "Начало Кона"
  Playing,     // "OK" while tricks are played
  Collect,     // "Ok" on a complete trick
  ScoreGame,   // "Подвести итог кона"
  NextDeal,    // "Следующий Раунд"
};

// One value field of a score board: left as it is, cleared, or given a number.
struct BoardValue {
  enum Kind { Unchanged, Blank, Number } kind = Unchanged;
  int number = 0;
  static BoardValue Of(int n) { return {Number, n}; }
  static BoardValue Clear() { return {Blank, 0}; }
};

// A score board of one team: the card points of the deal (or the game's result once the game is
// over), the game points, and whether the team's player leads (the hand marker).
struct ScoreBoard {
  int team = 1;
  BoardValue cardPoints;
  BoardValue gamePoints;
  bool leads = false;
  bool final = false;  // the game is over: card points show the result, red with "+"
};

// The presentation: the table window, its animations and its sounds.
class TableView {
 public:
  virtual ~TableView() = default;

  // A deal was made: stop the menu music, choose the back and background of the deal, lay out the
  // table, draw name plates, score boards, the game picture, the hands and the trump card.
  virtual void DealLaidOut() = 0;
  // The hand of a seat was re-sorted and compacted: redraw it.
  virtual void HandChanged(int seat) = 0;
  // A card left a hand for the seat's table place: fly it there (from the hand slot it was in
  // before the hand closed up) when flights are on, then draw it on the table.
  virtual void CardPlayed(int seat, int fromSlot, const Card& card) = 0;
  // The trick went to the winner: fly the four cards off towards the winner's side and pause when
  // flights are on, then clear the table and redraw the seat labels and hands.
  virtual void TrickCollected(int winner) = 0;
  virtual void DrawScoreBoard(const ScoreBoard& board) = 0;
  // All four hands are shown face up (the deal's hands restored at its end).
  virtual void AllHandsShown() = 0;
  virtual void SetButton7(Button7Caption caption, bool enabled) = 0;
  virtual void SetButton8(bool enabled) = 0;
  // A sound effect by resource name; the presentation stays silent when sounds are off.
  virtual void PlayEffect(std::string_view name) = 0;
  // The turn timer: interval and whether it runs.
  virtual void SetTimer1(int intervalMs, bool enabled) = 0;
  // Enabled state of the popup menu items GenCount, Quit and ChangeName.
  virtual void SetGameMenu(bool genCount, bool quit, bool changeName) = 0;
  // Repaint now and wait (the network host's pause after a deal is scored).
  virtual void PauseWithRepaint(int ms) = 0;
  // The network host's pause after a deal is scored: Button7 already shows `caption`, disabled,
  // and is to be enabled once `ms` have passed. A view with an event loop does it with a timer,
  // so that nothing waits (a message that comes meanwhile is handled at once); this default
  // pauses and enables at once.
  virtual void EnableButton7After(Button7Caption caption, int ms) {
    PauseWithRepaint(ms);
    SetButton7(caption, true);
  }
};

// Outgoing network messages (local network or tournament service), as code page 1251 bytes.
class NetLink {
 public:
  virtual ~NetLink() = default;
  virtual void Send(std::string_view message) = 0;
};

// The records and services that the end of a game reaches.
struct TCount;        // records/rating.h
struct HistoryEntry;  // records/history.h
struct PlayerStanding {
  std::string name;  // 20 characters, blank padded
  int gamesPlayed = 0;
  int score = 0;
  double rating = 0;
};

struct GameStatistics {
  int games = 1;
  int cycles = 0;
  int winScore = 0;
  int lossScore = 0;
  int computerSeats = 3;
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  // Line `slot` (1..5) of the player file of the current mode, code page 1251; empty when missing.
  virtual std::string PlayerLine(int slot) = 0;
  // The signed-in online account's standing (slot 7) and the tournament standing (slot 8).
  virtual PlayerStanding AccountStanding() = 0;
  virtual PlayerStanding TournamentStanding() = 0;

  // The game-information dialog, modal.
  virtual void ShowGameInfo(const TCount& info) = 0;
  // Account games: send the result; returns the new rating from the service, nullopt on failure.
  virtual std::optional<double> SendAccountResult(int gameScore) = 0;
  virtual void AppendHistory(const HistoryEntry& entry) = 0;
  virtual void PostStatistics(const GameStatistics& stats) = 0;
  // The 17 lines of the player file of the current mode; nullopt when it cannot be read.
  virtual std::optional<std::array<std::string, 17>> ReadPlayerFile() = 0;
  // Rewrites the player file (unless write-protected); reports its own errors.
  virtual void WritePlayerFile(const std::array<std::string, 17>& lines) = 0;
  virtual void ShowEndOfCycle(int place, int score) = 0;
  virtual void OfferWorldTopTen(int score) = 0;
  virtual void CloseNetwork() = 0;
  // Back on the main menu: table hidden, music resumed, menu drawn and animated.
  virtual void ShowMainMenu() = 0;
  // The table is hidden before the results are recorded.
  virtual void HideTable() = 0;
  // Another player left a network game: the error box that says so, before the table is hidden
  // and the menu shown.
  virtual void ReportPeerLeft() {}
};

}  // namespace welka
