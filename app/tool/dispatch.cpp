/*
 * Runs one welka-tool invocation. The first argument picks a row of kCommands, and the rest of the
 * arguments go to that row's function. Anything the function throws becomes a one-line message on
 * the error stream and an exit code. OneLine escapes and shortens every message, so input echoed
 * back cannot break the line. PrintUsage builds the help text from the same table, so a command
 * added there also shows in --help.
 */
#include <exception>
#include <ostream>
#include <string>
#include <string_view>

#include "app/tool/commands.h"
#include "base/version.h"

namespace welka::tool {
namespace {

// Each row pairs a command's name with its run function and its help line. The table's order is
// the order of the help text.
struct Command {
  std::string_view name;
  int (*run)(const Args&, Io&);
  std::string_view usage;
};

constexpr Command kCommands[] = {
    {"deal", RunDeal, "deal --variant V [--seed S] [--game-number G]"},
    {"select", RunSelect, "select < state.json"},
    {"playout", RunPlayout, "playout < deal.json"},
    {"selfplay", RunSelfplay,
     "selfplay --variant V --games N [--seed S] [--team1 AI] [--team2 AI]"},
    {"player-file", RunPlayerFile, "player-file check|new|show PATH"},
    {"history", RunHistory, "history check PATH"},
    {"settings", RunSettings, "settings show|write PATH"},
    {"easter", RunEaster, "easter --year Y"},
    {"lan", RunLan,
     "lan host --port P --name NAME [--people 2|4] [--variant V] [--bind ADDR] [--timeout S]\n"
     "  lan join --host H --port P --name NAME [--timeout S]"},
};

// An error message as one line of bounded length: control characters that came with the input
// (a line break inside an option value or a JSON string) are written as escapes, and a message
// that echoes a huge value is cut.
std::string OneLine(std::string_view text) {
  // The length is checked before each input byte is added, so an escape can carry the output up to
  // three bytes past 400. Text that ends first is never cut. For example, 400 ASCII bytes come
  // back whole, while 401 give the first 400 and "...".
  constexpr std::size_t kMost = 400;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (out.size() >= kMost) {
      // Cut at a character boundary: drop a trailing multi-byte character whole.
      while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
      if (!out.empty() && static_cast<unsigned char>(out.back()) >= 0xC0) out.pop_back();
      return out + "...";
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7F) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void PrintUsage(std::ostream& out) {
  out << "usage: welka-tool COMMAND [options]\ncommands:\n";
  for (const auto& c : kCommands) out << "  " << c.usage << '\n';
  out << "  --version\n"
         "JSON in on standard input, out on standard output. Exit codes: 0 success, 1 invalid\n"
         "content, 2 usage error or unreadable input.\n";
}

}  // namespace

int Dispatch(const Args& argv, Io& io) {
  if (argv.empty()) {
    io.err << "welka-tool: no command given (try --help)\n";
    return 2;
  }
  // Help and version are recognised only as the first argument. They write to standard output and
  // exit 0.
  if (argv[0] == "--help" || argv[0] == "-h" || argv[0] == "help") {
    PrintUsage(io.out);
    return 0;
  }
  if (argv[0] == "--version") {
    io.out << "welka-tool " << kVersion << '\n';
    return 0;
  }
  for (const auto& c : kCommands) {
    if (argv[0] != c.name) continue;
    const Args rest(argv.begin() + 1, argv.end());
    // Handlers are tried in order, so the specific error types come before std::exception.
    // bad_alloc derives from std::exception and must also stay above it. Exceptions of other types
    // leave Dispatch uncaught.
    try {
      return c.run(rest, io);
    } catch (const UsageError& e) {
      io.err << "welka-tool " << c.name << ": " << OneLine(e.what()) << '\n';
      return 2;
    } catch (const InvalidInput& e) {
      io.err << "welka-tool " << c.name << ": " << OneLine(e.what()) << '\n';
      return 1;
    } catch (const std::bad_alloc&) {
      io.err << "welka-tool " << c.name << ": out of memory\n";
      return 2;
    } catch (const std::exception& e) {
      io.err << "welka-tool " << c.name << ": internal error: " << OneLine(e.what()) << '\n';
      return 2;
    }
  }
  // The name is passed through OneLine too, since it comes straight from the command line.
  io.err << "welka-tool: unknown command \"" << OneLine(argv[0]) << "\" (try --help)\n";
  return 2;
}

}  // namespace welka::tool
