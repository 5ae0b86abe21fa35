// The arithmetic of rated account games: a game is charged at its start (counted, with a penalty)
// and settled at its end (the penalty returned and the result added). The game computes the new
// record with these functions and the service checks a written record against them.
//
// With n = 1 game counted per rated game, P = 50, D = 30, K the games before and R the rating:
//   charged: S = K (R - K/D); K' = K + n; R' = (S - P) / K' + K'/D
//   settled: S' = K' (R' - K'/D); R'' = (S' + P + r) / K' + K'/D
// so a finished game yields the average result per game plus a thirtieth per game played, and an
// unfinished one keeps the penalty.
#pragma once

#include <cstdint>
#include <optional>

namespace welka::web {

inline constexpr int kRatedGamesPerGame = 1;
inline constexpr double kRatedPenalty = 50;
inline constexpr double kRatedDivisor = 30;
inline constexpr int kCycleGames = 30;
// The largest result of one game the service accepts (10 times the difference of game points).
inline constexpr int kMaxGameResult = 120;

double ChargedRating(std::int64_t gamesBefore, double ratingBefore);
double SettledRating(std::int64_t gamesCharged, double chargedRating, double result);
// The result r that settled a charged record to `settled`.
double ResultOfSettlement(std::int64_t gamesCharged, double chargedRating, double settled);

}  // namespace welka::web
