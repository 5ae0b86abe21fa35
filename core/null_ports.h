// Ports that do nothing: a game without a window, services or network (tools, benchmarks).
#pragma once

#include "core/ports.h"
#include "records/history_entry.h"
#include "records/rating.h"

namespace welka {

// A TableView in which every drawing, button, sound and timer call does nothing, so a Game runs
// with no window.
class SilentTable : public TableView {
 public:
  void DealLaidOut() override {}
  void HandChanged(int) override {}
  void CardPlayed(int, int, const Card&) override {}
  void TrickCollected(int) override {}
  void DrawScoreBoard(const ScoreBoard&) override {}
  void AllHandsShown() override {}
  void SetButton7(Button7Caption, bool) override {}
  void SetButton8(bool) override {}
  void PlayEffect(std::string_view) override {}
  void SetTimer1(int, bool) override {}
  void SetGameMenu(bool, bool, bool) override {}
  void PauseWithRepaint(int) override {}
};

// GameServices that give empty answers: a blank player line, default standings, no account result
// and no player file, while shows, postings and writes do nothing.
class NoServices : public GameServices {
 public:
  std::string PlayerLine(int) override { return {}; }
  PlayerStanding AccountStanding() override { return {}; }
  PlayerStanding TournamentStanding() override { return {}; }
  void ShowGameInfo(const TCount&) override {}
  // With no service result, LeaveFinishedGame keeps the rating it computed itself.
  std::optional<double> SendAccountResult(int) override { return std::nullopt; }
  void AppendHistory(const HistoryEntry&) override {}
  void PostStatistics(const GameStatistics&) override {}
  // With no player file, LeaveFinishedGame and AbandonGame skip rewriting it.
  std::optional<std::array<std::string, 17>> ReadPlayerFile() override { return std::nullopt; }
  void WritePlayerFile(const std::array<std::string, 17>&) override {}
  void ShowEndOfCycle(int, int) override {}
  void OfferWorldTopTen(int) override {}
  void CloseNetwork() override {}
  void ShowMainMenu() override {}
  void HideTable() override {}
};

}  // namespace welka
