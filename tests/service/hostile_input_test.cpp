// Hostile requests: they get a clear refusal, change nothing, and the service answers the next
// request as before.
#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "base/cp1251.h"
#include "net/web_records.h"
#include "net/web_reply.h"
#include "net/web_requests.h"
#include "service/sql.h"
#include "service_fixture.h"

namespace welka::web {
namespace {

using testing::Get;
using testing::HttpReply;
using testing::Post;
using testing::RunningService;
using testing::ScratchDir;

// Each test gets its own scratch folder and SQLite file with exactly one account made in SetUp, so
// a Snapshot difference can only come from that test's own requests.
class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The service must use the same database file that Snapshot opens later, or the before/after
    // comparisons would read a different database.
    service_ = std::make_unique<RunningService>(
        RunningService::TestOptions(dir_.Path(), "sqlite:" + (dir_ / "welka.db").string()));
    // A result other than 0 stops the test here, since every later check assumes the account
    // exists.
    ASSERT_EQ(CreateAccountResult(service_->Ask(
                  Request::CreateAccount, CreateAccountForm(testing::TestUser("Bob", "pw1234")))),
              0);
  }

  std::uint16_t port() const { return service_->port(); }

  // Everything the club keeps, as text: to see that a refused request changed nothing.
  std::string Snapshot() {
    // A second connection to the file the running service writes, so the snapshot shows what the
    // service has committed.
    auto db = service::OpenDatabase("sqlite:" + (dir_ / "welka.db").string());
    std::string all;
    // Only the listed tables are compared; a table missing from this list escapes the "changed
    // nothing" checks.
    for (const char* table : {"accounts", "profiles", "game_records", "results", "stats",
                              "lobby_seats", "tour_players", "counters"}) {
      for (const auto& row : db->Run("SELECT * FROM " + std::string(table)).rows) {
        // Cells are joined with "|" and rows with newlines, so any changed, added or removed row
        // changes the string.
        for (std::size_t i = 0; i < row.cells.size(); ++i) all += row.Text(i) + "|";
        all += "\n";
      }
    }
    return all;
  }

  // True only when the sign-in reply parses and the city read back equals "Omsk", the value the
  // fixture's account is expected to hold.
  bool StillAnswers() {
    TQemUser u;
    return ReadSignInReply(service_->Ask(Request::SignIn, SignInForm("Bob", "pw1234")), u) &&
           u.City == "Omsk";
  }

  ScratchDir dir_;
  std::unique_ptr<RunningService> service_;
};

TEST_F(HostileInput, AWrongPasswordChangesNothing) {
  // A charged game, so that a settlement would be a valid step with the right password.
  TQemGame g;
  g.Kon = 1;
  g.Rating = -50 + 1.0 / 30;
  // The charged record is written with the right password before the snapshot, so the refused
  // settlement below has a real record it could have overwritten.
  ASSERT_TRUE(ReplyOk(service_->Ask(Request::GameRecordWrite, GameRecordWriteForm("Bob", "pw1234", g))));
  const std::string before = Snapshot();
  // The settled copy differs from g in Rating, KonL and Score, so an accepted write would show up
  // in the snapshot.
  TQemGame settled = g;
  settled.Rating = 120 + 1.0 / 30;
  settled.KonL = 1;
  settled.Score = 120;
  TInfo14 info;
  info.Name1 = "Mallory";
  TQemClient seat;
  seat.Nick = "Bob";
  // Each password differs from the real one: one character longer, different letter case (so the
  // check is case-sensitive), or another word. The seat request names the real nick with a wrong
  // password.
  const std::pair<Request, Form> attempts[] = {
      {Request::SignIn, SignInForm("Bob", "pw12345")},
      {Request::GameRecordRead, GameRecordReadForm("Bob", "PW1234")},
      {Request::GameRecordWrite, GameRecordWriteForm("Bob", "wrong1", settled)},
      {Request::ProfileSave, ProfileSaveForm("Bob", "wrong1", info)},
      {Request::Seat, SeatForm(1, 1, SeatMode::Take, seat, "wrong1")},
  };
  for (const auto& [request, form] : attempts) {
    // Posted as raw HTTP to the request's script instead of going through Ask, so the status and
    // body are seen as the service sent them.
    const HttpReply r = Post(port(), ScriptPath(InfoOf(request).script), EncodeFormBody(form));
    // A refusal here is a 200 reply with neither the ok marker nor any record in its body; an HTTP
    // error status fails the test too.
    EXPECT_EQ(r.status, 200);
    EXPECT_FALSE(HasMarker(r.body, kMarkerOk)) << InfoOf(request).name << ": " << r.body;
    EXPECT_FALSE(FirstRecord(r.body)) << InfoOf(request).name << ": " << r.body;
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(HostileInput, SqlLikeTextInEveryField) {
  // The text mixes a quote, an always-true condition, a statement separator and a comment marker,
  // so a field pasted into SQL text would change the statement.
  const std::string evil = "x' OR '1'='1'; DROP TABLE accounts; --";
  const Request requests[] = {Request::CreateAccount, Request::SignIn,        Request::ProfileRead,
                              Request::ProfileSave,   Request::GameRecordRead, Request::GameRecordWrite,
                              Request::RatingPlace,   Request::TableWrite,    Request::TableTopTen,
                              Request::TableNeighbourhood, Request::Vote,     Request::GameStats,
                              Request::Seat,          Request::ReadSeat,      Request::OwnRatingRead,
                              Request::TourPlace};
  TQemUser user;
  TQemRecord record;
  record.GID = kTableChat;
  // Each form is built from harmless values; the loop walks `requests`, and forms.at throws if a
  // listed request has no form here.
  const std::map<Request, Form> forms = {
      {Request::CreateAccount, CreateAccountForm(user)},
      {Request::SignIn, SignInForm("a", "b")},
      {Request::ProfileRead, ProfileReadForm("a")},
      {Request::ProfileSave, ProfileSaveForm("a", "b", {})},
      {Request::GameRecordRead, GameRecordReadForm("a", "b")},
      {Request::GameRecordWrite, GameRecordWriteForm("a", "b", {})},
      {Request::RatingPlace, RatingPlaceForm(1)},
      {Request::TableWrite, TableWriteForm(record)},
      {Request::TableTopTen, TableTopTenForm(806)},
      {Request::TableNeighbourhood, TableNeighbourhoodForm(806, "a", "b")},
      {Request::Vote, VoteForm(806, "a")},
      {Request::GameStats, GameStatsForm(806, {})},
      {Request::Seat, SeatForm(1, 1, SeatMode::Take, {}, "b")},
      {Request::ReadSeat, ReadSeatForm(1, 1)},
      {Request::OwnRatingRead, OwnRatingForm("a")},
      {Request::TourPlace, TourPlaceForm('s', "1")},
  };
  for (const Request request : requests) {
    // Each field in turn carries the text, the others stay as built.
    const Form base = forms.at(request);
    // A form with three fields gives three posts, each with exactly one field replaced and the
    // other two kept as built.
    for (std::size_t i = 0; i < base.size(); ++i) {
      Form form = base;
      form[i].value = evil;
      const HttpReply r = Post(port(), ScriptPath(InfoOf(request).script), EncodeFormBody(form));
      // Only the status is checked: any 200 answer counts, whether it accepts or refuses; a 500 or
      // a dropped connection fails.
      EXPECT_EQ(r.status, 200) << InfoOf(request).name << " " << form[i].name;
    }
  }
  // After every post the account still signs in and the count is still 1, so no table was dropped
  // and no account was made from the text.
  EXPECT_TRUE(StillAnswers());
  EXPECT_EQ(ReadNumberReply(service_->Ask(Request::AccountCount, AccountCountForm())), 1);
  // Where free text is allowed, it is kept as text.
  TInfo14 info;
  info.About = evil;
  // A round trip through ProfileSave and ProfileRead shows the text is stored byte for byte, not
  // stripped or escaped.
  ASSERT_TRUE(ReplyOk(service_->Ask(Request::ProfileSave, ProfileSaveForm("Bob", "pw1234", info))));
  EXPECT_EQ(ReadProfileReply(service_->Ask(Request::ProfileRead, ProfileReadForm("Bob"))).About, evil);
}

TEST_F(HostileInput, MalformedBytesAreRefused) {
  const std::string before = Snapshot();
  // Bodies are written by hand and posted straight to /account.php with their own content type, so
  // the bytes arrive exactly as written.
  const struct {
    const char* what;
    std::string body;
    std::string contentType;
  } cases[] = {
      {"the unassigned byte 0x98", "nick=Bob&pw=pw1234&labelinfosave=0&about=a\x98z",
       "application/x-www-form-urlencoded"},
      {"a control byte", "nick=Bob&pw=pw1234&labelinfosave=0&about=a%01z",
       "application/x-www-form-urlencoded"},
      {"NUL in a nick", "nick=Bob%00x&pw=pw1234&label0=0", "application/x-www-form-urlencoded"},
      {"invalid UTF-8 declared as UTF-8", "nick=Bob&pw=pw1234&labelinfosave=0&about=%C3%28",
       "application/x-www-form-urlencoded; charset=UTF-8"},
      {"a character code page 1251 lacks", "nick=Bob&pw=pw1234&labelinfosave=0&about=%E2%82%AC%E4%B8%AD",
       "application/x-www-form-urlencoded; charset=utf-8"},
      {"only separators", "&&&\r\n\r\n===", "application/x-www-form-urlencoded"},
      {"binary noise", std::string("\xff\xfe\x00\x01%%%=&=\x80", 12), "application/octet-stream"},
  };
  for (const auto& c : cases) {
    const HttpReply r = Post(port(), "/account.php", c.body, c.contentType);
    // Either a 200 refusal or a 400 is accepted, but never the ok marker, and the snapshot must
    // stay unchanged.
    EXPECT_TRUE(r.status == 200 || r.status == 400) << c.what;
    EXPECT_FALSE(HasMarker(r.body, kMarkerOk)) << c.what << ": " << r.body;
  }
  EXPECT_EQ(Snapshot(), before);
  // Declared UTF-8 that code page 1251 can hold is taken.
  const std::string moscow = "%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%D0%B0";  // Москва
  // The same profile save in well-formed UTF-8 gets the plain reply "ok", so the refusals above
  // come from the bytes alone and not from the nick, password or labels.
  ASSERT_EQ(Post(port(), "/account.php", "nick=Bob&pw=pw1234&labelinfosave=0&about=" + moscow,
                 "application/x-www-form-urlencoded; charset=utf-8")
                .body,
            "ok");
  // The stored About comes back as code page 1251 bytes, not as the UTF-8 that was sent.
  EXPECT_EQ(ReadProfileReply(service_->Ask(Request::ProfileRead, ProfileReadForm("Bob"))).About,
            "\xCC\xEE\xF1\xEA\xE2\xE0");
  EXPECT_TRUE(StillAnswers());
}

TEST_F(HostileInput, RawCodePageBodiesAreReadAsSent) {
  // The historical string body: code page 1251 bytes, nothing escaped.
  const std::string city = "\xCC\xEE\xF1\xEA\xE2\xE0";
  // Sent unescaped and with no charset, the bytes are taken as code page 1251 as they stand and
  // are read back unchanged through sign-in.
  const std::string body = "nick=Ivan&pw=pw1234&city=" + city +
                           "&country1=Russia&country2=1-001&sex=M&email=i@x.ru&dater=1.1.2000"
                           "&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";
  ASSERT_EQ(Post(port(), "/account.php", body).body, "ok");
  TQemUser u;
  ASSERT_TRUE(ReadSignInReply(service_->Ask(Request::SignIn, SignInForm("Ivan", "pw1234")), u));
  EXPECT_EQ(u.City, city);
}

TEST_F(HostileInput, OverLimitBodiesAreRefused) {
  // The prefix is 41 bytes, so `fits` is 65536 - 41 = 65495 and prefix + fits is exactly 64 KiB:
  // at the limit it still gets 200, and one byte more gets 413 before any form handling.
  const std::string prefix = "nick=Bob&pw=pw1234&labelinfosave=0&about=";
  const std::string fits(64 * 1024 - prefix.size(), 'a');
  EXPECT_EQ(Post(port(), "/account.php", prefix + fits).status, 200);  // too long an "about": fail
  EXPECT_EQ(Post(port(), "/account.php", prefix + fits + "a").status, 413);
  // The avatar script refuses 300 KiB of body with 413 even with a multipart type, so the size
  // decides, not the form kind.
  EXPECT_EQ(Post(port(), "/avatar.php", std::string(300 * 1024, 'x'), "multipart/form-data; boundary=b")
                .status,
            413);
  // A chunked body that grows past the limit is cut off too.
  std::string chunked =
      "POST /records.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // 80 chunks of 0x400 = 1024 bytes each make 80 KiB, more than the 64 KiB limit, and no
  // Content-Length is sent, so only the growing total can trip the limit.
  for (int n = 0; n < 80; ++n) chunked += "400\r\n" + std::string(1024, 'z') + "\r\n";
  chunked += "0\r\n\r\n";
  EXPECT_EQ(testing::RawHttp(port(), chunked).status, 413);
  EXPECT_TRUE(StillAnswers());
}

TEST_F(HostileInput, MalformedHttpGetsAnAnswerAndNoHang) {
  // Each case goes out as raw bytes through RawHttp and must get its own status.
  const struct {
    const char* what;
    std::string bytes;
    int status;
  } cases[] = {
      {"noise", std::string("\x00\x01\x02garbage\r\n\r\n", 14), 400},
      {"a header too long", "GET / HTTP/1.1\r\nX: " + std::string(9000, 'a') + "\r\n\r\n", 431},
      {"a bad length", "POST /account.php HTTP/1.1\r\nContent-Length: abc\r\n\r\n", 400},
      {"an unknown method", "BREW /account.php HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"a GET on a script", "GET /account.php HTTP/1.1\r\nHost: x\r\n\r\n", 404},
      {"a POST elsewhere", "POST /welka.db HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 404},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::RawHttp(port(), c.bytes).status, c.status) << c.what;
  // A connection that says nothing and closes.
  EXPECT_EQ(testing::RawHttp(port(), "").status, 0);
  EXPECT_EQ(Get(port(), "/get_ip.php").body, "127.0.0.1");
}

TEST_F(HostileInput, ServedFoldersGiveOnlyTheirOwnPlainFiles) {
  // The secret sits in the data folder one level above each served folder, so a path that climbs
  // out by one step would reach it.
  testing::WriteBytes(dir_ / "secret.txt", "SECRET");
  const std::vector<std::string> folders = {"musik", "downloads/progr/cards", "avatars", "radio"};
  for (const std::string& folder : folders) {
    testing::WriteBytes(dir_ / folder / "good.txt", "good in " + folder);
    ::symlink((dir_ / "secret.txt").c_str(), (dir_ / folder / "link.txt").c_str());
    ::mkdir((dir_ / folder / "sub").c_str(), 0755);
    testing::WriteBytes(dir_ / folder / "sub" / "deep.txt", "SECRET");
    testing::WriteBytes(dir_ / folder / ".hidden", "SECRET");
  }
  // Dot-dot in plain, percent-encoded (both cases), double-encoded and backslash forms, NUL
  // cut-offs, a leading encoded slash, the link, the subfolder (also with an encoded slash), the
  // hidden file, an empty name and "./good.txt", which shows even a plain file must be named
  // without a prefix.
  const std::vector<std::string> attacks = {
      "../secret.txt",         "%2e%2e/secret.txt",      "..%2fsecret.txt",
      "%2e%2e%2fsecret.txt",   "%2E%2E%2Fsecret.txt",    "..%5csecret.txt",
      "..\\secret.txt",        ".%2e/secret.txt",        "%252e%252e%252fsecret.txt",
      "secret.txt%00.jpg",     "good.txt%00",            "../../../../../../etc/passwd",
      "%2f%2e%2e%2fsecret.txt", "link.txt",              "sub/deep.txt",
      "sub%2fdeep.txt",        ".hidden",                "..",
      "",                      "%2e%2e",                 "./good.txt",
  };
  for (const std::string& folder : folders) {
    const HttpReply good = Get(port(), "/" + folder + "/good.txt");
    EXPECT_EQ(good.status, 200) << folder;
    EXPECT_EQ(good.body, "good in " + folder);
    for (const std::string& attack : attacks) {
      const HttpReply r = Get(port(), "/" + folder + "/" + attack);
      // Each must get a status other than 200, and its body must hold neither the secret text nor
      // the start of a passwd line.
      EXPECT_NE(r.status, 200) << folder << "/" << attack;
      EXPECT_EQ(r.body.find("SECRET"), std::string::npos) << folder << "/" << attack;
      EXPECT_EQ(r.body.find("root:"), std::string::npos) << folder << "/" << attack;
    }
  }
  // Paths outside the served folders: the database file, a data-folder file, a folder name with no
  // file, and a climb out of the cards folder.
  for (const char* path : {"/welka.db", "/secret.txt", "/%2e%2e/etc/passwd", "/musik",
                           "/downloads/progr/cards/../../../secret.txt"})
    EXPECT_NE(Get(port(), path).status, 200) << path;
}

TEST_F(HostileInput, FilesComeInRanges) {
  std::string bytes;
  // 1000 bytes cycling a..z, so the content of a slice shows exactly which offsets were sent.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>('a' + i % 26);
  testing::WriteBytes(dir_ / "musik" / "Band~Song.mp3", bytes);
  const struct {
    const char* range;
    int status;
    std::string body;
  } cases[] = {
      {"", 200, bytes},
      {"Range: bytes=10-19\r\n", 206, bytes.substr(10, 10)},
      {"Range: bytes=990-\r\n", 206, bytes.substr(990)},
      {"Range: bytes=-5\r\n", 206, bytes.substr(995)},
      {"Range: bytes=995-5000\r\n", 206, bytes.substr(995)},
      {"Range: bytes=1000-\r\n", 416, ""},
      {"Range: bytes=0-1,5-6\r\n", 200, bytes},  // several ranges: the whole file
  };
  for (const auto& c : cases) {
    const HttpReply r = Get(port(), "/musik/Band~Song.mp3", c.range);
    EXPECT_EQ(r.status, c.status) << c.range;
    EXPECT_EQ(r.body, c.body) << c.range;
  }
  // The playlist is made from the folder when the page is missing.
  EXPECT_EQ(Get(port(), "/musik/_playlist.html").body, "Band~Song.mp3\r\n");
}

TEST_F(HostileInput, BuiltInPagesAndTheirFiles) {
  // The built-in pages answer with no files on disk: news carries a zero-numbered marker, and
  // config has WTGamesPatt= but no CTGamesPause.
  const HttpReply news = Get(port(), "/news.html");
  EXPECT_EQ(news.status, 200);
  EXPECT_NE(news.body.find("QemNews00000"), std::string::npos);
  const HttpReply config = Get(port(), "/config.html");
  EXPECT_NE(config.body.find("WTGamesPatt="), std::string::npos);
  EXPECT_EQ(config.body.find("CTGamesPause"), std::string::npos);  // the chat is open
  // A news.html written into the data folder replaces the built-in page at once, with no restart.
  testing::WriteBytes(dir_ / "news.html", "QemNews00007 big news");
  EXPECT_EQ(Get(port(), "/news.html").body, "QemNews00007 big news");
  // The station list comes from radio/ unless the downloads folder has its own.
  testing::WriteBytes(dir_ / "radio" / "QemRadio.rad", "stations");
  // The cards folder has no QemRadio.rad of its own, so its URL serves the one in radio/.
  EXPECT_EQ(Get(port(), "/downloads/progr/cards/QemRadio.rad").body, "stations");
  EXPECT_EQ(Get(port(), "/radio/QemRadio.rad").body, "stations");
}

}  // namespace
}  // namespace welka::web
