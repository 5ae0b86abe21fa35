// A host facing peers that break the protocol: hand-written bytes on a bare socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/deck.h"
#include "core/null_ports.h"
#include "core/random.h"
#include "lan_loop.h"
#include "link/lan_bot.h"
#include "link/lan_session.h"
#include "net/lan_messages.h"

namespace welka {
namespace {

using test::RawPeer;
using test::RunUntil;

// A host that never presses its button, so that the game waits at the dealt hand.
std::unique_ptr<LanBot> PatientHost() {
  LanBot::Options o;
  o.host = true;
  o.name = "Bob";
  o.stepMs = 1;
  o.pressAfterMs = 600000;
  auto host = std::make_unique<LanBot>(o);
  EXPECT_TRUE(host->Start(nullptr));
  return host;
}

// A host session over a game of its own, listening on a free port.
struct BareHost {
  SilentTable view;
  NoServices services;
  Game game{view, services};
  LanSession session{game};
  BareHost() { EXPECT_TRUE(session.Host(QHostAddress::LocalHost, 0, "Bob")); }
};

// Once seated and dealt, the bare client sends something the host must not play: the game ends
// for everyone, and the bare client hears "abort".
TEST(LanBadInput, DuringTheGameEndsItForEveryone) {
  Rng rng(4);
  const std::string aDeal = EncodeDealMessage(GameVariant::German, BuildDeck(GameVariant::German, ShuffleOrder(32, rng)));
  struct Row {
    const char* what;
    std::string bytes;
  };
  std::string noise(64, '\0');
  for (char& c : noise) c = static_cast<char>(rng.Uniform(0, 255));
  const Row rows[] = {
      {"unknown bytes", "xyz"},
      {"random bytes", noise},
      {"a slot out of range", "h112"},
      {"a card before play started", "h012"},
      {"a move under another seat", "go3"},
      {"abort from a client", "abort"},
      {"a seat assignment from a client", "connect2+2Bob Ann PC  PC  "},
      {"a chat under another seat", "s3hi"},
      {"a second join", "qem8625connect1Ann "},
      {"an oversized chat", "s2" + std::string(40, 'x')},
      {"a deal from a client", aDeal},
  };
  for (const Row& row : rows) {
    auto host = PatientHost();
    RawPeer ann(host->Port());
    ASSERT_TRUE(ann.Connected());
    ann.Send(EncodeJoin("Ann"));
    ASSERT_TRUE(ann.Receives("connect2+2Bob Ann PC  PC  ")) << row.what;
    ASSERT_TRUE(ann.Receives("b2")) << row.what;  // the first deal: the game is on
    ann.Send(row.bytes);
    ASSERT_TRUE(RunUntil([&] { return host->Done(); }, 5000)) << row.what;
    EXPECT_TRUE(host->GetResult().aborted) << row.what;
    EXPECT_TRUE(ann.Receives("abort")) << row.what;
    EXPECT_TRUE(RunUntil([&] { return ann.Closed(); }, 5000)) << row.what;
  }
}

// Before anyone sits at the table, bad connections are dropped or ignored and the host keeps
// waiting for real players.
TEST(LanBadInput, BeforeTheGameTheHostKeepsWaiting) {
  BareHost bare;
  LanSession& host = bare.session;

  RawPeer noise(host.Port());
  ASSERT_TRUE(noise.Connected());
  noise.Send("GET / HTTP/1.0\r\n\r\n");
  EXPECT_TRUE(RunUntil([&] { return noise.Closed(); }, 5000));

  RawPeer notJoined(host.Port());
  ASSERT_TRUE(notJoined.Connected());
  notJoined.Send("go2");  // play before a join request
  EXPECT_TRUE(RunUntil([&] { return notJoined.Closed(); }, 5000));

  RawPeer otherGame(host.Port());
  ASSERT_TRUE(otherGame.Connected());
  otherGame.Send("qem8725connect1Eve ");  // another game of the family: no answer
  RunUntil([] { return false; }, 200);
  EXPECT_EQ(otherGame.Received(), "");
  EXPECT_FALSE(otherGame.Closed());
  EXPECT_EQ(host.Guests(), -1);

  // Three clients sit, in two reads each; a fourth is turned away.
  std::vector<std::unique_ptr<RawPeer>> clients;
  for (const char* name : {"Ann", "Cy", "Dee"}) {
    clients.push_back(std::make_unique<RawPeer>(host.Port()));
    ASSERT_TRUE(clients.back()->Connected());
    const std::string join = EncodeJoin(name);
    clients.back()->Send(join.substr(0, 7));
    RunUntil([] { return false; }, 20);
    clients.back()->Send(join.substr(7));
    ASSERT_TRUE(clients.back()->Receives("connect2+"));
  }
  EXPECT_TRUE(clients[0]->Receives("connect3+Bob Ann Cy  PC  "));
  EXPECT_TRUE(clients[0]->Receives("connect4+Bob Ann Cy  Dee "));
  EXPECT_TRUE(clients[1]->Receives("connect4+Bob Ann Cy  Dee "));
  EXPECT_EQ(clients[2]->Received(), "connect2+4Bob Ann Cy  Dee ");
  RawPeer fourth(host.Port());
  ASSERT_TRUE(fourth.Connected());
  fourth.Send(EncodeJoin("Eve"));
  EXPECT_TRUE(RunUntil([&] { return fourth.Closed(); }, 5000));
  EXPECT_EQ(fourth.Received(), "");
  EXPECT_EQ(host.Guests(), 2);
  EXPECT_TRUE(host.CanStart());
}

// A seated client lost before the game starts takes the others with it: they hear "abort".
TEST(LanBadInput, ASeatedClientLostBeforeTheStartEndsTheSetUp) {
  BareHost bare;
  LanSession& host = bare.session;
  bool interrupted = false;
  QObject::connect(&host, &LanSession::interrupted, [&] { interrupted = true; });
  auto ann = std::make_unique<RawPeer>(host.Port());
  RawPeer cy(host.Port());
  ASSERT_TRUE(ann->Connected() && cy.Connected());
  ann->Send(EncodeJoin("Ann"));
  ASSERT_TRUE(ann->Receives("connect2+2"));
  cy.Send(EncodeJoin("Cy"));
  ASSERT_TRUE(cy.Receives("connect2+3"));
  ann.reset();  // Ann's machine goes away
  EXPECT_TRUE(cy.Receives("abort"));
  EXPECT_TRUE(RunUntil([&] { return interrupted; }, 5000));
  EXPECT_EQ(host.GetPhase(), LanSession::Phase::Idle);
}

}  // namespace
}  // namespace welka
