/*
 * Computes a player's rating after a game, writes a rating as text, and fills the game-information
 * record; for games outside an account, FillGameInfo uses NewRating and FormatRating for the
 * rating after and before.
 */
#include "records/rating.h"

#include <cmath>

namespace welka {

double NewRating(int n, int s, double r, int gamesBefore) {
  if (n <= 0) return r;  // no game to average over; keeps the old rating instead of dividing by 0
  // Example: gamesBefore 2, r 1.0, s 10, n 3 gives (2 + 2) / 3, which is kept as 1.333333.
  double rating = (gamesBefore * r + s / 5.0) / n;
  rating = std::nearbyint(rating * 1000000.0) / 1000000.0;
  if (rating > 99.99) rating = 99.99;
  if (rating < -99.99) rating = -99.99;
  return rating;
}

std::string FormatRating(int width, double x) {
  // Beyond any rating, but kept finite and inside long long so that no input is undefined.
  if (!std::isfinite(x)) x = 0;
  if (x > 1e15) x = 1e15;
  if (x < -1e15) x = -1e15;
  // The rating in hundredths: -0.05 gives v -5, a 5, text "0,05", then "-0,05".
  const long long v = std::llround(std::nearbyint(x * 100.0));
  const long long a = v < 0 ? -v : v;
  std::string digits = std::to_string(a);
  std::string text;
  if (a == 0) text = "0,00";
  else if (a < 10) text = "0,0" + digits;
  else if (a < 100) text = "0," + digits;
  else text = digits.substr(0, digits.size() - 2) + "," + digits.substr(digits.size() - 2);
  // Testing v keeps -0.004, which rounds to 0, from being written "-0,00".
  if (v != 0 && x < 0) text = "-" + text;
  // A text longer than width is not cut.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

TCount FillGameInfo(const GameInfoInput& in) {
  TCount c;
  c.Count_KonAll = std::to_string(in.gameNumber);
  if (in.accountState == 3) {
    c.Count_KonCur = std::to_string(in.accountGamesInCycle + 1);
  } else {
    // The game's place in its cycle: with 30 games per cycle, game 31 is 1 and game 30 is 30, not
    // 0.
    const int place = in.cycleLength > 0 ? in.gameNumber % in.cycleLength : 0;
    c.Count_KonCur = std::to_string(place == 0 ? in.cycleLength : place);
  }
  c.Count_ScoBeg = std::to_string(in.previousScore);
  c.Count_ScoCur = std::to_string(in.gameScore);
  c.Count_ScoAll = std::to_string(in.previousScore + in.gameScore);
  if (in.accountState == 3) {
    // Account game: the rating before is shown as a whole number, and the rating after as "?".
    c.Count_ReiBeg = std::to_string(static_cast<long long>(std::nearbyint(in.accountRating)));
    c.Count_ReiCur = "?";
  } else {
    c.Count_ReiBeg = FormatRating(6, in.rating);
    c.Count_ReiCur =
        FormatRating(6, NewRating(in.gameNumber, in.gameScore, in.rating, in.gamesBefore));
  }
  return c;
}

}  // namespace welka
