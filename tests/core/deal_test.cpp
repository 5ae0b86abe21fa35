// Dealing: the shuffle, the blocks, the first seat, the trump and the network deal message.
#include <gtest/gtest.h>

#include <set>

#include "core/deck.h"
#include "core/game.h"
#include "core/null_ports.h"
#include "fakes.h"
#include "net/lan_messages.h"

namespace welka {
namespace {

// Over many seeded deals every deck position receives every card number equally often: the sum
// of the 40 per-position chi-square statistics (39 degrees of freedom each, 1560 in all) stays
// within five standard deviations (sd = sqrt(2 x 1560) ~ 56) of its mean.
TEST(Shuffle, PermutationIsUniform) {
  constexpr int kN = 40;
  constexpr int kDeals = 20000;
  // Indexed as counts[pos][card]. Index 0 of both dimensions is unused.
  std::vector<std::array<int, kN + 1>> counts(kN + 1);
  // A fixed seed makes the statistic the same on every run.
  Rng rng(20261212);
  for (int d = 0; d < kDeals; ++d) {
    const CardOrder order = ShuffleOrder(kN, rng);
    std::array<bool, kN + 1> seen{};
    for (int pos = 1; pos <= kN; ++pos) {
      // Every deal must be a permutation: no card number may appear at two positions.
      ASSERT_FALSE(seen[order[pos]]) << "a card number twice";
      seen[order[pos]] = true;
      ++counts[pos][order[pos]];
    }
  }
  // 20000 deals over 40 cards gives 500 expected hits per cell.
  const double expected = static_cast<double>(kDeals) / kN;
  double chi2 = 0;
  for (int pos = 1; pos <= kN; ++pos)
    for (int card = 1; card <= kN; ++card)
      chi2 += (counts[pos][card] - expected) * (counts[pos][card] - expected) / expected;
  // With 1560 ± 5 × 56 the accepted range is 1280 to 1840. A sum that is too low (counts
  // suspiciously even) fails as well as one that is too high.
  EXPECT_LT(chi2, 1560 + 5 * 56);
  EXPECT_GT(chi2, 1560 - 5 * 56);
}

TEST(Deal, GermanHandsHaveEightCardsAndEmptySlotsNineAndTen) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  game.SetOptions({GameVariant::German, true});
  game.SetSeed(3);
  game.Deal(false);
  const GameState& g = game.State();
  for (int seat = 1; seat <= kSeats; ++seat) {
    // The German deck has 32 cards, which gives 8 per seat. Slots 9 and 10 must be empty, with
    // strength kEmptyValue.
    EXPECT_EQ(g.CardsLeft[seat], 8);
    EXPECT_TRUE(g.Hands[seat][9].IsEmpty());
    EXPECT_TRUE(g.Hands[seat][10].IsEmpty());
    EXPECT_EQ(g.Hands[seat][10].strength, kEmptyValue);
  }
  // Slot 33 is the first slot past the 32-card German deck.
  EXPECT_TRUE(g.Deck[33].IsEmpty());
  // An empty string from CheckInvariants means no broken rule was found.
  EXPECT_EQ(CheckInvariants(g), "");
}

TEST(Deal, BrazilianDeckHasTensAndNoSevens) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  game.SetOptions({GameVariant::Brazilian, true});
  // The same Game object is dealt 50 times with different seeds. Every one of the 40 cards must
  // avoid rank '7', and each ten must have strength 9 and 10 points.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    game.SetSeed(seed);
    game.Deal(false);
    for (int i = 1; i <= 40; ++i) {
      const Card& c = game.State().Deck[i];
      EXPECT_NE(c.rank, '7');
      if (c.rank == rank::kTen) {
        EXPECT_EQ(c.strength, 9);
        EXPECT_EQ(c.points, 10);
      }
    }
  }
}

TEST(Deal, BlocksGoToSeatsFourTwoOneThree) {
  Rng rng(11);
  const CardRow deck = BuildDeck(GameVariant::Brazilian, ShuffleOrder(40, rng));
  const PerSeat<Hand> hands = GiveBlocks(GameVariant::Brazilian, deck);
  // Blocks of 10 go out in order: deck cards 1 to 10 to seat 4, 11 to 20 to seat 2, 21 to 30 to
  // seat 1 and 31 to 40 to seat 3. The checks look at the ends of the blocks for seats 4 and 3 and
  // at the starts for seats 2 and 1.
  EXPECT_TRUE(hands[4][1].SameCode(deck[1]));
  EXPECT_TRUE(hands[4][10].SameCode(deck[10]));
  EXPECT_TRUE(hands[2][1].SameCode(deck[11]));
  EXPECT_TRUE(hands[1][1].SameCode(deck[21]));
  EXPECT_TRUE(hands[3][10].SameCode(deck[40]));
}

// The first deal of game g is led by seat ((g - 1) mod 4) + 1, and each deal by the next seat.
TEST(Deal, FirstSeatFollowsTheGameNumberAndAdvances) {
  struct Row {
    int gameNumber;
    int firstDeal;
  };
  // For example, game 30 gives (29 mod 4) + 1 = 2, and game 5 gives 1.
  for (const Row row : {Row{1, 1}, Row{5, 1}, Row{6, 2}, Row{7, 3}, Row{8, 4}, Row{30, 2}}) {
    SilentTable view;
    test::RecordingServices services;
    services.file.fill(kEmptyPlayerLine);
    // The first line records row.gameNumber - 1 games played, so the next deal must be numbered
    // row.gameNumber. RecordingServices returns file[0] for slot 1.
    services.file[0] = BuildPlayerLine("Ann", 1.5, row.gameNumber - 1, 40, MakePasswordField(""));
    Game game(view, services);
    game.SetSeed(row.gameNumber);
    game.SetPlayerSlot(1);
    game.Deal(false);
    EXPECT_EQ(game.State().GameNumber, row.gameNumber);
    EXPECT_EQ(game.State().FirstSeat, row.firstDeal) << "game " << row.gameNumber;
    int expected = row.firstDeal;
    for (int deal = 2; deal <= 5; ++deal) {
      game.Deal(true);
      // The seat advances 1 to 2 to 3 to 4, then wraps back to 1.
      expected = expected % 4 + 1;
      EXPECT_EQ(game.State().FirstSeat, expected);
    }
  }
}

TEST(Deal, TrumpIsTheLastCardOfTheLeadingSeatsBlock) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    game.SetSeed(seed);
    // seed % 3 + 1 gives 1, 2 and 3 in turn, cast to GameVariant, so the loop covers the variants
    // with those values.
    game.SetOptions({static_cast<GameVariant>(seed % 3 + 1), true});
    game.Deal(false);
    const GameState& g = game.State();
    const int n = CardsPerSeat(g.Variant);
    // The trump is the block's last card. With n = 10 and a block starting at s, it is Deck[s +
    // 9].
    EXPECT_TRUE(g.TrumpCard.SameCode(g.Deck[BlockStart(g.FirstSeat, n) + n - 1]));
    EXPECT_EQ(g.Trump, g.TrumpCard.suit);
    bool held = false;
    // The leading seat must still hold the trump card among its first n slots.
    for (int slot = 1; slot <= n; ++slot) held = held || g.Hands[g.FirstSeat][slot].SameCode(g.TrumpCard);
    EXPECT_TRUE(held);
    EXPECT_EQ(g.Turn, g.FirstSeat);
    EXPECT_EQ(g.Leader, g.FirstSeat);
  }
}

TEST(Deal, NewGameResetsAndAsksTheUserToStart) {
  test::RecordingView view;
  NoServices services;
  Game game(view, services);
  game.SetSeed(9);
  game.Deal(false);
  const GameState& g = game.State();
  // No options, seed, slot or session is set before the deal, and NoServices supplies no player.
  // The result is game 1 with seat 1 named "PC".
  EXPECT_EQ(g.State, PlayState::Dealt);
  EXPECT_EQ(g.DealNumber, 1);
  EXPECT_EQ(g.GameNumber, 1);  // a guest's first game
  EXPECT_TRUE(g.Running);
  EXPECT_EQ(g.SeatNames[1], "PC");
  // These strings are the RecordingView forms of the calls. For example, "menu 111" means all
  // three flags of SetGameMenu were true, and "timer1 200 off" means timer 1 was set to 200 ms and
  // disabled.
  EXPECT_TRUE(view.Saw("button7 StartDeal 1"));
  EXPECT_TRUE(view.Saw("effect WTASOKO"));
  EXPECT_TRUE(view.Saw("timer1 200 off"));
  EXPECT_TRUE(view.Saw("button8 0"));
  EXPECT_TRUE(view.Saw("menu 111"));
}

// A client turns the host's blocks so that it sits at seat 4; the host's seat 4 is shown at the
// seat where the client sees the host.
TEST(NetworkDeal, ClientsTurnTheTable) {
  struct Row {
    int netSeat;
    int hostShownAt;
  };
  Rng rng(5);
  const CardRow deck = BuildDeck(GameVariant::Brazilian, ShuffleOrder(40, rng));
  const PerSeat<Hand> host = GiveBlocks(GameVariant::Brazilian, deck, 1);
  // A client at net seat 4 sees the host's seat 4 at its own seat 1. Net seats 2 and 3 see it at
  // seats 2 and 3.
  for (const Row row : {Row{2, 2}, Row{3, 3}, Row{4, 1}}) {
    const PerSeat<Hand> client = GiveBlocks(GameVariant::Brazilian, deck, row.netSeat);
    EXPECT_TRUE(client[row.hostShownAt][1].SameCode(host[4][1])) << row.netSeat;
    // Partners stay partners: the host's partner (its seat 2) sits opposite the host.
    EXPECT_TRUE(client[PartnerOf(row.hostShownAt)][1].SameCode(host[2][1])) << row.netSeat;
  }
  EXPECT_EQ(SeatForNetSeat(2, 2), 4);  // the first client sees itself at seat 4
}

TEST(NetworkDeal, DealMessageRoundTripsAndRefusesDamage) {
  Rng rng(8);
  for (const GameVariant v : {GameVariant::Portuguese, GameVariant::Brazilian, GameVariant::German}) {
    const CardRow deck = BuildDeck(v, ShuffleOrder(DeckSize(v), rng));
    const std::string m = EncodeDealMessage(v, deck);
    // Two characters plus six per card: 242 for a 40-card deck and 194 for the German 32.
    EXPECT_EQ(m.size(), 2u + 6u * DeckSize(v));
    const auto back = DecodeDealMessage(m);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->variant, v);
    for (int i = 1; i <= DeckSize(v); ++i) EXPECT_TRUE(back->deck[i].SameCode(deck[i]));

    std::string twice = m;
    twice[4] = m[2], twice[5] = m[3];  // the first card twice
    // Decoding refuses a repeated card, a message one character short, and a damaged final
    // character.
    EXPECT_FALSE(DecodeDealMessage(twice));
    EXPECT_FALSE(DecodeDealMessage(m.substr(0, m.size() - 1)));
    std::string badPoints = m;
    badPoints[badPoints.size() - 1] = 'x';
    EXPECT_FALSE(DecodeDealMessage(badPoints));
  }
  EXPECT_FALSE(DecodeDealMessage(""));
  // Text too short to hold even one card is refused.
  EXPECT_FALSE(DecodeDealMessage("b4"));
}

TEST(NetworkDeal, HostSendsTheDeckAndClientsDealIt) {
  SilentTable hostView, clientView;
  NoServices services;
  test::RecordingLink hostLink;
  Game host(hostView, services, &hostLink);
  Session hostSession;
  hostSession.mode = PlayMode::Network;
  hostSession.netSeat = 1;
  hostSession.netGuests = 0;
  host.SetSession(hostSession);
  host.SetSeed(77);
  host.Deal(false);
  // The host's deal sends exactly one message over its link.
  ASSERT_EQ(hostLink.sent.size(), 1u);

  Game client(clientView, services);
  Session clientSession = hostSession;
  clientSession.netSeat = 2;
  client.SetSession(clientSession);
  const auto given = DecodeDealMessage(hostLink.sent[0]);
  ASSERT_TRUE(given);
  // The client deals the host's decoded deck instead of shuffling its own, so both tables hold the
  // same cards.
  client.Deal(false, &*given);
  // Both lead from the host's seat as each machine sees it.
  EXPECT_EQ(host.State().FirstSeat, 4);
  // The host leads from seat 4, and the client, at net seat 2, sees that seat as its seat 2. This
  // agrees with ClientsTurnTheTable.
  EXPECT_EQ(client.State().FirstSeat, 2);
  EXPECT_EQ(host.State().Trump, client.State().Trump);
  // Slot by slot, the client's seat 2 holds what the host's seat 4 holds.
  for (int slot = 1; slot <= 10; ++slot)
    EXPECT_TRUE(client.State().Hands[2][slot].SameCode(host.State().Hands[4][slot]));
}

}  // namespace
}  // namespace welka
