/*
 * Decides whether a sent rated-game record is a step the arithmetic allows from the stored row,
 * and builds the row to store: NextGameRow tries IsCharge first, then Settle when a game is
 * charged and Kon is unchanged.
 */
#include "service/rated_game.h"

#include <cmath>
#include <cstdlib>

#include "net/web_rating.h"

namespace welka::service {
namespace {

using web::TQemGame;

// The client sends its doubles as decimal text; allow for the rounding of that text.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

bool IsCharge(const GameRow& stored, const TQemGame& sent) {
  const TQemGame& g = stored.game;
  return sent.Kon == g.Kon + web::kRatedGamesPerGame && sent.KonL == 0 && sent.Score == 0 &&
         sent.Best == g.Best && sent.Sessions == g.Sessions &&
         Near(sent.Rating, web::ChargedRating(g.Kon, g.Rating));
}

std::optional<GameRow> Settle(const GameRow& stored, const TQemGame& sent, std::string& why) {
  const TQemGame& g = stored.game;
  const double r = web::ResultOfSettlement(g.Kon, g.Rating, sent.Rating);
  // r is rounded to the nearest multiple of 10 and must lie within a tolerance of 1e-3 per game of
  // Kon: at Kon 500 the tolerance is 0.5, so r = 29.7 is accepted as 30.
  const double tens = std::round(r / 10) * 10;
  if (std::fabs(r - tens) > 1e-3 * std::max<double>(1, g.Kon) ||
      std::fabs(tens) > web::kMaxGameResult) {
    why = "the rating settles no game result";
    return std::nullopt;
  }
  // The charge zeroed KonL, so the cycle's position comes from chargedKonL, the KonL saved at the
  // charge.
  const int gamesInCycle = stored.chargedKonL + 1;
  const bool cycleDone = gamesInCycle >= web::kCycleGames;
  if (cycleDone) {
    if (sent.KonL != 0 || sent.Score != 0 || sent.Sessions != g.Sessions + 1 || sent.Best < g.Best ||
        std::abs(sent.Best) > web::kCycleGames * web::kMaxGameResult) {
      why = "the cycle's end does not follow";
      return std::nullopt;
    }
  } else if (sent.KonL != gamesInCycle || sent.Sessions != g.Sessions || sent.Best != g.Best ||
             std::abs(sent.Score) > gamesInCycle * web::kMaxGameResult) {
    why = "the cycle does not move on by one game";
    return std::nullopt;
  }
  GameRow next = stored;
  next.game = sent;
  // Kon is kept from the stored row, and clearing charged makes a repeated settlement fail in
  // NextGameRow.
  next.game.Kon = g.Kon;
  next.charged = false;
  return next;
}

}  // namespace

std::optional<GameRow> NextGameRow(const GameRow& stored, const TQemGame& sent, std::string& why) {
  // The charge is checked first, so it is accepted whether or not a game is already charged.
  if (IsCharge(stored, sent)) {
    GameRow next = stored;
    next.game = sent;
    next.charged = true;
    // A charge over an unsettled one saves the zero KonL and Score that the first charge left,
    // which is how the abandoned game's cycle progress is lost.
    next.chargedKonL = stored.game.KonL;
    next.chargedScore = stored.game.Score;
    return next;
  }
  if (stored.charged && sent.Kon == stored.game.Kon) return Settle(stored, sent, why);
  why = stored.charged ? "neither a charge nor the settlement of the charged game"
                       : "not the charge of a new game (no game is charged)";
  return std::nullopt;
}

}  // namespace welka::service
