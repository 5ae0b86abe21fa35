// Engine core: dealing, and whole deals played with random legal cards.
#include <benchmark/benchmark.h>

#include "core/game.h"
#include "core/null_ports.h"
#include "core/rules.h"

namespace welka {
namespace {

class RandomLegal : public MovePolicy {
 public:
  explicit RandomLegal(std::uint64_t seed) : rng_(seed) {}
  int ChooseSlot(const GameState& g, int seat) override {
    int legal[kHandSlots];
    int n = 0;
    for (int slot = 1; slot <= g.CardsLeft[seat]; ++slot)
      if (IsLegal(g, seat, slot)) legal[n++] = slot;
    return legal[rng_.Uniform(0, n - 1)];
  }

 private:
  Rng rng_;
};

// Plays the dealt deal to its end with every seat choosing a random legal card.
void PlayOutDeal(Game& game, RandomLegal& players) {
  game.PressButton7();  // start
  while (true) {
    const GameState& g = game.State();
    if (g.State == PlayState::Tricks) {
      game.PlayCard(players.ChooseSlot(g, g.Turn), false);
      if (g.TrickPos == 5) game.CompleteTrick();
    } else if (g.State == PlayState::TrickComplete) {
      game.CollectTrick();
    } else {
      game.EndDeal();
      return;
    }
  }
}

void BM_Deal(benchmark::State& state) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  game.SetSeed(1);
  for (auto _ : state) {
    game.Deal(false);
    benchmark::DoNotOptimize(game.State().Trump);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Deal);

void BM_RandomDeal(benchmark::State& state) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  game.SetOptions({static_cast<GameVariant>(state.range(0)), false});
  game.SetSeed(2);
  RandomLegal players(3);
  for (auto _ : state) {
    game.Deal(false);
    PlayOutDeal(game, players);
    benchmark::DoNotOptimize(game.State().DealPoints);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomDeal)->Arg(1)->Arg(2)->Arg(3);
// Fixed counts for instruction counting under callgrind (bench/callgrind.sh): the difference of
// the two runs divided by 1000 is the cost of one complete random deal.
BENCHMARK(BM_RandomDeal)->Arg(2)->Iterations(1)->Name("Fixed/RandomDeal/1");
BENCHMARK(BM_RandomDeal)->Arg(2)->Iterations(1001)->Name("Fixed/RandomDeal/1001");

}  // namespace
}  // namespace welka
