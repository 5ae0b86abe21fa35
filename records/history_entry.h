// One finished game as the history files record it.
#pragma once

#include <string>

namespace welka {

// Kind of game: 0 local game with the computer, 1 account game, 2 tournament, 3 local network.
enum class GameKind : int { Local = 0, Account = 1, Tournament = 2, Network = 3 };

struct HistoryEntry {
  std::string HName;  // the player's name, or the names at the table joined by "/" (code page 1251)
  int HKon = 1;       // games the entry stands for
  int HRes = 0;       // the game's result
  double HRei = 0;    // the rating after the game
  GameKind Ac = GameKind::Local;
};

}  // namespace welka
