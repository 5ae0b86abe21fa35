/*
 * Hashes and verifies argon2id passwords through libsodium, with a counting semaphore held by
 * SlotGuard for each hash or verification so that no more run at once than there are cores. Verify
 * asks the two-generation cache first, keyed by CredentialKey and holding HashDigest of the
 * matched stored hash, and pays for the slow check only on a miss; the mutex guards both cache
 * maps.
 */
#include "service/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <utility>

namespace welka::service {
namespace {

std::ptrdiff_t HashSlots() {
  // hardware_concurrency may report 0, hence the floor of 1; the cap of 64 is the largest count
  // the semaphore type allows.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return static_cast<std::ptrdiff_t>(std::min(cores, 64u));
}

class SlotGuard {
 public:
  explicit SlotGuard(std::counting_semaphore<64>& s) : s_(s) { s_.acquire(); }
  ~SlotGuard() { s_.release(); }
  SlotGuard(const SlotGuard&) = delete;
  SlotGuard& operator=(const SlotGuard&) = delete;

 private:
  std::counting_semaphore<64>& s_;
};

}  // namespace

Passwords::Passwords(HashCost cost, std::size_t cacheCapacity)
    : cost_(cost), capacity_(std::max<std::size_t>(2, cacheCapacity / 2)), slots_(HashSlots()) {
  // sodium_init must succeed before randombytes_buf and the hashing below.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  randombytes_buf(key_.data(), key_.size());
  std::array<std::uint8_t, 16> nobody{};
  randombytes_buf(nobody.data(), nobody.size());
  decoy_ = Hash(std::string_view(reinterpret_cast<const char*>(nobody.data()), nobody.size()));
}

std::string Passwords::Hash(std::string_view password) {
  char out[crypto_pwhash_STRBYTES];
  // The slot is held for the whole hash, and the guard releases it even when the throw below
  // leaves.
  SlotGuard slot(slots_);
  if (crypto_pwhash_str_alg(out, password.data(), password.size(), cost_.ops, cost_.memory,
                            crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::runtime_error("out of memory for a password hash");
  // out holds a NUL-terminated string, and the returned string ends at that NUL.
  return out;
}

bool Passwords::Verify(std::string_view nickKey, std::string_view password,
                       const std::string& storedHash) {
  const Digest key = CredentialKey(nickKey, password);
  const Digest hash = HashDigest(storedHash);
  // The cache is asked without taking a slot: a hit costs two BLAKE2b digests and no argon2id.
  if (CacheHit(key, hash)) return true;
  bool ok = false;
  {
    SlotGuard slot(slots_);
    ok = crypto_pwhash_str_verify(storedHash.c_str(), password.data(), password.size()) == 0;
  }
  if (ok) Remember(key, hash);
  return ok;
}

bool Passwords::NeedsRehash(const std::string& storedHash) const {
  // Any nonzero answer counts, so a stored string libsodium cannot read (it answers -1) is also
  // reported as needing a rehash.
  return crypto_pwhash_str_needs_rehash(storedHash.c_str(), cost_.ops, cost_.memory) != 0;
}

std::size_t Passwords::CacheSize() const {
  std::lock_guard lock(mutex_);
  return recent_.size() + older_.size();
}

Passwords::Digest Passwords::CredentialKey(std::string_view nickKey,
                                           std::string_view password) const {
  crypto_generichash_state state;
  crypto_generichash_init(&state, key_.data(), key_.size(), 32);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(nickKey.data()),
                            nickKey.size());
  const unsigned char zero = 0;  // so that ("ab", "c") and ("a", "bc") differ
  crypto_generichash_update(&state, &zero, 1);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                            password.size());
  Digest d;
  crypto_generichash_final(&state, d.data(), d.size());
  return d;
}

Passwords::Digest Passwords::HashDigest(const std::string& storedHash) {
  Digest d;
  crypto_generichash(d.data(), d.size(), reinterpret_cast<const unsigned char*>(storedHash.data()),
                     storedHash.size(), nullptr, 0);
  return d;
}

bool Passwords::CacheHit(const Digest& key, const Digest& hash) {
  std::lock_guard lock(mutex_);
  if (const auto it = recent_.find(key); it != recent_.end()) return it->second == hash;
  const auto it = older_.find(key);
  if (it == older_.end() || it->second != hash) return false;
  // Used again: move it to the newer generation.
  const Digest value = it->second;
  older_.erase(it);
  // Full: the newer generation becomes the older one, and the previous older one is dropped.
  if (recent_.size() >= capacity_) older_ = std::exchange(recent_, {});
  recent_.emplace(key, value);
  return true;
}

void Passwords::Remember(const Digest& key, const Digest& hash) {
  std::lock_guard lock(mutex_);
  if (recent_.size() >= capacity_) older_ = std::exchange(recent_, {});
  // Removing the key from the older map keeps each key in one generation only, so CacheSize counts
  // no entry twice.
  older_.erase(key);
  recent_[key] = hash;
}

}  // namespace welka::service
