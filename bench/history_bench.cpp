// History files: the cost of adding one finished game to a file that already holds 10 or 800
// games (a file takes 840). Each append is a real write to the disk (flushed), in a scratch folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "records/history_file.h"

namespace welka {
namespace {

namespace fs = std::filesystem;

const LocalTime kWhen{2024, 3, 31, 21, 7};

HistoryEntry Game(int i) {
  HistoryEntry e;
  e.HName = "Player " + std::to_string(i % 7);
  e.HRes = (i % 2 ? 1 : -1) * 10 * (i % 9);
  e.HRei = 1.5 + i * 0.01;
  return e;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Appends one game at a time to a file that starts with range(0) games. Every 20 appends the
// file goes back to its start (untimed), so that it never fills up and starts a second file.
void BM_AppendOneGame(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() /
                          ("welka-history-bench-" + std::to_string(::getpid())) / "History";
  fs::remove_all(folder.parent_path());
  fs::create_directories(folder);
  const fs::path player = "Welka.clb";
  std::vector<HistoryEntry> start;
  for (int i = 0; i < games; ++i) start.push_back(Game(i));
  if (!AppendHistory(folder, player, start, kWhen).ok) state.SkipWithError("cannot set up");
  const fs::path file = folder / HistoryFileName(player, 1);
  const std::string startBytes = ReadAll(file);

  int appended = 0;
  for (auto _ : state) {
    if (appended == 20) {
      state.PauseTiming();
      fs::remove(file);
      WriteAll(file, startBytes);
      appended = 0;
      state.ResumeTiming();
    }
    const HistoryAppendResult r = AppendHistory(folder, player, {Game(appended)}, kWhen);
    if (!r.ok || r.fileNumber != 1) state.SkipWithError("append failed");
    ++appended;
  }
  state.SetItemsProcessed(state.iterations());
  fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_AppendOneGame)->Arg(10)->Arg(800)->Unit(benchmark::kMicrosecond);

// The same without flushing to the disk would hide the write; what the game pays is above.
// This one isolates the reading and checking of the file: the check of a 10- and 800-game file.
void BM_CheckFile(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() /
                          ("welka-history-check-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<HistoryEntry> start;
  for (int i = 0; i < games; ++i) start.push_back(Game(i));
  AppendHistory(folder, "Welka.clb", start, kWhen);
  const fs::path file = folder / HistoryFileName("Welka.clb", 1);
  for (auto _ : state) benchmark::DoNotOptimize(CheckHistoryFile(file).entries);
  fs::remove_all(folder);
}
BENCHMARK(BM_CheckFile)->Arg(10)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace welka
