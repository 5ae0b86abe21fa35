// welka-tool select, playout and selfplay: their output and their refusals.
#include <gtest/gtest.h>

#include <set>

#include "tool/tool_helpers.h"

namespace welka {
namespace {

using test::RunTool;

// Wraps the given members into a select request for variant 2, trump п and seat 2; `fields` must
// not end with a comma, since the closing brace follows it directly.
std::string SelectInput(const std::string& fields) {
  return "{\"variant\":2,\"trump\":\"п\",\"seat\":2," + fields + "}";
}

// Four rows of four zero flags, sent last in most requests; the refusal table shows that a wrong
// row count or row length gives exit code 2, while a flag of 2 gives code 1.
const char* kNoVoids = "\"voids\":[[0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]";

TEST(SelectCommand, SortsTheHandAndNamesTheRules) {
  const auto r = RunTool({"select"}, SelectInput(std::string(
      "\"hand\":[\"Тп\",\"2ч\",\"Тч\",\"5б\",\"Кк\",\"6к\",\"1п\",\"Вб\",\"3ч\",\"4к\"],"
      "\"table\":[\"Кч\"],\"played\":[],") + kNoVoids));
  ASSERT_EQ(r.code, 0) << r.err;
  const json::Value v = r.Json();
  std::string hand;
  for (const auto& c : v.Find("hand")->AsArray()) hand += c.AsString() + " ";
  EXPECT_EQ(hand, "2ч 3ч Тч 4к 6к Кк 5б Вб 1п Тп ");  // trump п: ч, к, б, then п
  // The slot counts from 1 in the sorted hand: Тч comes after 2ч and 3ч, so it is slot 3.
  EXPECT_EQ(v.Find("slot")->AsInt(), 3);
  EXPECT_EQ(v.Find("card")->AsString(), "Тч");
  std::string rules;
  for (const auto& l : v.Find("rules")->AsArray()) rules += l.AsString() + " ";
  EXPECT_EQ(rules, "2- 1-2 ");
}

TEST(SelectCommand, PortugueseSeatThirdToPlay) {
  // Seat 3 plays third after seat 1 (its partner) and seat 4; the partner's seven is winning
  // and the ace of hearts is played, so the king goes onto it.
  const auto r = RunTool({"select"},
                         "{\"variant\":1,\"trump\":\"б\",\"seat\":3,"
                         "\"hand\":[\"Кч\",\"2ч\",\"3к\",\"4к\",\"5к\",\"6к\",\"Дк\",\"Вк\",\"Кк\"],"
                         "\"table\":[\"7ч\",\"3ч\"],\"played\":[\"Тч\",\"2п\",\"3п\",\"4п\"]," +
                             std::string(kNoVoids) + "}");
  ASSERT_EQ(r.code, 0) << r.err;
  const json::Value v = r.Json();
  EXPECT_EQ(v.Find("card")->AsString(), "Кч");
  std::string rules;
  for (const auto& l : v.Find("rules")->AsArray()) rules += l.AsString() + " ";
  // The rule labels are pinned as the tool reports them for this position.
  EXPECT_EQ(rules, "3- 1- 6 ");
}

TEST(SelectCommand, RefusesImpossibleInputWithOneLine) {
  // `ten` is a full hand of a variant-2 deal, which the playout test counts as ten tricks; `nine`
  // is one card fewer.
  const std::string ten = "\"hand\":[\"2ч\",\"3ч\",\"4ч\",\"5ч\",\"6ч\",\"Вч\",\"Дч\",\"Кч\",\"1ч\",\"Тч\"],";
  const std::string nine = "\"hand\":[\"2ч\",\"3ч\",\"4ч\",\"5ч\",\"6ч\",\"Вч\",\"Дч\",\"Кч\",\"1ч\"],";
  const std::string none = "\"table\":[],\"played\":[],";
  struct Row {
    const char* what;
    std::string input;
    int code;
  };
  // Code 2 marks input that cannot be parsed or has a member of the wrong type or shape, such as a
  // seat of 1.5. Code 1 marks well-formed input that the game refuses, such as a seat of 5, a seat
  // beyond 64 bits or a card the deck of the variant lacks.
  const Row rows[] = {
      {"not JSON", "{\"variant\":2,", 2},
      {"not an object", "[1,2]", 2},
      {"a member missing", SelectInput(ten + none), 2},
      {"a card given as a number", SelectInput("\"hand\":[1]," + none + kNoVoids), 2},
      {"an unknown code", SelectInput(nine + "\"table\":[\"Xп\"],\"played\":[]," + kNoVoids), 1},
      {"a card the Brazilian deck lacks", SelectInput(nine + "\"table\":[\"7п\"],\"played\":[]," + kNoVoids), 1},
      {"the same card twice in the hand",
       SelectInput("\"hand\":[\"2ч\",\"2ч\",\"4ч\",\"5ч\",\"6ч\",\"Вч\",\"Дч\",\"Кч\",\"1ч\",\"Тч\"]," + none + kNoVoids), 1},
      {"a hand card on the table", SelectInput(ten + "\"table\":[\"Тч\"],\"played\":[]," + kNoVoids), 1},
      {"a table card played before", SelectInput(nine + "\"table\":[\"Тп\"],\"played\":[\"Тп\",\"2п\",\"3п\",\"4п\"]," + kNoVoids), 1},
      {"four cards on the table", SelectInput(nine + "\"table\":[\"2п\",\"3п\",\"4п\",\"5п\"],\"played\":[]," + kNoVoids), 1},
      {"a hand too small for the deal", SelectInput(nine + none + kNoVoids), 1},
      {"a hand too big after a trick", SelectInput(ten + "\"table\":[],\"played\":[\"2п\",\"3п\",\"4п\",\"5п\"]," + kNoVoids), 1},
      {"an empty hand", SelectInput("\"hand\":[]," + none + kNoVoids), 1},
      {"played cards not in tricks of four", SelectInput(nine + "\"table\":[],\"played\":[\"2п\",\"3п\"]," + kNoVoids), 1},
      {"voids of three rows", SelectInput(ten + none + "\"voids\":[[0,0,0,0],[0,0,0,0],[0,0,0,0]]"), 2},
      {"a void row of five", SelectInput(ten + none + "\"voids\":[[0,0,0,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]"), 2},
      {"a void flag of 2", SelectInput(ten + none + "\"voids\":[[0,2,0,0],[0,0,0,0],[0,0,0,0],[0,0,0,0]]"), 1},
      {"seat 5", "{\"variant\":2,\"trump\":\"п\",\"seat\":5," + ten + none + kNoVoids + "}", 1},
      {"variant 4", "{\"variant\":4,\"trump\":\"п\",\"seat\":1," + ten + none + kNoVoids + "}", 1},
      {"a seat beyond 64 bits", "{\"variant\":2,\"trump\":\"п\",\"seat\":100000000000000000000," + ten + none + kNoVoids + "}", 1},
      {"a seat of 1.5", "{\"variant\":2,\"trump\":\"п\",\"seat\":1.5," + ten + none + kNoVoids + "}", 2},
      {"a trump that is no suit", "{\"variant\":2,\"trump\":\"x\",\"seat\":1," + ten + none + kNoVoids + "}", 1},
      {"a German hand of ten", "{\"variant\":3,\"trump\":\"п\",\"seat\":1,\"hand\":[\"7ч\",\"8ч\",\"9ч\",\"Вч\",\"Дч\",\"Кч\",\"1ч\",\"Тч\",\"7п\",\"8п\"]," + none + kNoVoids + "}", 1},
  };
  for (const Row& row : rows) {
    const auto r = RunTool({"select"}, row.input);
    EXPECT_EQ(r.code, row.code) << row.what << ": " << r.err;
    EXPECT_EQ(r.out, "") << row.what;
    // Every refusal prints nothing on stdout and exactly one line on stderr.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << row.what;
  }
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions that
// return void.
json::Value Playout(const std::string& deal) {
  const auto r = RunTool({"playout"}, deal);
  EXPECT_EQ(r.code, 0) << r.err;
  return r.Json();
}

TEST(PlayoutCommand, PlaysTheDealtDeckInTheVariantsOrder) {
  for (const char* variant : {"1", "2", "3"}) {
    const auto dealt = RunTool({"deal", "--variant", variant, "--seed", "11", "--game-number", "3"});
    ASSERT_EQ(dealt.code, 0);
    const json::Value deal = dealt.Json();
    const json::Value v = Playout(dealt.out);
    // Variant 3 deals eight cards to each seat and the others ten, so a deal has 8 or 10 tricks
    // and 32 or 40 cards.
    const int n = variant[0] == '3' ? 8 : 10;
    EXPECT_EQ(json::Write(*v.Find("hands")), json::Write(*deal.Find("hands")));
    EXPECT_EQ(v.Find("trump")->AsString(), deal.Find("trump")->AsString());
    const auto& tricks = v.Find("tricks")->AsArray();
    ASSERT_EQ(static_cast<int>(tricks.size()), n);
    int leader = static_cast<int>(deal.Find("first_seat")->AsInt());
    int points = 0;
    std::set<std::string> cards;
    for (const auto& t : tricks) {
      EXPECT_EQ(t.Find("leader")->AsInt(), leader);
      int seat = leader;
      for (const auto& c : t.Find("cards")->AsArray()) {
        EXPECT_EQ(c.Find("seat")->AsInt(), seat);
        cards.insert(c.Find("card")->AsString());
        // In variant 1 play passes from seat 1 to 4, then 3, then 2. In the other variants it
        // passes 1, 2, 3, 4, then back to 1: seat 4 gives 4 % 4 + 1 = 1.
        seat = variant[0] == '1' ? (seat == 1 ? 4 : seat - 1) : seat % 4 + 1;
      }
      // The winner of a trick leads the next one, which the check of `leader` relies on.
      leader = static_cast<int>(t.Find("winner")->AsInt());
      points += static_cast<int>(t.Find("points")->AsInt());
    }
    EXPECT_EQ(static_cast<int>(cards.size()), 4 * n);
    // The card points of all tricks in a deal always sum to 120.
    EXPECT_EQ(points, 120);
    const auto& dp = v.Find("deal_points")->AsArray();
    EXPECT_EQ(dp[0].AsInt() + dp[1].AsInt(), 120);
    const auto& gp = v.Find("game_points")->AsArray();
    for (int team = 0; team < 2; ++team) {
      const auto p = dp[team].AsInt();
      // Game points per team: 120 gives 4, 91..119 gives 2, 61..90 gives 1, and less gives 0; a
      // team with 95 scores 2.
      EXPECT_EQ(gp[team].AsInt(), p == 120 ? 4 : p >= 91 ? 2 : p >= 61 ? 1 : 0);
    }
    // The same deck plays the same deal.
    EXPECT_EQ(RunTool({"playout"}, dealt.out).out, RunTool({"playout"}, dealt.out).out);
  }
}

TEST(PlayoutCommand, RefusesAnImpossibleDeck) {
  const auto dealt = RunTool({"deal", "--variant", "2", "--seed", "3"}).Json();
  const auto& deck = dealt.Find("deck")->AsArray();
  auto withDeck = [](json::Array d, int first) {
    return json::Write(json::Object{{"variant", 2}, {"deck", std::move(d)}, {"first_seat", first}});
  };
  json::Array shortDeck(deck.begin(), deck.end() - 1);
  json::Array twice(deck.begin(), deck.end());
  // Copying card 6 over card 5 keeps 40 cards but puts one card in twice.
  twice[5] = twice[6];
  // An unchanged Brazilian deck, sent below with variant 3 so that the German rules must refuse
  // it.
  json::Array german(deck.begin(), deck.end());
  struct Row {
    const char* what;
    std::string input;
    int code;
  };
  const Row rows[] = {
      {"39 cards", withDeck(shortDeck, 1), 1},
      {"a card twice", withDeck(twice, 1), 1},
      {"first seat 0", withDeck(deck, 0), 1},
      {"a Brazilian deck as German",
       json::Write(json::Object{{"variant", 3}, {"deck", german}, {"first_seat", 1}}), 1},
      {"no deck", "{\"variant\":2,\"first_seat\":1}", 2},
      {"broken JSON", "{\"variant\":2,\"deck\":[", 2},
  };
  for (const Row& row : rows) {
    const auto r = RunTool({"playout"}, row.input);
    EXPECT_EQ(r.code, row.code) << row.what << ": " << r.err;
    EXPECT_EQ(r.out, "") << row.what;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << row.what;
  }
}

// A behaviour signature: any change in dealing, play or the computer player changes these.
TEST(SelfplayCommand, SeededGamesHaveAPinnedSignature) {
  struct Row {
    const char* variant;
    const char* signature;
  };
  // Each signature pins 200 seeded games of one variant; a change in dealing, play or the computer
  // player changes it, and the value must then be updated here.
  const Row rows[] = {{"1", "c71a8ca3523b55f9"}, {"2", "63d7b493824bc6d5"}, {"3", "25714760d3144405"}};
  for (const Row& row : rows) {
    const auto r = RunTool({"selfplay", "--variant", row.variant, "--games", "200", "--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    const json::Value v = r.Json();
    EXPECT_EQ(v.Find("signature")->AsString(), row.signature) << "variant " << row.variant;
    EXPECT_EQ(v.Find("games")->AsInt(), 200);
    const auto& wins = v.Find("wins")->AsArray();
    EXPECT_EQ(wins[0].AsInt() + wins[1].AsInt(), 200);
    const auto deals = v.Find("deals")->AsInt();
    const auto& cp = v.Find("card_points")->AsArray();
    // A game takes several deals, so the card-point total is 120 times the reported deal count,
    // not times the game count.
    EXPECT_EQ(cp[0].AsInt() + cp[1].AsInt(), 120 * deals);
    // Each deal plays every card once: 4 seats times 8 tricks gives 32 moves in variant 3, and 4
    // times 10 gives 40 moves otherwise.
    EXPECT_EQ(v.Find("moves")->AsInt(), deals * (row.variant[0] == '3' ? 32 : 40));
  }
}

// Cases in order: no variant, no game count, an unknown player for team 1, variant 0 and a
// negative game count. Each exits with code 2 and a single line on stderr.
TEST(SelfplayCommand, RefusesUnknownPlayersAndMissingOptions) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"selfplay", "--games", "1"},
        {"selfplay", "--variant", "2"},
        {"selfplay", "--variant", "2", "--games", "1", "--team1", "random"},
        {"selfplay", "--variant", "0", "--games", "1"},
        {"selfplay", "--variant", "2", "--games", "-1"}}) {
    const auto r = RunTool(args);
    EXPECT_EQ(r.code, 2) << args.back();
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  }
}

}  // namespace
}  // namespace welka
