// Accounts under load and attack: rate limits, many sign-ins at once, what the database holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <vector>

#include "net/web_records.h"
#include "net/web_reply.h"
#include "net/web_requests.h"
#include "service/passwords.h"
#include "service/schema.h"
#include "service/store.h"
#include "service_fixture.h"

namespace welka::web {
namespace {

using testing::RunningService;

// Sends one sign-in form and reports whether the reply parses as a successful sign-in. The user
// record it fills is thrown away.
bool SignsIn(RunningService& s, const std::string& nick, const std::string& pw) {
  TQemUser u;
  return ReadSignInReply(s.Ask(Request::SignIn, SignInForm(nick, pw)), u);
}

// The requests all come from one address, so the per-address limits and the per-nick limits are
// both reached within the same 600 window.
TEST(Accounts, FailedSignInsAreLimitedPerNickAndPerAddress) {
  testing::ScratchDir dir;
  auto options = RunningService::TestOptions(dir.Path(), "");
  options.limits = service::Limits{};
  options.limits.signInFailuresPerNick = {3, 600};
  options.limits.signInFailuresPerAddress = {5, 600};
  options.limits.accountsPerAddress = {3, 600};
  RunningService s(options);
  // Three accounts from one address use up accountsPerAddress, so the fourth (Dan) is refused with
  // result 2.
  for (const char* nick : {"Bob", "Ann", "Eve"})
    ASSERT_EQ(CreateAccountResult(s.Ask(Request::CreateAccount, CreateAccountForm(testing::TestUser(nick, "pw1234")))), 0);
  EXPECT_EQ(CreateAccountResult(s.Ask(Request::CreateAccount, CreateAccountForm(testing::TestUser("Dan", "pw1234")))), 2);
  // Three wrong guesses reach the per-nick limit of 3 for Bob.
  for (int n = 0; n < 3; ++n) EXPECT_FALSE(SignsIn(s, "Bob", "guess" + std::to_string(n)));
  EXPECT_FALSE(SignsIn(s, "Bob", "pw1234"));  // locked for a while, even with the password
  EXPECT_TRUE(SignsIn(s, "Ann", "pw1234"));   // another nick is not
  // Three failures for Bob plus these two for Ann make five failures from the address. That is the
  // per-address limit.
  for (int n = 0; n < 2; ++n) EXPECT_FALSE(SignsIn(s, "Ann", "guess" + std::to_string(n)));
  EXPECT_FALSE(SignsIn(s, "Eve", "pw1234"));  // five failures from this address: it waits too
}

TEST(Accounts, ChatMessagesAreLimitedPerAddress) {
  testing::ScratchDir dir;
  auto options = RunningService::TestOptions(dir.Path(), "");
  // Default limits apply here, so the loop runs to whatever chatPerAddress.count defaults to.
  options.limits = service::Limits{};
  RunningService s(options);
  TQemRecord m;
  m.GID = kTableChat;
  m.Nick = "Ann";
  m.City = "Omsk";
  m.Country = "1-001";
  m.R07 = "W";
  m.R10 = "hello";
  // Each accepted message is answered with its running number, 1 to count. The next message gets
  // no number.
  for (int n = 1; n <= options.limits.chatPerAddress.count; ++n)
    EXPECT_EQ(ReadNumberReply(s.Ask(Request::TableWrite, TableWriteForm(m))), n);
  EXPECT_EQ(ReadNumberReply(s.Ask(Request::TableWrite, TableWriteForm(m))), std::nullopt);
}

TEST(Accounts, AHundredConcurrentSignInsAreAllAnswered) {
  testing::ScratchDir dir;
  // Each first sign-in verifies a hash (cheap ones here; bench/service measures the real cost).
  auto options = RunningService::TestOptions(dir.Path(), "");
  {
    // The accounts go straight into the store: one hash serves them all.
    auto db = service::OpenDatabase("sqlite:" + (dir / "welka.db").string());
    // The schema must be migrated before Store can create accounts in it.
    service::Migrate(*db);
    service::Store store(*db);
    service::Passwords pw(service::kTestHashCost);
    // Hashing once at kTestHashCost and reusing the hash keeps the setup cheap. Each account is
    // still verified separately when it first signs in.
    const std::string hash = pw.Hash("same-pw1");
    for (int n = 0; n < 100; ++n)
      ASSERT_TRUE(store.CreateAccount(testing::TestUser("P" + std::to_string(n), ""), hash, 1));
  }
  // The service starts only after the block above has closed its database handle. It must find the
  // 100 accounts written there.
  RunningService s(options);
  std::vector<std::future<bool>> answers;
  for (int n = 0; n < 100; ++n)
    answers.push_back(std::async(std::launch::async, [&s, n] {
      TQemUser u;
      const auto r = testing::Post(s.port(), "/account.php",
                                   EncodeFormBody(SignInForm("P" + std::to_string(n), "same-pw1")));
      // A request counts as answered only with HTTP 200, a parsable sign-in reply and the city
      // stored for the account.
      return r.status == 200 && ReadSignInReply(r.body, u) && u.City == "Omsk";
    }));
  int answered = 0;
  for (auto& a : answers) answered += a.get() ? 1 : 0;
  EXPECT_EQ(answered, 100);
}

TEST(Accounts, NoPasswordIsStoredAsText) {
  testing::ScratchDir dir;
  std::vector<std::string> passwords;
  {
    RunningService s(RunningService::TestOptions(dir.Path(), ""));
    for (int n = 0; n < 5; ++n) {
      const std::string nick = "Nick" + std::to_string(n);
      passwords.push_back("Zq9" + std::to_string(n) + "xK_v");
      ASSERT_EQ(CreateAccountResult(s.Ask(Request::CreateAccount, CreateAccountForm(testing::TestUser(nick, passwords.back())))), 0);
      ASSERT_TRUE(SignsIn(s, nick, passwords.back()));
      // Saving a profile sends the password once more, so this path is also covered by the search
      // below.
      s.Ask(Request::ProfileSave, ProfileSaveForm(nick, passwords.back(), {}));
    }
  }
  std::string all;
  // The raw bytes of every regular file in the service directory are joined, database files
  // included.
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    if (entry.is_regular_file()) all += testing::ReadBytes(entry.path());
  ASSERT_FALSE(all.empty());
  for (const std::string& pw : passwords) EXPECT_EQ(all.find(pw), std::string::npos) << pw;
  // The stored hashes are argon2id strings in the "$argon2id$" prefixed form.
  EXPECT_NE(all.find("$argon2id$"), std::string::npos);
}

}  // namespace
}  // namespace welka::web
