/*
 * Implements the charge, settle and inverse steps of the rating formula; each turns a rating back
 * into its sum of results with SumOf, adjusts that sum, and divides by the game count again.
 */
#include "net/web_rating.h"

namespace welka::web {
namespace {

// S = K (R - K/D): the sum of results behind a rating.
double SumOf(double k, double rating) { return k * (rating - k / kRatedDivisor); }

}  // namespace

double ChargedRating(std::int64_t gamesBefore, double ratingBefore) {
  const double k = static_cast<double>(gamesBefore);
  const double next = k + kRatedGamesPerGame;
  return (SumOf(k, ratingBefore) - kRatedPenalty) / next + next / kRatedDivisor;
}

double SettledRating(std::int64_t gamesCharged, double chargedRating, double result) {
  const double k = static_cast<double>(gamesCharged);
  // Example: K 0 charges any rating to -50 + 1/30; settling that with r 10 gives 10 + 1/30, and
  // ResultOfSettlement returns 10.
  return (SumOf(k, chargedRating) + kRatedPenalty + result) / k + k / kRatedDivisor;
}

double ResultOfSettlement(std::int64_t gamesCharged, double chargedRating, double settled) {
  const double k = static_cast<double>(gamesCharged);
  return SumOf(k, settled) - SumOf(k, chargedRating) - kRatedPenalty;
}

}  // namespace welka::web
