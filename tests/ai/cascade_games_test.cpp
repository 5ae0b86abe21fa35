// Whole deals with the computer player at every seat, through the game's own operations: every
// card it plays is legal, the safeguards never fire, the state stays consistent and every deal
// adds up to 120.
#include <gtest/gtest.h>

#include <string>

#include "ai/cascade_games.h"
#include "ai/cascade_player.h"
#include "ai/select_card.h"
#include "core/null_ports.h"
#include "core/rules.h"

namespace welka {
namespace {

// The cascade, checking the state it is asked in and the card it gives. Keeps the first fault.
class CheckedCascade : public MovePolicy {
 public:
  std::string fault;
  long long moves = 0;

  int ChooseSlot(const GameState& g, int seat) override {
    Check(CheckInvariants(g), "state before a move");
    if (seat != g.Turn) Check("asked for seat " + std::to_string(seat), "seat to move");
    SelectionTrace trace;
    const int slot = SelectCard(g, seat, &trace);
    ++moves;
    if (!IsLegal(g, seat, slot)) Check("slot " + std::to_string(slot) + " is not legal", "card");
    for (int i = 0; i < trace.count; ++i)
      if (std::string(ShortLabel(trace.labels[i])).rfind("ERROR", 0) == 0)
        Check(std::string(trace.labels[i]) + " fired", "safeguard");
    return slot;
  }

  void Check(const std::string& broken, const std::string& where) {
    if (!broken.empty() && fault.empty()) fault = where + ": " + broken;
  }
};

// A game without window or services, the given computer player at every seat.
struct SilentGame {
  SilentTable view;
  NoServices services;
  Game game{view, services};
  SilentGame(GameVariant v, MovePolicy& player, std::uint64_t seed) {
    game.SetOptions({v, true});
    game.SetComputerPlayer(&player);
    game.SetSeed(seed);
  }
};

TEST(CascadeGames, EveryCardLegalEveryDealAddsUpTo120) {
  for (const GameVariant v : {GameVariant::Portuguese, GameVariant::Brazilian, GameVariant::German}) {
    CheckedCascade cascade;
    SilentGame table(v, cascade, 20260101 + static_cast<int>(v));
    Game& game = table.game;
    const GameState& g = game.State();
    int deals = 0;
    for (int i = 0; i < 60 && cascade.fault.empty(); ++i) {
      game.Deal(false);
      while (cascade.fault.empty()) {
        int tricks = 0, points = 0;
        PlayDeal(game, [&](const TrickRecord& t) {
          ++tricks;
          points += t.points;
          cascade.Check(CheckInvariants(g), "complete trick");
          // Play passes in the variant's direction; a seat off the led suit is marked void in it.
          for (int k = 0; k < kSeats; ++k) {
            if (k > 0 && t.seats[k] != NextSeat(t.seats[k - 1], v)) cascade.Check("order", "trick");
            if (t.cards[k].suit != t.cards[0].suit && !g.Voids[t.seats[k]][SuitIndex(t.cards[0].suit)])
              cascade.Check("void not recorded", "trick");
          }
        });
        ++deals;
        cascade.Check(CheckInvariants(g), "end of deal");
        EXPECT_EQ(tricks, CardsPerSeat(v));
        EXPECT_EQ(points, 120);
        EXPECT_EQ(g.DealPoints[1] + g.DealPoints[2], 120);
        if (g.State != PlayState::DealScored) break;
        game.PressButton7();
      }
      EXPECT_TRUE(g.GamePoints[1] >= 4 || g.GamePoints[2] >= 4);
    }
    EXPECT_EQ(cascade.fault, "") << "variant " << static_cast<int>(v);
    EXPECT_EQ(cascade.moves, 4LL * CardsPerSeat(v) * deals);
  }
}

// The computer move of a timer tick: the seat to move plays the card SelectCard chooses, one card
// a tick, until the user's seat 4 is to play.
TEST(CascadeGames, TickPlaysTheSelectedCardForComputerSeatsOnly) {
  CascadePlayer cascade;
  SilentGame table(GameVariant::Brazilian, cascade, 5);
  Game& game = table.game;
  game.Deal(false);  // a guest's first game: seat 1 leads
  game.PressButton7();
  const GameState& g = game.State();
  int ticks = 0;
  while (g.Turn != kUserSeat) {
    const int seat = g.Turn, position = g.TrickPos;
    const Card expected = g.Hands[seat][SelectCard(g, seat)];
    ASSERT_TRUE(game.Tick());
    EXPECT_TRUE(g.Table[position].SameCode(expected));
    EXPECT_EQ(g.CardsLeft[seat], 9);
    ++ticks;
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(game.Tick());  // the user's turn: nothing moves
  EXPECT_EQ(g.TrickPos, 4);
}

// The trick as recorded: in order of play from its leader, who is the previous trick's winner.
TEST(CascadeGames, TricksAreRecordedInOrderOfPlay) {
  CheckedCascade cascade;
  SilentGame table(GameVariant::Portuguese, cascade, 7);
  Game& game = table.game;
  game.Deal(false);
  int expectedLeader = game.State().FirstSeat;
  PlayDeal(game, [&](const TrickRecord& t) {
    EXPECT_EQ(t.leader, expectedLeader);
    EXPECT_EQ(t.seats[0], t.leader);
    EXPECT_EQ(t.seats[1], t.leader == 1 ? 4 : t.leader - 1);  // counter-clockwise
    const int w = WinningTablePosition(game.State().Table, game.State().Trump, t.cards[0].suit);
    EXPECT_EQ(SeatOfPosition(t.leader, w), t.winner);
    expectedLeader = t.winner;
  });
  EXPECT_EQ(cascade.fault, "");
}

}  // namespace
}  // namespace welka
