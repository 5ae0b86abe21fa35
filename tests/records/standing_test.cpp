// The player's standing: the rating rule, the rating texts, the game-information fields and the
// operations on the player file's lines.
#include <gtest/gtest.h>

#include "records/player_file.h"
#include "records/player_lines.h"
#include "records/rating.h"

namespace welka {
namespace {

struct RatingCase {
  int n, s;
  double r;
  int gamesBefore;
  double expected;
};

TEST(Rating, NewRating) {
  const RatingCase cases[] = {
      {1, 20, 0, 0, 4.0},            // a guest's first game: (0 x r + 20/5) / 1
      {10, -40, 2.5, 9, 1.45},       // (9 x 2.5 - 8) / 10
      {2, 0, 0.000001, 1, 0.0},      // 0.0000005: the tie goes to the even 0
      {2, 0, 0.000003, 1, 0.000002}, // 0.0000015: the tie goes to the even 2
      {3, 7, 1.0, 2, 1.133333},      // (2 + 1.4) / 3, kept to six decimals
      {1, 1000, 0, 0, 99.99},        // clamped
      {1, -1000, 0, 0, -99.99},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(NewRating(c.n, c.s, c.r, c.gamesBefore), c.expected)
        << c.n << " " << c.s << " " << c.r;
}

TEST(Rating, FormatRating) {
  const struct {
    int width;
    double x;
    const char* text;
  } cases[] = {
      {6, 1.234, "  1,23"},  {6, -0.05, " -0,05"},       {6, 0, "  0,00"},
      {6, 0.004, "  0,00"},  {6, -0.004, "  0,00"},      {6, 0.07, "  0,07"},
      {6, 12.5, " 12,50"},   {6, -99.99, "-99,99"},      {10, 4, "      4,00"},
      {10, -40.456, "    -40,46"}, {2, 1.5, "1,50"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatRating(c.width, c.x), c.text) << c.x;
}

TEST(Rating, GameInformationFields) {
  GameInfoInput in;
  in.gameNumber = 60;
  in.rating = 2.5;
  in.gameScore = -30;
  in.previousScore = 130;
  in.gamesBefore = 59;
  TCount c = FillGameInfo(in);
  EXPECT_EQ(c.Count_KonAll, "60");
  EXPECT_EQ(c.Count_KonCur, "30");  // never 0
  EXPECT_EQ(c.Count_ScoBeg, "130");
  EXPECT_EQ(c.Count_ScoCur, "-30");
  EXPECT_EQ(c.Count_ScoAll, "100");
  EXPECT_EQ(c.Count_ReiBeg, "  2,50");
  EXPECT_EQ(c.Count_ReiCur, "  2,36");  // (59 x 2.5 - 6) / 60 = 2.358333

  in.gameNumber = 31;
  EXPECT_EQ(FillGameInfo(in).Count_KonCur, "1");

  in.accountState = 3;
  in.accountGamesInCycle = 7;
  in.accountRating = 1523.6;
  c = FillGameInfo(in);
  EXPECT_EQ(c.Count_KonCur, "8");
  EXPECT_EQ(c.Count_ReiBeg, "1524");
  EXPECT_EQ(c.Count_ReiCur, "?");
}

TEST(PlayerLines, LineLayout) {
  const std::string line = BuildPlayerLine("Vera", 1.45, 10, -20, MakePasswordField("ab"));
  ASSERT_EQ(line.size(), 59u);
  EXPECT_EQ(line.substr(0, 20), "Vera                ");
  EXPECT_EQ(line.substr(20, 10), "  1,450000");
  EXPECT_EQ(line.substr(30, 7), "     10");
  EXPECT_EQ(line[37], ' ');
  EXPECT_EQ(line.substr(38, 6), "   -20");
  EXPECT_EQ(line.substr(44), "331332266266266");  // 'a'+234, 'b'+234, then blanks

  EXPECT_EQ(FormatLineRating(0), "  0,000000");
  EXPECT_EQ(FormatLineRating(-0.0000001), "  0,000000");  // no "-0,000000"
  EXPECT_EQ(FormatLineRating(-99.99), "-99,990000");
  EXPECT_EQ(FormatLineRating(1e9).size(), 10u);

  const PlayerLineFields f = ParsePlayerLine(line);
  EXPECT_FALSE(f.empty);
  EXPECT_DOUBLE_EQ(f.rating, 1.45);
  EXPECT_EQ(f.games, 10);
  EXPECT_EQ(f.score, -20);
  EXPECT_TRUE(ParsePlayerLine(kEmptyPlayerLine).empty);

  // Numbers of the fixed columns: blanks around and one leading "+" are read, nothing else.
  EXPECT_EQ(ParseDecimalField("   -20"), -20);
  EXPECT_EQ(ParseDecimalField(" +12 "), 12);
  EXPECT_FALSE(ParseDecimalField("+-5"));
  EXPECT_FALSE(ParseDecimalField("1 2"));
  EXPECT_FALSE(ParseDecimalField("+"));
}

// A number too wide for its columns is held at the nearest number they can show, sign and all;
// cutting it to its last digits would read back as another number.
TEST(PlayerLines, NumbersKeepToTheirColumns) {
  const struct {
    int games, score;
    const char* gamesColumns;
    const char* scoreColumns;
  } cases[] = {
      {9999999, 999999, "9999999", "999999"},
      {10000000, 1000000, "9999999", "999999"},
      {2147483647, 2147483647, "9999999", "999999"},
      {-999999, -99999, "-999999", "-99999"},
      {-1000000, -100039, "-999999", "-99999"},
      {-2147483647 - 1, -2147483647 - 1, "-999999", "-99999"},
      {0, -40, "      0", "   -40"},
  };
  for (const auto& c : cases) {
    const std::string line = BuildPlayerLine("Vera", 1.5, c.games, c.score, MakePasswordField(""));
    ASSERT_EQ(line.size(), 59u) << c.games;
    EXPECT_EQ(line.substr(30, 7), c.gamesColumns) << c.games;
    EXPECT_EQ(line.substr(38, 6), c.scoreColumns) << c.score;
    const PlayerLineFields f = ParsePlayerLine(line);
    EXPECT_EQ(f.games, std::stoi(c.gamesColumns));
    EXPECT_EQ(f.score, std::stoi(c.scoreColumns));
  }
}

std::string Member(const char* name, double rating) {
  return BuildPlayerLine(name, rating, 5, 0, MakePasswordField(""));
}

std::string TopTenLine(const char* name, int score) {
  std::string line = name;
  line.resize(20, ' ');
  const std::string s = std::to_string(score);
  return line + std::string(6 - s.size(), ' ') + s;
}

PlayerFileLines WithTopTen() {
  PlayerFileLines lines = InstalledPlayerFileLines();
  const int scores[10] = {300, 250, 200, 150, 100, 90, 80, 70, 60, 50};
  for (int k = 0; k < 10; ++k) lines[5 + k] = TopTenLine(("P" + std::to_string(k + 1)).c_str(), scores[k]);
  return lines;
}

TEST(PlayerLines, EnterTopTen) {
  const struct {
    int score;
    int place;
  } cases[] = {{50, 10}, {300, 1}, {95, 6}, {49, 0}, {-10, 0}};
  for (const auto& c : cases) {
    PlayerFileLines lines = WithTopTen();
    const PlayerFileLines before = lines;
    const std::string line = BuildPlayerLine("New", 1, 30, c.score, MakePasswordField(""));
    EXPECT_EQ(EnterTopTen(lines, line), c.place) << c.score;
    if (c.place == 0) {
      EXPECT_EQ(lines, before);
      continue;
    }
    EXPECT_EQ(lines[4 + c.place], TopTenLine("New", c.score));
    if (c.place < 10) {
      EXPECT_EQ(lines[5 + c.place], before[4 + c.place]);  // the old entry moved one place down
      EXPECT_EQ(lines[14], before[13]);                    // and the old tenth is gone
    }
    EXPECT_EQ(lines[15], before[15]);
  }
}

TEST(PlayerLines, InsertAndRemoveKeepTheRatingOrder) {
  PlayerFileLines lines = InstalledPlayerFileLines();
  InsertPlayerLine(lines, Member("B", 2));
  InsertPlayerLine(lines, Member("A", 3));
  InsertPlayerLine(lines, Member("C", 2));  // not higher than B: goes before it
  EXPECT_EQ(lines[0].substr(0, 1), "A");
  EXPECT_EQ(lines[1].substr(0, 1), "C");
  EXPECT_EQ(lines[2].substr(0, 1), "B");
  EXPECT_EQ(lines[3], kEmptyPlayerLine);

  // The lowest of six players pushes nobody out while a slot is empty, else drops out itself.
  InsertPlayerLine(lines, Member("D", -5));
  InsertPlayerLine(lines, Member("E", -6));
  EXPECT_EQ(lines[4].substr(0, 1), "E");
  InsertPlayerLine(lines, Member("F", -7));
  EXPECT_EQ(lines[4].substr(0, 1), "E");
  InsertPlayerLine(lines, Member("G", 10));
  EXPECT_EQ(lines[0].substr(0, 1), "G");
  EXPECT_EQ(lines[4].substr(0, 1), "D");

  RemovePlayerLine(lines, 1);
  EXPECT_EQ(lines[0].substr(0, 1), "A");
  EXPECT_EQ(lines[4], kEmptyPlayerLine);
}

}  // namespace
}  // namespace welka
