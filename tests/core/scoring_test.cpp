// Scoring and whole games: deal points, game points, the end of a game and its records.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game.h"
#include "core/null_ports.h"
#include "core/rules.h"
#include "fakes.h"
#include "records/player_lines.h"

namespace welka {
namespace {

// One side's card points out of 120 map to game points, and the rows pin each boundary: 60 gives
// 0, 61 to 90 give 1, 91 to 119 give 2, and all 120 give 4. Both sides of each row are checked, so
// the last row shows that a side with 0 points gets nothing while the other side gets 4.
TEST(DealScore, GamePointsByCardPoints) {
  struct Row {
    int mine, theirs, gameMine, gameTheirs;
  };
  for (const Row r : {Row{60, 60, 0, 0}, Row{61, 59, 1, 0}, Row{90, 30, 1, 0}, Row{91, 29, 2, 0},
                      Row{119, 1, 2, 0}, Row{120, 0, 4, 0}, Row{0, 120, 0, 4}}) {
    EXPECT_EQ(DealGamePoints(r.mine), r.gameMine) << r.mine;
    EXPECT_EQ(DealGamePoints(r.theirs), r.gameTheirs) << r.theirs;
  }
}

// Drives a whole game with random legal cards at every seat, pressing Button7 whenever it is the
// user's to press. `afterDeal` sees the state right after each deal is scored; `beforeDeal` may
// give the deck of the next deal.
struct Driver {
  // Held by reference, so the game must outlive the driver.
  Game& game;
  test::RandomLegalPlayer user;
  std::function<void(const GameState&)> afterDeal = [](const GameState&) {};
  // A null deck lets Button7 start the next deal from the game's own dealing, while a deck that is
  // not null is dealt through Deal(true, deck) instead.
  std::function<const GivenDeck*(const GameState&)> nextDeck = [](const GameState&) {
    return static_cast<const GivenDeck*>(nullptr);
  };

  // Each pass takes exactly one step chosen by PlayState. An ASSERT failure returns from this void
  // method, so a stuck game ends the loop instead of spinning forever.
  void PlayGame() {
    while (!game.State().GameScored) {
      const GameState& g = game.State();
      switch (g.State) {
        case PlayState::Tricks:
          // The user's seat plays through ClickOwnCard, which must accept the chosen slot. Other
          // seats play through Tick, which must report that it moved.
          if (g.Turn == kUserSeat) ASSERT_EQ(game.ClickOwnCard(user.ChooseSlot(g, 4)), ClickResult::Played);
          else ASSERT_TRUE(game.Tick());
          break;
        // At LastTrick, Button7 scores the deal. Because g refers to the live state, afterDeal
        // sees the state after scoring.
        case PlayState::LastTrick:
          game.PressButton7();
          afterDeal(g);
          break;
        case PlayState::DealScored:
          if (const GivenDeck* deck = nextDeck(g)) game.Deal(true, deck);
          else game.PressButton7();
          break;
        // Any other state, such as before play or a complete trick, is moved on by Button7.
        default:
          game.PressButton7();
      }
      // CheckInvariants returns an empty string when every invariant holds, and it runs after
      // every step.
      ASSERT_EQ(CheckInvariants(g), "");
    }
  }
};

TEST(WholeGame, EveryDealAddsUpTo120AndTheGameEndsAtFourGamePoints) {
  for (const GameVariant v : {GameVariant::Portuguese, GameVariant::Brazilian, GameVariant::German}) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
      test::RecordingView view;
      test::RecordingServices services;
      test::RandomLegalPlayer computer(seed * 7);
      Game game(view, services);
      game.SetOptions({v, seed % 2 == 0});
      game.SetSeed(seed);
      game.SetComputerPlayer(&computer);
      game.Deal(false);
      // Counts each side's game points deal by deal, so the game's running total can be checked
      // independently.
      PerTeam<int> expected{};
      Driver driver{game, test::RandomLegalPlayer(seed)};
      driver.afterDeal = [&](const GameState& g) {
        EXPECT_EQ(g.DealPoints[1] + g.DealPoints[2], 120);
        for (int t = 1; t <= 2; ++t) expected[t] += DealGamePoints(g.DealPoints[t]);
        EXPECT_EQ(g.GamePoints[1], expected[1]);
        EXPECT_EQ(g.GamePoints[2], expected[2]);
        // PlayedCount runs one past the number of cards played, so a full deal ends at DeckSize(v)
        // + 1.
        EXPECT_EQ(g.PlayedCount, DeckSize(v) + 1);
      };
      driver.PlayGame();
      const GameState& g = game.State();
      EXPECT_TRUE(g.GamePoints[1] >= 4 || g.GamePoints[2] >= 4);
      // The game score is 10 times side 2's lead over side 1; for example, 4 to 1 gives 30. A
      // GameScore below 1 picks the losing sound.
      EXPECT_EQ(g.GameScore, 10 * (g.GamePoints[2] - g.GamePoints[1]));
      EXPECT_EQ(g.TotalScore, g.PreviousScore + g.GameScore);
      EXPECT_TRUE(g.GameOver);
      EXPECT_EQ(services.infos.size(), 1u);
      EXPECT_TRUE(view.Saw("button8 1"));
      EXPECT_EQ(view.Last("effect"), g.GameScore < 1 ? "effect WKOBADS" : "effect WKOGOOD");
    }
  }
}

// A guest's game, dealt from a seed, with random computer players.
struct SeededGame {
  // Members initialize in declaration order, so view, services and computer exist before game
  // takes them.
  test::RecordingView view;
  NoServices services;
  test::RandomLegalPlayer computer;
  Game game{view, services};

  explicit SeededGame(std::uint64_t seed) : computer(seed) {
    game.SetSeed(seed);
    game.SetComputerPlayer(&computer);
    game.Deal(false);
  }
};

// A 60-60 deal gives nothing to either side and the game goes on with the next deal.
TEST(WholeGame, SixtySixtyGivesNoGamePoints) {
  // Searches up to 400 seeds and stops at the first deal that ends 60 to 60.
  bool found = false;
  for (std::uint64_t seed = 1; seed <= 400 && !found; ++seed) {
    SeededGame s(seed);
    test::RecordingView& view = s.view;
    Driver driver{s.game, test::RandomLegalPlayer(seed + 1000)};
    PerTeam<int> before{};
    // nextDeck runs when a deal has been scored, so before holds the game points at the start of
    // the next deal. It stays at zero for the first deal. Returning null keeps normal dealing.
    driver.nextDeck = [&](const GameState& g) {
      before = g.GamePoints;
      return static_cast<const GivenDeck*>(nullptr);
    };
    driver.afterDeal = [&](const GameState& g) {
      // Every deal sums to 120, so 60 for side 1 means 60 for side 2 as well.
      if (found || g.DealPoints[1] != 60) return;
      found = true;
      EXPECT_EQ(g.GamePoints, before);
      EXPECT_EQ(g.State, PlayState::DealScored);
      // The trailing 1 shows the NextDeal button enabled, so the game goes on.
      EXPECT_EQ(view.Last("button7"), "button7 NextDeal 1");
    };
    driver.PlayGame();
  }
  EXPECT_TRUE(found) << "no 60-60 deal in 400 seeded games";
}

// Seat 4 holding all ten trumps wins every trick: 120 points, 4 game points. Given at 3 game
// points, the game ends 7 to the other side's points, and still scores 10 x the difference.
TEST(WholeGame, FourGamePointsOnTopOfThree) {
  // Seat 4 leads and holds all ten spades, the trumps here, so it takes every trick.
  const GivenDeck allTrumps = test::DeckForHands(GameVariant::Brazilian,
                                                 "2ч 3ч 4ч 5ч 6ч Вч Дч Кч 1ч Тч",
                                                 "2б 3б 4б 5б 6б Вб Дб Кб 1б Тб",
                                                 "2к 3к 4к 5к 6к Вк Дк Кк 1к Тк",
                                                 "2п 3п 4п 5п 6п Вп Дп Кп 1п Тп", 4);
  bool found = false;
  for (std::uint64_t seed = 1; seed <= 200 && !found; ++seed) {
    SeededGame s(seed);
    Game& game = s.game;
    test::RecordingView& view = s.view;
    Driver driver{game, test::RandomLegalPlayer(seed + 99)};
    bool given = false;
    // The deck is handed over only when side 2 stands at exactly 3 game points. That deal brings
    // side 2 to 7 and ends the game, so no later call resets given. Seeds that never reach 3 are
    // skipped.
    driver.nextDeck = [&](const GameState& g) {
      given = g.GamePoints[2] == 3;
      return given ? &allTrumps : nullptr;
    };
    driver.PlayGame();
    if (!given) continue;
    found = true;
    const GameState& g = game.State();
    EXPECT_EQ(g.DealPoints[2], 120);
    EXPECT_EQ(g.GamePoints[2], 7);
    EXPECT_EQ(g.GameScore, 10 * (7 - g.GamePoints[1]));
    EXPECT_TRUE(view.Saw("effect WPLMORE"));
  }
  EXPECT_TRUE(found);
}

// Every line starts as 26 spaces. Slots 1 to 3 are members, 4 and 5 are empty member slots, and 6
// to 15 are the top ten: a name padded to 20 characters and a score right-aligned in 6.
PlayerFileLines ClubFile() {
  PlayerFileLines lines;
  lines.fill(std::string(26, ' '));
  // Arguments are name, rating, games played, cycle score and password field. Bob's 29 games and
  // Cid's 3 games are what later tests count on.
  lines[0] = BuildPlayerLine("Ann", 5.0, 12, 100, MakePasswordField("a"));
  lines[1] = BuildPlayerLine("Bob", 2.5, 29, -30, MakePasswordField("b"));
  lines[2] = BuildPlayerLine("Cid", 1.0, 3, 10, MakePasswordField("c"));
  lines[3] = kEmptyPlayerLine;
  lines[4] = kEmptyPlayerLine;
  for (int k = 6; k <= 15; ++k) {
    std::string name = "Top" + std::to_string(k - 5);
    name.resize(20, ' ');
    std::string score = std::to_string(1000 - 100 * (k - 5));
    // For k = 6 this is "Top1" padded to 20 characters followed by "   900". The scores fall by
    // 100 to 0 at k = 15.
    lines[k - 1] = name + std::string(6 - score.size(), ' ') + score;
  }
  lines[15] = std::string("\xBA}") + std::string(26, '-');
  lines[16] = std::string(10, '0') + std::string(18, '0');
  return lines;
}

// Plays Bob's (slot 2) game to its end and leaves it through Button8.
struct FinishedGame {
  test::RecordingView view;
  test::RecordingServices services;
  test::RandomLegalPlayer computer{5};
  Game game{view, services};

  // The file must be loaded before SetPlayerSlot and Deal, because dealing reads the member line.
  // LeaveFinishedGame runs only after PlayGame has scored the game.
  explicit FinishedGame(int slot, std::uint64_t seed) {
    services.file = ClubFile();
    game.SetSeed(seed);
    game.SetComputerPlayer(&computer);
    game.SetPlayerSlot(slot);
    game.Deal(false);
    Driver driver{game, test::RandomLegalPlayer(seed)};
    driver.PlayGame();
    game.LeaveFinishedGame();
  }
};

TEST(LeavingAGame, RecordsRatingHistoryAndThePlayerLine) {
  // Bob's 29 games make this his 30th, which closes a cycle.
  FinishedGame f(2, 17);
  const GameState& g = f.game.State();
  EXPECT_EQ(g.GameNumber, 30);
  EXPECT_FALSE(g.Running);
  // The end of the 30th game closes a cycle: the score enters the top ten and restarts at 0.
  ASSERT_EQ(f.services.history.size(), 1u);
  const double rating = NewRating(30, g.GameScore, 2.5, 29);
  EXPECT_DOUBLE_EQ(f.services.history[0].HRei, rating);
  EXPECT_EQ(f.services.history[0].HRes, g.GameScore);
  EXPECT_EQ(f.services.history[0].Ac, GameKind::Local);
  EXPECT_EQ(f.services.stats.at(0).cycles, 1);
  EXPECT_EQ(f.services.writes, 1);

  // The expected place is the first top-ten row whose score the cycle total reaches, or 0 if it
  // reaches none. For example, a game score of 40 gives a total of 10, which reaches only the 0 in
  // row 10, so the place is 10.
  const int total = -30 + g.GameScore;
  int place = 0;
  for (int k = 6; k <= 15 && place == 0; ++k)
    if (1000 - 100 * (k - 5) <= total) place = k - 5;
  EXPECT_EQ(f.services.endOfCyclePlace, place);
  EXPECT_TRUE(f.services.calls.back() == "main-menu");
  EXPECT_NE(std::find(f.services.calls.begin(), f.services.calls.end(),
                      "world-top-ten " + std::to_string(total)),
            f.services.calls.end());

  // Bob's line was re-filed by rating with the new standing and a cycle score of 0.
  int bobs = 0;
  // Re-filing by rating can move Bob's line, so all five member slots are scanned and exactly one
  // must be his.
  for (int k = 1; k <= 5; ++k) {
    const PlayerLineFields line = ParsePlayerLine(f.services.file[k - 1]);
    if (line.name.rfind("Bob", 0) != 0) continue;
    ++bobs;
    EXPECT_EQ(line.games, 30);
    EXPECT_EQ(line.score, 0);
    EXPECT_NEAR(line.rating, rating, 1e-6);
    EXPECT_EQ(line.passwordField, MakePasswordField("b"));
  }
  EXPECT_EQ(bobs, 1);
  // Ann (5.0) and Cid (1.0) are still there.
  EXPECT_EQ(ParsePlayerLine(f.services.file[0]).name.substr(0, 3), "Ann");
}

TEST(LeavingAGame, AGameInsideTheCycleKeepsTheTopTen) {
  // With 12 games played, Ann's 13th game falls inside the cycle. No place is given and the top
  // ten stays unchanged. Her line may end up in slot 1 or 2.
  FinishedGame f(1, 4);  // Ann's 13th game
  EXPECT_EQ(f.game.State().GameNumber, 13);
  EXPECT_EQ(f.services.endOfCyclePlace, -1);
  for (int k = 6; k <= 15; ++k) EXPECT_EQ(f.services.file[k - 1], ClubFile()[k - 1]);
  const PlayerLineFields ann = ParsePlayerLine(f.services.file[0].rfind("Ann", 0) == 0
                                                   ? f.services.file[0]
                                                   : f.services.file[1]);
  EXPECT_EQ(ann.score, 100 + f.game.State().GameScore);
}

// The history names the player in a game against the computer, and the people at the table
// ("/"-separated, seats 1 to 4) in local-network and tournament play.
TEST(LeavingAGame, HistoryNamesThePeopleAtNetworkAndTournamentTables) {
  struct Row {
    PlayMode mode;
    const char* name;
    GameKind kind;
  };
  const GivenDeck allTrumps = test::DeckForHands(GameVariant::Brazilian,
                                                 "2ч 3ч 4ч 5ч 6ч Вч Дч Кч 1ч Тч",
                                                 "2б 3б 4б 5б 6б Вб Дб Кб 1б Тб",
                                                 "2к 3к 4к 5к 6к Вк Дк Кк 1к Тк",
                                                 "2п 3п 4п 5п 6п Вп Дп Кп 1п Тп", 4);
  // A local game records the guest's padded name. Network and tournament games record four empty
  // seat names joined by "/".
  for (const Row& row : {Row{PlayMode::Local, "Ann                 ", GameKind::Local},
                         Row{PlayMode::Network, "///", GameKind::Network},
                         Row{PlayMode::Tournament, "///", GameKind::Tournament}}) {
    test::RecordingView view;
    test::RecordingServices services;
    services.file = ClubFile();
    Game game(view, services);
    Session session;
    session.mode = row.mode;
    session.netGuests = 0;
    game.SetSession(session);
    game.SetGuest("Ann                 ", MakePasswordField(""));
    game.SetPlayerSlot(row.mode == PlayMode::Tournament ? 8 : 6);
    game.Deal(false, &allTrumps);  // seat 4 takes all 120 points: one deal ends the game
    const GameState& g = game.State();
    while (!g.GameScored) {
      if (g.State != PlayState::Tricks) {
        game.PressButton7();
        continue;
      }
      // Plays the lowest legal slot. The user's seat clicks, and the other seats go through
      // ReceiveCard.
      int slot = 1;
      while (!IsLegal(g, g.Turn, slot)) ++slot;
      if (g.Turn == kUserSeat) game.ClickOwnCard(slot);
      else game.ReceiveCard(slot);
    }
    game.LeaveFinishedGame();
    ASSERT_EQ(services.history.size(), 1u);
    EXPECT_EQ(services.history[0].HName, row.name);
    EXPECT_EQ(services.history[0].Ac, row.kind);
  }
}

// Abandoning deletes slot 1's line. Bob moves up to slot 1 and the last member slot stays empty.
TEST(LeavingAGame, AbandoningRemovesThePlayersLineAndRecordsNothing) {
  test::RecordingView view;
  test::RecordingServices services;
  services.file = ClubFile();
  Game game(view, services);
  game.SetPlayerSlot(1);
  game.Deal(false);
  game.AbandonGame();
  EXPECT_EQ(ParsePlayerLine(services.file[0]).name.substr(0, 3), "Bob");
  EXPECT_EQ(services.file[4], kEmptyPlayerLine);
  EXPECT_TRUE(services.history.empty());
  EXPECT_FALSE(game.State().Running);
}

// Cid's line gives his game number as games played plus one (3 + 1 = 4), along with his previous
// score and rating. His name is shown at seat 4.
TEST(Standing, MemberLineGivesGameNumberScoreAndRating) {
  test::RecordingView view;
  test::RecordingServices services;
  services.file = ClubFile();
  Game game(view, services);
  game.SetPlayerSlot(3);
  game.Deal(false);
  const GameState& g = game.State();
  EXPECT_EQ(g.GameNumber, 4);
  EXPECT_EQ(g.PreviousScore, 10);
  EXPECT_DOUBLE_EQ(g.Rating, 1.0);
  EXPECT_EQ(g.SeatNames[4], "Cid");
  // An unreadable line reads as zeros.
  services.file[2] = "garbage";
  game.Deal(false);
  EXPECT_EQ(game.State().GameNumber, 1);
  EXPECT_EQ(game.State().Rating, 0);
}

}  // namespace
}  // namespace welka
