// Seats, admission, seating, relay and the table chat of a local-network game.
#include <gtest/gtest.h>

#include <string>

#include "net/lan_chat.h"
#include "net/lan_messages.h"
#include "net/lan_receiver.h"
#include "net/lan_table.h"

namespace welka {
namespace {

// Builds a join directly rather than decoding it; game "86" and protocol "25" are the codes the
// host admits, and LanName pads the name as the wire does.
LanMessage Join(const std::string& name, std::string game = "86", std::string protocol = "25") {
  LanMessage m;
  m.kind = LanKind::Join;
  m.game = game;
  m.protocol = protocol;
  m.name = LanName(name);
  return m;
}

// The seat at which each machine (row: host, first, second, third client) shows each person
// (column: the same order).
TEST(LanSeats, EveryMachineShowsEveryPersonAtTheTablesSeat) {
  // Row is the viewer, column the person; for example the host shows itself at seat 4 and the
  // first client at seat 2, while the first client shows the host at 2 and itself at 4.
  constexpr int kShown[4][4] = {{4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
  for (int viewer = 1; viewer <= 4; ++viewer) {
    for (int person = 1; person <= 4; ++person) {
      EXPECT_EQ(ShownSeat(person, viewer), kShown[viewer - 1][person - 1]) << viewer << person;
      // The partnerships hold on every machine: host with the first client, second with third.
      const int partner = person <= 2 ? 3 - person : 7 - person;
      // Partners land on seats of the same parity on every machine.
      EXPECT_EQ(ShownSeat(partner, viewer) % 2, ShownSeat(person, viewer) % 2);
    }
  }
}

// PlayerOfSeat(seat, viewer, guests) tells which network seat plays a shown seat; seats shown with
// no person are played by the host.
TEST(LanSeats, ComputerSeatsBelongToTheHost) {
  // Two people: the host and the first client; seats 1 and 3 are computer seats everywhere.
  for (int viewer = 1; viewer <= 2; ++viewer) {
    EXPECT_EQ(PlayerOfSeat(1, viewer, 0), kLanHostSeat);
    EXPECT_EQ(PlayerOfSeat(3, viewer, 0), kLanHostSeat);
    // Each machine plays its own shown seat 4 itself.
    EXPECT_EQ(PlayerOfSeat(4, viewer, 0), viewer);
  }
  // On the first client, shown seat 2 is the host itself.
  EXPECT_EQ(PlayerOfSeat(2, 2, 0), kLanHostSeat);
  // With two guests, the host shows the second client at seat 1 and the first client shows the
  // host there.
  EXPECT_EQ(PlayerOfSeat(1, 1, 2), 3);  // four people: the second client at the host's left
  EXPECT_EQ(PlayerOfSeat(1, 3, 2), 2);
}

// Each join sends the newcomer its seat assignment, then sends each earlier client a name update
// whose number is the count of people; the host may start with two or four people only, and may
// cancel only while alone or with three.
TEST(LanHostTable, AdmitsThreeClientsAndTellsEveryoneTheNames) {
  LanHostTable host("Bob");
  EXPECT_TRUE(host.CanCancel());
  EXPECT_FALSE(host.CanStart());

  auto ann = host.Join(Join("Ann"));
  ASSERT_TRUE(ann.admitted);
  ASSERT_EQ(ann.sends.size(), 1u);
  EXPECT_EQ(ann.sends[0].seat, 2);
  EXPECT_EQ(ann.sends[0].message, "connect2+2Bob Ann PC  PC  ");
  EXPECT_TRUE(host.CanStart());  // two people may play
  EXPECT_FALSE(host.CanCancel());

  auto cy = host.Join(Join("Cy"));
  ASSERT_EQ(cy.sends.size(), 2u);
  EXPECT_EQ(cy.sends[0].seat, 3);
  EXPECT_EQ(cy.sends[0].message, "connect2+3Bob Ann Cy  PC  ");
  EXPECT_EQ(cy.sends[1].seat, 2);
  EXPECT_EQ(cy.sends[1].message, "connect3+Bob Ann Cy  PC  ");
  EXPECT_FALSE(host.CanStart());  // three people cannot
  EXPECT_TRUE(host.CanCancel());

  auto dee = host.Join(Join("Dee"));
  ASSERT_EQ(dee.sends.size(), 3u);
  EXPECT_EQ(dee.sends[0].message, "connect2+4Bob Ann Cy  Dee ");
  EXPECT_EQ(dee.sends[1].seat, 3);
  EXPECT_EQ(dee.sends[2].seat, 2);
  EXPECT_EQ(dee.sends[2].message, "connect4+Bob Ann Cy  Dee ");
  EXPECT_TRUE(host.CanStart());

  // The table has four seats, so a fourth client is refused and Guests stays 2.
  EXPECT_FALSE(host.Join(Join("Eve")).admitted);  // a fourth client
  EXPECT_EQ(host.Guests(), 2);
}

// A wrong game code or protocol is refused and leaves Guests at -1, the count before any client;
// after Close no one joins.
TEST(LanHostTable, RefusesOtherGamesAndLateJoins) {
  LanHostTable host("Bob");
  EXPECT_FALSE(host.Join(Join("Ann", "87")).admitted);
  EXPECT_FALSE(host.Join(Join("Ann", "86", "24")).admitted);
  EXPECT_EQ(host.Guests(), -1);
  EXPECT_TRUE(host.Join(Join("Ann")).admitted);
  host.Close();
  EXPECT_FALSE(host.Join(Join("Cy")).admitted);  // after the first deal
}

// Relay goes to every client but the sender; with no guests seat 2 is the only client, so what it
// sends reaches no one.
TEST(LanRelay, EveryClientButTheSender) {
  EXPECT_EQ(RelayTargets(kLanHostSeat, 0), (std::vector<int>{2}));
  EXPECT_EQ(RelayTargets(2, 0), (std::vector<int>{}));
  EXPECT_EQ(RelayTargets(kLanHostSeat, 2), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(RelayTargets(3, 2), (std::vector<int>{2, 4}));
}

// Seated at network seat 2, the client shows the host at seat 2 and itself at seat 4, as row 2 of
// the seat table gives; seats with no person show the computer's name.
TEST(LanClientTable, AnnSeesBobOppositeHerself) {
  LanClientTable ann;
  const auto seat = DecodeMessage("connect2+2Bob Ann PC  PC  ");
  ASSERT_TRUE(seat && ann.Apply(*seat));
  EXPECT_EQ(ann.NetSeat(), 2);
  EXPECT_EQ(ann.Guests(), 0);
  const auto names = ann.SeatNames();
  EXPECT_EQ(names[2], "Bob ");
  EXPECT_EQ(names[4], "Ann ");
  EXPECT_EQ(names[1], "PC  ");
  EXPECT_EQ(names[3], "PC  ");
  EXPECT_FALSE(ann.Apply(*seat));  // seated once
}

// A name update counts only once the client is seated, and only if it names people who came after
// it.
TEST(LanClientTable, NameUpdatesReachOnlyTheEarlierClients) {
  const auto seat2 = *DecodeMessage("connect2+2Bob Ann PC  PC  ");
  const auto seat3 = *DecodeMessage("connect2+3Bob Ann Cy  PC  ");
  const auto update3 = *DecodeMessage("connect3+Bob Ann Cy  PC  ");
  const auto update4 = *DecodeMessage("connect4+Bob Ann Cy  Dee ");

  LanClientTable first;
  EXPECT_FALSE(first.Apply(update3));  // not seated yet
  ASSERT_TRUE(first.Apply(seat2));
  ASSERT_TRUE(first.Apply(update3));
  EXPECT_EQ(first.Guests(), 1);
  EXPECT_EQ(first.SeatNames()[3], "Cy  ");
  ASSERT_TRUE(first.Apply(update4));
  EXPECT_EQ(first.Guests(), 2);
  EXPECT_EQ(first.SeatNames()[1], "Dee ");

  LanClientTable second;
  ASSERT_TRUE(second.Apply(seat3));
  // The second client's own seat assignment already listed three people, so the update for three
  // is refused.
  EXPECT_FALSE(second.Apply(update3));  // its own admission
  ASSERT_TRUE(second.Apply(update4));
  const auto names = second.SeatNames();
  EXPECT_EQ(names[4], "Cy  ");
  // These positions follow row 3 of the seat table: host at 3, first client at 1, itself at 4,
  // partner at 2.
  EXPECT_EQ(names[2], "Dee ");  // the partner
  EXPECT_EQ(names[3], "Bob ");
  EXPECT_EQ(names[1], "Ann ");
}

TEST(TableChat, FourLinesMoveUpAndKeepTheirColours) {
  ChatLines chat;
  for (int i = 1; i <= 5; ++i) chat.Add("line" + std::to_string(i), i % 4 + 1);
  const auto& lines = chat.Lines();
  EXPECT_EQ(lines[0].text, "line2");
  EXPECT_EQ(lines[3].text, "line5");
  EXPECT_EQ(lines[3].netSeat, 2);
  EXPECT_EQ(ChatColourOf(1), (ChatColour{128, 0, 0}));
  EXPECT_EQ(ChatColourOf(2), (ChatColour{0, 0, 128}));
  EXPECT_EQ(ChatColourOf(3), (ChatColour{0, 128, 0}));
  EXPECT_EQ(ChatColourOf(4), (ChatColour{128, 128, 0}));
}

// The width measure is passed in, so the rows use a flat 7 units per byte against a width of 85:
// twelve bytes make 84 and fit, while the 13- and 15-byte lines keep 12 bytes before the dots.
TEST(TableChat, ATooWideLineIsCutWithDots) {
  const auto sevenEach = [](std::string_view s) { return static_cast<int>(7 * s.size()); };
  struct Row {
    std::string text, shown;
  };
  for (const Row& row : {
           Row{"twelve chars", "twelve chars"},              // 84 units: fits
           Row{"thirteen char", "thirteen cha..."},          // one byte too many
           Row{"fifteen chars!!", "fifteen char..."},
           Row{std::string(30, 'w'), std::string(18, 'w') + "..."},  // at most 12 go
       })
    EXPECT_EQ(CutChatLine(row.text, 85, sevenEach), row.shown) << row.text;
}

}  // namespace
}  // namespace welka
