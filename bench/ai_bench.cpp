// The computer player: single selections over positions from real games, and complete games
// with the cascade at every seat through the game's own operations.
#include <benchmark/benchmark.h>

#include <vector>

#include "ai/cascade_games.h"
#include "ai/cascade_player.h"
#include "core/null_ports.h"

namespace welka {
namespace {

// Every position a computer seat chose in, over seeded games of the variant.
class PositionRecorder : public MovePolicy {
 public:
  std::vector<GameState> positions;
  int ChooseSlot(const GameState& g, int seat) override {
    positions.push_back(g);
    return SelectCard(g, seat);
  }
};

const std::vector<GameState>& Positions(GameVariant v) {
  static std::vector<GameState> byVariant[4];
  std::vector<GameState>& positions = byVariant[static_cast<int>(v)];
  if (positions.empty()) {
    SilentTable view;
    NoServices services;
    PositionRecorder recorder;
    Game game(view, services);
    game.SetOptions({v, false});
    game.SetComputerPlayer(&recorder);
    game.SetSeed(42);
    GameTotals totals;
    PlaySignature signature;
    for (int i = 0; i < 40; ++i) PlayGame(game, totals, signature);
    positions = std::move(recorder.positions);
  }
  return positions;
}

void BM_SelectCard(benchmark::State& state) {
  const auto& positions = Positions(static_cast<GameVariant>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    const GameState& g = positions[i];
    benchmark::DoNotOptimize(SelectCard(g, g.Turn));
    if (++i == positions.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectCard)->Arg(1)->Arg(2)->Arg(3);

// With the trace the tools print.
void BM_SelectCardTraced(benchmark::State& state) {
  const auto& positions = Positions(GameVariant::Brazilian);
  std::size_t i = 0;
  for (auto _ : state) {
    const GameState& g = positions[i];
    benchmark::DoNotOptimize(SelectCardTraced(g, g.Turn));
    if (++i == positions.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SelectCardTraced);

void BM_CascadeGame(benchmark::State& state) {
  SilentTable view;
  NoServices services;
  CascadePlayer cascade;
  Game game(view, services);
  game.SetOptions({static_cast<GameVariant>(state.range(0)), false});
  game.SetComputerPlayer(&cascade);
  game.SetSeed(7);
  GameTotals totals;
  PlaySignature signature;
  for (auto _ : state) PlayGame(game, totals, signature);
  benchmark::DoNotOptimize(signature.Value());
  state.SetItemsProcessed(state.iterations());
  state.counters["cards"] = benchmark::Counter(static_cast<double>(totals.moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CascadeGame)->Arg(1)->Arg(2)->Arg(3);

// Fixed counts for instruction counting under callgrind (bench/callgrind.sh): the difference of
// the two runs divided by 1000 is the cost of one selection (over the recorded Brazilian
// positions in turn) or of one complete game.
BENCHMARK(BM_SelectCard)->Arg(2)->Iterations(1)->Name("Fixed/Select/1");
BENCHMARK(BM_SelectCard)->Arg(2)->Iterations(1001)->Name("Fixed/Select/1001");
BENCHMARK(BM_CascadeGame)->Arg(2)->Iterations(1)->Name("Fixed/CascadeGame/1");
BENCHMARK(BM_CascadeGame)->Arg(2)->Iterations(1001)->Name("Fixed/CascadeGame/1001");

}  // namespace
}  // namespace welka
