// The game's pseudo-random generator: xoshiro256** seeded through splitmix64. Its output is
// the same on every platform and compiler, so a seed names one deal everywhere.
#pragma once

#include <cstdint>

namespace welka {

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  // Uniform in [lo, hi] without modulo bias.
  int Uniform(int lo, int hi);

 private:
  std::uint64_t s_[4];
};

// A fresh seed from the clock (and the address space), for the reseeding at every deal.
std::uint64_t ClockSeed();

}  // namespace welka
