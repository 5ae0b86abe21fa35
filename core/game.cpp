/*
 * Holds the game's state and shares its randomness, link and state checks with the other Game
 * files. The generator is seeded from the clock at construction. SetSeed sets seeded_ so that
 * ShuffleDeck stops reseeding. Send drops messages while no link is set. AfterChange aborts on a
 * broken invariant only in builds with WELKA_STATE_CHECKS.
 */
#include "core/game.h"

#include <cstdio>
#include <cstdlib>

namespace welka {

Game::Game(TableView& view, GameServices& services, NetLink* net)
    : view_(view), services_(services), net_(net), rng_(ClockSeed()) {}

void Game::SetSeed(std::uint64_t seed) {
  rng_.Seed(seed);
  seeded_ = true;
}

void Game::SetGuest(const std::string& name20, const std::string& passwordField) {
  g_.PlayerName = name20;
  g_.PasswordField = passwordField;
}

void Game::Send(const std::string& message) {
  if (net_ != nullptr) net_->Send(message);
}

void Game::AfterChange() const {
#if defined(WELKA_STATE_CHECKS)
  const std::string broken = CheckInvariants(g_);
  if (!broken.empty()) {
    std::fprintf(stderr, "game state broken: %s\n", broken.c_str());
    std::abort();
  }
#endif
}

}  // namespace welka
