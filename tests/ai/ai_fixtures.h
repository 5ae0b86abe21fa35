// Small states for the computer player's tests, written as short strings of card codes.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/select_card.h"
#include "base/cp1251.h"
#include "core/hand_order.h"
#include "base/values.h"
#include "support/card_strings.h"

namespace welka::test {

// A position as the seat to move sees it. `voids` lists "seat:suit" words, e.g. "2:ч 4:п".
// The hand is sorted as the game sorts it; nothing checks that the sizes fit a real deal, so a
// row shows only the cards that matter.
struct Position {
  GameVariant variant = GameVariant::Brazilian;
  std::string trump = "п";
  int seat = 1;
  std::string hand, table, played, voids;

  GameState State() const {
    GameState g;
    g.Variant = variant;
    g.Trump = Suit(trump);
    const auto hand_ = Cards(hand, variant);
    for (std::size_t i = 0; i < hand_.size(); ++i) g.Hands[seat][i + 1] = hand_[i];
    g.CardsLeft[seat] = SortHand(g.Hands[seat], g.Trump);
    const auto table_ = Cards(table, variant);
    for (std::size_t i = 0; i < table_.size(); ++i) g.Table[i + 1] = table_[i];
    g.TrickPos = static_cast<int>(table_.size()) + 1;
    g.LeadSuit = table_.empty() ? suit::kNone : table_[0].suit;
    const auto played_ = Cards(played, variant);
    for (std::size_t i = 0; i < played_.size(); ++i) g.Played[i + 1] = played_[i];
    g.PlayedCount = static_cast<int>(played_.size()) + 1;
    std::istringstream in(voids);
    std::string word;
    while (in >> word) g.Voids[word[0] - '0'][SuitIndex(Suit(word.substr(2)))] = 1;
    g.Turn = seat;
    g.State = PlayState::Tricks;
    return g;
  }
};

// The labels of a trace as printed, separated by blanks: "2- 1-2".
inline std::string Labels(const SelectionTrace& trace) {
  std::string s;
  for (int i = 0; i < trace.count; ++i) {
    if (i > 0) s += ' ';
    s += ShortLabel(trace.labels[i]);
  }
  return s;
}

}  // namespace welka::test
