/*
 * Plays whole games with the computer at every seat: PlayGame deals, repeats PlayDeal until a deal
 * leaves a state other than DealScored, and adds each trick to the signature and each deal and
 * game to the totals.
 */
#include "ai/cascade_games.h"

namespace welka {

TrickRecord CompletedTrick(const GameState& g) {
  TrickRecord t;
  t.leader = g.TrickStarter;
  t.winner = g.Leader;
  int seat = g.TrickStarter;
  for (int k = 0; k < kSeats; ++k) {
    // Positions count from the trick starter: with starter 3, seat 1 lies at (1-3+4)%4+1 = 3.
    const int position = (seat - g.TrickStarter + kSeats) % kSeats + 1;  // clockwise from the leader
    t.seats[k] = seat;
    t.cards[k] = g.Table[position];
    t.points += g.Table[position].points;
    seat = NextSeat(seat, g.Variant);
  }
  return t;
}

void PlayGame(Game& game, GameTotals& totals, PlaySignature& signature) {
  const GameState& g = game.State();
  game.Deal(false);
  while (true) {
    PlayDeal(game, [&](const TrickRecord& t) {
      signature.Add(t);
      totals.moves += kSeats;
    });
    ++totals.deals;
    for (int team = 1; team <= 2; ++team) totals.cardPoints[team] += g.DealPoints[team];
    // Any other state ends the game.
    if (g.State != PlayState::DealScored) break;
    game.PressButton7();  // the next deal
  }
  ++totals.games;
  for (int team = 1; team <= 2; ++team) {
    totals.gamePoints[team] += g.GamePoints[team];
    if (g.GamePoints[team] >= 4) ++totals.wins[team];
  }
}

}  // namespace welka
