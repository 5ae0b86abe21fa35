// welka-tool deal: its output and its refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "base/card.h"
#include "tool_helpers.h"

namespace welka {
namespace {

using test::RunTool;

// Variant 3 gives a 32-card deck with no repeated code, and the four hands of eight together hold
// exactly those codes, so no card is lost or dealt twice.
TEST(DealCommand, GermanDealHasFourHandsOfEightAndTheDeck) {
  const auto r = RunTool({"deal", "--variant", "3", "--seed", "7"});
  ASSERT_EQ(r.code, 0) << r.err;
  const json::Value v = r.Json();
  EXPECT_EQ(v.Find("variant")->AsInt(), 3);
  const auto& deck = v.Find("deck")->AsArray();
  ASSERT_EQ(deck.size(), 32u);
  std::set<std::string> codes;
  for (const auto& c : deck) codes.insert(c.AsString());
  EXPECT_EQ(codes.size(), 32u);
  const int first = static_cast<int>(v.Find("first_seat")->AsInt());
  // With no --game-number given, seat 1 plays first.
  EXPECT_EQ(first, 1);
  std::set<std::string> dealt;
  for (const char* seat : {"1", "2", "3", "4"}) {
    const auto& hand = v.Find("hands")->Find(seat)->AsArray();
    ASSERT_EQ(hand.size(), 8u);
    for (const auto& c : hand) dealt.insert(c.AsString());
  }
  EXPECT_EQ(dealt, codes);
  // The trump is the suit of the last card of seat 1's block (deck positions 17..24).
  const std::string last = deck[23].AsString();
  // The last two bytes of a code are its suit letter; deck[23] is the 24th card, the end of seat
  // 1's block, and its suit must be the trump.
  EXPECT_EQ(v.Find("trump")->AsString(), last.substr(last.size() - 2));
  // Same seed, same deal.
  EXPECT_EQ(RunTool({"deal", "--variant", "3", "--seed", "7"}).out, r.out);
}

TEST(DealCommand, GameNumberDecidesTheFirstSeat) {
  // Each pair is a game number and the seat expected to play first in it: games 5, 6 and 8 give
  // seats 1, 2 and 4.
  for (const auto& [game, seat] : {std::pair{"5", 1}, std::pair{"6", 2}, std::pair{"8", 4}}) {
    const auto r = RunTool({"deal", "--variant", "2", "--seed", "1", "--game-number", game});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.Json().Find("first_seat")->AsInt(), seat);
  }
}

TEST(DealCommand, MalformedArgumentsExitTwoWithOneLine) {
  // Each entry is one kind of bad command line: a missing, repeated or unknown option, a value out
  // of range or with extra text, a stray word, the --name=value form, an unknown command, or no
  // arguments at all.
  const std::vector<std::vector<std::string>> bad = {
      {"deal"},
      {"deal", "--variant"},
      {"deal", "--variant", "0"},
      {"deal", "--variant", "2x"},
      {"deal", "--variant", "2", "--seed", "-1"},
      {"deal", "--variant", "2", "--variant", "2"},
      {"deal", "--variant", "2", "--colour", "red"},
      {"deal", "--variant", "2", "extra"},
      {"deal", "--variant", "2", "--game-number", "0"},
      {"deal", "--variant", "2", "--game-number", "2147483648"},
      {"deal", "--variant", "2", "--seed", "18446744073709551616"},
      {"deal", "--variant", "2", "--seed"},
      {"deal", "--variant=2"},
      {"deal", "--variant", "3\n4"},  // a line break inside a value is echoed as an escape
      {"deal", "--variant", std::string(5000, '9')},  // a huge value is cut in the message
      {"no\nsuch\rcommand"},
      {"nosuchcommand"},
      {},
  };
  for (const auto& args : bad) {
    const auto r = RunTool(args);
    // args.back() names the failing case in the message; the empty case prints nothing.
    EXPECT_EQ(r.code, 2) << (args.empty() ? "" : args.back());
    EXPECT_TRUE(r.out.empty());
    ASSERT_FALSE(r.err.empty());
    // The only newline must be the last byte: exactly one line, with any line break inside an
    // echoed value written as an escape.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
    // The 5000-digit value must be cut so the whole message stays below 600 bytes.
    EXPECT_LT(r.err.size(), 600u);
  }
}

// An answer that cannot be written (a full disk) is a failure with one line, not a silent success.
TEST(DealCommand, AnAnswerThatCannotBeWrittenIsAFailure) {
  // Every write to /dev/full fails as on a full disk; where it cannot be opened for writing the
  // test is skipped.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::string errFile = testing::TempDir() + "welka_tool_full.err";
  // The built tool runs as its own process through the shell, because RunTool writes to string
  // streams that do not fail; standard error goes to a file that is read back.
  const std::string command = std::string("'") + WELKA_TOOL_PATH +
                              "' deal --variant 3 --seed 7 >/dev/full 2>'" + errFile + "'";
  const int status = std::system(command.c_str());
  // If the process ended by a signal, WIFEXITED is false and WEXITSTATUS would mean nothing, so
  // this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::ifstream err(errFile);
  std::string line, extra;
  EXPECT_TRUE(std::getline(err, line));
  // The one line must name standard output as the stream that failed, and no second line may
  // follow.
  EXPECT_NE(line.find("standard output"), std::string::npos) << line;
  EXPECT_FALSE(std::getline(err, extra));
  std::remove(errFile.c_str());
}

}  // namespace
}  // namespace welka
