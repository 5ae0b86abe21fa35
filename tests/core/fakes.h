// Recording fakes of the core's ports, and small helpers to build decks for tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "records/history_entry.h"
#include "records/player_lines.h"
#include "records/rating.h"
#include "support/card_strings.h"

namespace welka::test {

// Every call as one line of text, e.g. "button7 Collect 1", "effect WHODSDO".
class RecordingView : public TableView {
 public:
  // The calls in the order they happened. Tests search this list with Saw and Last.
  std::vector<std::string> calls;

  void DealLaidOut() override { calls.push_back("laid-out"); }
  void HandChanged(int seat) override { calls.push_back("hand " + std::to_string(seat)); }
  void CardPlayed(int seat, int fromSlot, const Card& card) override {
    calls.push_back("card " + std::to_string(seat) + " " + std::to_string(fromSlot) + " " +
                    card.Code());
  }
  void TrickCollected(int winner) override { calls.push_back("collect " + std::to_string(winner)); }
  void DrawScoreBoard(const ScoreBoard& b) override {
    // Number prints its digits, Blank prints "_", and any other kind prints "=". For example, team
    // 1 with 65 card points, blank game points and the lead is recorded as "board 1 65 _ leads".
    auto value = [](const BoardValue& v) {
      return v.kind == BoardValue::Number ? std::to_string(v.number)
             : v.kind == BoardValue::Blank ? std::string("_")
                                           : std::string("=");
    };
    calls.push_back("board " + std::to_string(b.team) + " " + value(b.cardPoints) + " " +
                    value(b.gamePoints) + (b.leads ? " leads" : "") + (b.final ? " final" : ""));
  }
  void AllHandsShown() override { calls.push_back("all-hands"); }
  void SetButton7(Button7Caption c, bool enabled) override {
    // Indexed by the enum's integer value, so this order must match Button7Caption's values
    // starting at 0.
    static const char* names[] = {"StartDeal", "Playing", "Collect", "ScoreGame", "NextDeal"};
    calls.push_back(std::string("button7 ") + names[static_cast<int>(c)] + (enabled ? " 1" : " 0"));
  }
  void SetButton8(bool enabled) override { calls.push_back(enabled ? "button8 1" : "button8 0"); }
  void PlayEffect(std::string_view name) override {
    calls.push_back("effect " + std::string(name));
  }
  void SetTimer1(int ms, bool enabled) override {
    calls.push_back("timer1 " + std::to_string(ms) + (enabled ? " on" : " off"));
  }
  void SetGameMenu(bool g, bool q, bool c) override {
    calls.push_back(std::string("menu ") + (g ? "1" : "0") + (q ? "1" : "0") + (c ? "1" : "0"));
  }
  void PauseWithRepaint(int ms) override { calls.push_back("pause " + std::to_string(ms)); }

  // True if any recorded call matches exactly; a prefix is not enough.
  bool Saw(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
  // Searches from the newest call backwards. rfind(prefix, 0) tests whether the call starts with
  // the prefix, and the result is empty when no call does.
  std::string Last(const std::string& prefix) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind(prefix, 0) == 0) return *it;
    return {};
  }
};

class RecordingServices : public GameServices {
 public:
  // Holds the 17 player-file lines. PlayerLine maps slots 1 to 5 onto file[0] to file[4].
  PlayerFileLines file{};
  // Setting this to false makes ReadPlayerFile return no value.
  bool fileReadable = true;
  std::vector<std::string> calls;
  std::vector<HistoryEntry> history;
  std::vector<GameStatistics> stats;
  std::vector<TCount> infos;
  int writes = 0;
  // Stays -1 until ShowEndOfCycle has been called.
  int endOfCyclePlace = -1;

  std::string PlayerLine(int slot) override {
    // Slots outside 1 to 5 give an empty line.
    return slot >= 1 && slot <= 5 ? file[slot - 1] : std::string();
  }
  // The standings are default-constructed and no account result is given, so tests of these fakes
  // see no account or tournament data.
  PlayerStanding AccountStanding() override { return {}; }
  PlayerStanding TournamentStanding() override { return {}; }
  void ShowGameInfo(const TCount& info) override {
    infos.push_back(info);
    calls.push_back("game-info");
  }
  std::optional<double> SendAccountResult(int) override { return std::nullopt; }
  void AppendHistory(const HistoryEntry& e) override {
    history.push_back(e);
    calls.push_back("history");
  }
  void PostStatistics(const GameStatistics& s) override {
    stats.push_back(s);
    calls.push_back("statistics");
  }
  std::optional<std::array<std::string, 17>> ReadPlayerFile() override {
    if (!fileReadable) return std::nullopt;
    return file;
  }
  void WritePlayerFile(const std::array<std::string, 17>& lines) override {
    // Overwrites the stored lines, so later reads and PlayerLine calls see what was written.
    // writes counts the calls.
    file = lines;
    ++writes;
    calls.push_back("write-player-file");
  }
  void ShowEndOfCycle(int place, int score) override {
    endOfCyclePlace = place;
    calls.push_back("end-of-cycle " + std::to_string(place) + " " + std::to_string(score));
  }
  void OfferWorldTopTen(int score) override {
    calls.push_back("world-top-ten " + std::to_string(score));
  }
  void CloseNetwork() override { calls.push_back("close-network"); }
  void ShowMainMenu() override { calls.push_back("main-menu"); }
  void HideTable() override { calls.push_back("hide-table"); }
};

class RecordingLink : public NetLink {
 public:
  std::vector<std::string> sent;
  // Each message is stored as an owned string, in the order sent.
  void Send(std::string_view m) override { sent.emplace_back(m); }
};

// Plays a random legal card (seeded), for whole-game tests.
class RandomLegalPlayer : public MovePolicy {
 public:
  // The seed fixes the sequence of choices, so a whole-game test replays the same way each time.
  explicit RandomLegalPlayer(std::uint64_t seed) : rng_(seed) {}
  int ChooseSlot(const GameState& g, int seat) override;

 private:
  Rng rng_;
};


// A deck whose blocks give the hands listed (seat 1, 2, 3, 4; n cards each) to the seats.
GivenDeck DeckForHands(GameVariant v, const std::string& seat1, const std::string& seat2,
                       const std::string& seat3, const std::string& seat4, int firstSeat);

}  // namespace welka::test
