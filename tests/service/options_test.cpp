// The command line and the caller's address.
#include <gtest/gtest.h>

#include "service/options.h"
#include "service/service.h"

namespace welka::service {
namespace {

TEST(Options, CommandLine) {
  std::string error;
  // Only --data is required; the rest default to loopback port 8086, an empty database string and
  // a tour port base of -1.
  auto p = ParseOptions({"--data", "/srv/club"}, error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->options.dataDir, "/srv/club");
  EXPECT_EQ(p->options.listenHost, "127.0.0.1");
  EXPECT_EQ(p->options.listenPort, 8086);
  EXPECT_EQ(p->options.database, "");  // sqlite:DIR/welka.db, decided at start-up
  EXPECT_EQ(p->options.tourPortBase, -1);
  // A bracketed IPv6 host is stored without the brackets.
  p = ParseOptions({"--listen", "[::1]:9000", "--data", "d", "--db",
                    "postgresql://welka@db.example.org:5432/club", "--tour-port-base", "9100",
                    "--public-host", "cards.example.org"},
                   error);
  ASSERT_TRUE(p) << error;
  EXPECT_EQ(p->options.listenHost, "::1");
  EXPECT_EQ(p->options.listenPort, 9000);
  EXPECT_EQ(p->options.database, "postgresql://welka@db.example.org:5432/club");
  EXPECT_EQ(p->options.tourPortBase, 9100);
  EXPECT_EQ(p->options.publicHost, "cards.example.org");
  EXPECT_TRUE(ParseOptions({"--version"}, error)->version);
  // No arguments, an empty data folder, --listen without a host or with an empty host, a negative
  // port, a tour port base of 0, a --db with no scheme and a stray argument must all fail with a
  // one-line error.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {}, {"--data", ""}, {"--data", "d", "--listen", "8086"}, {"--data", "d", "--listen", ":80"},
           {"--data", "d", "--listen", "h:-1"}, {"--data", "d", "--tour-port-base", "0"},
           {"--data", "d", "--db", "welka.db"}, {"--data", "d", "extra"}}) {
    error.clear();
    EXPECT_FALSE(ParseOptions(bad, error)) << (bad.empty() ? "" : bad.back());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(Options, CallerAddress) {
  const struct {
    const char* peer;
    const char* forwarded;
    const char* address;
  } cases[] = {
      {"203.0.113.5", "", "203.0.113.5"},
      {"203.0.113.5", "198.51.100.1", "203.0.113.5"},  // only a proxy on this machine is believed
      {"127.0.0.1", "198.51.100.1", "198.51.100.1"},
      {"127.0.0.1", "10.0.0.1, 198.51.100.1", "198.51.100.1"},  // the address the proxy saw
      {"::1", "2001:db8::7", "2001:db8::7"},
      {"127.0.0.1", "not an address", "127.0.0.1"},
      {"127.0.0.1", "", "127.0.0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(CallerAddress(c.peer, c.forwarded), c.address) << c.forwarded;
}

}  // namespace
}  // namespace welka::service
