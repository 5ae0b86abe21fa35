// Loading the card packs: a whole deck (52 faces, symbols, backs) at window sizes 1 and 5, and the
// table background, from the libraries built beside the benchmark in bin/.
//
// Counters: table_MB is the memory of the loaded picture tables; packs_MB the size of the
// library files on disk.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "ui/look/pack_names.h"
#include "ui/look/packs.h"

namespace {

using namespace welka::ui;

PackPlaces Places() {
  const QString bin = QCoreApplication::applicationDirPath();
  return {bin, QDir(bin).absoluteFilePath("..")};
}

double PacksMegabytes() {
  double bytes = 0;
  for (const PackLibrary lib : {PackLibrary::CardsA, PackLibrary::CardsB, PackLibrary::CardsC,
                                PackLibrary::Backgrounds, PackLibrary::Graphics}) {
    const QString path = FindPackLibrary(Places(), lib);
    if (!path.isEmpty()) bytes += static_cast<double>(QFileInfo(path).size());
  }
  return bytes / (1024.0 * 1024.0);
}

// Arguments: deck, window size.
void BM_LoadCardDeck(benchmark::State& state) {
  const int deck = static_cast<int>(state.range(0));
  int notices = 0;
  CardPacks packs(Places(), [&notices](const QStringList&) { ++notices; });
  packs.SetWindow(ScaleForWindowSize(static_cast<int>(state.range(1))));
  for (auto _ : state) {
    PackChoices choices;
    choices.deck = deck;
    choices.backSet = 3;
    benchmark::DoNotOptimize(packs.LoadCardDeck(choices));
  }
  if (notices) state.SkipWithError("a pack is missing: build the packs first");
  state.counters["table_MB"] = static_cast<double>(packs.TableBytes()) / (1024.0 * 1024.0);
  state.counters["packs_MB"] = PacksMegabytes();
}
BENCHMARK(BM_LoadCardDeck)
    ->ArgNames({"deck", "size"})
    ->Args({0, 5})
    ->Args({14, 5})
    ->Args({31, 5})
    ->Args({35, 5})
    ->Args({14, 1})
    ->Unit(benchmark::kMillisecond);

// Arguments: background, window size (the large picture is stretched to the window).
void BM_LoadBackground(benchmark::State& state) {
  CardPacks packs(Places(), {});
  packs.SetWindow(ScaleForWindowSize(static_cast<int>(state.range(1))));
  for (auto _ : state) {
    PackChoices choices;
    choices.background = static_cast<int>(state.range(0));
    choices.tint = 4;
    benchmark::DoNotOptimize(packs.LoadBackground(choices, 0));
  }
  state.counters["table_MB"] = static_cast<double>(packs.TableBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_LoadBackground)->Args({6, 1})->Args({6, 5})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Image plugins (JPEG) are found through the application; no window is opened.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
