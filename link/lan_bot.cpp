/*
 * Runs one machine of a network game without a window. A headless table keeps the action button's
 * state and times the host's pause after a deal. LanBot joins a Game, that table, a CascadePlayer
 * and a LanSession. After Start, a QTimer calls Step, which presses the enabled button, plays the
 * own seat's card or ticks the game. It stops when a scored game ends or the session is
 * interrupted.
 */
#include "link/lan_bot.h"

#include "core/rules.h"

namespace welka {

void LanHeadlessTable::SetButton7(Button7Caption caption, bool enabled) {
  // Each change bumps the generation, so an enable scheduled earlier finds another number and does
  // nothing.
  ++generation_;
  caption_ = caption;
  // The clock restarts only on a change from disabled to enabled, so a later caption change does
  // not reset EnabledFor.
  if (enabled && !enabled_) since_.start();
  enabled_ = enabled;
}

void LanHeadlessTable::EnableButton7After(Button7Caption caption, int ms) {
  SetButton7(caption, false);
  const int generation = generation_;
  // A pause set by SetPauseMs (0 or more) replaces `ms`. The timers belong to timers_, so none
  // fires after the table is gone.
  QTimer::singleShot(pauseMs_ >= 0 ? pauseMs_ : ms, &timers_, [this, caption, generation] {
    if (generation == generation_) SetButton7(caption, true);
  });
}

// A machine without a screen records nothing; the end of its game closes its connections.
class LanBot::Services : public NoServices {
 public:
  explicit Services(LanBot& bot) : bot_(bot) {}
  void CloseNetwork() override { bot_.Session().Close(); }

 private:
  LanBot& bot_;
};

// Members are built in declaration order, so view_ and services_ exist before game_ is given them.
LanBot::LanBot(const Options& options, QObject* parent)
    : QObject(parent),
      options_(options),
      services_(std::make_unique<Services>(*this)),
      game_(view_, *services_) {
  LanSession::Options sessionOptions;
  // A host never reconnects; a client tries again every reconnectMs until the host listens.
  sessionOptions.reconnectMs = options.host ? 0 : options.reconnectMs;
  session_ = new LanSession(game_, sessionOptions, this);
  view_.SetPauseMs(options.dealPauseMs);

  // The name is padded with blanks, or cut, to exactly 20 bytes.
  std::string name20 = options.name;
  name20.resize(20, ' ');
  game_.SetPlayerSlot(6);
  game_.SetGuest(name20, std::string(15, ' '));
  game_.SetOptions({options.variant, true});
  game_.SetComputerPlayer(&computer_);
  if (options.seed) game_.SetSeed(*options.seed);

  connect(session_, &LanSession::guestsChanged, this, [this](int guests) {
    // Only the host deals, once the seated guests make up options_.people and the session agrees
    // to start.
    if (options_.host && PeopleAt(guests) == options_.people && session_->Start()) game_.Deal(false);
  });
  connect(session_, &LanSession::interrupted, this, [this] { Finish(true); });
  step_.setInterval(options.stepMs);
  connect(&step_, &QTimer::timeout, this, &LanBot::Step);
}

LanBot::~LanBot() { session_->Close(); }

bool LanBot::Start(QString* error) {
  if (options_.host) {
    if (!session_->Host(QHostAddress(options_.address), options_.port, options_.name)) {
      if (error != nullptr) *error = session_->ErrorString();
      return false;
    }
  } else {
    session_->Join(options_.address, options_.port, options_.name);
  }
  step_.start();
  return true;
}

void LanBot::Step() {
  if (done_) return;
  const GameState& g = game_.State();
  if (!g.Running) return;
  if (view_.Button7Enabled()) {
    // The press waits until the button has stayed enabled for pressAfterMs; with 0 it comes on the
    // next step.
    if (view_.EnabledFor() < options_.pressAfterMs) return;
    // Whether the game was over is taken before the press, which moves the game on. g refers to
    // the live state, so the scores below are read after the press.
    const bool scoring = g.State == PlayState::GameOver;
    game_.PressButton7();
    if (scoring && g.GameScored) {
      result_.gamePoints = g.GamePoints;
      result_.gameScore = g.GameScore;
      result_.deals = g.DealNumber;
      result_.names = g.SeatNames;
      game_.LeaveFinishedGame();
      Finish(false);
    }
    return;
  }
  if (g.State == PlayState::Tricks && g.Turn == kUserSeat) {
    int slot = computer_.ChooseSlot(g, kUserSeat);
    // When the chosen slot is out of range, or not legal while following a trick, the first legal
    // slot is taken, or else the last card. When leading, this is slot 1.
    if (slot < 1 || slot > g.CardsLeft[kUserSeat] || (g.TrickPos > 1 && !IsLegal(g, kUserSeat, slot))) {
      slot = 1;
      while (slot < g.CardsLeft[kUserSeat] && g.TrickPos > 1 && !IsLegal(g, kUserSeat, slot)) ++slot;
    }
    game_.ClickOwnCard(slot);
    return;
  }
  // With nothing to press or play, the game advances its own timing; at the host this moves the
  // computer seats.
  game_.Tick();  // the host's computer seats
}

void LanBot::Finish(bool aborted) {
  // Runs once, so a game end and an interruption together emit finished only once.
  if (done_) return;
  done_ = true;
  step_.stop();
  result_.aborted = aborted;
  emit finished();
}

}  // namespace welka
