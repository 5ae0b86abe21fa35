// The card queries the rules are written in: the edge cases that matter, and the summaries
// against the plain slot scans they stand for, over many random hands.
#include <gtest/gtest.h>

#include "ai/queries.h"
#include "ai_fixtures.h"
#include "core/deck.h"

namespace welka {
namespace {

using test::Cards;

// Places the cards in slots 1, 2, … in the order written and leaves every other slot
// value-initialised. Unlike Position::State it does not sort, so a test can put a card in a known
// slot.
Hand HandOf(const std::string& codes, GameVariant v) {
  Hand h{};
  const auto cards = Cards(codes, v);
  for (std::size_t i = 0; i < cards.size(); ++i) h[i + 1] = cards[i];
  return h;
}

// Builds a played row the same way: cards from slot 1 in written order, the rest empty. The tests
// hand the row to SummarizeCards with 40 as the number of slots to read.
CardRow RowOf(const std::string& codes, GameVariant v) {
  CardRow r{};
  const auto cards = Cards(codes, v);
  for (std::size_t i = 0; i < cards.size(); ++i) r[i + 1] = cards[i];
  return r;
}

// Suit indices as the queries take them: 1..4 in the order ч б к п, with 0 the missing suit. For
// example, kHearts with "Кч" asks about the king of hearts.
constexpr int kHearts = 1, kDiamonds = 2, kClubs = 3, kSpades = 4;

// An empty summary answers false or 0 for every index 0..4. Zero doubles as "no slot" and "no
// strength", so callers test for 0 instead of checking HasSuit first.
TEST(Queries, EmptySlotsAndTheMissingSuitMatchNothing) {
  const HandSummary empty = SummarizeHand(Hand{}, GameVariant::Brazilian);
  for (int s = 0; s <= 4; ++s) {
    EXPECT_FALSE(HasSuit(empty, s));
    EXPECT_EQ(TopStrength(empty, s), 0);
    EXPECT_EQ(HighestSlot(empty, s), 0);
    EXPECT_EQ(LowestSlot(empty, s), 0);
  }
  // One card of each real suit, and suit 0 still counts nothing: a filled slot never matches the
  // missing suit.
  const HandSummary full = SummarizeHand(HandOf("2ч Тб 5к 1п", GameVariant::Brazilian),
                                         GameVariant::Brazilian);
  EXPECT_FALSE(HasSuit(full, 0));  // the suit "#"
  EXPECT_EQ(CountSuit(full, 0), 0);
}

// The second argument is how many table positions to look at, and the result is a 1-based table
// position. Traces: "5ч Тп" with б trump leaves the ace of spades a discard, so the led 5ч wins.
// With п trump, 2п beats the lead. Without trumps the highest of the led suit wins (Кч, position
// 2). Of two trumps the higher wins (Кп, position 3). An empty table gives 0.
TEST(Queries, WinningPositionTrumpsFirstThenTheLedSuit) {
  const auto v = GameVariant::Brazilian;
  // Fills a TableCards from slot 1, like HandOf.
  auto table = [v](const std::string& codes) {
    TableCards t{};
    const auto cards = Cards(codes, v);
    for (std::size_t i = 0; i < cards.size(); ++i) t[i + 1] = cards[i];
    return t;
  };
  EXPECT_EQ(WinningPosition(table("5ч Тп"), 2, test::Suit("б")), 1);  // a discard never wins
  EXPECT_EQ(WinningPosition(table("5ч 2п"), 2, test::Suit("п")), 2);  // the lowest trump wins
  EXPECT_EQ(WinningPosition(table("5ч Кч 2ч"), 3, test::Suit("п")), 2);
  EXPECT_EQ(WinningPosition(table("5ч 3п Кп"), 3, test::Suit("п")), 3);
  EXPECT_EQ(WinningPosition(table(""), 3, test::Suit("п")), 0);
}

// HoldsMaster is true when the hand has a card of the suit and every stronger card of that suit is
// in the played set. The last argument is the number of cards per suit, as CardsPerSuit gives it.
TEST(Queries, HoldsMasterNeedsEveryStrongerCardPlayed) {
  const auto v = GameVariant::Brazilian;
  const HandSummary h = SummarizeHand(HandOf("Кч 2ч Тб", v), v);
  // Only the ace of hearts is played, so the ten-pointer 1ч still stands above the king.
  const CardSet aceOnly = SummarizeCards(RowOf("Тч", v), 40, v);
  const CardSet aceAndTen = SummarizeCards(RowOf("Тч 1ч", v), 40, v);
  EXPECT_FALSE(HoldsMaster(h, aceOnly, kHearts, 10));  // the ten-pointer is still out
  EXPECT_TRUE(HoldsMaster(h, aceAndTen, kHearts, 10));
  // The ace has nothing stronger above it, so it is master even when nothing has been played.
  EXPECT_TRUE(HoldsMaster(h, CardSet{}, kDiamonds, 10));  // an ace is always master
  EXPECT_FALSE(HoldsMaster(h, aceAndTen, kClubs, 10));    // no card of the suit

  // A number card is master once every card above it is played.
  const HandSummary six = SummarizeHand(HandOf("6п", v), v);
  // In Brazilian the cards above the six are Т 1 К Д В. With the jack still out the six is not
  // master; with all five played it is.
  EXPECT_FALSE(HoldsMaster(six, SummarizeCards(RowOf("Тп 1п Кп Дп", v), 40, v), kSpades, 10));
  EXPECT_TRUE(HoldsMaster(six, SummarizeCards(RowOf("Тп 1п Кп Дп Вп", v), 40, v), kSpades, 10));

  // Portuguese: the seven in Played is the played ten-pointer.
  const auto p = GameVariant::Portuguese;
  // In Portuguese the seven is the ten-pointer, so the ace and the seven played make the king
  // master. The ace alone does not.
  EXPECT_TRUE(HoldsMaster(SummarizeHand(HandOf("Кч", p), p), SummarizeCards(RowOf("Тч 7ч", p), 40, p),
                          kHearts, 10));
  EXPECT_FALSE(HoldsMaster(SummarizeHand(HandOf("Кч", p), p), SummarizeCards(RowOf("Тч", p), 40, p),
                           kHearts, 10));
}

// The same face maps to different roles by variant. В and Д swap between the Portuguese and
// Brazilian rows, and German gives the king and the ace their own roles.
TEST(Queries, RolesFollowTheVariant) {
  struct Row {
    GameVariant v;
    const char* code;
    CardRole role;
  };
  const Row rows[] = {
      {GameVariant::Portuguese, "7ч", CardRole::TenPointer},
      {GameVariant::Portuguese, "Вч", CardRole::ThreePointer},
      {GameVariant::Portuguese, "Дч", CardRole::TwoPointer},
      {GameVariant::Portuguese, "6ч", CardRole::Number},
      {GameVariant::Brazilian, "1ч", CardRole::TenPointer},
      {GameVariant::Brazilian, "Дч", CardRole::ThreePointer},
      {GameVariant::Brazilian, "Вч", CardRole::TwoPointer},
      {GameVariant::German, "1ч", CardRole::TenPointer},
      {GameVariant::German, "Кч", CardRole::King},
      {GameVariant::German, "9ч", CardRole::Number},
      {GameVariant::German, "Тч", CardRole::Ace},
  };
  // Each code is a single card, so element 0 is the only card parsed.
  for (const Row& row : rows) EXPECT_EQ(RoleOf(Cards(row.code, row.v)[0], row.v), row.role) << row.code;
}

// The summaries answer as the plain scans over slots 1..10 that the rules are written in:
// strengths tried from the top (or bottom), slots 1..10 for each, the first hit wins.
TEST(Queries, SummariesAnswerAsTheSlotScans) {
  // A fixed seed, so every run checks the same 400 hands per variant.
  Rng rng(99);
  for (const GameVariant v : {GameVariant::Portuguese, GameVariant::Brazilian, GameVariant::German}) {
    const int n = CardsPerSuit(v);
    for (int round = 0; round < 400; ++round) {
      // A shuffled full deck. Cards 1..n can go to the hand and cards n+1 onward to the played
      // row, so the hand and the played set never share a card.
      const CardRow deck = BuildDeck(v, ShuffleOrder(DeckSize(v), rng));
      // A hand of 0..10 cards in random slots (gaps included), and some cards played.
      Hand hand{};
      // Slots are drawn at random and may repeat, so a later card can overwrite an earlier one.
      // The hand can therefore hold fewer than `cards` cards and have gaps.
      const int cards = rng.Uniform(0, n);
      for (int i = 1; i <= cards; ++i) hand[rng.Uniform(1, kHandSlots)] = deck[i];
      CardRow played{};
      // The played count stops at DeckSize(v) − n, so deck[n + i] never runs past the end of the
      // deck.
      const int out = rng.Uniform(0, DeckSize(v) - n);
      for (int i = 1; i <= out; ++i) played[i] = deck[n + i];
      const HandSummary h = SummarizeHand(hand, v);
      const CardSet p = SummarizeCards(played, kMaxDeck, v);
      for (int s = 1; s <= 4; ++s) {
        const char suit = kSuits[s - 1];
        int top = 0, high = 0, low = 0;
        // The reference for TopStrength and HighestSlot: strengths from 10 down, and for each
        // strength slots 1..kHandSlots. The `high == 0` guards end both loops at the first hit.
        for (int st = 10; st >= 1 && high == 0; --st)
          for (int slot = 1; slot <= kHandSlots && high == 0; ++slot)
            if (hand[slot].suit == suit && hand[slot].strength == st) top = st, high = slot;
        // LowestSlot's reference: the same scan, but with strengths from 1 upward.
        for (int st = 1; st <= 10 && low == 0; ++st)
          for (int slot = 1; slot <= kHandSlots && low == 0; ++slot)
            if (hand[slot].suit == suit && hand[slot].strength == st) low = slot;
        // The summary counts must agree with the plain overloads that take a row and its slot
        // count.
        EXPECT_EQ(CountSuit(h, s), CountSuit(hand, kHandSlots, suit));
        EXPECT_EQ(HasSuit(h, s), HasSuit(hand, kHandSlots, suit));
        EXPECT_EQ(TopStrength(h, s), top);
        EXPECT_EQ(HighestSlot(h, s), high);
        EXPECT_EQ(LowestSlot(h, s), low);
        EXPECT_EQ(CountSuit(p, s), CountSuit(played, kMaxDeck, suit));
        // Holds / SlotOf by role, and HoldsMaster by its definition.
        bool master = false;
        // Role values 0..5. Number is skipped because a suit holds several number cards, so a
        // single slot for that role would say nothing.
        for (int r = 0; r <= 5; ++r) {
          const auto role = static_cast<CardRole>(r);
          if (role == CardRole::Number) continue;
          int slot = 0;
          // Scanning from the last slot down leaves `slot` at the lowest slot with the role, or 0.
          // SlotOf must give that same slot.
          for (int i = kHandSlots; i >= 1; --i)
            if (hand[i].suit == suit && RoleOf(hand[i], v) == role) slot = i;
          EXPECT_EQ(SlotOf(h, s, role, n), slot);
          EXPECT_EQ(Holds(h, s, role, n), slot != 0);
          // For the played set, Holds is true if any of the kMaxDeck slots holds a card of this
          // suit with the role.
          bool isPlayed = false;
          for (int i = 1; i <= kMaxDeck; ++i)
            isPlayed = isPlayed || (played[i].suit == suit && RoleOf(played[i], v) == role);
          EXPECT_EQ(Holds(p, s, role, n), isPlayed);
        }
        // HoldsMaster by its definition: some hand card of the suit has every stronger deck card
        // of the suit in the played row, matched by SameCode. A suit absent from the hand leaves
        // `master` false.
        for (int slot = 1; slot <= kHandSlots; ++slot) {
          if (hand[slot].suit != suit) continue;
          bool allAbovePlayed = true;
          for (int i = 1; i <= DeckSize(v); ++i) {
            const Card& c = deck[i];
            if (c.suit != suit || c.strength <= hand[slot].strength) continue;
            bool in = false;
            for (int j = 1; j <= kMaxDeck; ++j) in = in || played[j].SameCode(c);
            allAbovePlayed = allAbovePlayed && in;
          }
          master = master || allAbovePlayed;
        }
        // The definition is checked per suit, including suits the hand lacks and hands with gaps.
        EXPECT_EQ(HoldsMaster(h, p, s, n), master);
      }
    }
  }
}

}  // namespace
}  // namespace welka
