// welka-tool lan host / lan join: two processes play a game over 127.0.0.1 and report it.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tool_helpers.h"

namespace welka {
namespace {

using test::RunTool;

// A port that nothing listens on right now.
int FreePort() {
  // Binding to port 0 on the loopback address lets the system choose an unused port; getsockname
  // reads it back and the socket is closed before the port number is returned.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  close(fd);
  return ntohs(a.sin_port);
}

// Reads a whole file as text, so the exit-code files and the JSON reports can be compared as
// strings.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(LanCommand, HostAndClientReportTheSameGameFromTheirSeats) {
  const std::string port = std::to_string(FreePort());
  const std::string dir = ::testing::TempDir();
  const std::string tool = WELKA_TOOL_PATH;
  // The client may start before the host listens: it keeps trying.
  const std::string script = "('" + tool + "' lan join --host 127.0.0.1 --port " + port +
                             " --name Ann --timeout 100 > " + dir + "join.out 2>&1; echo $? > " +
                             dir + "join.code) & ('" + tool + "' lan host --port " + port +
                             " --name Bob --people 2 --timeout 100 > " + dir + "host.out 2>&1; echo $? > " +
                             dir + "host.code); wait";
  // The client runs in the background and the host in the foreground; each writes its output and
  // then its exit code to files, and wait returns only after both end, so the files are complete
  // here. The shell's status is that of wait, so the tool's exit codes are checked through the
  // .code files.
  ASSERT_EQ(std::system(script.c_str()), 0);
  ASSERT_EQ(Slurp(dir + "host.code"), "0\n") << Slurp(dir + "host.out");
  ASSERT_EQ(Slurp(dir + "join.code"), "0\n") << Slurp(dir + "join.out");
  const json::Value host = *json::Parse(Slurp(dir + "host.out")).value;
  const json::Value ann = *json::Parse(Slurp(dir + "join.out")).value;
  // Both processes report the same game, so points, score and number of deals must agree.
  EXPECT_EQ(json::Write(*host.Find("game_points")), json::Write(*ann.Find("game_points")));
  EXPECT_EQ(host.Find("game_score")->AsInt(), ann.Find("game_score")->AsInt());
  EXPECT_EQ(host.Find("deals")->AsInt(), ann.Find("deals")->AsInt());
  // With --people 2 the two other seats are PC; each report lists the other person second and its
  // own name last, so Ann and Bob trade places between the two lists.
  EXPECT_EQ(json::Write(*host.Find("names")), R"(["PC","Ann","PC","Bob"])");
  EXPECT_EQ(json::Write(*ann.Find("names")), R"(["PC","Bob","PC","Ann"])");
}

TEST(LanCommand, BadArgumentsExitTwo) {
  // Each case lacks a required option, gives an unknown subcommand, a zero or out-of-range value,
  // an unknown bind address, an empty name or a name with no code page 1251 letter.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"lan"},
           {"lan", "serve"},
           {"lan", "host", "--name", "Bob"},
           {"lan", "host", "--port", "0", "--name", "Bob"},
           {"lan", "host", "--port", "25666"},
           {"lan", "host", "--port", "25666", "--name", ""},
           {"lan", "host", "--port", "25666", "--name", "Bob", "--people", "3"},
           {"lan", "host", "--port", "25666", "--name", "Bob", "--variant", "4"},
           {"lan", "host", "--port", "25666", "--name", "Bob", "--bind", "nowhere"},
           {"lan", "host", "--port", "25666", "--name", "\xE4\xB8\xAD"},  // no code page 1251 letter
           {"lan", "join", "--port", "25666", "--name", "Ann"},
       }) {
    const auto r = RunTool(args);
    EXPECT_EQ(r.code, 2) << args.back();
    // Exactly one newline in standard error: the refusal is a single line.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace welka
