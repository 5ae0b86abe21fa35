// Dealing: the new-game reset and standing, the shuffle, the blocks per seat, the first seat and
// the trump, the per-deal reset and the table laid out for the user to start.
#include <algorithm>

#include "core/deck.h"
#include "core/game.h"
#include "core/hand_order.h"
#include "net/lan_messages.h"
#include "records/player_lines.h"

namespace welka {
namespace {

std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Truncates or pads with spaces to exactly 20 characters, the width of a stored player name.
std::string Pad20(std::string s) {
  s.resize(20, ' ');
  return s;
}

// FirstSeat before the first advance of a game (advanced once before the first deal).
int FirstSeatBase(int gameNumber) { return FirstSeatOfGame(gameNumber) - 1; }

// In network and tournament play every machine starts from the seat at which it shows the host
// (own seat 1 -> 3, 2 -> 1, 3 -> 2, 4 -> 0 before the advance).
int FirstSeatBaseForOwnSeat(int ownSeat) {
  // Index 0 is unused. A seat outside 1..4 falls back to seat 1's value of 3.
  constexpr int kBase[5] = {3, 3, 1, 2, 0};
  return kBase[ownSeat < 1 || ownSeat > 4 ? 1 : ownSeat];
}

}  // namespace

void Game::NewGameReset() {
  g_.GamePoints = {};
  g_.DealNumber = 0;
  g_.GameScore = 0;
  g_.TotalScore = 0;
  g_.OpenHands = false;
  g_.Variant = options_.variant;
}

// Fills the standing from the source PlayerSlot names. For a guest (slot 6) the name set by
// SetGuest is kept.
void Game::ReadStanding() {
  g_.GamesPlayed = 0;
  switch (g_.PlayerSlot) {
    case 7: {
      const PlayerStanding account = services_.AccountStanding();
      // An account with games keeps its score and rating. Otherwise it starts at game 1 with
      // nothing.
      if (account.gamesPlayed > 0) {
        g_.PlayerName = Pad20(account.name);
        g_.GamesPlayed = account.gamesPlayed;
        g_.GameNumber = account.gamesPlayed + 1;
        g_.PreviousScore = account.score;
        g_.Rating = account.rating;
        return;
      }
      g_.PlayerName = Pad20(account.name);
      g_.PreviousScore = 0, g_.GameNumber = 1, g_.Rating = 0;
      return;
    }
    case 8: {
      const PlayerStanding t = services_.TournamentStanding();
      g_.PlayerName = Pad20(t.name);
      g_.GamesPlayed = t.gamesPlayed;
      g_.GameNumber = t.gamesPlayed + 1;
      // A tournament carries its running score into TotalScore, not PreviousScore.
      g_.TotalScore = t.score;
      g_.PreviousScore = 0;
      g_.Rating = t.rating;
      return;
    }
    case 1: case 2: case 3: case 4: case 5: {
      const PlayerLineFields line = ParsePlayerLine(services_.PlayerLine(g_.PlayerSlot));
      g_.PlayerName = line.name;
      g_.PasswordField = line.passwordField;
      g_.GamesPlayed = line.games;
      g_.GameNumber = line.games + 1;
      g_.PreviousScore = line.score;
      g_.Rating = line.rating;
      return;
    }
    default:  // 6: a guest
      g_.PreviousScore = 0, g_.GameNumber = 1, g_.Rating = 0;
      return;
  }
}

void Game::ShuffleDeck() {
  if (!seeded_) rng_.Seed(ClockSeed());  // every deal reseeds from the clock
  const int n = DeckSize(g_.Variant);
  g_.Deck = BuildDeck(g_.Variant, ShuffleOrder(n, rng_));
}

void Game::GiveCards() {
  const int netSeat = session_.Network() ? session_.netSeat : 1;
  g_.Hands = GiveBlocks(g_.Variant, g_.Deck, netSeat);
  for (int seat = 1; seat <= kSeats; ++seat) g_.CardsLeft[seat] = CardsPerSeat(g_.Variant);
}

void Game::ResetDealFields() {
  g_.Table = {};
  g_.Voids = {};
  g_.LeadSuit = suit::kNone;
  g_.DealPoints = {};
  g_.PlayedCount = 1;
  g_.GameScored = false;
  g_.GameOver = false;
  g_.EndOfCycle = false;
  g_.Running = true;
  // Called after the hands are sorted, so SavedHands keeps the sorted deal.
  g_.SavedHands = g_.Hands;
  if (session_.Local()) {
    // In a local game the user sits at seat 4 and the three computer seats are named "PC".
    g_.SeatNames = {"", "PC", "PC", "PC", TrimRight(g_.PlayerName)};
  }
}

void Game::Deal(bool continuing, const GivenDeck* given) {
  if (!continuing) {
    NewGameReset();
    // The given variant must be set before ReadStanding and the deal that follow. It is set again
    // at 945 for continuing deals.
    if (given != nullptr) g_.Variant = given->variant;
    ReadStanding();
    // Only a new game sets the base. A continuing deal advances the previous FirstSeat, so seat 4
    // becomes seat 1. For game 2 the base is 1, and the advance below makes seat 2 lead.
    g_.FirstSeat = session_.Local() ? FirstSeatBase(g_.GameNumber)
                                    : FirstSeatBaseForOwnSeat(session_.OwnSeat());
  }
  ++g_.DealNumber;

  if (given != nullptr) {
    g_.Variant = given->variant;
    g_.Deck = given->deck;
  } else {
    ShuffleDeck();
  }
  g_.Hands = {};
  g_.Played = {};
  // The host sends the deck before the first seat is advanced. Receivers advance their own
  // FirstSeat, or take it from the given deck.
  if (session_.NetHost()) Send(EncodeDealMessage(g_.Variant, g_.Deck));

  g_.FirstSeat = g_.FirstSeat % 4 + 1;
  if (given != nullptr && given->firstSeat >= 1 && given->firstSeat <= kSeats)
    g_.FirstSeat = given->firstSeat;
  GiveCards();
  const int n = CardsPerSeat(g_.Variant);
  // The trump is the last card of the first seat's block, taken before the hands are sorted.
  g_.TrumpCard = g_.Hands[g_.FirstSeat][n];
  g_.Trump = g_.TrumpCard.suit;
  g_.Turn = g_.Leader = g_.TrickStarter = g_.FirstSeat;
  g_.TrickPos = 1;
  for (int seat = 1; seat <= kSeats; ++seat) SortHand(g_.Hands[seat], g_.Trump);

  ResetDealFields();
  ShowTable();
  AfterChange();
}

void Game::DrawBoards(bool highlightFirstSeat) {
  // At the deal the first seat's team is marked and card points are blank. During play the
  // leader's team is marked.
  const int leadTeam = TeamOf(highlightFirstSeat ? g_.FirstSeat : g_.Leader);
  for (int team = 1; team <= 2; ++team) {
    ScoreBoard b;
    b.team = team;
    b.cardPoints = highlightFirstSeat ? BoardValue::Clear() : BoardValue::Of(g_.DealPoints[team]);
    b.gamePoints = BoardValue::Of(g_.GamePoints[team]);
    b.leads = team == leadTeam;
    view_.DrawScoreBoard(b);
  }
}

void Game::ShowTable() {
  view_.DealLaidOut();
  const bool plainLocal = session_.Local() && !session_.accountGame;
  view_.SetGameMenu(true, true, plainLocal);
  view_.SetButton8(false);
  DrawBoards(true);
  g_.State = PlayState::Dealt;
  // Only the machine that may start the deal gets an enabled Button7: local play, the host, or
  // tournament seat 1.
  const bool starter = session_.Local() || session_.NetHost() ||
                       (session_.Tournament() && session_.tournamentSeat == 1);
  view_.SetButton7(Button7Caption::StartDeal, starter);
  view_.PlayEffect("WTASOKO");
  view_.SetTimer1(200, false);
}

}  // namespace welka
