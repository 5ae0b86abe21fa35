// Whole local-network games over 127.0.0.1 in one process: every machine is a session object of
// its own with its own game, exactly as on separate computers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lan_loop.h"
#include "link/lan_bot.h"
#include "net/lan_messages.h"
#include "net/lan_table.h"

namespace welka {
namespace {

using test::RunUntil;

LanBot::Options Fast(bool host, const std::string& name) {
  LanBot::Options o;
  o.host = host;
  o.name = name;
  o.stepMs = 1;
  o.dealPauseMs = 20;
  o.reconnectMs = 20;
  return o;
}

// The host and its clients, in the order of joining (each joins once the one before is seated,
// so that the network seats are known).
struct Table {
  std::unique_ptr<LanBot> host;
  std::vector<std::unique_ptr<LanBot>> clients;

  Table(const std::vector<std::string>& names, std::uint64_t seed, GameVariant variant) {
    LanBot::Options h = Fast(true, names[0]);
    h.people = static_cast<int>(names.size());
    h.seed = seed;
    h.variant = variant;
    host = std::make_unique<LanBot>(h);
    QString error;
    EXPECT_TRUE(host->Start(&error)) << error.toStdString();
    for (std::size_t i = 1; i < names.size(); ++i) {
      LanBot::Options c = Fast(false, names[i]);
      c.port = host->Port();
      clients.push_back(std::make_unique<LanBot>(c));
      clients.back()->Start(nullptr);
      LanSession& s = clients.back()->Session();
      EXPECT_TRUE(RunUntil([&] { return s.GetPhase() == LanSession::Phase::Seated; }, 5000));
    }
  }

  std::vector<LanBot*> All() {
    std::vector<LanBot*> all{host.get()};
    for (auto& c : clients) all.push_back(c.get());
    return all;
  }
  bool AllDone() {
    for (LanBot* b : All())
      if (!b->Done()) return false;
    return true;
  }
};

// Every machine shows every person at the seat that the seat table gives.
void ExpectSeats(Table& t, const std::vector<std::string>& names) {
  const int guests = static_cast<int>(names.size()) - 2;
  const auto all = t.All();
  for (std::size_t viewer = 0; viewer < all.size(); ++viewer) {
    const auto& shown = all[viewer]->GetResult().names;
    for (int person = 1; person <= 4; ++person) {
      const std::string want =
          person <= PeopleAt(guests) ? LanName(names[person - 1]) : std::string(kLanComputerName);
      EXPECT_EQ(shown[ShownSeat(person, static_cast<int>(viewer) + 1)], want)
          << "machine " << viewer + 1 << " person " << person;
    }
  }
}

TEST(LanGames, TwoPeoplePlayAWholeGameAndAgree) {
  const std::vector<std::string> names = {"Bob", "Ann"};
  Table t(names, 11, GameVariant::Brazilian);
  ASSERT_TRUE(RunUntil([&] { return t.AllDone(); }, 60000));
  const auto& host = t.host->GetResult();
  const auto& ann = t.clients[0]->GetResult();
  // Ann finished first and closed her connection at the end of the game: that interrupts no one.
  EXPECT_FALSE(host.aborted);
  EXPECT_FALSE(ann.aborted);
  EXPECT_TRUE(host.gamePoints[1] >= 4 || host.gamePoints[2] >= 4);
  EXPECT_EQ(ann.gamePoints, host.gamePoints);  // partners: team 2 on both machines
  EXPECT_EQ(ann.gameScore, host.gameScore);
  EXPECT_EQ(ann.deals, host.deals);
  ExpectSeats(t, names);
}

TEST(LanGames, FourPeoplePlayAWholeGameAndChat) {
  const std::vector<std::string> names = {"Bob", "Ann", "Cy", "Dee"};
  Table t(names, 5, GameVariant::Portuguese);
  // Chat lines heard by the third client (Dee), and the host's line as it went out.
  std::vector<std::pair<int, std::string>> heard;
  QObject::connect(&t.clients[2]->Session(), &LanSession::chatLine,
                   [&](int seat, const QByteArray& text) { heard.emplace_back(seat, text.toStdString()); });
  EXPECT_EQ(t.host->Session().SendChat("see h053 now, ok?"), "see H053 now, o");
  EXPECT_EQ(t.clients[0]->Session().SendChat("hi all"), "hi all");
  ASSERT_TRUE(RunUntil([&] { return t.AllDone(); }, 60000));

  std::vector<PerTeam<int>> points;
  for (LanBot* b : t.All()) {
    EXPECT_FALSE(b->GetResult().aborted);
    points.push_back(b->GetResult().gamePoints);
  }
  EXPECT_EQ(points[1], points[0]);  // the host's partner
  // The second and third clients sit on the other team: their team 2 is the host's team 1.
  for (int c : {2, 3}) {
    EXPECT_EQ(points[c][1], points[0][2]);
    EXPECT_EQ(points[c][2], points[0][1]);
  }
  ExpectSeats(t, names);
  EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{1, "see H053 now, o"}, {2, "hi all"}}));
}

TEST(LanGames, AClientThatLeavesMidGameEndsItForEveryone) {
  const std::vector<std::string> names = {"Bob", "Ann", "Cy", "Dee"};
  Table t(names, 3, GameVariant::German);
  LanBot& cy = *t.clients[1];
  int moves = 0;
  QObject::connect(&cy.Session(), &LanSession::moved, [&] {
    if (++moves == 30) cy.Session().Close();  // "Выход в меню" on Cy's machine
  });
  ASSERT_TRUE(RunUntil([&] {
    return t.host->Done() && t.clients[0]->Done() && t.clients[2]->Done();
  }, 60000));
  for (LanBot* b : {t.host.get(), t.clients[0].get(), t.clients[2].get()}) {
    EXPECT_TRUE(b->GetResult().aborted);
    EXPECT_FALSE(b->GetGame().State().Running);  // back on the menu
  }
  // The clients heard the host's "abort" rather than only losing it.
  EXPECT_EQ(t.clients[0]->Session().ErrorString(), QStringLiteral("the host ended the game"));
  EXPECT_EQ(t.clients[2]->Session().ErrorString(), QStringLiteral("the host ended the game"));
}

TEST(LanGames, AClientLosingTheHostLeavesTheGame) {
  const std::vector<std::string> names = {"Bob", "Ann"};
  Table t(names, 8, GameVariant::Brazilian);
  LanBot& ann = *t.clients[0];
  ASSERT_TRUE(RunUntil([&] { return ann.GetGame().State().State == PlayState::Tricks; }, 10000));
  t.host->Session().Close();
  ASSERT_TRUE(RunUntil([&] { return ann.Done(); }, 10000));
  EXPECT_TRUE(ann.GetResult().aborted);
  EXPECT_EQ(ann.Session().ErrorString(), QStringLiteral("the host left"));
}

}  // namespace
}  // namespace welka
