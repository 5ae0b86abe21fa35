// Which rated-game record writes the service accepts.
#include "service/rated_game.h"

#include <gtest/gtest.h>

#include "net/web_rating.h"

namespace welka::service {
namespace {

using web::ChargedRating;
using web::SettledRating;
using web::TQemGame;

// Builds a stored row as NextGameRow receives it. `exists` follows from kon > 0, so a Kon of 0
// stands for a player with no record yet. The charged fields default to 0 for rows that are not
// between a charge and its settlement, and `version` keeps its default.
GameRow Stored(int kon, double rating, int konl, int score, int sessions, int best, bool charged,
               int chargedKonL = 0, int chargedScore = 0) {
  GameRow row;
  row.exists = kon > 0;
  row.game.Kon = kon;
  row.game.Rating = rating;
  row.game.KonL = konl;
  row.game.Score = score;
  row.game.Sessions = sessions;
  row.game.Best = best;
  row.charged = charged;
  row.chargedKonL = chargedKonL;
  row.chargedScore = chargedScore;
  return row;
}

TQemGame Sent(int kon, double rating, int konl, int score, int sessions, int best) {
  TQemGame g;
  g.Kon = kon;
  g.Rating = rating;
  g.KonL = konl;
  g.Score = score;
  g.Sessions = sessions;
  g.Best = best;
  return g;
}

// The cases below show the rules. A charge raises Kon by exactly one, sends KonL and Score as 0,
// and carries ChargedRating of the stored Kon and rating. A settlement keeps Kon, sets KonL to
// chargedKonL + 1 and Score to chargedScore plus the result: for example 7 + 1 = 8 and 60 - 40 =
// 20. Results of 125 (not tens) and 130 (too large) are refused.
TEST(RatedGame, Transitions) {
  // Computing the charged ratings here keeps each case's expectation independent of the formula
  // inside ChargedRating.
  const double c0 = ChargedRating(0, 0);             // the first game, charged
  const double c7 = ChargedRating(7, 12.5);          // the eighth game, charged
  const double c30 = ChargedRating(29, 3);           // the 30th game of a cycle, charged
  const struct {
    const char* what;
    GameRow stored;
    TQemGame sent;
    bool accepted;
  } cases[] = {
      {"the first charge", Stored(0, 0, 0, 0, 0, 0, false), Sent(1, c0, 0, 0, 0, 0), true},
      {"the catalogue's example settles", Stored(1, c0, 0, 0, 0, 0, true),
       Sent(1, SettledRating(1, c0, 120), 1, 120, 0, 0), true},
      {"a charge with a rating of its own", Stored(0, 0, 0, 0, 0, 0, false),
       Sent(1, 99, 0, 0, 0, 0), false},
      {"a charge that skips a game", Stored(0, 0, 0, 0, 0, 0, false), Sent(2, c0, 0, 0, 0, 0),
       false},
      {"a charge that keeps the cycle", Stored(7, 12.5, 7, 60, 0, 0, false),
       Sent(8, c7, 7, 60, 0, 0), false},
      {"a charge after an unfinished game", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(9, ChargedRating(8, c7), 0, 0, 0, 0), true},
      {"a settlement of 125 (not tens)", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(8, SettledRating(8, c7, 125), 8, 185, 0, 0), false},
      {"a settlement of 130 (too much)", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(8, SettledRating(8, c7, 130), 8, 190, 0, 0), false},
      {"a settlement of -40", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(8, SettledRating(8, c7, -40), 8, 20, 0, 0), true},
      {"a settlement that jumps in the cycle", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(8, SettledRating(8, c7, -40), 9, 20, 0, 0), false},
      {"a settlement with an impossible cycle score", Stored(8, c7, 0, 0, 0, 0, true, 7, 60),
       Sent(8, SettledRating(8, c7, -40), 8, 5000, 0, 0), false},
      {"a settlement without a charge", Stored(8, 10, 8, 20, 0, 0, false),
       Sent(8, SettledRating(8, 10, 40), 9, 60, 0, 0), false},
      {"the 30th game ends the cycle", Stored(30, c30, 0, 0, 2, 300, true, 29, 500),
       Sent(30, SettledRating(30, c30, 40), 0, 0, 3, 540), true},
      {"the 30th game without the cycle's end", Stored(30, c30, 0, 0, 2, 300, true, 29, 500),
       Sent(30, SettledRating(30, c30, 40), 30, 540, 2, 300), false},
      {"the cycle's end lowering the best", Stored(30, c30, 0, 0, 2, 300, true, 29, 500),
       Sent(30, SettledRating(30, c30, 40), 0, 0, 3, 200), false},
  };
  for (const auto& c : cases) {
    std::string why;
    const auto next = NextGameRow(c.stored, c.sent, why);
    // On a wrong verdict, `why` shows the reason NextGameRow gave, next to the case's name.
    EXPECT_EQ(next.has_value(), c.accepted) << c.what << ": " << why;
    // A refused write has no row left to check.
    if (!next) continue;
    EXPECT_EQ(next->game.Kon, c.sent.Kon) << c.what;
    EXPECT_EQ(next->version, c.stored.version) << c.what;  // the store compares and sets
  }
}

// A charge copies the stored KonL 7 and Score 60 into chargedKonL and chargedScore. The settlement
// is then checked against those copies, and `charged` is cleared once it succeeds.
TEST(RatedGame, AChargeRemembersTheCycleAndASettlementClearsIt) {
  std::string why;
  const GameRow stored = Stored(7, 12.5, 7, 60, 0, 0, false);
  const auto charged = NextGameRow(stored, Sent(8, ChargedRating(7, 12.5), 0, 0, 0, 0), why);
  ASSERT_TRUE(charged);
  EXPECT_TRUE(charged->charged);
  EXPECT_EQ(charged->chargedKonL, 7);
  EXPECT_EQ(charged->chargedScore, 60);
  // The settlement starts from the charged row's own rating: KonL becomes 7 + 1 = 8 and Score
  // becomes 60 + 20 = 80.
  const auto settled = NextGameRow(
      *charged, Sent(8, SettledRating(8, charged->game.Rating, 20), 8, 80, 0, 0), why);
  ASSERT_TRUE(settled) << why;
  EXPECT_FALSE(settled->charged);
  // Settling twice is refused: the game is no longer charged.
  EXPECT_FALSE(NextGameRow(*settled, Sent(8, SettledRating(8, settled->game.Rating, 20), 9, 100, 0,
                                          0),
                           why));
}

}  // namespace
}  // namespace welka::service
