// Which received network messages may act on a machine's game, and what they do.
#include <gtest/gtest.h>

#include "core/game.h"
#include "core/lan_play.h"
#include "core/null_ports.h"
#include "core/rules.h"
#include "fakes.h"
#include "net/lan_messages.h"
#include "net/lan_receiver.h"

namespace welka {
namespace {

Session NetSession(int netSeat, int guests) {
  Session s;
  s.mode = PlayMode::Network;
  s.netSeat = netSeat;
  s.netGuests = guests;
  return s;
}

LanMessage Msg(const std::string& bytes) { return DecodeMessage(bytes).value(); }

// A two-person table: the host (seat 1) and its first client, both dealt the host's deck.
struct TwoPeople {
  SilentTable hostView, clientView;
  NoServices services;
  test::RecordingLink hostLink;
  Game host{hostView, services, &hostLink};
  Game client{clientView, services};

  TwoPeople() {
    host.SetSession(NetSession(1, 0));
    client.SetSession(NetSession(2, 0));
    host.SetSeed(21);
    host.Deal(false);
    client.ReceiveDeal(DecodeDealMessage(hostLink.sent.at(0)).value(), false);
  }
};

TEST(LanPlay, VerdictsBeforeAndDuringPlay) {
  TwoPeople t;
  const GameState& h = t.host.State();
  const Session hs = t.host.GetSession(), cs = t.client.GetSession();
  const LanMessage deal = Msg(t.hostLink.sent.at(0));

  // The hand waits for play.
  EXPECT_EQ(CheckReceived(t.client.State(), cs, Msg("go1"), 1, true), NetVerdict::Apply);
  EXPECT_EQ(CheckReceived(t.client.State(), cs, Msg("go#"), 1, true), NetVerdict::Apply);
  EXPECT_EQ(CheckReceived(t.client.State(), cs, Msg("go3"), 3, true), NetVerdict::Refuse);
  EXPECT_EQ(CheckReceived(h, hs, Msg("h011"), 2, true), NetVerdict::Refuse);  // before go
  EXPECT_EQ(CheckReceived(t.client.State(), cs, deal, 1, true), NetVerdict::Refuse);  // mid-deal
  EXPECT_EQ(CheckReceived(t.client.State(), cs, deal, 1, false), NetVerdict::Apply);  // the first
  EXPECT_EQ(CheckReceived(h, hs, deal, 2, true), NetVerdict::Refuse);  // a client never deals

  t.host.PressButton7();
  t.client.ReceiveStart();
  EXPECT_EQ(CheckReceived(t.client.State(), cs, Msg("go1"), 1, true), NetVerdict::Ignore);

  // The seat to move belongs to one machine; in the host's view the first client is seat 2 and
  // the computer seats 1 and 3 are the host's.
  const int turn = h.Turn;
  const int mover = turn == 2 ? 2 : 1;
  const int other = 3 - mover;
  const int left = h.CardsLeft[turn];
  struct Row {
    std::string bytes;
    int from;
    NetVerdict want;
  };
  for (const Row& row : {
           Row{EncodeCard(1, mover), mover, NetVerdict::Apply},
           Row{EncodeCard(left, mover), mover, NetVerdict::Apply},
           Row{EncodeCard(left + 1 > 10 ? 10 : left + 1, mover), mover,
               left == 10 ? NetVerdict::Apply : NetVerdict::Refuse},
           Row{EncodeCard(1, other), other, NetVerdict::Refuse},  // out of turn
           Row{EncodeTrickTaken(mover), mover, NetVerdict::Refuse},  // no complete trick
           Row{EncodeDealClosed(mover), mover, NetVerdict::Refuse},
       }) {
    const Game& receiver = mover == 1 ? t.client : t.host;
    const Session& s = mover == 1 ? cs : hs;
    EXPECT_EQ(CheckReceived(receiver.State(), s, Msg(row.bytes), row.from, true), row.want)
        << row.bytes;
  }
  // A message that claims to come from the receiving machine itself.
  EXPECT_EQ(CheckReceived(h, hs, Msg("h011"), 1, true), NetVerdict::Refuse);
}

TEST(LanPlay, AnIllegalCardIsRefused) {
  SilentTable view;
  NoServices services;
  Game host(view, services);
  host.SetSession(NetSession(1, 0));
  // Seat 1 (a computer seat of the host) leads a heart; the client at seat 2 holds the ace of
  // hearts and diamonds; spades are trumps.
  const GivenDeck deck = test::DeckForHands(GameVariant::German, "7ч 8ч 9ч 1ч Вч Дч Кч 7п",
                                            "Тч 7б 8б 9б 1б Вб Дб Кб", "Тб 7к 8к 9к 1к Вк Дк Кк",
                                            "Тк 8п 9п 1п Вп Дп Кп Тп", 1);
  host.Deal(false, &deck);
  host.PressButton7();
  ASSERT_EQ(host.State().Turn, 1);
  host.ComputerMove();
  ASSERT_EQ(host.State().Turn, 2);
  const Session s = host.GetSession();
  EXPECT_EQ(CheckReceived(host.State(), s, Msg("h022"), 2, true), NetVerdict::Refuse);
  EXPECT_EQ(CheckReceived(host.State(), s, Msg("h012"), 2, true), NetVerdict::Apply);
}

// After the deal is scored only the host goes on, once its pause has passed.
TEST(LanPlay, TheHostsButtonWaitsForItsPause) {
  test::RecordingView view;
  NoServices services;
  test::RecordingLink link;
  Game host(view, services, &link);
  host.SetSession(NetSession(1, 0));
  host.SetSeed(5);
  host.Deal(false);
  host.PressButton7();
  test::RandomLegalPlayer random(1);
  while (host.State().State != PlayState::LastTrick) {
    if (host.State().State == PlayState::TrickComplete) host.PressButton7();
    else host.ReceiveCard(random.ChooseSlot(host.State(), host.State().Turn));
  }
  view.calls.clear();
  host.PressButton7();
  EXPECT_EQ(link.sent.back(), "ofs1");
  // The default of the port pauses and then enables; the order is what matters.
  const std::string disabled = view.Last("button7");
  EXPECT_TRUE(view.Saw("pause 2000"));
  EXPECT_EQ(disabled.substr(disabled.size() - 1), "1");
  EXPECT_TRUE(view.Saw("button7 NextDeal 0") || view.Saw("button7 ScoreGame 0"));
}

}  // namespace
}  // namespace welka
