// welka-tool player-file check|new|show PATH: the player file's start-up check, a fresh file as
// installed with the game, and the parsed lines.
#include <string>

#include "app/tool/commands.h"
#include "base/cp1251.h"
#include "records/player_file.h"

namespace welka::tool {
namespace {

// Only trailing spaces are removed; other whitespace stays.
std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8Lenient(cp1251); }

// The exit code is passed back through the parameter so the JSON can be written before the caller
// reports failure. "reason" is null where ProblemName has no text for the check's problem.
json::Value Check(const std::string& path, int& exitCode) {
  const PlayerFileCheck check = CheckPlayerFile(path);
  exitCode = check.Valid() ? 0 : 1;
  const char* reason = ProblemName(check.problem);
  return json::Object{{"valid", check.Valid()},
                      {"reason", reason ? json::Value(reason) : json::Value()},
                      {"write_protected", check.writeProtected}};
}

// An invalid file is refused as a whole, with the problem's name in the message, instead of
// showing partial lines.
json::Value Show(const std::string& path) {
  const PlayerFileCheck check = CheckPlayerFile(path);
  if (!check.Valid())
    throw InvalidInput("\"" + path + "\" is not a valid player file (" +
                       ProblemName(check.problem) + ")");
  json::Array players;
  for (int i = 0; i < 5; ++i) {
    const PlayerLineFields f = ParsePlayerLine(check.lines[i]);
    if (f.empty) {
      players.push_back(json::Object{
          {"name", ""}, {"rating", 0}, {"games", 0}, {"score", 0}, {"empty", true}});
    } else {
      players.push_back(json::Object{{"name", Utf8(TrimRight(f.name))},
                                     {"rating", f.rating},
                                     {"games", f.games},
                                     {"score", f.score},
                                     {"empty", false}});
    }
  }
  json::Array topTen;
  for (int i = 5; i < 15; ++i) {
    const std::string& line = check.lines[i];
    const auto score = ParseDecimalField(std::string_view(line).substr(20, 6));
    topTen.push_back(json::Object{{"name", Utf8(TrimRight(line.substr(0, 20)))},
                                  {"score", static_cast<std::int64_t>(score.value_or(0))}});
  }
  return json::Object{{"players", std::move(players)}, {"top_ten", std::move(topTen)}};
}

}  // namespace

int RunPlayerFile(const Args& args, Io& io) {
  constexpr const char* kUsage = "usage: player-file check|show PATH, player-file new PATH [--if-missing]";
  if (args.empty()) throw UsageError(kUsage);
  const std::string& verb = args[0];
  // check and show both need exactly one path. check signals an invalid file through the exit
  // code, while show throws.
  if (verb == "check" || verb == "show") {
    if (args.size() != 2) throw UsageError(kUsage);
    int code = 0;
    if (verb == "check") {
      WriteJson(io.out, Check(args[1], code));
      if (code != 0) io.err << "welka-tool player-file: \"" << args[1] << "\" is not valid\n";
      return code;
    }
    WriteJson(io.out, Show(args[1]));
    return 0;
  }
  if (verb == "new") {
    // --if-missing counts only as the exact third argument. Any other third argument is a usage
    // error.
    const bool ifMissing = args.size() == 3 && args[2] == "--if-missing";
    if (args.size() != 2 && !ifMissing) throw UsageError(kUsage);
    const std::string& path = args[1];
    std::error_code ec;
    // The error_code form of exists does not throw. When the path cannot be examined it gives
    // false, and the file is then written.
    if (ifMissing && std::filesystem::exists(path, ec)) {
      WriteJson(io.out, json::Object{{"written", false}, {"path", path}});
      return 0;
    }
    const WriteResult result = WritePlayerFile(path, InstalledPlayerFileLines(), false);
    if (!result.Ok()) throw InvalidInput("cannot write \"" + path + "\": " + result.reason);
    WriteJson(io.out, json::Object{{"written", true}, {"path", path}});
    return 0;
  }
  throw UsageError(kUsage);
}

}  // namespace welka::tool
