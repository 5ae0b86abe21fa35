// The computer player's cascade: one row per behaviour that matters, as small positions.
#include <gtest/gtest.h>

#include <cstring>

#include "ai_fixtures.h"

namespace welka {
namespace {

using test::Position;

// One-letter names keep each position on one line in the table below.
constexpr auto P = GameVariant::Portuguese;
constexpr auto B = GameVariant::Brazilian;
constexpr auto G = GameVariant::German;

// One expected outcome. `what` is printed on failure, and `at` is turned into a full state by
// Position::State.
struct Row {
  const char* what;
  Position at;
  const char* card;    // the card chosen
  const char* labels;  // the labels that fired, in order
};

// Trump is п unless a row says otherwise. Brazilian: Д is the three-pointer, В the two-pointer,
// 1 the ten. Portuguese: В three-pointer, Д two-pointer, 7 the ten-pointer. German: 7 8 9 number
// cards, 1 the ten.
const Row kRows[] = {
    // --- Leading -----------------------------------------------------------------------------
    {"master trump led while an opponent may hold trumps",
     {B, "п", 1, "Тп 2п 5ч 6б", "", "", ""}, "Тп", "1- 1-1"},
    {"one opponent out of trumps is enough reason to draw them",
     {B, "п", 1, "Тп 2п 5ч 6б", "", "", "2:п"}, "Тп", "1- 1-1"},
    {"both opponents out of trumps: no trump lead",
     {B, "п", 1, "Тп 2п 5ч 6б", "", "", "2:п 4:п"}, "5ч", "1- 1-6"},
    {"every trump left is in this hand: no trump and no side master is led",
     {B, "п", 1, "Дп Кп 1п Тп Тч 2б", "", "2п 3п 4п 5п 6п Вп 2ч 3ч", ""}, "2б", "1- 1-6"},
    {"side-suit master is cashed in the order ч б к п",
     {B, "п", 3, "Тк Тч 2б", "", "", ""}, "Тч", "1- 1-2"},
    {"a ten-pointer is master once its ace is played",
     {B, "п", 1, "1б 2б 3к", "", "Тб 2ч 3ч 4ч", ""}, "1б", "1- 1-3"},
    {"side suit an opponent has shown out of, trumps still with him: not cashed",
     {B, "п", 1, "Тч 2ч 5б 3п", "", "", "2:ч"}, "2ч", "1- 1-6"},
    {"opponent out of the side suit and out of trumps: the master is cashed",
     {B, "п", 1, "Тч 2ч 5б 3п", "", "", "2:ч 2:п"}, "Тч", "1- 1-2"},
    {"the partner's void does not stop a side master",
     {B, "п", 1, "Тч 2ч 5б 3п", "", "", "3:ч"}, "Тч", "1- 1-2"},

    // --- Second to play ----------------------------------------------------------------------
    {"cannot beat the lead: lowest of the suit",
     {B, "п", 2, "2ч 3ч 5б", "Кч", "", ""}, "2ч", "2- 1-1"},
    {"second hand plays the ace",
     {B, "п", 2, "2ч Тч 5б", "Кч", "", ""}, "Тч", "2- 1-2"},
    {"second hand plays the ten-pointer once the ace is played",
     {B, "п", 2, "2ч 1ч 5б", "Кч", "Тч 2б 3б 4б", ""}, "1ч", "2- 1-3"},
    {"second hand keeps the ten-pointer while the ace is out",
     {B, "п", 2, "2ч 1ч 5б", "Кч", "", ""}, "2ч", "2- 1-5"},
    {"second hand plays the king once ace and ten-pointer are played",
     {B, "п", 2, "2ч Кч", "Дч", "Тч 1ч 2б 3б", ""}, "Кч", "2- 1-4"},
    {"second hand keeps the king while the ten-pointer is out",
     {B, "п", 2, "2ч Кч", "Дч", "Тч 2б 3б 4б", ""}, "2ч", "2- 1-5"},
    {"second hand void in the suit ruffs with an endangered king",
     {B, "п", 2, "5б 2п Кп", "Кч", "", ""}, "Кп", "2- 2-1 KO 2"},
    {"second hand whose only trump is the ace: no trump rule fires, LowCard",
     {B, "п", 2, "5б Тп", "Кч", "", ""}, "5б", "2- 2-1 KO 15"},
    {"second hand with neither suit nor trump",
     {B, "п", 2, "5б 6к", "Кч", "", ""}, "5б", "2- 3-1"},

    // --- Third to play: group A, the partner wins and the seat follows -------------------------
    {"the ace goes onto the partner's winning card",
     {B, "п", 3, "Тч 2ч 3б", "6ч 5ч", "", ""}, "Тч", "3- 1- 1"},
    {"the ten-pointer goes once the ace is played",
     {B, "п", 3, "1ч 2ч", "Кч 5ч", "Тч 2б 3б 4б", ""}, "1ч", "3- 1- 2"},
    {"king under the partner's ace, before the three-pointer",
     {B, "п", 3, "Кч Дч 2ч 4б", "Тч 5ч", "", ""}, "Кч", "3- 1- 3"},
    {"three-pointer under the partner's ace",
     {B, "п", 3, "Дч Вч 2ч", "Тч 5ч", "", ""}, "Дч", "3- 1- 4"},
    {"two-pointer under the partner's ace",
     {B, "п", 3, "Вч 2ч", "Тч 5ч", "", ""}, "Вч", "3- 1- 5"},
    {"king under the partner's ten-pointer once the ace is played",
     {B, "п", 3, "Кч 2ч", "1ч 5ч", "Тч 2б 3б 4б", ""}, "Кч", "3- 1- 6"},
    {"nothing to give: lowest of the suit",
     {B, "п", 3, "2ч 1ч", "Кч 5ч", "", ""}, "2ч", "3- 1- 9"},
    {"ZP: the king of trumps under the partner's ace, ten-pointer played, becomes the lowest trump",
     {B, "п", 3, "Кп 2п 3ч", "Тп 5п", "1п 2б 3б 4б", ""}, "2п", "3- 1- 3 ZP"},
    {"no ZP while the ten-pointer of trumps is out",
     {B, "п", 3, "Кп 2п 3ч", "Тп 5п", "", ""}, "Кп", "3- 1- 3"},
    {"ZP counts a higher trump at the second table position",
     {B, "п", 3, "Кп 2п 3ч", "Тп 1п", "", ""}, "2п", "3- 1- 3 ZP"},

    // --- Third to play: group B, the partner wins and the seat cannot follow --------------------
    {"points onto the partner's ace: a side king",
     {B, "п", 3, "1б 2б Кк 5к", "Тч 5ч", "", ""}, "Кк", "3- 2- a- PB- 5"},
    {"points onto the partner's ten-pointer once the ace is played",
     {B, "п", 3, "Кк 5к", "1ч 5ч", "Тч 2б 3б 4б", ""}, "Кк", "3- 2- b- PB- 5"},
    {"points onto the partner's king once ace and ten-pointer are played",
     {B, "п", 3, "Кк 5к", "Кч 5ч", "Тч 1ч 3б 4б", ""}, "Кк", "3- 2- c- PB- 5"},
    {"group B: the ten-pointer of trumps with at most two trumps while the ace is out",
     {B, "п", 3, "1п 3п 2б", "Кч 5ч", "", ""}, "1п", "3- 2- 1"},
    {"group B: with three trumps the ten-pointer stays; lowest trump",
     {B, "п", 3, "1п 3п 4п 2б", "Кч 5ч", "", ""}, "3п", "3- 2- 5"},
    {"group B: the king of trumps",
     {B, "п", 3, "Кп 3п 4п 2б", "Кч 5ч", "", ""}, "Кп", "3- 2- 2"},
    {"group B: no trumps, LowCard",
     {B, "п", 3, "2б 3к", "Кч 5ч", "", ""}, "2б", "3- 2- 0"},

    // --- Third to play: groups C and D, the second card wins -----------------------------------
    {"cannot beat the opponent: lowest of the suit",
     {B, "п", 3, "2ч 3ч", "5ч Кч", "", ""}, "2ч", "3- 3-1"},
    {"the opponent ruffed: follow low",
     {B, "п", 3, "Тч 2ч", "5ч 2п", "", ""}, "2ч", "3- 3-3"},
    {"the opponent ruffed higher than any trump here: LowCard",
     {B, "п", 3, "2п 5б", "5ч Кп", "", ""}, "5б", "3- 3-4"},
    {"LowCard gives an ace or ten-pointer before any trump",
     {B, "п", 3, "1б Тк 2п", "5ч Кп", "", ""}, "1б", "3- 3-4"},
    {"win with the highest card of the suit",
     {B, "п", 3, "Тч 2ч", "5ч Кч", "", ""}, "Тч", "3- 4- 1"},
    {"* : the ten-pointer would run into the ace still out",
     {B, "п", 3, "1ч 2ч", "5ч Кч", "", ""}, "2ч", "3- 4- 1 *"},
    {"ruff the opponent's winning card with the lowest trump",
     {B, "п", 3, "2п 3б", "5ч Кч", "", ""}, "2п", "3- 4- 2"},
    {"overruff: an endangered king",
     {B, "п", 3, "Кп 2п 5б", "5ч 4п", "", ""}, "Кп", "3- 4- 3 KO 2"},
    {"overruff holding ace and ten-pointer: a number trump goes first",
     {B, "п", 3, "Тп 1п 6п 2б", "5ч 4п", "", ""}, "6п", "3- 4- 3 KO 10"},
    {"overruff holding only ace and ten-pointer: the ace (fallback highest)",
     {B, "п", 3, "Тп 1п 2б", "5ч 4п", "", ""}, "Тп", "3- 4- 3 KO 13"},
    {"overruff: a master king stays, the lowest number trump that beats goes",
     {B, "п", 3, "Кп 5п 6п 2б", "5ч 4п", "Тп 1п 2к 3к", ""}, "5п", "3- 4- 3 KO 9"},

    // --- Fourth to play ------------------------------------------------------------------------
    {"partner wins, no card of the suit: a singleton ten-pointer whose ace is out",
     {B, "п", 4, "1б 2к 3к", "5ч Кч 2ч", "", ""}, "1б", "4- 1-3 PB- 1"},
    {"ThrowPoints: the ten-pointer of trumps alone",
     {B, "п", 4, "1п 5б 6б", "5ч Кч 2ч", "", ""}, "1п", "4- 1-3 PB- 2"},
    {"ThrowPoints: ten-pointer and king alone once the ace is played",
     {B, "п", 4, "1б Кб 2к", "5ч Кч 2ч", "Тб 2б 3б 4б", ""}, "1б", "4- 1-3 PB- 3"},
    {"ThrowPoints: ten-pointer from ten-pointer, king and more",
     {B, "п", 4, "1б Кб 2б 3к", "5ч Кч 2ч", "", ""}, "1б", "4- 1-3 PB- 4"},
    {"ThrowPoints: the three-pointer",
     {B, "п", 4, "Дб 2б 3к", "5ч Кч 2ч", "", ""}, "Дб", "4- 1-3 PB- 6"},
    {"ThrowPoints: the two-pointer",
     {B, "п", 4, "Вб 2б 3к", "5ч Кч 2ч", "", ""}, "Вб", "4- 1-3 PB- 7"},
    {"ThrowPoints: nothing to throw, LowCard",
     {B, "п", 4, "2б 3к", "5ч Кч 2ч", "", ""}, "2б", "4- 1-3 PB- 8"},
    {"FollowToWin: the ace waits while the ten-pointer is out in a long suit",
     {B, "п", 4, "Тч 2ч", "5ч Кч 3ч", "", ""}, "2ч", "4- 1-1 NK -6"},
    {"FollowToWin: the ace goes once the ten-pointer is played",
     {B, "п", 4, "Тч 2ч", "5ч Кч 3ч", "1ч 2б 3б 4б", ""}, "Тч", "4- 1-1 NK -1"},
    {"FollowToWin: the ace goes when few cards of the suit are out",
     {B, "п", 4, "Тч 2ч", "5ч Кч 3ч", "4ч 6ч 2б 3б", ""}, "Тч", "4- 1-1 NK -1"},
    {"FollowToWin: four cards of the suit out are enough to keep the ace back",
     {B, "п", 4, "Тч 2ч", "5ч Кч 3ч", "4ч 2б 3б 4б", ""}, "2ч", "4- 1-1 NK -6"},
    {"FollowToWin: the ten-pointer on the table lets the ace go",
     {B, "п", 4, "Тч 2ч", "5ч 1ч 3ч", "", ""}, "Тч", "4- 1-1 NK -1"},
    {"partner wins in trumps: the lowest trump that counts",
     {B, "п", 4, "Тп 2п", "5п Кп 3п", "", ""}, "2п", "4- 1-2 KO 6"},
    {"the leader wins: FollowToWin must beat it",
     {B, "п", 4, "Тч 2ч", "Кч 5ч 3ч", "", ""}, "Тч", "4- 2-1 NK -13"},
    {"the leader wins: the richest counting card that beats",
     {B, "п", 4, "1ч Дч 2ч", "Вч 5ч 3ч", "", ""}, "1ч", "4- 2-1 NK -2"},
    {"the leader wins in trumps: TrumpPlay beats it",
     {B, "п", 4, "1п 2п", "Кп 5п 3п", "", ""}, "1п", "4- 2-2 KO 1"},
    {"the leader wins and cannot be beaten: lowest",
     {B, "п", 4, "2ч 4ч", "Кч 5ч 3ч", "", ""}, "2ч", "4- 2-3"},
    {"the leader wins, void: the ten-pointer of trumps while the ace is out",
     {B, "п", 4, "1п 2б", "Кч 5ч 3ч", "", ""}, "1п", "4- 2-4 KO 1"},
    {"the leader wins, void, no trumps: LowCard",
     {B, "п", 4, "2б 3к", "Кч 5ч 3ч", "", ""}, "2б", "4- 2-5"},
    {"the third card wins: FollowToWin beats it",
     {B, "п", 4, "1ч 2б", "5ч 2ч Кч", "", ""}, "1ч", "4- 3-1 NK -2"},
    {"the third card wins, cannot beat: lowest",
     {B, "п", 4, "2ч 3ч", "5ч 4ч Кч", "", ""}, "2ч", "4- 3-3"},
    {"the third card wins, void: ruff",
     {B, "п", 4, "3п 2б", "5ч 4ч Кч", "", ""}, "3п", "4- 3-4 KO 7"},
    {"the third card ruffed: follow low",
     {B, "п", 4, "2ч 3ч", "5ч 4ч 3п", "", ""}, "2ч", "4- 3-6"},
    {"the third card ruffed: overruff",
     {B, "п", 4, "Кп 2б", "5ч 4ч 3п", "", ""}, "Кп", "4- 3-7 KO 2"},
    {"the third card ruffed, overruff only with the ace: LowCard",
     {B, "п", 4, "Тп 2б", "5ч 4ч 3п", "", ""}, "2б", "4- 3-7 KO 15"},
    {"the third card ruffed higher: LowCard",
     {B, "п", 4, "3п 2б", "5ч 4ч Кп", "", ""}, "2б", "4- 3-8"},
    {"the third card ruffed, neither suit nor trump: LowCard",
     {B, "п", 4, "2б", "5ч 4ч Кп", "", ""}, "2б", "4- 3-9"},

    // --- LowCard -------------------------------------------------------------------------------
    {"LowCard: a ten-pointer with one guard keeps its guard",
     {B, "б", 1, "1ч 4ч 5п", "", "", ""}, "5п", "1- 1-6"},
    {"LowCard: a ten-pointer with one guard keeps its guard when void",
     {B, "б", 2, "1ч 4ч 5п", "Кк", "", ""}, "5п", "2- 3-1"},
    {"LowCard: the guard is free once the ace of the suit is played",
     {B, "б", 2, "1ч 4ч 5п", "Кк", "Тч 2к 3к 4к", ""}, "4ч", "2- 3-1"},
    {"LowCard: an ace discarded into this trick lifts the protection",
     {B, "п", 4, "1б 4б 5к", "Кч Тб 3ч", "", ""}, "4б", "4- 2-5"},
    {"LowCard: without that ace the protection holds",
     {B, "п", 4, "1б 4б 5к", "Кч 2к 3ч", "", ""}, "5к", "4- 2-5"},
    {"LowCard: equal strength goes by slot",
     {B, "п", 3, "2б 2к", "Кч 5ч", "", ""}, "2к", "3- 2- 0"},

    // --- Portuguese: the seven is the ten-pointer in hand, on the table and in Played ------------
    {"Portuguese: second hand plays the seven once the ace is played",
     {P, "п", 2, "7ч 2ч 5б", "Кч", "Тч 2б 3б 4б", ""}, "7ч", "2- 1-3"},
    {"Portuguese: a played seven lets the king go",
     {P, "п", 2, "2ч Кч", "Вч", "Тч 7ч 2б 3б", ""}, "Кч", "2- 1-4"},
    {"Portuguese: points onto the partner's seven once the ace is played",
     {P, "п", 3, "Кк 5к", "7ч 5ч", "Тч 2б 3б 4б", ""}, "Кк", "3- 2- b- PB- 5"},
    {"Portuguese: the seven with one guard is protected",
     {P, "б", 1, "7ч 4ч 5п", "", "", ""}, "5п", "1- 1-6"},
    {"Portuguese: the seven is master once the ace is played",
     {P, "п", 1, "7б 2б 3к", "", "Тб 2ч 3ч 4ч", ""}, "7б", "1- 1-3"},
    {"Portuguese: the jack is the three-pointer",
     {P, "п", 3, "Вч Дч 2ч", "Тч 5ч", "", ""}, "Вч", "3- 1- 4"},
    {"Portuguese: ZP with the seven of trumps played",
     {P, "п", 3, "Кп 2п 3ч", "Тп 5п", "7п 2б 3б 4б", ""}, "2п", "3- 1- 3 ZP"},

    // --- German: 8 cards a suit, number cards 7 8 9 ---------------------------------------------
    {"German: every trump left is in this hand",
     {G, "п", 1, "Кп 1п Тп 8ч", "", "7п 8п 9п Вп Дп 7ч 9ч Вч", ""}, "8ч", "1- 1-6"},
    {"German: the 7 of the suit carries -11",
     {G, "п", 4, "7ч 9б", "Дч Кч 8ч", "", ""}, "7ч", "4- 1-1 NK -11"},
    {"German: the 9 carries -12 like the 8",
     {G, "п", 4, "9ч 9б", "Дч Кч 8ч", "", ""}, "9ч", "4- 1-1 NK -12"},
    {"German: the 8 of trumps carries 12",
     {G, "п", 4, "8п Тп", "Дп Кп 7п", "", ""}, "8п", "4- 1-2 KO 12"},
};

// For every row, the test builds the state, runs the traced selection for the row's seat, and
// compares both the chosen card and the full label string with the row.
TEST(SelectCard, CascadeRows) {
  for (const Row& row : kRows) {
    const GameState g = row.at.State();
    const Selection s = SelectCardTraced(g, row.at.seat);
    // These are ASSERTs, so the test stops before a slot outside 1..CardsLeft is used to read the
    // hand. Rows after a failing row then go unchecked.
    ASSERT_GE(s.slot, 1) << row.what;
    ASSERT_LE(s.slot, g.CardsLeft[row.at.seat]) << row.what;
    // The card is compared as UTF-8 text against the row's literal. Because State sorts the hand,
    // comparing slots would depend on the sorting.
    EXPECT_EQ(CardUtf8(g.Hands[row.at.seat][s.slot]), row.card) << row.what;
    // The labels are joined with single blanks by test::Labels and compared as one string, so both
    // the order and the count of fired labels must match.
    EXPECT_EQ(test::Labels(s.trace), row.labels) << row.what;
  }
}

// The same position in all three variants, when the cards are named by role, gives the same
// choice: the rules know the cards only by role.
TEST(SelectCard, RolesServeEveryVariant) {
  // ten-pointer, king, three-pointer, two-pointer and the ace of hearts in each variant
  struct Names {
    // The faces that carry each role in one variant, all in hearts.
    GameVariant v;
    const char *ten, *king, *three, *two, *ace;
  };
  // Portuguese uses 7 for the ten-pointer and swaps В and Д. Brazilian and German name these roles
  // by the same faces.
  const Names names[] = {{P, "7ч", "Кч", "Вч", "Дч", "Тч"},
                         {B, "1ч", "Кч", "Дч", "Вч", "Тч"},
                         {G, "1ч", "Кч", "Дч", "Вч", "Тч"}};
  // Each position matches a row of kRows, rebuilt from role names. Aggregate order is variant,
  // trump, seat, hand, table, played, voids.
  for (const Names& n : names) {
    // Second hand with the ten-pointer, the ace played: the ten-pointer.
    Position second{n.v, "п", 2, std::string(n.ten) + " " + n.two, n.king,
                    std::string(n.ace) + " Вб Дб Кб", ""};
    // Seat 2 follows the led king with the ace played, so the ten-pointer is taken. State() is
    // deterministic, so the slot from one call indexes the hand of another.
    EXPECT_EQ(CardUtf8(second.State().Hands[2][SelectCard(second.State(), 2)]), n.ten);
    // Third hand under the partner's ace: the king before the three-pointer.
    Position third{n.v, "п", 3, std::string(n.three) + " " + n.king, std::string(n.ace) + " " + n.two,
                   "", ""};
    // Seat 1 led the ace and seat 2 followed with the two-pointer. Seat 3 holds the three-pointer
    // and the king, and must give the king.
    EXPECT_EQ(CardUtf8(third.State().Hands[3][SelectCard(third.State(), 3)]), n.king);
  }
}

// Labels beginning with ERROR mark the safeguards. CheckedCascade treats any of them as a fault in
// real play, so these cases are built by hand.
TEST(SelectCard, SafeguardsKeepTheChoiceInTheHandAndLegal) {
  // ERROR1: an empty hand finds no card; slot 1 is chosen.
  {
    // With no cards, CardsLeft is whatever SortHand gives for an empty hand. The safeguard still
    // returns slot 1 rather than 0.
    Position p{B, "п", 1, "", "", "", ""};
    const Selection s = SelectCardTraced(p.State(), 1);
    EXPECT_EQ(s.slot, 1);
    EXPECT_EQ(test::Labels(s.trace), "1- 1-6 ERROR1");
  }
  // ERROR1 then ERROR2: a hand whose count says fewer cards than it shows. The lowest heart lies
  // past CardsLeft, slot 1 (a club) would not follow suit, so the highest heart is taken.
  {
    // Diamonds are trump, and the led king of hearts must be followed. After sorting, the hand
    // shows a club and a heart.
    Position p{B, "б", 2, "5к 2ч", "Кч", "", ""};
    GameState g = p.State();
    // This overrides the count that State() took from SortHand, so only slot 1 (the club) lies
    // inside CardsLeft.
    g.CardsLeft[2] = 1;
    const Selection s = SelectCardTraced(g, 2);
    // The heart returned lies past CardsLeft. ERROR2 prefers a card that follows suit over keeping
    // inside the count.
    EXPECT_EQ(CardUtf8(g.Hands[2][s.slot]), "2ч");
    EXPECT_EQ(test::Labels(s.trace), "2- 1-1 ERROR1 ERROR2");
  }
}

TEST(SelectCard, ReadsTheStateAndWritesNothing) {
  // The table, the played row and the voids are all filled here (seat 1 is void in clubs), so
  // every part SelectCard may read holds something.
  Position p{B, "п", 4, "Тч 2ч 5б Кп", "5ч Кч 3ч", "1б 2б 3б 4б", "1:к"};
  const GameState g = p.State();
  // The copy is taken before any call, so any write by SelectCard would show up as a difference.
  const GameState copy = g;
  const int first = SelectCard(g, 4);
  // A second call must give the same slot, so nothing left by the first call may change the
  // choice.
  EXPECT_EQ(SelectCard(g, 4), first);
  // The arguments are references to arrays, so `sizeof a` is the whole array's size and not a
  // pointer's, and memcmp covers every element.
  auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  EXPECT_TRUE(same(g.Hands, copy.Hands));
  EXPECT_TRUE(same(g.Table, copy.Table));
  EXPECT_TRUE(same(g.Played, copy.Played));
  EXPECT_TRUE(same(g.Voids, copy.Voids));
  EXPECT_TRUE(same(g.CardsLeft, copy.CardsLeft));
}

}  // namespace
}  // namespace welka
