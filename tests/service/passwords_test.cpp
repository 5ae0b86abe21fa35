#include "service/passwords.h"

#include <gtest/gtest.h>

namespace welka::service {
namespace {

TEST(Passwords, SaltedArgon2idHashesVerify) {
  Passwords pw(kTestHashCost);
  const std::string a = pw.Hash("secret1");
  const std::string b = pw.Hash("secret1");
  EXPECT_TRUE(a.starts_with("$argon2id$"));
  EXPECT_NE(a, b);  // salted
  EXPECT_EQ(a.find("secret1"), std::string::npos);
  EXPECT_TRUE(pw.Verify("bob", "secret1", a));
  EXPECT_TRUE(pw.Verify("bob", "secret1", b));
  EXPECT_FALSE(pw.Verify("bob", "secret2", a));
  EXPECT_FALSE(pw.Verify("bob", "", a));
  EXPECT_FALSE(pw.Verify("bob", "secret1", "not a hash"));
}

TEST(Passwords, TheCacheNeverOutlivesAChangedHash) {
  Passwords pw(kTestHashCost);
  const std::string oldHash = pw.Hash("old-pass");
  ASSERT_TRUE(pw.Verify("bob", "old-pass", oldHash));
  EXPECT_EQ(pw.CacheSize(), 1u);
  EXPECT_TRUE(pw.Verify("bob", "old-pass", oldHash));  // from the cache
  EXPECT_EQ(pw.CacheSize(), 1u);
  // The account's hash changed (a new password): the cached pair no longer counts.
  const std::string newHash = pw.Hash("new-pass");
  EXPECT_FALSE(pw.Verify("bob", "old-pass", newHash));
  EXPECT_TRUE(pw.Verify("bob", "new-pass", newHash));
  // Failures are not cached; the same password of another nick is another entry.
  EXPECT_FALSE(pw.Verify("bob", "wrong", newHash));
  EXPECT_FALSE(pw.Verify("ann", "new-pass", oldHash));
  EXPECT_EQ(pw.CacheSize(), 2u);
}

TEST(Passwords, TheCacheIsBounded) {
  Passwords pw(kTestHashCost, 8);
  const std::string hash = pw.Hash("same-pass");
  for (int n = 0; n < 50; ++n) ASSERT_TRUE(pw.Verify("nick" + std::to_string(n), "same-pass", hash));
  EXPECT_LE(pw.CacheSize(), 8u);
  EXPECT_TRUE(pw.Verify("nick0", "same-pass", hash));  // evicted entries just verify again
}

TEST(Passwords, RehashWhenTheCostChanged) {
  Passwords cheap(kTestHashCost);
  Passwords dear(HashCost{2, std::size_t{64} << 10});
  const std::string h = cheap.Hash("pass1");
  EXPECT_FALSE(cheap.NeedsRehash(h));
  EXPECT_TRUE(dear.NeedsRehash(h));
  EXPECT_TRUE(dear.Verify("x", "pass1", h));  // the stored string carries its own cost
}

}  // namespace
}  // namespace welka::service
