// The store on both databases: the same tests run on SQLite and on a private PostgreSQL.
#include "service/store.h"

#include <gtest/gtest.h>

#include "base/cp1251.h"
#include "net/web_requests.h"
#include "service/schema.h"
#include "service_fixture.h"

namespace welka::service {
namespace {

using testing::Backend;
using web::TQemClient;

// Each test runs once per backend. SetUp opens a fresh database, either a file in the scratch
// folder or a new PostgreSQL database, migrates it and builds the Store on it, so every test
// starts from the migrated schema with no accounts. An empty URL stops the test before anything is
// opened.
class StoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    url_ = testing::DatabaseFor(GetParam(), dir_.Path());
    ASSERT_FALSE(url_.empty());
    db_ = OpenDatabase(url_);
    Migrate(*db_);
    store_ = std::make_unique<Store>(*db_);
  }

  // The shared test member with an empty password and a registration date added.
  static web::TQemUser User(const std::string& nick) {
    web::TQemUser u = testing::TestUser(nick, "");
    u.DateR = "01.01.2026";
    return u;
  }

  // Members are destroyed in reverse order: the Store goes before its connection, and the
  // connection before the scratch folder that may hold the database file.
  testing::ScratchDir dir_;
  std::string url_;
  std::unique_ptr<SqlConnection> db_;
  std::unique_ptr<Store> store_;
};

// Lookups and the uniqueness check ignore case, while the stored nick keeps the case it was
// created with.
TEST_P(StoreTest, NicksAreUniqueWithoutRegardToCase) {
  EXPECT_TRUE(store_->CreateAccount(User("Bob"), "hash1", 1));
  EXPECT_FALSE(store_->CreateAccount(User("bOB"), "hash2", 2));
  const auto found = store_->FindAccount("BOB");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->nick, "Bob");
  EXPECT_EQ(found->pwHash, "hash1");
  EXPECT_EQ(found->user.City, "Omsk");
  EXPECT_EQ(store_->CountAccounts(), 1);
  EXPECT_FALSE(store_->FindAccount("Alice"));
}

// Quotes, SQL comments, placeholders like ? and $1, format specifiers and backslashes must all
// come back unchanged through both the profile and the result writes.
TEST_P(StoreTest, SqlLikeTextIsStoredAsText) {
  ASSERT_TRUE(store_->CreateAccount(User("Bob"), "h", 1));
  const std::string evil = "'); DROP TABLE accounts; --";
  web::TInfo14 info;
  for (std::string* f : {&info.Name1, &info.Name2, &info.About, &info.Telephone, &info.EMailO,
                         &info.WebSite, &info.Skype, &info.OK, &info.VK, &info.Telegram,
                         &info.FaceBook, &info.Twitter, &info.Instagramm, &info.YouTube})
    *f = evil + " \" ? $1 %s \\";
  store_->SaveProfile(store_->FindAccount("Bob")->id, info, 2);
  EXPECT_EQ(store_->ReadProfile("Bob"), info);
  ResultEntry e{806, 10, evil, evil, evil, evil, evil, evil, evil};
  store_->AddResult(e, "1.2.3.4", 3);
  EXPECT_EQ(store_->TopResults(806, 10).at(0).R10, evil);
  EXPECT_EQ(store_->CountAccounts(), 1);  // the table is still there
}

// The Store takes and returns code page 1251 text, but the column itself holds the UTF-8 form.
TEST_P(StoreTest, CyrillicIsKeptAsUtf8InTheDatabase) {
  web::TQemUser u = User("Ivan");
  u.City = "\xCC\xEE\xF1\xEA\xE2\xE0";  // Москва in code page 1251
  ASSERT_TRUE(store_->CreateAccount(u, "h", 1));
  EXPECT_EQ(store_->FindAccount("Ivan")->user.City, u.City);
  const auto raw = db_->Run("SELECT city FROM accounts").rows.at(0).Text(0);
  EXPECT_EQ(raw, Cp1251ToUtf8(u.City).value());
}

// WriteGame is compare-and-set. A first write succeeds only while no record exists, and a later
// write succeeds only if the row it started from is still the current one.
TEST_P(StoreTest, GameRecordWritesCompareAndSet) {
  ASSERT_TRUE(store_->CreateAccount(User("Bob"), "h", 1));
  const auto id = store_->FindAccount("Bob")->id;
  GameRow row = store_->ReadGame(id);
  EXPECT_FALSE(row.exists);
  row.game.Kon = 1;
  row.game.Rating = -49.5;
  row.charged = true;
  ASSERT_TRUE(store_->WriteGame(id, row, 2));
  EXPECT_FALSE(store_->WriteGame(id, row, 2));  // a second "first" write: the record exists
  GameRow stored = store_->ReadGame(id);
  EXPECT_TRUE(stored.charged);
  // A freshly written record reads back with PlayNow set to 'Y'.
  EXPECT_EQ(stored.game.PlayNow, 'Y');
  EXPECT_DOUBLE_EQ(stored.game.Rating, -49.5);
  GameRow stale = stored;
  stored.game.KonL = 1;
  ASSERT_TRUE(store_->WriteGame(id, stored, 3));
  stale.game.KonL = 7;
  EXPECT_FALSE(store_->WriteGame(id, stale, 4));  // someone wrote in between
  EXPECT_EQ(store_->ReadGame(id).game.KonL, 1);
}

// The ratings are 5.5, 12.25, -3 and 12.25. A place is one more than the number of stored ratings
// strictly above the value: 12.25 is 1st because ties do not count, 6 is 3rd behind the two
// 12.25s, and -10 is 5th. Among equal ratings the list keeps P1 ahead of P3.
TEST_P(StoreTest, RatingsPlaceAndList) {
  const double ratings[] = {5.5, 12.25, -3, 12.25};
  for (int n = 0; n < 4; ++n) {
    const std::string nick = "P" + std::to_string(n);
    ASSERT_TRUE(store_->CreateAccount(User(nick), "h", 1));
    GameRow row;
    row.game.Kon = 1;
    row.game.Rating = ratings[n];
    ASSERT_TRUE(store_->WriteGame(store_->FindAccount(nick)->id, row, 1));
  }
  EXPECT_EQ(store_->RatingPlace(100), 1);
  EXPECT_EQ(store_->RatingPlace(12.25), 1);
  EXPECT_EQ(store_->RatingPlace(6), 3);
  EXPECT_EQ(store_->RatingPlace(-10), 5);
  const auto top = store_->TopRatings(10);
  ASSERT_EQ(top.size(), 4u);
  EXPECT_EQ(top[0].top.Nick, "P1");
  EXPECT_EQ(top[1].top.Nick, "P3");
  EXPECT_EQ(top[3].top.Nick, "P2");
  // The list carries the country's name alongside the top entry's code "1-001".
  EXPECT_EQ(top[0].countryName, "Russia");
  EXPECT_EQ(top[0].top.Country, "1-001");
}

TEST_P(StoreTest, ResultTablePlacesAndNeighbourhood) {
  // Scores 100, 99, ..., 81 in a shuffled order; equal scores keep the order of arrival.
  for (int n = 0; n < 20; ++n) {
    // Because 7 and 20 share no factor, (n * 7) % 20 takes each value 0..19 exactly once. For
    // example, n = 1 gives 93 and n = 3 gives 99.
    const int score = 100 - (n * 7) % 20;
    const auto place =
        store_->AddResult({806, score, "N" + std::to_string(score), "1-001", "C", "M", "5.7f",
                           "#", "#"},
                          "1.2.3.4", n);
    EXPECT_GE(place, 1);
  }
  // Ten scores from 100 down to 91 and the earlier N90 rank above Late's 90, so Late is 12th.
  // Equal scores keep the order in which they arrived.
  EXPECT_EQ(store_->AddResult({806, 90, "Late", "1-001", "C", "M", "", "", ""}, "a", 99), 12);
  EXPECT_EQ(store_->CountResults(806), 21);
  EXPECT_EQ(store_->CountResults(906), 0);
  const auto top = store_->TopResults(806, 10);
  ASSERT_EQ(top.size(), 10u);
  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(top[n].Place, n + 1);
    EXPECT_EQ(top[n].GID, 806);
  }
  EXPECT_EQ(top[0].Score, 100);
  EXPECT_EQ(top[9].Score, 91);
  // N88 is 14th (twelve scores above it and Late's 90): places 10..19 around it.
  const auto near = store_->Neighbourhood(806, "N88", "C", 10);
  ASSERT_EQ(near.size(), 10u);
  EXPECT_EQ(near.front().Place, 10);
  EXPECT_EQ(near.back().Place, 19);
  EXPECT_EQ(near[4].Nick, "N88");
  // At the bottom the window stays full: the last place is 21.
  const auto last = store_->Neighbourhood(806, "N81", "C", 10);
  ASSERT_EQ(last.size(), 10u);
  EXPECT_EQ(last.back().Place, 21);
  EXPECT_EQ(last.back().Nick, "N81");
  // An unknown nick gives nothing, and so does a known nick paired with a value other than the "C"
  // its entries were stored with.
  EXPECT_TRUE(store_->Neighbourhood(806, "Nobody", "C", 10).empty());
  EXPECT_TRUE(store_->Neighbourhood(806, "N81", "Elsewhere", 10).empty());
}

// AddChatMessage returns the message's number, which comes back as its Score. TopResults for this
// id lists the newest first, so the ten shown run from m12 down to m3.
TEST_P(StoreTest, ChatKeepsEveryMessageAndNumbersThem) {
  for (int n = 1; n <= 12; ++n) {
    ResultEntry e{100, 999, "Ann", "1-001", "Omsk", "W", "5.7f", "stamp", "m" + std::to_string(n)};
    EXPECT_EQ(store_->AddChatMessage(e, "a", n), n);  // the service numbers them, not the client
  }
  EXPECT_EQ(store_->CountResults(100), 12);
  const auto newest = store_->TopResults(100, 10);
  ASSERT_EQ(newest.size(), 10u);
  EXPECT_EQ(newest.front().R10, "m12");
  EXPECT_EQ(newest.front().Score, 12);
  EXPECT_EQ(newest.back().R10, "m3");
}

// A game with no statistics reads as Stat1 0 and Stat4 "#". AddStartup and AddVote return running
// counts. The StatX counters add up element by element across AddGameStats calls: 1 + 1 = 2, then
// 40, 20 and 1. Game 906 stays untouched throughout.
TEST_P(StoreTest, Statistics) {
  EXPECT_EQ(store_->ReadStats(806).Stat1, 0);
  EXPECT_EQ(store_->ReadStats(806).Stat4, "#");
  EXPECT_EQ(store_->AddStartup(806, 1, 1), 1);
  EXPECT_EQ(store_->AddStartup(806, 1, 0), 2);
  EXPECT_EQ(store_->AddVote(806, "Bob"), 1);
  store_->AddGameStats(806, {1, 1, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  store_->AddGameStats(806, {1, 0, 0, 20, 0, 1, 0, 0, 0, 0, 0, 0});
  const web::TQemStat s = store_->ReadStats(806);
  EXPECT_EQ(s.Stat1, 2);
  EXPECT_EQ(s.Stat2, 1);
  EXPECT_EQ(s.Stat3, 1);
  EXPECT_EQ(s.Stat4, "Bob");
  EXPECT_EQ(s.StatX[0], 2);
  EXPECT_EQ(s.StatX[2], 40);
  EXPECT_EQ(s.StatX[3], 20);
  EXPECT_EQ(s.StatX[5], 1);
  EXPECT_EQ(store_->ReadStats(906).Stat1, 0);
}

// These checks show the seat rules. Table 3's seat 2 is refused while seat 1 is free. A client
// sits at only one table at a time. FreeSeat by a nick other than the occupant reports Done but
// leaves the seat as it was. A freed seat reads "X" at 0.0.0.0. lobby[2] is table 3.
TEST_P(StoreTest, LobbySeats) {
  TQemClient a;
  a.Nick = "Ann";
  a.IP = "10.0.0.1";
  TQemClient b = a;
  b.Nick = "Bob";
  EXPECT_EQ(store_->TakeSeat(3, 2, a, 1), SeatOutcome::Refused);  // seat 1 is free
  EXPECT_EQ(store_->TakeSeat(3, 1, a, 1), SeatOutcome::Done);
  EXPECT_EQ(store_->TakeSeat(3, 1, b, 1), SeatOutcome::Occupied);
  EXPECT_EQ(store_->TakeSeat(4, 1, a, 1), SeatOutcome::Refused);  // Ann sits already
  EXPECT_EQ(store_->TakeSeat(3, 2, b, 1), SeatOutcome::Done);
  const auto lobby = store_->ReadLobby();
  EXPECT_EQ(lobby[2].Seats[0].Nick, "Ann");
  EXPECT_EQ(lobby[2].Seats[1].Nick, "Bob");
  EXPECT_EQ(lobby[2].Free, 2);
  EXPECT_EQ(lobby[0].Free, 4);
  EXPECT_EQ(store_->FreeSeat(3, 1, "Someone"), SeatOutcome::Done);
  EXPECT_EQ(store_->ReadTable(3)[0].Nick, "Ann");  // not Someone's seat: unchanged
  store_->FreeSeat(3, 1, "Ann");
  EXPECT_EQ(store_->ReadTable(3)[0].Nick, "X");
  EXPECT_EQ(store_->ReadTable(3)[0].IP, "0.0.0.0");
  EXPECT_EQ(store_->TakeSeat(4, 1, a, 2), SeatOutcome::Done);  // free to sit elsewhere now
}

// Tournament results add up: 40 - 20 gives Ann a score of 20 over 2 games. The lookup by "ann"
// finds "Ann". A score of 25 places 2nd behind Bob's 30.
TEST_P(StoreTest, TournamentPlayers) {
  for (const char* nick : {"Ann", "Bob"}) ASSERT_TRUE(store_->CreateAccount(User(nick), "h", 1));
  const Account ann = *store_->FindAccount("Ann");
  const Account bob = *store_->FindAccount("Bob");
  store_->AddTourResult(ann, 40);
  store_->AddTourResult(ann, -20);
  store_->AddTourResult(bob, 30);
  const auto p = store_->ReadTourPlayer("ann");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->score, 20);
  EXPECT_EQ(p->kon, 2);
  EXPECT_NEAR(p->rating, TourRating(20, 2), 1e-12);
  EXPECT_EQ(store_->TourTop(TourMeasure::Score, 10).front().nick, "Bob");
  EXPECT_EQ(store_->TourTop(TourMeasure::Games, 10).front().nick, "Ann");
  EXPECT_EQ(store_->TourPlace(TourMeasure::Score, 25), 2);
  EXPECT_EQ(store_->TourPlace(TourMeasure::Rating, 1000), 1);
}

// A window opens at the first hit, at 1000, and covers 60 seconds, so it has ended at 1060 and a
// hit at 1061 starts a new count. PurgeLimits(1062) removes that window as well.
TEST_P(StoreTest, LimitWindows) {
  EXPECT_EQ(store_->Hit("k", 60, 1000), 1);
  EXPECT_EQ(store_->Hit("k", 60, 1010), 2);
  EXPECT_EQ(store_->Count("k", 60, 1059), 2);
  EXPECT_EQ(store_->Count("k", 60, 1060), 0);  // the window is over
  EXPECT_EQ(store_->Hit("k", 60, 1061), 1);
  EXPECT_EQ(store_->Count("other", 60, 1061), 0);
  store_->PurgeLimits(1062);
  EXPECT_EQ(store_->Count("k", 60, 1061), 0);
}

// Migrate can run again without loss. The lobby_seats table holds its 40 seeded rows once, not
// once per run. Any recorded version above SchemaVersion makes Migrate throw instead of running on
// that database.
TEST_P(StoreTest, MigrationsRunOnceAndRefuseANewerDatabase) {
  Migrate(*db_);  // again: nothing to do, nothing lost
  ASSERT_TRUE(store_->CreateAccount(User("Bob"), "h", 1));
  Migrate(*db_);
  EXPECT_EQ(store_->CountAccounts(), 1);
  EXPECT_EQ(db_->Run("SELECT COUNT(*) FROM lobby_seats").rows[0].Int(0), 40);
  db_->Run("INSERT INTO schema_migrations (version, applied_at) VALUES (?, 0)",
           {std::int64_t{SchemaVersion() + 1}});
  EXPECT_THROW(Migrate(*db_), std::runtime_error);
}

// A Transaction destroyed without Commit rolls back. In the second block the duplicate 'y' insert
// throws SqlError before Commit, and the first 'y' row is rolled back with it.
TEST_P(StoreTest, ATransactionNotCommittedLeavesNothing) {
  {
    Transaction tx(*db_, true);
    db_->Run("INSERT INTO counters (name, value) VALUES ('x', 1)");
  }
  EXPECT_EQ(db_->Run("SELECT COUNT(*) FROM counters").rows[0].Int(0), 0);
  // A failed statement inside a transaction rolls the whole transaction back.
  EXPECT_THROW(
      {
        Transaction tx(*db_, true);
        db_->Run("INSERT INTO counters (name, value) VALUES ('y', 1)");
        db_->Run("INSERT INTO counters (name, value) VALUES ('y', 2)");
        tx.Commit();
      },
      SqlError);
  EXPECT_EQ(db_->Run("SELECT COUNT(*) FROM counters").rows[0].Int(0), 0);
}

// Two instantiations, so each backend's results are listed under a suite name of its own.
INSTANTIATE_TEST_SUITE_P(Sqlite, StoreTest, ::testing::Values(Backend::Sqlite));
INSTANTIATE_TEST_SUITE_P(Postgres, StoreTest, ::testing::Values(Backend::Postgres));

}  // namespace
}  // namespace welka::service
