// Cards, codes and value tables.
#include <gtest/gtest.h>

#include <set>

#include "base/card.h"
#include "base/cp1251.h"
#include "core/deck.h"
#include "core/game_state.h"
#include "base/values.h"

namespace welka {
namespace {

// Each byte value 0 to 255 is turned into a one-byte string, converted to UTF-8 and back, and must
// come back unchanged. The single byte kCp1251Unassigned must give no value instead, and then
// there is nothing to convert back.
TEST(Cp1251, RoundTripsEveryAssignedByte) {
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    const auto utf8 = Cp1251ToUtf8(one);
    if (b == kCp1251Unassigned) {
      EXPECT_FALSE(utf8.has_value());
      continue;
    }
    ASSERT_TRUE(utf8.has_value()) << b;
    EXPECT_EQ(Utf8ToCp1251(*utf8), one) << b;
  }
}

TEST(Cp1251, RefusesWhatTheOtherSideCannotHold) {
  EXPECT_FALSE(Utf8ToCp1251("\xE4\xB8\xAD").has_value());  // a Chinese character
  EXPECT_FALSE(Utf8ToCp1251("\xC3").has_value());          // truncated sequence
  EXPECT_FALSE(Utf8ToCp1251("\xC0\x80").has_value());      // overlong NUL
  // The lenient conversion never refuses. A byte with no mapping becomes the UTF-8 replacement
  // character (EF BF BD), and the leading "a" passes through unchanged.
  EXPECT_EQ(Cp1251ToUtf8Lenient("a\x98"), "a\xEF\xBF\xBD");
}

TEST(CardCode, ParsesUtf8CodesAndRefusesOthers) {
  const auto ace = ParseCardCodeUtf8("Тч");
  ASSERT_TRUE(ace);
  EXPECT_EQ(ace->rank, rank::kAce);
  EXPECT_EQ(ace->suit, suit::kHearts);
  EXPECT_EQ(CardUtf8(*ace), "Тч");
  // "##" does not fail to parse: it parses to the empty card.
  EXPECT_TRUE(ParseCardCodeUtf8("##")->IsEmpty());
  // The refused inputs are empty text, one character, a bad suit, a bad rank, extra characters,
  // Latin letters and bytes that are not valid UTF-8.
  for (const char* bad : {"", "Т", "Тx", "Zч", "1", "Тчч", "0п", "AH", "\xFF\xFF"})
    EXPECT_FALSE(ParseCardCodeUtf8(bad)) << bad;
}

// Every variant's deck holds 120 points, each card once, with the table's strengths.
TEST(ValueTables, DecksHold120PointsAndTheRightRanks) {
  struct Row {
    GameVariant v;
    int size;
    // A rank's expected strength is its index in this string plus one. In the Portuguese row '2'
    // is at index 0, so its strength is 1, and '7' is at index 8, so its strength is 9.
    const char* ranks;  // code page 1251, weakest first
  };
  const Row rows[] = {
      {GameVariant::Portuguese, 40, "23456\xC4\xC2\xCA" "7\xD2"},
      {GameVariant::Brazilian, 40, "23456\xC2\xC4\xCA" "1\xD2"},
      {GameVariant::German, 32, "789\xC2\xC4\xCA" "1\xD2"},
  };
  for (const Row& row : rows) {
    CardOrder identity{};
    // Position i holds card number i, so the deck comes out unshuffled. Index 0 stays unused
    // because the arrays start at 1.
    for (int i = 1; i <= row.size; ++i) identity[i] = i;
    const CardRow deck = BuildDeck(row.v, identity);
    // The sum runs over all kMaxDeck slots, so the slots past a shorter deck must add zero points.
    EXPECT_EQ(SumPoints(deck, kMaxDeck), 120);
    std::set<std::string> codes;
    for (int i = 1; i <= row.size; ++i) {
      codes.insert(deck[i].Code());
      const std::string ranks = row.ranks;
      EXPECT_EQ(deck[i].strength, ranks.find(deck[i].rank) + 1) << deck[i].Code();
    }
    // The set holds each code once, so a size equal to the deck size proves no code repeats.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(row.size));
    // For the German deck of 32 cards, slot 33 must be empty.
    if (row.size < kMaxDeck) EXPECT_TRUE(deck[row.size + 1].IsEmpty());
  }
}

TEST(ValueTables, BrazilianTenAndPortugueseSeven) {
  const auto ten = CardInVariant(rank::kTen, suit::kHearts, GameVariant::Brazilian);
  ASSERT_TRUE(ten);
  // This matches the Brazilian rank string: '1' is at index 8, so its strength is 9.
  EXPECT_EQ(ten->strength, 9);
  EXPECT_EQ(ten->points, 10);
  // A card that is not in a variant's deck gives no value.
  EXPECT_FALSE(CardInVariant('7', suit::kHearts, GameVariant::Brazilian));
  EXPECT_FALSE(CardInVariant(rank::kTen, suit::kHearts, GameVariant::Portuguese));
  EXPECT_EQ(CardInVariant('7', suit::kHearts, GameVariant::Portuguese)->points, 10);
  // Brazilian jack 2 points, queen 3; Portuguese the other way round.
  EXPECT_EQ(CardInVariant(rank::kJack, suit::kClubs, GameVariant::Brazilian)->points, 2);
  EXPECT_EQ(CardInVariant(rank::kQueen, suit::kClubs, GameVariant::Portuguese)->points, 2);
  EXPECT_FALSE(CardInVariant('6', suit::kClubs, GameVariant::German));
}

TEST(SharedOperations, SeatsTeamsAndSuits) {
  EXPECT_EQ(TeamOf(1), 1);
  EXPECT_EQ(TeamOf(3), 1);
  EXPECT_EQ(TeamOf(2), 2);
  EXPECT_EQ(TeamOf(4), 2);
  // Brazilian and German seats count upward and wrap from 4 to 1. Portuguese seats count downward,
  // so 1 goes to 4 and 3 goes to 2.
  EXPECT_EQ(NextSeat(4, GameVariant::Brazilian), 1);
  EXPECT_EQ(NextSeat(2, GameVariant::German), 3);
  EXPECT_EQ(NextSeat(1, GameVariant::Portuguese), 4);
  EXPECT_EQ(NextSeat(3, GameVariant::Portuguese), 2);
  EXPECT_EQ(SuitIndex(suit::kHearts), 1);
  EXPECT_EQ(SuitIndex(suit::kSpades), 4);
  EXPECT_EQ(SuitIndex(suit::kNone), 0);
}

TEST(SharedOperations, HasSuitNeverMatchesTheEmptyCode) {
  Hand empty{};
  // Empty slots carry kNone, yet asking for kNone still reports false.
  EXPECT_FALSE(HasSuit(empty, 10, suit::kNone));
  EXPECT_FALSE(HasSuit(empty, 10, suit::kHearts));
  Hand one{};
  one[3] = *CardInVariant(rank::kAce, suit::kClubs, GameVariant::German);
  EXPECT_TRUE(HasSuit(one, 10, suit::kClubs));
  // The ace sits in slot 3, and n = 2 checks only slots 1 and 2.
  EXPECT_FALSE(HasSuit(one, 2, suit::kClubs));  // only the first n slots count
  EXPECT_FALSE(HasSuit(one, 10, suit::kNone));
}

}  // namespace
}  // namespace welka
