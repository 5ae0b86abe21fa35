// welka-tool lan host / lan join: a machine of a local-network game without a window, playing
// its seat with the standard computer player (link/lan_bot.h, the same session as the game).
#include "app/tool/commands.h"

#if WELKA_TOOL_LAN
#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTimer>
#include <memory>

#include "base/cp1251.h"
#include "link/lan_bot.h"
#endif

namespace welka::tool {
#if WELKA_TOOL_LAN
namespace {

// This port is used only by lan join when --port is left out. Host requires an explicit --port.
constexpr int kDefaultPort = 25666;

// Code page 1251 takes one byte per character, so cutting the bytes keeps the first kLanNameBytes
// characters. A name longer than that is shortened rather than refused.
std::string NameOption(const Options& options) {
  const auto name = options.Text("name");
  if (!name || name->empty()) throw UsageError("--name is required");
  const auto bytes = Utf8ToCp1251(*name);
  if (!bytes) throw UsageError("--name must be UTF-8 text of code page 1251 characters");
  return bytes->substr(0, kLanNameBytes);
}

// Trailing spaces are removed before conversion. Lenient conversion is used because names come
// from the other machines, not from this tool's checked options.
std::string Shown(std::string cp1251) {
  while (!cp1251.empty() && cp1251.back() == ' ') cp1251.pop_back();
  return Cp1251ToUtf8Lenient(cp1251);
}

// Runs the machine until its game ends, it is aborted, or the time is up.
int Play(LanBot::Options bot, int timeoutSeconds, Io& io) {
  // The application object is made only when none exists. It is destroyed on return.
  // QCoreApplication keeps references to argc and argv for its whole life, which is why they are
  // static.
  std::unique_ptr<QCoreApplication> app;
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "welka-tool";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  LanBot machine(bot);
  QString error;
  if (!machine.Start(&error)) {
    throw InvalidInput("cannot listen on " + bot.address.toStdString() + ":" +
                       std::to_string(bot.port) + ": " + error.toStdString());
  }
  QEventLoop loop;
  // The loop ends on whichever comes first: the game's finished signal or the timeout. At the
  // 86400-second limit this is 86,400,000 ms, which still fits an int.
  QObject::connect(&machine, &LanBot::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(timeoutSeconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  // A moment for the last bytes and the closing of the connections to go out.
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();

  // Done tells the two ways out of the first loop apart. A timeout leaves the game unfinished and
  // is reported as invalid input.
  if (!machine.Done())
    throw InvalidInput("the game did not end within " + std::to_string(timeoutSeconds) + " seconds");
  const LanBot::Result& r = machine.GetResult();
  // An aborted game is still written as JSON, but with exit code 1 instead of an exception.
  if (r.aborted) {
    WriteJson(io.out, json::Object{{"aborted", true}});
    return 1;
  }
  json::Array names;
  // Seats and teams are indexed from 1, so index 0 of names and gamePoints is not reported.
  for (int seat = 1; seat <= kSeats; ++seat) names.emplace_back(Shown(r.names[seat]));
  WriteJson(io.out, json::Object{{"game_points", json::Array{r.gamePoints[1], r.gamePoints[2]}},
                                 {"game_score", r.gameScore},
                                 {"deals", r.deals},
                                 {"names", names}});
  return 0;
}

int RunHost(const Args& args, Io& io) {
  const Options options(args, {"port", "name", "people", "variant", "bind", "timeout"});
  if (!options.Positional().empty()) throw UsageError("unexpected argument " + options.Positional()[0]);
  LanBot::Options bot;
  bot.host = true;
  // The port must be in 1..65535. A value outside that range is rejected by Options.
  const auto port = options.Integer("port", 1, 65535);
  if (!port) throw UsageError("--port is required");
  bot.port = static_cast<quint16>(*port);
  bot.name = NameOption(options);
  // Two players is the default, with variant 2. Only 2 and 4 get past here.
  bot.people = static_cast<int>(options.Integer("people", 2, 4).value_or(2));
  if (bot.people == 3) throw UsageError("--people must be 2 or 4 (three people cannot start)");
  bot.variant = static_cast<GameVariant>(options.Integer("variant", 1, 3).value_or(2));
  // --bind is checked as an IP address here, so a host name is refused before listening. Without
  // --bind, the address stays as LanBot::Options sets it.
  if (const auto bind = options.Text("bind")) {
    if (QHostAddress(QString::fromStdString(*bind)).isNull())
      throw UsageError("--bind must be an IP address");
    bot.address = QString::fromStdString(*bind);
  }
  bot.stepMs = 30;
  return Play(bot, static_cast<int>(options.Integer("timeout", 1, 86400).value_or(120)), io);
}

int RunJoin(const Args& args, Io& io) {
  const Options options(args, {"host", "port", "name", "timeout"});
  if (!options.Positional().empty()) throw UsageError("unexpected argument " + options.Positional()[0]);
  LanBot::Options bot;
  bot.host = false;
  const auto host = options.Text("host");
  if (!host || host->empty()) throw UsageError("--host is required");
  // The host text goes to LanBot unchecked apart from being non-empty.
  bot.address = QString::fromStdString(*host);
  bot.port = static_cast<quint16>(options.Integer("port", 1, 65535).value_or(kDefaultPort));
  bot.name = NameOption(options);
  bot.stepMs = 30;
  return Play(bot, static_cast<int>(options.Integer("timeout", 1, 86400).value_or(120)), io);
}

}  // namespace
#endif

// The first argument picks host or join, and the remaining arguments go to that command's own
// option parser.
int RunLan(const Args& args, Io& io) {
#if !WELKA_TOOL_LAN
  (void)args, (void)io;
  // In a build without LAN support this always throws, whatever the arguments. The result is exit
  // code 1.
  throw InvalidInput("this welka-tool was built without Qt Network: no local-network play");
#else
  if (!args.empty() && args[0] == "host") return RunHost(Args(args.begin() + 1, args.end()), io);
  if (!args.empty() && args[0] == "join") return RunJoin(Args(args.begin() + 1, args.end()), io);
  throw UsageError("usage: lan host --port P --name NAME [--people 2|4] [--variant V] [--bind ADDR] "
                   "[--timeout S] | lan join --host H --port P --name NAME [--timeout S]");
#endif
}

}  // namespace welka::tool
