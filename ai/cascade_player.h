// The cascade as the game's computer player (a MovePolicy for Game::SetComputerPlayer), with an
// optional tally of the rules that fire, for the rule-coverage counts of selfplay.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "ai/select_card.h"
#include "core/game.h"

namespace welka {

// How often each rule fired, by qualified label ("3-/1-/ZP", "KO/15").
class RuleTally {
 public:
  void Count(const SelectionTrace& trace) {
    for (int i = 0; i < trace.count; ++i) ++byLiteral_[trace.labels[i]];
  }
  std::map<std::string, long long> ByLabel() const {
    std::map<std::string, long long> out;
    for (const auto& [label, n] : byLiteral_) out[label] += n;
    return out;
  }

 private:
  std::unordered_map<const char*, long long> byLiteral_;  // labels are string literals
};

class CascadePlayer : public MovePolicy {
 public:
  explicit CascadePlayer(RuleTally* tally = nullptr) : tally_(tally) {}

  int ChooseSlot(const GameState& g, int seat) override {
    if (tally_ == nullptr) return SelectCard(g, seat);
    SelectionTrace trace;
    const int slot = SelectCard(g, seat, &trace);
    tally_->Count(trace);
    return slot;
  }

 private:
  RuleTally* tally_;
};

}  // namespace welka
