// welka-tool selfplay: whole games with the computer player at every seat, their totals, a
// signature of all cards played and, on request, how often each rule fired.
#include <chrono>
#include <cstdio>

#include "ai/cascade_games.h"
#include "ai/cascade_player.h"
#include "app/tool/commands.h"
#include "core/null_ports.h"

namespace welka::tool {
namespace {

// Both values are widened to 64-bit JSON integers, since totals over many games can exceed the int
// range.
json::Value Pair(long long a, long long b) { return json::Array{json::Value(std::int64_t{a}), json::Value(std::int64_t{b})}; }

// Only "cascade" is accepted, and it is also the default when the option is absent. Both teams are
// played by the same CascadePlayer either way.
void RequireKnownPlayer(const Options& opts, const std::string& option) {
  const std::string name = opts.Text(option).value_or("cascade");
  if (name != "cascade")
    throw UsageError("--" + option + " \"" + name + "\" is not a computer player (known: cascade)");
}

}  // namespace

int RunSelfplay(const Args& args, Io& io) {
  const Options opts(args, {"variant", "games", "seed", "team1", "team2", "coverage"});
  if (!opts.Positional().empty()) throw UsageError("unexpected argument " + opts.Positional()[0]);
  const auto variant = opts.Integer("variant", 1, 3);
  if (!variant) throw UsageError("--variant is required (1, 2 or 3)");
  // --games 0 is allowed and reports zero totals.
  const auto games = opts.Integer("games", 0, 100'000'000);
  if (!games) throw UsageError("--games is required");
  // A given seed makes the run repeatable. Without one, ClockSeed supplies a seed, and it is
  // echoed in the output so the run can be repeated.
  const std::uint64_t seed = opts.Has("seed") ? *opts.Unsigned("seed") : ClockSeed();
  RequireKnownPlayer(opts, "team1");
  RequireKnownPlayer(opts, "team2");
  const std::string coverage = opts.Text("coverage").value_or("off");
  if (coverage != "on" && coverage != "off") throw UsageError("--coverage must be on or off");

  RuleTally tally;
  // The tally is attached only when coverage is on. With nullptr the player records no rule
  // counts.
  CascadePlayer cascade(coverage == "on" ? &tally : nullptr);
  SilentTable view;
  NoServices services;
  Game game(view, services);
  game.SetOptions({static_cast<GameVariant>(*variant), false});
  game.SetComputerPlayer(&cascade);
  game.SetSeed(seed);

  GameTotals totals;
  PlaySignature signature;
  const auto start = std::chrono::steady_clock::now();
  // All games run back to back on one Game object seeded once, so they draw from a single random
  // sequence.
  for (std::int64_t i = 0; i < *games; ++i) PlayGame(game, totals, signature);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Sixteen hex digits plus the terminating NUL fit in 20 bytes.
  char hex[20];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(signature.Value()));
  json::Object out;
  out.emplace_back("games", std::int64_t{totals.games});
  out.emplace_back("deals", std::int64_t{totals.deals});
  out.emplace_back("wins", Pair(totals.wins[1], totals.wins[2]));
  out.emplace_back("game_points", Pair(totals.gamePoints[1], totals.gamePoints[2]));
  out.emplace_back("card_points", Pair(totals.cardPoints[1], totals.cardPoints[2]));
  out.emplace_back("seconds", seconds);
  out.emplace_back("moves", std::int64_t{totals.moves});
  // The seed is written as a decimal string so that a full 64-bit value survives JSON readers that
  // hold numbers as doubles.
  out.emplace_back("seed", std::to_string(seed));
  out.emplace_back("signature", std::string(hex));
  if (coverage == "on") {
    json::Object rules;
    for (const auto& [label, n] : tally.ByLabel()) rules.emplace_back(label, std::int64_t{n});
    out.emplace_back("rules", std::move(rules));
  }
  WriteJson(io.out, out);
  return 0;
}

}  // namespace welka::tool
