// Scoring: the end of a deal, the next deal, the end of a game and leaving a finished game.
#include "core/game.h"
#include "core/hand_order.h"
#include "core/rules.h"
#include "records/history_entry.h"
#include "records/player_lines.h"
#include "records/rating.h"

namespace welka {
namespace {

// Games in a cycle; a game number divisible by 30 ends a cycle.
constexpr int kCycle = 30;

// Tournament is tested first and account second, so a tournament game that is also an account game
// counts as a tournament game.
GameKind KindOf(const Session& s) {
  if (s.Tournament()) return GameKind::Tournament;
  if (s.accountGame) return GameKind::Account;
  if (s.Network()) return GameKind::Network;
  return GameKind::Local;
}

}  // namespace

void Game::EndDeal() {
  // The last trick is collected into Played before scoring, so the table is empty and DealPoints
  // are final.
  CollectTrick();

  const int n = CardsPerSeat(g_.Variant);
  if (options_.showAllAtEnd) {
    // Restoring the dealt hands refills every CardsLeft; CheckInvariants skips its card count in
    // DealScored and GameOver for this reason.
    g_.Hands = g_.SavedHands;
    for (int seat = 1; seat <= kSeats; ++seat) g_.CardsLeft[seat] = n;
    view_.AllHandsShown();
  }

  PerTeam<int> won{};
  for (int team = 1; team <= 2; ++team) {
    // DealGamePoints turns each team's card points into game points for the deal, and those decide
    // the effects played below.
    won[team] = DealGamePoints(g_.DealPoints[team]);
    g_.GamePoints[team] += won[team];
    ScoreBoard b;
    b.team = team;
    b.cardPoints = BoardValue::Of(g_.DealPoints[team]);
    b.gamePoints = BoardValue::Of(g_.GamePoints[team]);
    b.leads = TeamOf(g_.Leader) == team;
    view_.DrawScoreBoard(b);
  }
  if (won[1] == 1 || won[1] == 2) view_.PlayEffect("WKOBADX");
  if (won[2] == 1 || won[2] == 2) view_.PlayEffect("WKOGUTX");
  if (won[1] == 4 || won[2] == 4) view_.PlayEffect("WPLMORE");

  // A game ends once either team reaches 4 game points.
  const bool over = g_.GamePoints[1] >= 4 || g_.GamePoints[2] >= 4;
  g_.GameOver = over;
  g_.State = over ? PlayState::GameOver : PlayState::DealScored;
  const Button7Caption caption = over ? Button7Caption::ScoreGame : Button7Caption::NextDeal;

  // Over the network only the host (tournament seat 1 at a tournament table) goes on, after a
  // pause that lets every machine show the scored deal; the end of the game may be scored on
  // every machine of a local-network table.
  if (session_.Network() || session_.Tournament()) {
    // The host is NetHost over the network and tournament seat 1 in a tournament. A network
    // machine that is not the host can enable the button only when the game is over; a tournament
    // machine that is not seat 1 never enables it.
    const bool host = session_.Network() ? session_.NetHost() : session_.tournamentSeat == 1;
    const bool enabled = host || (over && session_.Network());
    view_.SetButton7(caption, false);
    if (host) {
      // Only the host's button is switched on, after a delay of 2000.
      view_.EnableButton7After(caption, 2000);
    } else if (enabled) {
      view_.SetButton7(caption, true);
    }
  } else {
    view_.SetButton7(caption, true);
  }
  AfterChange();
}

// In a tournament the request "bnext" is sent and nothing is dealt here.
void Game::NextDeal() {
  if (session_.Tournament()) {
    Send("bnext");
    return;
  }
  view_.SetTimer1(200, false);
  Deal(true);
}

void Game::EndGame() {
  // GameScore is 10 times the lead of team 2 in game points: 4 to 2 for team 2 gives 20, shown as
  // -20 on team 1's board.
  g_.GameScore = 10 * (g_.GamePoints[2] - g_.GamePoints[1]);
  for (int team = 1; team <= 2; ++team) {
    ScoreBoard b;
    b.team = team;
    b.cardPoints = BoardValue::Of(team == 1 ? -g_.GameScore : g_.GameScore);
    b.gamePoints = BoardValue::Of(g_.GamePoints[team]);
    b.final = true;
    view_.DrawScoreBoard(b);
  }
  // A score below 1, so zero as well, plays the losing effect.
  view_.PlayEffect(g_.GameScore < 1 ? "WKOBADS" : "WKOGOOD");
  g_.GameScored = true;
  g_.TotalScore = g_.PreviousScore + g_.GameScore;

  if (!session_.Tournament()) {
    services_.ShowGameInfo(GameInfo());
  }
  view_.SetButton7(Button7Caption::ScoreGame, false);
  view_.SetButton8(true);
  AfterChange();
}

TCount Game::GameInfo() {
  GameInfoInput in;
  in.gameNumber = g_.GameNumber;
  in.rating = g_.Rating;
  in.gameScore = g_.GameScore;
  in.previousScore = g_.PreviousScore;
  in.gamesBefore = g_.GamesPlayed;
  // accountState is 3 for an account game and 1 otherwise; in an account game the games in the
  // cycle are the account's games modulo 30, so 65 gives 5.
  in.accountState = session_.accountGame ? 3 : 1;
  if (session_.accountGame) {
    const PlayerStanding account = services_.AccountStanding();
    in.accountGamesInCycle = account.gamesPlayed % kCycle;
    in.accountRating = account.rating;
  }
  return FillGameInfo(in);
}

void Game::LeaveFinishedGame() {
  // Only a game that EndGame has scored can be left this way.
  if (!g_.GameScored) return;
  services_.HideTable();

  // The rating is computed locally; in an account game a result from the service replaces it.
  double rating = NewRating(g_.GameNumber, g_.GameScore, g_.Rating, g_.GamesPlayed);
  if (session_.accountGame) {
    if (const auto fromService = services_.SendAccountResult(g_.GameScore)) rating = *fromService;
  }
  std::string line =
      BuildPlayerLine(g_.PlayerName, rating, g_.GameNumber, g_.TotalScore, g_.PasswordField);

  HistoryEntry entry;
  entry.HName = g_.PlayerName;
  // At a network or tournament table the history name is the four seat names joined by "/".
  if (session_.Network() || session_.Tournament()) {  // the people at the table
    entry.HName.clear();
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (seat > 1) entry.HName += "/";
      entry.HName += g_.SeatNames[seat];
    }
  }
  if (session_.Tournament() && entry.HName.size() > 51) entry.HName.resize(51);
  entry.HKon = 1;
  entry.HRes = g_.GameScore;
  entry.HRei = rating;
  entry.Ac = KindOf(session_);
  services_.AppendHistory(entry);

  GameStatistics stats;
  // Statistics count a finished cycle when the game number is a multiple of 30.
  stats.cycles = g_.GameNumber % kCycle == 0 ? 1 : 0;
  if (session_.Local() && !session_.accountGame) {
    if (g_.GameScore > 0) stats.winScore = g_.GameScore;
    if (g_.GameScore < 0) stats.lossScore = -g_.GameScore;
  }
  // Computer seats: 2 in a network game without guests, 0 with guests, 3 otherwise.
  stats.computerSeats = session_.Network() ? (session_.netGuests == 0 ? 2 : 0) : 3;
  services_.PostStatistics(stats);

  const bool cycleEnds = g_.GameNumber % kCycle == 0;
  // At the end of a cycle these effects are skipped.
  if (!cycleEnds) {
    if (g_.GameScore > 0) view_.PlayEffect("WKOGOOD");
    if (g_.GameScore < 0) view_.PlayEffect("WKOBADS");
  }

  int place = 0;
  // The player file is updated only for games that are neither account nor tournament games.
  const bool recordsLocally = !session_.accountGame && !session_.Tournament();
  if (recordsLocally) {
    g_.EndOfCycle = cycleEnds;
    if (auto lines = services_.ReadPlayerFile()) {
      // The player's old line for slots 1..5 is removed before the new line is inserted.
      if (g_.PlayerSlot >= 1 && g_.PlayerSlot <= 5) RemovePlayerLine(*lines, g_.PlayerSlot);
      if (g_.EndOfCycle) {
        place = EnterTopTen(*lines, line);
        // The line enters the top ten with its full total first; then its six characters from
        // offset 38 are set to a right-aligned 0 for the new cycle.
        line.replace(38, 6, "     0");  // a new cycle starts at 0
      }
      InsertPlayerLine(*lines, line);
      services_.WritePlayerFile(*lines);
    }
  }
  // The network is closed whether or not the player file was written.
  services_.CloseNetwork();

  if (recordsLocally && g_.EndOfCycle) {
    services_.ShowEndOfCycle(place, g_.TotalScore);
    if (session_.Local()) services_.OfferWorldTopTen(g_.TotalScore);
  }
  g_.Running = false;
  services_.ShowMainMenu();
}

// Leaving without a scored result: outside tournaments the player's line for slots 1..5 is removed
// from the player file, and nothing is recorded.
void Game::AbandonGame() {
  if (!session_.Tournament() && g_.PlayerSlot >= 1 && g_.PlayerSlot <= 5) {
    if (auto lines = services_.ReadPlayerFile()) {
      RemovePlayerLine(*lines, g_.PlayerSlot);
      services_.WritePlayerFile(*lines);
    }
  }
  g_.Running = false;
  services_.HideTable();
  services_.ShowMainMenu();
}

}  // namespace welka
