// A whole machine of a local-network game without a window: a game, a table that only keeps the
// action button's state, the standard computer player at the own seat (and, at the host, the
// computer seats), and a session. It presses its action button whenever the game enables it on
// its machine. welka-tool's "lan host" and "lan join" and the network tests run it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ai/cascade_player.h"
#include "core/game.h"
#include "core/null_ports.h"
#include "link/lan_session.h"

namespace welka {

// The table of a machine without a screen: it draws nothing and keeps the action button's caption
// and whether it may be pressed; the host's pause after a deal is a timer.
class LanHeadlessTable : public SilentTable {
 public:
  void SetButton7(Button7Caption caption, bool enabled) override;
  void EnableButton7After(Button7Caption caption, int ms) override;

  // The host's pause after a deal: `ms` instead of the game's 2000 (tests and tools play fast).
  void SetPauseMs(int ms) { pauseMs_ = ms; }

  bool Button7Enabled() const { return enabled_; }
  // Milliseconds since the button was last enabled.
  qint64 EnabledFor() const { return enabled_ ? since_.elapsed() : 0; }

 private:
  bool enabled_ = false;
  Button7Caption caption_ = Button7Caption::StartDeal;
  int pauseMs_ = -1;
  int generation_ = 0;  // a later change of the button cancels a pending enable
  QElapsedTimer since_;
  QObject timers_;      // owns the pending single-shot timers
};

class LanBot : public QObject {
  Q_OBJECT

 public:
  struct Options {
    bool host = true;
    QString address = QStringLiteral("127.0.0.1");  // the host's to listen on, a client's to join
    quint16 port = 0;                               // 0: a free port (host)
    std::string name = "Bot";                       // code page 1251; the first four bytes travel
    int people = 2;                                 // host: starts when this many are seated
    GameVariant variant = GameVariant::Brazilian;   // host: the rules of the game
    int stepMs = 20;                                // pace of its own moves and presses
    int pressAfterMs = 0;                           // a pause before pressing the action button
    int dealPauseMs = 2000;                         // host: the pause after a deal is scored
    int reconnectMs = 200;                          // client: tries again until the host is there
    std::optional<std::uint64_t> seed;              // host: reproducible deals
  };

  struct Result {
    bool aborted = false;
    PerTeam<int> gamePoints{};
    int gameScore = 0;
    int deals = 0;
    PerSeat<std::string> names{};  // seats 1..4 in this machine's view, code page 1251
  };

  explicit LanBot(const Options& options, QObject* parent = nullptr);
  ~LanBot() override;

  // Listens (host) or starts connecting (client). False with the reason when it cannot listen.
  bool Start(QString* error);
  quint16 Port() const { return session_->Port(); }
  bool Done() const { return done_; }
  const Result& GetResult() const { return result_; }
  Game& GetGame() { return game_; }
  LanSession& Session() { return *session_; }

 signals:
  void finished();

 private:
  class Services;
  void Step();
  void Finish(bool aborted);

  Options options_;
  LanHeadlessTable view_;
  std::unique_ptr<Services> services_;
  Game game_;
  CascadePlayer computer_;
  LanSession* session_;
  QTimer step_;
  bool done_ = false;
  Result result_;
};

}  // namespace welka
