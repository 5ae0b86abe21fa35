// Whole deals and games with the computer player at all four seats, through the game's own
// operations: every card is the computer move of a tick (Game::ComputerMove), every trick is
// collected and every deal ended with Button7. Used by welka-tool playout and selfplay, the tests
// and the benchmarks.
#pragma once

#include <array>
#include <cstdint>

#include "core/game.h"

namespace welka {

// One complete trick in order of play.
struct TrickRecord {
  int leader = 0;
  std::array<int, kSeats> seats{};
  std::array<Card, kSeats> cards{};
  int winner = 0;
  int points = 0;
};

// The trick on the table of g (TrickPos 5, evaluated, not yet collected) in order of play. The
// table then holds position p for the seat TrickStarter + p - 1 clockwise, in every variant.
TrickRecord CompletedTrick(const GameState& g);

// Plays the deal on the table (PlayState Dealt) to the end of the deal; onTrick(const
// TrickRecord&) sees every trick. The game's computer player chooses every card.
template <typename OnTrick>
void PlayDeal(Game& game, OnTrick&& onTrick) {
  const GameState& g = game.State();
  game.PressButton7();  // "Начало Кона"
  while (g.State == PlayState::Tricks) {
    game.ComputerMove();
    if (g.State == PlayState::TrickComplete || g.State == PlayState::LastTrick) {
      onTrick(CompletedTrick(g));
      game.PressButton7();  // collect, or collect and end the deal
    }
  }
}

// A running FNV-1a hash of the cards played: a signature of a run of seeded games, so that any
// change of behaviour shows at once.
class PlaySignature {
 public:
  void Add(const TrickRecord& t) {
    for (const Card& c : t.cards) {
      Mix(static_cast<unsigned char>(c.rank));
      Mix(static_cast<unsigned char>(c.suit));
    }
  }
  std::uint64_t Value() const { return h_; }

 private:
  void Mix(unsigned char b) { h_ = (h_ ^ b) * 0x100000001b3ull; }
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// Totals of one or more whole games.
struct GameTotals {
  long long games = 0;
  long long deals = 0;
  long long moves = 0;
  PerTeam<long long> wins{};
  PerTeam<long long> gamePoints{};
  PerTeam<long long> cardPoints{};
};

// Plays one whole game (deals until a team has 4 game points) from a new deal, adding to the
// totals and the signature.
void PlayGame(Game& game, GameTotals& totals, PlaySignature& signature);

}  // namespace welka
