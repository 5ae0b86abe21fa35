// welka-service as a program: its command line, start and stop, and a crash in the middle of
// writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "net/web_reply.h"
#include "net/web_requests.h"
#include "service/sql.h"
#include "service_fixture.h"

extern char** environ;

namespace welka::testing {
namespace {

using namespace std::chrono_literals;

struct Child {
  pid_t pid = -1;
  std::filesystem::path log;
};

// Runs the service binary with the given arguments, stderr truncated into `log` and stdout to
// /dev/null; the environment is copied, and limitsOff adds WELKA_SERVICE_LIMITS=off. The strings
// in `all` and `envText` back the argv and env pointers, so they must live until posix_spawn
// returns.
Child Spawn(const std::vector<std::string>& args, const std::filesystem::path& log,
            bool limitsOff = false) {
  std::vector<std::string> all = {WELKA_SERVICE_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  if (limitsOff) envText.emplace_back("WELKA_SERVICE_LIMITS=off");
  std::vector<char*> env;
  for (std::string& e : envText) env.push_back(e.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  Child c;
  c.log = log;
  posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return c;
}

// The exit status, or -1 when the program is still running after the time.
int WaitExit(pid_t pid, std::chrono::milliseconds within) {
  const auto end = std::chrono::steady_clock::now() + within;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    // A process ended by a signal reports 128.
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(10ms);
  }
  return -1;
}

// The port from the start-up line "listening on HOST:PORT".
int ListeningPort(const Child& c) {
  // The greedy "[^ ]*:" takes the digits after the last colon, so "[::1]:9000," gives 9000;
  // polling lasts 500 × 10 ms, about 5 seconds.
  const std::regex line("listening on [^ ]*:([0-9]+),");
  for (int n = 0; n < 500; ++n) {
    std::smatch m;
    const std::string text = ReadBytes(c.log);
    if (std::regex_search(text, m, line)) return std::stoi(m[1]);
    std::this_thread::sleep_for(10ms);
  }
  return 0;
}

// Each bad start must exit with status 2 within 10 seconds and write exactly one stderr line
// beginning "welka-service: ".
TEST(Program, BadStartsExitTwoWithOneLine) {
  ScratchDir dir;
  WriteBytes(dir / "file", "not a folder");
  // 8192 bytes of 'g' where a SQLite file is expected.
  WriteBytes(dir / "garbage.db", std::string(8192, 'g'));
  const std::string d = (dir / "data").string();
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--data"},
      {"--bogus"},
      {"--data", d, "--listen", "nope"},
      {"--data", d, "--listen", "127.0.0.1:99999"},
      {"--data", d, "--db", "mysql://x"},
      {"--data", d, "--tour-port-base", "65530"},
      {"--data", (dir / "file").string()},
      {"--data", (dir / "file" / "below").string()},
      {"--data", d, "--db", "sqlite:" + (dir / "garbage.db").string()},
      {"--data", d, "--db", "sqlite:" + (dir / "no" / "such" / "folder.db").string()},
      {"--data", d, "--db", "postgresql://nobody@127.0.0.1:1/x"},
      {"--data", d, "--listen", "203.0.113.1:8086"},  // an address this machine does not have
  };
  for (const auto& args : cases) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    const Child c = Spawn(args, dir / "log");
    EXPECT_EQ(WaitExit(c.pid, 10s), 2) << line;
    const std::string err = ReadBytes(c.log);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << line << ": " << err;
    EXPECT_TRUE(err.starts_with("welka-service: ")) << err;
  }
}

TEST(Program, AnswersAtOnceAndStopsCleanlyOnSignal) {
  for (const int sig : {SIGTERM, SIGINT}) {
    ScratchDir dir;
    // Port 0 lets the kernel choose; ListeningPort reads the real port from the start-up line in
    // the log.
    const Child c = Spawn({"--data", (dir / "club").string(), "--listen", "127.0.0.1:0"}, dir / "log");
    const int port = ListeningPort(c);
    ASSERT_GT(port, 0) << ReadBytes(c.log);
    EXPECT_EQ(Get(static_cast<std::uint16_t>(port), "/get_ip.php").body, "127.0.0.1");
    EXPECT_EQ(Post(static_cast<std::uint16_t>(port), "/account.php", "label1=0").body, "$0");
    ::kill(c.pid, sig);
    EXPECT_EQ(WaitExit(c.pid, 10s), 0);
    const std::string log = ReadBytes(c.log);
    // The log records each request with its method, path and status.
    EXPECT_NE(log.find(" GET /get_ip.php 200 "), std::string::npos) << log;
    EXPECT_NE(log.find(" POST /account.php 200 "), std::string::npos) << log;
    EXPECT_NE(log.find("stopped"), std::string::npos) << log;
    // The folders it serves are there for the club to fill.
    for (const char* folder : {"musik", "downloads/progr/cards", "avatars", "radio"})
      EXPECT_TRUE(std::filesystem::is_directory(dir / "club" / folder)) << folder;
  }
}

// Writers post chat messages until the service is killed; after a restart every acknowledged
// message is there, the numbers run 1..N without a gap or a double, and the database is sound.
void KillDuringWrites(const std::string& database, const std::filesystem::path& dir) {
  std::vector<std::string> args = {"--data", (dir / "club").string(), "--listen", "127.0.0.1:0"};
  if (!database.empty()) args.insert(args.end(), {"--db", database});
  const Child c = Spawn(args, dir / "log1", true);
  const int port = ListeningPort(c);
  ASSERT_GT(port, 0) << ReadBytes(c.log);
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::set<std::int64_t> acknowledged;
  std::vector<std::thread> writers;
  // Four writers post chat records; only a 200 with a number counts as acknowledged, and status 0
  // means the connection failed, which ends that writer.
  for (int w = 0; w < 4; ++w)
    writers.emplace_back([&, w] {
      web::TQemRecord m;
      m.GID = web::kTableChat;
      m.Nick = "W" + std::to_string(w);
      m.City = "Omsk";
      m.Country = "1-001";
      m.R07 = "M";
      m.R10 = "message";
      while (!stop) {
        const auto r = Post(static_cast<std::uint16_t>(port), "/records.php",
                            web::EncodeFormBody(web::TableWriteForm(m)));
        if (const auto n = web::ReadNumberReply(r.body); r.status == 200 && n) {
          std::lock_guard lock(mutex);
          acknowledged.insert(*n);
        } else if (r.status == 0) {
          return;  // the service is gone
        }
      }
    });
  // SIGKILL after 600 ms allows no clean shutdown; stop is set only after the process is gone, so
  // writers keep posting up to the kill.
  std::this_thread::sleep_for(600ms);
  ::kill(c.pid, SIGKILL);
  WaitExit(c.pid, 10s);
  stop = true;
  for (std::thread& t : writers) t.join();
  // More than 10 acknowledged messages show that the kill came in the middle of writes.
  ASSERT_GT(acknowledged.size(), 10u);

  const Child again = Spawn(args, dir / "log2", true);
  const int port2 = ListeningPort(again);
  ASSERT_GT(port2, 0) << ReadBytes(again.log);
  // The restarted service reports how many gid 100 records it has; every later check compares
  // against this count.
  const auto count = web::ReadNumberReply(
      Post(static_cast<std::uint16_t>(port2), "/records.php", "rgid=100").body);
  ASSERT_TRUE(count);
  ::kill(again.pid, SIGTERM);
  EXPECT_EQ(WaitExit(again.pid, 10s), 0);

  auto db = service::OpenDatabase(database.empty() ? "sqlite:" + (dir / "club" / "welka.db").string()
                                                   : database);
  // For a count of 57 the rows must hold scores 1..57 in order: no gap and no double, the counter
  // must equal 57, and no acknowledged number may be above it.
  const auto rows = db->Run("SELECT score FROM results WHERE gid = 100 ORDER BY score").rows;
  ASSERT_EQ(static_cast<std::int64_t>(rows.size()), *count);
  for (std::size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].Int(0), static_cast<std::int64_t>(i + 1));
  EXPECT_EQ(db->Run("SELECT value FROM counters WHERE name = 'chat'").rows.at(0).Int(0), *count);
  for (const std::int64_t n : acknowledged) EXPECT_LE(n, *count);
  // The integrity check is run only for the SQLite file.
  if (database.empty()) {
    EXPECT_EQ(db->Run("PRAGMA integrity_check").rows.at(0).Text(0), "ok");
  }
}

TEST(Program, KilledInTheMiddleOfWritesRestartsConsistent) {
  ScratchDir dir;
  KillDuringWrites("", dir.Path());
}

TEST(ProgramPostgres, KilledInTheMiddleOfWritesRestartsConsistent) {
  ScratchDir dir;
  // An empty string means no PostgreSQL server could be started.
  const std::string db = DatabaseFor(Backend::Postgres, dir.Path());
  ASSERT_FALSE(db.empty());
  KillDuringWrites(db, dir.Path());
}

}  // namespace
}  // namespace welka::testing
