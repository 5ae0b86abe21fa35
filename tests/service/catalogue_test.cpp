// The request catalogue through HTTP, as the game's client sends and reads it, on both databases.
#include <gtest/gtest.h>

#include "net/web_rating.h"
#include "net/web_records.h"
#include "net/web_reply.h"
#include "net/web_requests.h"
#include "service_fixture.h"

namespace welka::web {
namespace {

using testing::Backend;
using testing::RunningService;

// Every TEST_P below runs once per Backend, each time against a fresh scratch directory and its
// own service.
class CatalogueTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    const std::string db = testing::DatabaseFor(GetParam(), dir_.Path());
    // An empty database string from DatabaseFor fails SetUp before any service starts.
    ASSERT_FALSE(db.empty());
    service_ = std::make_unique<RunningService>(RunningService::TestOptions(dir_.Path(), db));
  }

  static TQemUser User(const std::string& nick, const std::string& pw) {
    TQemUser u;
    u.Nick = nick;
    u.Pw = pw;
    u.City = "Sonora";
    u.Country1 = "Lebanon";
    u.Country2 = "2-026";
    u.Sex = "W";
    u.EMail = "nobody@kiosk.no";
    u.DateR = "31.12.1999";
    u.R01 = u.R02 = u.R03 = "xxx";
    return u;
  }

  std::string Ask(Request r, const Form& f) { return service_->Ask(r, f); }

  testing::ScratchDir dir_;
  std::unique_ptr<RunningService> service_;
};

TEST_P(CatalogueTest, AccountsAndProfiles) {
  EXPECT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(User("Bob", "pw1234")))), 0);
  // "BOB" collides with the existing "Bob" (result 1), so nicks are compared without regard to
  // case.
  EXPECT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(User("BOB", "other1")))), 1);
  TQemUser bad = User("B", "pw1234");  // a one-letter nick
  // Result 2 marks a nick that is refused for its form.
  EXPECT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(bad))), 2);
  // Only Bob's account is counted; the two refused ones are not.
  EXPECT_EQ(ReadNumberReply(Ask(Request::AccountCount, AccountCountForm())), 1);

  // Sign in: the stored city "Sonora", country "Lebanon" and e-mail "nobody@..." all hold "no",
  // and still the sign-in succeeds; the service sets the registration date itself.
  TQemUser read;
  ASSERT_TRUE(ReadSignInReply(Ask(Request::SignIn, SignInForm("bob", "pw1234")), read));
  EXPECT_EQ(read.City, "Sonora");
  EXPECT_EQ(read.Country1, "Lebanon");
  EXPECT_EQ(read.Country2, "2-026");
  EXPECT_EQ(read.Sex, "W");
  EXPECT_EQ(read.EMail, "nobody@kiosk.no");
  // The DateR sent at creation is replaced, and the service's own date has the same ten-character
  // length.
  EXPECT_NE(read.DateR, "31.12.1999");
  EXPECT_EQ(read.DateR.size(), 10u);
  // A wrong password and an unknown nick both make the reply fail to parse as a sign-in.
  EXPECT_FALSE(ReadSignInReply(Ask(Request::SignIn, SignInForm("Bob", "pw12345")), read));
  EXPECT_FALSE(ReadSignInReply(Ask(Request::SignIn, SignInForm("Nobody", "pw1234")), read));

  TInfo14 info;
  info.Name1 = "Bob";
  info.About = "I know no one. This is ok!";
  info.OK = "ok.ru/no";
  info.Telephone = "+7 999 123";
  // A save with the wrong password is refused and leaves the profile empty, as the next read
  // shows.
  EXPECT_FALSE(ReplyOk(Ask(Request::ProfileSave, ProfileSaveForm("Bob", "wrong1", info))));
  EXPECT_EQ(ReadProfileReply(Ask(Request::ProfileRead, ProfileReadForm("Bob"))), TInfo14{});
  EXPECT_TRUE(ReplyOk(Ask(Request::ProfileSave, ProfileSaveForm("Bob", "pw1234", info))));
  // The profile saved under "Bob" is read back under "bob".
  EXPECT_EQ(ReadProfileReply(Ask(Request::ProfileRead, ProfileReadForm("bob"))), info);
  EXPECT_TRUE(HasMarker(Ask(Request::ProfileRead, ProfileReadForm("Nobody")), kMarkerNo));
}

TEST_P(CatalogueTest, RatedGamesAndTheRatingList) {
  ASSERT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(User("Bob", "pw1234")))), 0);
  TQemGame g;
  // A fresh account's game record reads back as all defaults.
  ASSERT_TRUE(ReadGameRecordReply(Ask(Request::GameRecordRead, GameRecordReadForm("Bob", "pw1234")), g));
  EXPECT_EQ(g, TQemGame{});
  // The start of a rated game: charged with Kon + 1 and the charged rating.
  TQemGame charged = g;
  charged.Kon = 1;
  charged.Rating = ChargedRating(0, 0);
  EXPECT_TRUE(ReplyOk(Ask(Request::GameRecordWrite, GameRecordWriteForm("Bob", "pw1234", charged))));
  // The same charge again would be a second game: refused, since its rating is not the charge of
  // the stored record.
  EXPECT_FALSE(ReplyOk(Ask(Request::GameRecordWrite, GameRecordWriteForm("Bob", "pw1234", charged))));
  // The end: won by 120, the catalogue's example.
  TQemGame settled = charged;
  settled.Rating = SettledRating(1, charged.Rating, 120);
  settled.KonL = 1;
  settled.Score = 120;
  EXPECT_FALSE(ReplyOk(Ask(Request::GameRecordWrite, GameRecordWriteForm("Bob", "wrong1", settled))));
  EXPECT_TRUE(ReplyOk(Ask(Request::GameRecordWrite, GameRecordWriteForm("Bob", "pw1234", settled))));
  ASSERT_TRUE(ReadGameRecordReply(Ask(Request::GameRecordRead, GameRecordReadForm("Bob", "pw1234")), g));
  EXPECT_EQ(g.Kon, 1);
  EXPECT_EQ(g.KonL, 1);
  EXPECT_EQ(g.Score, 120);
  EXPECT_NEAR(g.Rating, 120 + 1.0 / 30, 1e-9);
  // A wrong password reads nothing.
  EXPECT_TRUE(HasMarker(Ask(Request::GameRecordRead, GameRecordReadForm("Bob", "wrong1")), kMarkerNo));

  // Bob's rating ranks first, and a rating of 0 would rank second, behind him.
  EXPECT_EQ(ReadNumberReply(Ask(Request::RatingPlace, RatingPlaceForm(g.Rating))), 1);
  EXPECT_EQ(ReadNumberReply(Ask(Request::RatingPlace, RatingPlaceForm(0))), 2);
  // A rating field that is not a number gets no numeric reply.
  EXPECT_EQ(ReadNumberReply(Ask(Request::RatingPlace, {{"crdwlkrating", "x"}})), std::nullopt);
  const auto list = ReadRatingListReply(Ask(Request::RatingList, RatingListForm()));
  EXPECT_EQ(list[0].Nick, "Bob");
  EXPECT_EQ(list[0].City, "Sonora");
  EXPECT_EQ(list[0].Country, "2-026");
  EXPECT_EQ(list[0].Sex, "W");
  EXPECT_NEAR(list[0].Rating, g.Rating, 1e-9);
  // With one account, the second list entry is empty.
  EXPECT_EQ(list[1], TQemTop10{});
}

TEST_P(CatalogueTest, ResultTablesAndTheChat) {
  TQemRecord r;
  r.GID = kTableWorld;
  r.Nick = "Ann";
  r.City = "Omsk";
  r.Country = "1-001";
  r.R07 = "W";
  r.R08 = std::string(kProgramVersion);
  r.R09 = "#";
  r.R10 = "#";
  for (const int score : {30, 90, 60}) {
    r.Score = score;
    Ask(Request::TableWrite, TableWriteForm(r));
  }
  r.Score = 75;
  // A score of 75 lands in place 2, behind 90 and ahead of 60 and 30.
  EXPECT_EQ(ReadNumberReply(Ask(Request::TableWrite, TableWriteForm(r))), 2);  // the place
  EXPECT_EQ(ReadNumberReply(Ask(Request::TableCount, TableCountForm(kTableWorld))), 4);
  const auto top = ReadTableListReply(Ask(Request::TableTopTen, TableTopTenForm(kTableWorld)));
  EXPECT_EQ(top[0].Score, 90);
  EXPECT_EQ(top[1].Score, 75);
  EXPECT_EQ(top[3].Score, 30);
  EXPECT_EQ(top[3].Place, 4);
  EXPECT_EQ(top[0].R10, "#");  // the client's closing "*" is not stored
  // Slots after the four stored results read back with the nick "#".
  EXPECT_EQ(top[4].Nick, "#");
  const auto near =
      ReadTableListReply(Ask(Request::TableNeighbourhood, TableNeighbourhoodForm(kTableWorld, "Ann", "Omsk")));
  EXPECT_EQ(near[0].Score, 90);
  TQemRecord elsewhere = r;
  // A write to a table id the service does not know gets no place number.
  elsewhere.GID = 4242;  // no such table
  EXPECT_EQ(ReadNumberReply(Ask(Request::TableWrite, TableWriteForm(elsewhere))), std::nullopt);

  // The chat keeps every message and lists the ten newest, newest first, numbered by the service.
  TQemRecord m = r;
  m.GID = kTableChat;
  for (int n = 1; n <= 12; ++n) {
    // The score the client sends is ignored, and the service numbers the messages 1 to 12 by
    // itself.
    m.Score = 1;  // what the client thinks is next
    m.R10 = "Hello world " + std::to_string(n);
    EXPECT_EQ(ReadNumberReply(Ask(Request::TableWrite, TableWriteForm(m))), n);
  }
  const auto chat = ReadTableListReply(Ask(Request::TableTopTen, TableTopTenForm(kTableChat)));
  EXPECT_EQ(chat[0].Score, 12);
  EXPECT_EQ(chat[0].R10, "Hello_world_12");  // blanks become "_", as the chat sends them
  // The list holds only the ten newest messages, so it runs from 12 down to 3.
  EXPECT_EQ(chat[9].Score, 3);
  EXPECT_EQ(ReadNumberReply(Ask(Request::TableCount, TableCountForm(kTableChat))), 12);
}

TEST_P(CatalogueTest, Statistics) {
  EXPECT_EQ(ReadNumberReply(Ask(Request::StartupCount, StartupCountForm(kTableWorld, true))), 1);
  // Both startup reports are counted, whatever the flag, so the second call returns 2.
  EXPECT_EQ(ReadNumberReply(Ask(Request::StartupCount, StartupCountForm(kTableWorld, false))), 2);
  EXPECT_EQ(ReadNumberReply(Ask(Request::Vote, VoteForm(kTableWorld, "Bob"))), 1);
  Ask(Request::GameStats, GameStatsForm(kTableWorld, {1, 1, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  Ask(Request::GameStats, GameStatsForm(kTableWorld, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // A stats array holding a negative value is refused.
  EXPECT_FALSE(ReplyOk(Ask(Request::GameStats, GameStatsForm(kTableWorld, {-5}))));
  TQemStat s;
  ASSERT_TRUE(ReadStatReply(Ask(Request::StatsRead, StatsReadForm(kTableWorld)), s));
  EXPECT_EQ(s.Stat1, 2);
  EXPECT_EQ(s.Stat2, 1);
  EXPECT_EQ(s.Stat3, 1);
  EXPECT_EQ(s.Stat4, "Bob");
  // StatX adds the two GameStats arrays element by element: 1+1=2, 1+0=1, 40+0=40.
  EXPECT_EQ(s.StatX[0], 2);
  EXPECT_EQ(s.StatX[1], 1);
  EXPECT_EQ(s.StatX[2], 40);
}

TEST_P(CatalogueTest, TournamentLobby) {
  ASSERT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(User("Bob", "pw1234")))), 0);
  ASSERT_EQ(CreateAccountResult(Ask(Request::CreateAccount, CreateAccountForm(User("Ann", "pw1234")))), 0);
  const auto lobby = ReadLobbyReply(Ask(Request::LobbyList, LobbyListForm()));
  const int base = service_->port();  // the port base defaults to the listen port
  for (int t = 1; t <= kLobbyTables; ++t) {
    // Table t listens on base + t. For example, a base of 8000 puts table 1 on 8001.
    EXPECT_EQ(lobby[t - 1].Port, base + t);
    EXPECT_EQ(lobby[t - 1].IP, "127.0.0.1");
    // Each lobby table starts with four free seats.
    EXPECT_EQ(lobby[t - 1].Free, 4);
  }
  EXPECT_EQ(ReadServerInfoReply(Ask(Request::ServerInformation, ServerInformationForm())).state, "X");

  TQemClient claim;  // what the client says about itself: not believed
  claim.Nick = "Bob";
  claim.Score = 9999;
  claim.IP = "6.6.6.6";
  // A wrong password gets result 1.
  EXPECT_EQ(SeatResult(Ask(Request::Seat, SeatForm(5, 1, SeatMode::Take, claim, "wrong1"))), 1);
  // Taking seat 2 with the right password also gets result 1.
  EXPECT_EQ(SeatResult(Ask(Request::Seat, SeatForm(5, 2, SeatMode::Take, claim, "pw1234"))), 1);
  // Result 0 means Bob now holds seat 1 of table 5.
  EXPECT_EQ(SeatResult(Ask(Request::Seat, SeatForm(5, 1, SeatMode::Take, claim, "pw1234"))), 0);
  claim.Nick = "Ann";
  // Ann cannot take a seat that is already held (result 2).
  EXPECT_EQ(SeatResult(Ask(Request::Seat, SeatForm(5, 1, SeatMode::Take, claim, "pw1234"))), 2);
  TQemClient seat;
  ASSERT_TRUE(ReadSeatReply(Ask(Request::ReadSeat, ReadSeatForm(5, 1)), seat));
  EXPECT_EQ(seat.Nick, "Bob");
  // The score, IP and city come from the service and the account, not from the claim.
  EXPECT_EQ(seat.Score, 0);
  EXPECT_EQ(seat.IP, "127.0.0.1");
  EXPECT_EQ(seat.City, "Sonora");
  // Table 5 is entry 4 of the lobby, now with one of its four seats taken.
  EXPECT_EQ(ReadLobbyReply(Ask(Request::LobbyList, LobbyListForm()))[4].Free, 3);
  // Leaving sends an "X" record; the seat is freed for the address that holds it.
  EXPECT_EQ(SeatResult(Ask(Request::Seat, SeatForm(5, 1, SeatMode::Leave, {}, ""))), 0);
  ASSERT_TRUE(ReadSeatReply(Ask(Request::ReadSeat, ReadSeatForm(5, 1)), seat));
  EXPECT_EQ(seat.Nick, "X");

  OwnRating own;
  ASSERT_TRUE(ReadOwnRatingReply(Ask(Request::OwnRatingRead, OwnRatingForm("Bob")), own));
  // An account with no tournament games reads back an empty OwnRating.
  EXPECT_EQ(own, OwnRating{});
  EXPECT_EQ(ReadTourTopReply(Ask(Request::TourTopTen, TourTopTenForm('s')))[0], TourTopEntry{});
  // With nobody rated, a score of "0" in the 'r' list ranks first.
  EXPECT_EQ(ReadNumberReply(Ask(Request::TourPlace, TourPlaceForm('r', "0"))), 1);
}

TEST_P(CatalogueTest, UnknownRequestsFailWithoutAMarker) {
  // Each of the four scripts gets an unknown key, and the reply must carry no marker and no
  // number.
  for (const Script s : {Script::Account, Script::Records, Script::Stats, Script::Tour}) {
    const std::string reply = service_->Ask(s, {{"what", "ever"}});
    for (const std::string_view marker : {kMarkerOk, kMarkerIs, kMarkerNo})
      EXPECT_FALSE(HasMarker(reply, marker)) << reply;
    EXPECT_FALSE(ReadNumberReply(reply));
  }
}

// The same suite runs against SQLite and against PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Sqlite, CatalogueTest, ::testing::Values(Backend::Sqlite));
INSTANTIATE_TEST_SUITE_P(Postgres, CatalogueTest, ::testing::Values(Backend::Postgres));

}  // namespace
}  // namespace welka::web
