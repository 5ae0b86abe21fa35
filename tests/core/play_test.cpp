// Play: hand order, legal cards, the trick and its collection.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/hand_order.h"
#include "core/null_ports.h"
#include "core/rules.h"
#include "fakes.h"

namespace welka {
namespace {

using test::Cards;
using test::DeckForHands;

std::string HandCodes(const Hand& hand) {
  std::string s;
  for (int slot = 1; slot <= kHandSlots && !hand[slot].IsEmpty(); ++slot) {
    if (!s.empty()) s += ' ';
    s += CardUtf8(hand[slot]);
  }
  return s;
}

TEST(HandOrder, TrumpDecidesTheSuitOrderAndTrumpsGoLast) {
  struct Row {
    const char* trump;
    const char* sorted;
  };
  const char* dealt = "Тп 2ч Кк 5б 1ч 3п Дк 6б Вч 4к";
  const Row rows[] = {
      {"п", "2ч Вч 1ч 4к Дк Кк 5б 6б 3п Тп"},
      {"к", "2ч Вч 1ч 3п Тп 5б 6б 4к Дк Кк"},
      {"б", "4к Дк Кк 2ч Вч 1ч 3п Тп 5б 6б"},
      {"ч", "4к Дк Кк 5б 6б 3п Тп 2ч Вч 1ч"},
  };
  for (const Row& row : rows) {
    Hand hand{};
    const auto cards = Cards(dealt, GameVariant::Brazilian);
    for (std::size_t i = 0; i < cards.size(); ++i) hand[i + 1] = cards[i];
    const char trump = Cards(std::string("2") + row.trump, GameVariant::Brazilian)[0].suit;
    EXPECT_EQ(SortHand(hand, trump), 10);
    EXPECT_EQ(HandCodes(hand), row.sorted) << row.trump;
  }
}

TEST(HandOrder, CompactsAroundEmptySlots) {
  Hand hand{};
  const auto cards = Cards("Тп 2ч Кк", GameVariant::Brazilian);
  hand[2] = cards[0];
  hand[7] = cards[1];
  hand[10] = cards[2];
  EXPECT_EQ(SortHand(hand, suit::kSpades), 3);
  EXPECT_EQ(HandCodes(hand), "2ч Кк Тп");
  EXPECT_TRUE(hand[4].IsEmpty());
  EXPECT_EQ(hand[4].strength, kEmptyValue);
}

TEST(TrickWinner, StrongestTrumpElseStrongestOfTheLedSuit) {
  struct Row {
    const char* cards;  // table positions 1..4 (clockwise from the leader)
    const char* trump;
    int winner;
  };
  const Row rows[] = {
      {"2ч Тк 7ч Кч", "п", 3},  // Portuguese: the seven (9) beats the king (8); clubs ace is off-suit
      {"Тч 2п Кч 3ч", "п", 2},  // a single low trump beats the led ace
      {"Тч 2п 3п Кч", "п", 3},  // the stronger of two trumps
      {"5ч 4ч 6ч 2ч", "п", 3},  // no trump: strongest of the led suit
      {"5ч Тб Тк Тп", "ч", 1},  // trumps led: the leader's trump holds against side aces
  };
  for (const Row& row : rows) {
    TableCards table{};
    const auto cards = Cards(row.cards, GameVariant::Portuguese);
    for (int p = 1; p <= 4; ++p) table[p] = cards[p - 1];
    const char trump = Cards(std::string("2") + row.trump, GameVariant::Portuguese)[0].suit;
    EXPECT_EQ(WinningTablePosition(table, trump, table[1].suit), row.winner) << row.cards;
  }
}

// Seat 3 leads a Portuguese trick: the cards come from seats 3, 2, 1, 4; after the table swap the
// seven of hearts of seat 1 wins, and its team takes 11 + 10 + 4 = 25 points.
TEST(Trick, PortugueseOrderAndTheExampleTrick) {
  test::RecordingView view;
  NoServices services;
  Game game(view, services);
  // Seat 3 leads (its block's last card, a spade, is the trump card).
  const GivenDeck deck = DeckForHands(GameVariant::Portuguese,
                                      /*1*/ "7ч 3ч 4ч 5ч 6ч Дч Вч 2б 3б 4б",
                                      /*2*/ "Тк 2к 3к 4к 5к 6к Дк Вк Кк 7к",
                                      /*3*/ "2ч 5б 6б Дб Вб Кб 7б Тб Тч 2п",
                                      /*4*/ "Кч 3п 4п 5п 6п Дп Вп Кп 7п Тп", 3);
  game.SetOptions({GameVariant::Portuguese, true});
  game.Deal(false, &deck);
  ASSERT_EQ(game.State().Trump, suit::kSpades);
  ASSERT_EQ(game.State().Turn, 3);
  game.PressButton7();

  auto play = [&](const char* code) {
    const GameState& g = game.State();
    const Card want = Cards(code, GameVariant::Portuguese)[0];
    for (int slot = 1; slot <= g.CardsLeft[g.Turn]; ++slot) {
      if (g.Hands[g.Turn][slot].SameCode(want)) {
        game.PlayCard(slot, false);
        return;
      }
    }
    FAIL() << code << " not in the hand of seat " << g.Turn;
  };
  play("2ч");  // seat 3
  EXPECT_EQ(game.State().Turn, 2);
  play("Тк");  // seat 2, void in hearts
  EXPECT_EQ(game.State().Voids[2][SuitIndex(suit::kHearts)], 1);
  EXPECT_EQ(game.State().Turn, 1);
  play("7ч");  // seat 1
  EXPECT_EQ(game.State().Turn, 4);
  play("Кч");  // seat 4
  ASSERT_EQ(game.State().TrickPos, 5);
  game.CompleteTrick();

  const GameState& g = game.State();
  EXPECT_EQ(g.Leader, 1);
  EXPECT_EQ(g.DealPoints[1], 25);
  EXPECT_EQ(g.DealPoints[2], 0);
  // Position p belongs to seat Leader-at-start + p - 1 clockwise: 3, 4, 1, 2.
  EXPECT_TRUE(g.Table[2].SameCode(Cards("Кч", GameVariant::Portuguese)[0]));
  EXPECT_TRUE(g.Table[4].SameCode(Cards("Тк", GameVariant::Portuguese)[0]));
  EXPECT_EQ(g.State, PlayState::TrickComplete);
  EXPECT_TRUE(view.Saw("button7 Collect 1"));
  EXPECT_TRUE(view.Saw("board 1 25 0 leads"));

  game.PressButton7();  // collect
  EXPECT_EQ(g.Turn, 1);
  EXPECT_EQ(g.TrickStarter, 1);
  EXPECT_EQ(g.TrickPos, 1);
  EXPECT_EQ(g.LeadSuit, suit::kNone);
  EXPECT_EQ(g.PlayedCount, 5);
  EXPECT_TRUE(g.Table[1].IsEmpty());
  EXPECT_TRUE(view.Saw("collect 1"));
  EXPECT_EQ(CheckInvariants(g), "");
}

TEST(Play, UserClicksAreCheckedAndTheHandClosesUp) {
  test::RecordingView view;
  NoServices services;
  Game game(view, services);
  // Seat 4 leads (trump spades); seat 1 follows... but first the user.
  const GivenDeck deck = DeckForHands(GameVariant::Brazilian,
                                      "2ч 3ч 4ч 5ч 6ч Вч Дч Кч 1ч Тч",
                                      "2б 3б 4б 5б 6б Вб Дб Кб 1б Тб",
                                      "2к 3к 4к 5к 6к Вк Дк Кк 1к Тк",
                                      "2п 3п 4п 5п 6п Вп Дп Кп 1п Тп", 4);
  game.Deal(false, &deck);
  EXPECT_EQ(game.ClickOwnCard(1), ClickResult::Ignored);  // play has not started
  game.PressButton7();
  EXPECT_EQ(game.ClickOwnCard(11), ClickResult::Ignored);
  EXPECT_EQ(game.ClickOwnCard(3), ClickResult::Played);  // 4 of spades
  const GameState& g = game.State();
  EXPECT_EQ(g.CardsLeft[4], 9);
  EXPECT_EQ(CardUtf8(g.Hands[4][3]), "5п");
  EXPECT_TRUE(g.Hands[4][10].IsEmpty());
  EXPECT_TRUE(view.Saw("card 4 3 4\xEF"));
  EXPECT_TRUE(view.Saw("effect WHODSDO"));
  // Seat 1 is to play now: the user's clicks do nothing.
  EXPECT_EQ(game.ClickOwnCard(1), ClickResult::Ignored);
  EXPECT_EQ(g.Turn, 1);
}

// The user's start and card go out with the own local-network seat digit; a tournament frame
// carries the digit 0 (its seat travels in the frame's last byte).
TEST(Play, MessagesCarryTheOwnNetworkSeatDigit) {
  struct Row {
    PlayMode mode;
    int ownSeat;
    const char* start;
    const char* card;
  };
  const GivenDeck deck = DeckForHands(GameVariant::Brazilian,
                                      "2ч 3ч 4ч 5ч 6ч Вч Дч Кч 1ч Тч",
                                      "2б 3б 4б 5б 6б Вб Дб Кб 1б Тб",
                                      "2к 3к 4к 5к 6к Вк Дк Кк 1к Тк",
                                      "2п 3п 4п 5п 6п Вп Дп Кп 1п Тп", 4);
  for (const Row& row : {Row{PlayMode::Network, 3, "go3", "h033"},
                         Row{PlayMode::Tournament, 2, "hgo0", "hh030"}}) {
    SilentTable view;
    NoServices services;
    test::RecordingLink link;
    Game game(view, services, &link);
    Session session;
    session.mode = row.mode;
    session.netSeat = row.mode == PlayMode::Network ? row.ownSeat : 1;
    session.netGuests = 2;
    session.tournamentSeat = row.mode == PlayMode::Tournament ? row.ownSeat : 1;
    game.SetSession(session);
    game.Deal(false, &deck);
    game.PressButton7();
    ASSERT_EQ(game.ClickOwnCard(3), ClickResult::Played);
    EXPECT_EQ(link.sent, (std::vector<std::string>{row.start, row.card}));
  }
}

TEST(Play, IllegalClickPlaysTheErrorSoundAndChangesNothing) {
  test::RecordingView view;
  NoServices services;
  Game game(view, services);
  // Seat 3 leads; order 3, 4: the user must follow hearts.
  const GivenDeck deck = DeckForHands(GameVariant::Brazilian,
                                      "2б 3б 4б 5б 6б Вб Дб Кб 1б Тб",
                                      "2к 3к 4к 5к 6к Вк Дк Кк 1к Тк",
                                      "2ч 3ч 4ч 5ч 6ч Вч Дч Кч 2п 3п",
                                      "Тч 1ч 4п 5п 6п Вп Дп Кп 1п Тп", 3);
  game.Deal(false, &deck);
  game.PressButton7();
  game.PlayCard(1, false);  // seat 3 leads the 2 of hearts
  ASSERT_EQ(game.State().Turn, 4);
  const GameState before = game.State();
  // The hand sorts hearts first, spades (trump) last: slot 3 holds a spade.
  EXPECT_EQ(game.ClickOwnCard(3), ClickResult::Illegal);
  EXPECT_EQ(view.Last("effect"), "effect WWRONGS");
  EXPECT_EQ(game.State().CardsLeft[4], before.CardsLeft[4]);
  EXPECT_EQ(game.State().TrickPos, before.TrickPos);
  EXPECT_TRUE(IsLegal(game.State(), 4, 1));
  EXPECT_FALSE(IsLegal(game.State(), 4, 10));
}

TEST(Play, AfterTheFourthCardTheComputerStopsUntilCollected) {
  test::RecordingView view;
  NoServices services;
  test::RandomLegalPlayer computer(1);
  Game game(view, services);
  game.SetComputerPlayer(&computer);
  const GivenDeck deck = DeckForHands(GameVariant::German,
                                      "7ч 8ч 9ч Вч Дч Кч 1ч Тч",
                                      "7б 8б 9б Вб Дб Кб 1б Тб",
                                      "7к 8к 9к Вк Дк Кк 1к Тк",
                                      "7п 8п 9п Вп Дп Кп 1п Тп", 1);
  game.SetOptions({GameVariant::German, true});
  game.Deal(false, &deck);
  EXPECT_FALSE(game.Tick());  // before Button7
  game.PressButton7();
  EXPECT_TRUE(game.Tick());   // seat 1
  EXPECT_TRUE(game.Tick());   // seat 2
  EXPECT_TRUE(game.Tick());   // seat 3
  EXPECT_FALSE(game.Tick());  // the user's turn
  EXPECT_EQ(game.ClickOwnCard(1), ClickResult::Played);
  EXPECT_EQ(game.State().State, PlayState::TrickComplete);
  EXPECT_FALSE(game.Tick());
  EXPECT_FALSE(game.Tick());
  game.PressButton7();
  EXPECT_EQ(game.State().State, PlayState::Tricks);
}

}  // namespace
}  // namespace welka
