// Passwords: stored only as salted argon2id hashes (libsodium's self-describing "$argon2id$..."
// strings, so the cost can change without a migration), and a per-process cache that spares the
// slow hash on repeated sign-ins.
//
// Why a cache: one argon2id verification costs tens of milliseconds of one core and 12 MiB, yet
// the club's clients send nick and password with every sign-in and game-record request. After a
// successful verification the cache keeps, under a keyed BLAKE2b digest of nick and password (the
// key is random per process, so the cache holds nothing an attacker could test guesses against
// offline), a digest of the stored hash that was matched. A later request with the same nick and
// password is verified when the account's stored hash still has that digest; a new hash (a new
// password, a re-hash at another cost) no longer matches, so the cache never outlives a change.
// Failed verifications are never cached. The cache only spares work: with or without it the
// answer is the same.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <semaphore>
#include <string>
#include <string_view>

namespace welka::service {

struct HashCost {
  unsigned long long ops;  // argon2id passes
  std::size_t memory;      // bytes
};
// OWASP's second argon2id setting: 12 MiB, 3 passes, 1 lane (about 40 ms here).
inline constexpr HashCost kDefaultHashCost{3, std::size_t{12} << 20};
// The cheapest argon2id libsodium accepts, for tests that create many accounts.
inline constexpr HashCost kTestHashCost{1, std::size_t{8} << 10};

class Passwords {
 public:
  explicit Passwords(HashCost cost = kDefaultHashCost, std::size_t cacheCapacity = 20000);

  // A new salted hash of the password. Throws std::runtime_error when memory runs out.
  std::string Hash(std::string_view password);
  // Whether the password matches the stored hash of the account `nickKey`.
  bool Verify(std::string_view nickKey, std::string_view password, const std::string& storedHash);
  // Whether a stored hash was made at another cost than this process uses.
  bool NeedsRehash(const std::string& storedHash) const;
  // A hash of a password nobody has, for spending the same time on an unknown nick.
  const std::string& DecoyHash() const { return decoy_; }

  std::size_t CacheSize() const;

 private:
  using Digest = std::array<std::uint8_t, 32>;
  Digest CredentialKey(std::string_view nickKey, std::string_view password) const;
  static Digest HashDigest(const std::string& storedHash);
  bool CacheHit(const Digest& key, const Digest& hash);
  void Remember(const Digest& key, const Digest& hash);

  HashCost cost_;
  std::size_t capacity_;
  std::array<std::uint8_t, 32> key_{};
  std::string decoy_;
  // At most as many hashes at once as there are cores: each takes 12 MiB and a whole core.
  std::counting_semaphore<64> slots_;
  mutable std::mutex mutex_;
  // Two generations: when the newer fills up, the older is dropped, so the entries used lately
  // stay (an approximate least-recently-used cache without per-entry bookkeeping).
  std::map<Digest, Digest> recent_, older_;
};

}  // namespace welka::service
