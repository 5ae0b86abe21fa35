/*
 * Supplies the game's generator: Seed spreads one 64-bit seed over the four state words through
 * successive splitmix64 outputs, Next steps the xoshiro256** state, Uniform maps the upper 32 bits
 * of Next onto a range, and ClockSeed makes fresh seeds from the clock.
 */
#include "core/random.h"

#include <chrono>

namespace welka {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay in 1..63, since a shift by 64 is undefined; the calls here use 7 and 45.
constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Rng::Seed(std::uint64_t seed) {
  for (auto& word : s_) word = SplitMix64(seed);
}

std::uint64_t Rng::Next() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Rng::Uniform(int lo, int hi) {
  // Lemire's multiply-and-reject on the upper 32 bits.
  const auto range = static_cast<std::uint32_t>(hi - lo) + 1u;
  std::uint64_t m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * range;
  auto low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // threshold is 2^32 mod range, the number of low products that would favour some results; for
    // Uniform(1, 6) the range is 6 and the threshold 4.
    const std::uint32_t threshold = -range % range;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Next() >> 32)) * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return lo + static_cast<int>(m >> 32);
}

std::uint64_t ClockSeed() {
  // The counter changes on every call, so two seeds taken within the same clock tick still differ.
  static std::uint64_t counter = 0;
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::uint64_t x = static_cast<std::uint64_t>(now) ^ (++counter * 0x9E3779B97F4A7C15ull) ^
                    reinterpret_cast<std::uintptr_t>(&counter);
  return SplitMix64(x);
}

}  // namespace welka
