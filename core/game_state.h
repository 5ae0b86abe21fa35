// GameState: the one record of the deal and game in progress. Only the operations of Game
// (core/game.h) write it; the computer player, the window, the results and the network read it.
//
// Arrays follow the game's own numbering: seats 1..4, teams 1..2, hand slots 1..10, table
// positions 1..4, deck and played positions 1..40. Element 0 of each array is unused and stays
// empty, so an index in the code reads the same as the number on the table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/card.h"

namespace welka {

using Hand = std::array<Card, kHandSlots + 1>;          // slots 1..10
using TableCards = std::array<Card, kSeats + 1>;         // positions 1..4 in order of play
template <typename T> using PerSeat = std::array<T, kSeats + 1>;  // seats 1..4
template <typename T> using PerTeam = std::array<T, 3>;           // teams 1..2

// Phase of a deal; Button7 advances it.
enum class PlayState : std::uint8_t {
  NoDeal = 0,         // no deal since start-up
  Dealt = 1,          // hand dealt, trump shown, waiting for the user to start
  Tricks = 2,         // tricks in progress
  TrickComplete = 3,  // trick complete, waiting to be collected
  LastTrick = 4,      // last trick complete: collecting it scores the deal
  GameOver = 5,       // deal scored and the game is over
  DealScored = 6,     // deal scored, the game goes on
};

struct GameState {
  GameVariant Variant = GameVariant::Brazilian;

  // Cards and hands.
  CardRow Deck{};                // the shuffled deck of the deal, position 1 first
  PerSeat<Hand> Hands{};         // slots 1..CardsLeft in display order, the rest empty
  PerSeat<int> CardsLeft{};
  char Trump = suit::kNone;
  Card TrumpCard{};              // the card that fixed the trump (last card dealt to FirstSeat)
  TableCards Table{};            // the current trick in order of play
  int TrickPos = 1;              // position of the next card, 1..4; 5 = trick complete
  char LeadSuit = suit::kNone;
  int Leader = 1;                // led the trick; after evaluation the winner
  int TrickStarter = 1;          // Leader when the trick started: maps table positions to seats
  int Turn = 1;                  // seat to play next
  int FirstSeat = 0;             // holds the trump card and leads the first trick of the deal
  CardRow Played{};              // cards of finished tricks, four per trick, in table order
  int PlayedCount = 1;           // next free Played position
  PerSeat<std::array<std::uint8_t, 5>> Voids{};  // [seat][suit index 1..4]: shown out
  PerSeat<Hand> SavedHands{};    // the hands as dealt, for showing all hands at the end

  // Scores and progress.
  PerTeam<int> DealPoints{};
  PerTeam<int> GamePoints{};
  int DealNumber = 0;
  int GameNumber = 0;            // the player's count of games including this one
  int GameScore = 0;             // 10 x (game points of team 2 - game points of team 1)
  int PreviousScore = 0;         // cycle score before this game
  int TotalScore = 0;            // PreviousScore + GameScore once scored
  double Rating = 0;             // the player's rating as loaded
  bool GameOver = false;
  bool GameScored = false;
  PlayState State = PlayState::NoDeal;
  bool Running = false;
  PerSeat<std::string> SeatNames{};  // code page 1251

  // Whose standing the game uses: 1..5 a player file line, 6 guest, 7 account, 8 tournament.
  int PlayerSlot = 6;
  std::string PlayerName;        // 20 characters, blank padded (code page 1251)
  std::string PasswordField;     // the 15-character password field of the player line
  int GamesPlayed = 0;           // games played as read at the start of the game
  bool EndOfCycle = false;       // the finished game is the last of its cycle of 30
  bool OpenHands = false;        // the hidden open-hands view
};

// --- Small operations used across the game -------------------------------------------------

// Whether one of positions 1..n of a card list holds a card of the suit; false for suit "#".
template <std::size_t K>
bool HasSuit(const std::array<Card, K>& list, int n, char s) {
  if (s == suit::kNone) return false;
  for (int i = 1; i <= n && i < static_cast<int>(K); ++i)
    if (list[i].suit == s) return true;
  return false;
}

template <std::size_t K>
int CountSuit(const std::array<Card, K>& list, int n, char s) {
  if (s == suit::kNone) return 0;
  int count = 0;
  for (int i = 1; i <= n && i < static_cast<int>(K); ++i)
    if (list[i].suit == s) ++count;
  return count;
}

// Points of the cards in positions 1..n (empty slots count nothing).
template <std::size_t K>
int SumPoints(const std::array<Card, K>& list, int n) {
  int sum = 0;
  for (int i = 1; i <= n && i < static_cast<int>(K); ++i)
    if (!list[i].IsEmpty()) sum += list[i].points;
  return sum;
}

// Table position 1..4 -> seat: position p belongs to TrickStarter + p - 1 counted clockwise
// once the trick is complete (the Portuguese trick has then had positions 2 and 4 exchanged).
constexpr int SeatOfPosition(int leader, int position) { return (leader - 1 + position - 1) % 4 + 1; }

// Describes the first broken invariant of the state, or returns an empty string.
std::string CheckInvariants(const GameState& g);

}  // namespace welka
