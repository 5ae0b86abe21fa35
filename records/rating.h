// The player's standing in numbers: the rating rule, the rating text, and the seven fields of the
// game-information dialog.
#pragma once

#include <string>

namespace welka {

// The rating after game n with result s, from the old rating r and the games played before this
// game (normally n - 1; 0 for a guest): the running mean of s / 5, kept to six decimals (ties to
// even) and clamped to +-99.99.
double NewRating(int n, int s, double r, int gamesBefore);

// Two decimals with a comma ("1,23", "-0,05", "0,00"), padded on the left with blanks to width.
std::string FormatRating(int width, double x);

// The record behind the game-information dialog.
struct TCount {
  std::string Count_KonAll;  // the player's overall game number
  std::string Count_KonCur;  // the game's number in its cycle of 30
  std::string Count_ScoBeg;  // cycle score before the game
  std::string Count_ScoCur;  // the game's result
  std::string Count_ScoAll;  // cycle score after the game
  std::string Count_ReiBeg;  // rating before the game
  std::string Count_ReiCur;  // rating after the game
};

// AccountState: 1 not signed in, 2 signed in, 3 playing an account game.
struct GameInfoInput {
  int gameNumber = 1;            // n
  int accountGamesInCycle = 0;   // account games of the current cycle (account games only)
  int cycleLength = 30;
  double rating = 0;             // r
  int gameScore = 0;             // s
  int previousScore = 0;         // p
  int gamesBefore = 0;           // games played before this game (for the rating rule)
  int accountState = 1;
  double accountRating = 0;      // as the account service reported it
};

TCount FillGameInfo(const GameInfoInput& in);

}  // namespace welka
