// The web service's wire format as both sides use it: bodies, replies, records, the request
// catalogue, the field check and the rated-game arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "net/web_fields.h"
#include "net/web_form.h"
#include "net/web_rating.h"
#include "net/web_records.h"
#include "net/web_reply.h"
#include "net/web_requests.h"

namespace welka::web {
namespace {

// From the rows: CreateAccountResult is 1 whenever "is" appears, 0 for "ok" without it, else 2;
// SeatResult gives 2 and 0 for the same two cases, else 1; ReplyOk needs a lower-case "ok"
// anywhere, even inside markup.
TEST(WebReply, StatusResults) {
  const struct {
    const char* reply;
    int create;  // CreateAccountResult
    int seat;    // SeatResult
    bool ok;     // ReplyOk
  } cases[] = {
      {"ok", 0, 0, true},
      {"is", 1, 2, false},
      {"okis", 1, 2, true},  // "is" wins over "ok"
      {"<b>is</b> ok", 1, 2, true},
      {"", 2, 1, false},
      {"fail", 2, 1, false},
      {"OK", 2, 1, false},  // markers are lower case
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CreateAccountResult(c.reply), c.create) << c.reply;
    EXPECT_EQ(SeatResult(c.reply), c.seat) << c.reply;
    EXPECT_EQ(ReplyOk(c.reply), c.ok) << c.reply;
  }
}

// ReadNumberReply reads the digits right after the last "$" and stops at the first non-digit; no
// digit there, a space or a minus gives nothing, and 19 digits are refused while 18 fit.
TEST(WebReply, NumberReply) {
  const struct {
    const char* reply;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"x$125*", 125},
      {"$0", 0},
      {"$12$34", 34},          // the last "$" counts
      {"$7abc", 7},
      {"125", std::nullopt},   // no "$"
      {"$", std::nullopt},
      {"$ 5", std::nullopt},
      {"$-5", std::nullopt},
      {"$1234567890123456789", std::nullopt},  // 19 digits
      {"$123456789012345678", 123456789012345678},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumberReply(c.reply), c.value) << c.reply;
  EXPECT_EQ(NumberReply(125), "$125");
}

// Strings that would break a reply if written as they are.
std::vector<std::string> HostileValues() {
  // Each value either contains a marker inside a longer word, holds a separator, a percent escape
  // or a control byte, or is empty.
  std::vector<std::string> v = {"Sonora", "ok",    "is",     "no",   "nokisno", "Louis",
                                "Tokyo",  "a b",   "a~b",    "$5",   "x*y",     "%",
                                "%6F",    "o",     "n",      "i",    "",        "\r\n\t",
                                "kiosk",  "noon",  "island", "Nooo", "\x98\xff\xC0"};
  // A fixed seed gives the same 500 random strings on every run, each drawn from marker letters,
  // syntax bytes and high bytes.
  std::mt19937 random(7);
  const std::string alphabet = "oknis $*~% \x01\xE0xy";
  for (int n = 0; n < 500; ++n) {
    std::string s;
    // Lengths run from 0 to 11, so some values are empty.
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
    v.push_back(s);
  }
  return v;
}

// For both separators, an escaped value must hold no marker, no "$", "*" or separator, no byte
// below 0x20, and must unescape to the value it came from.
TEST(WebReply, EscapedFieldsNeverSpellMarkersOrSyntax) {
  for (const char separator : {kFieldSeparator, kProfileSeparator}) {
    for (const std::string& value : HostileValues()) {
      const std::string escaped = EscapeField(value, separator);
      for (const std::string_view marker : {kMarkerOk, kMarkerIs, kMarkerNo})
        EXPECT_FALSE(HasMarker(escaped, marker)) << value << " -> " << escaped;
      for (const char c : escaped) {
        EXPECT_TRUE(c != '$' && c != '*' && c != separator) << value << " -> " << escaped;
        // Read as unsigned, so bytes of 0x80 and above count as printable here.
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << value;
      }
      EXPECT_EQ(UnescapeField(escaped), value);
    }
  }
}

TEST(WebReply, RecordsAndListsRoundTrip) {
  const std::vector<std::vector<std::string>> records = {
      {"1", "Sonora", "no no", "$*~"}, {"2", "", "x"}, {"3", "is", "ok"}};
  // One record holds "no no", yet the whole reply must not contain the "no" marker, or a reader
  // would take it for a refusal.
  const std::string reply = ListReply(records);
  EXPECT_FALSE(HasMarker(reply, kMarkerNo));
  const auto read = ListRecords(reply);
  ASSERT_EQ(read.size(), records.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(RecordFields(read[i]), records[i]);
  // A single record ends at the next "$" or the end.
  EXPECT_EQ(FirstRecord("ab$x y$z"), "x y");
  EXPECT_EQ(FirstRecord("no dollar"), std::nullopt);
}

// The city and country hold marker text inside words, and the reply must still read back field for
// field.
TEST(WebRecords, SignInSucceedsWhateverTheAccountHolds) {
  TQemUser u;
  u.City = "Sonora";
  u.Country1 = "Lebanon";
  u.Country2 = "2-026";
  u.Sex = "M";
  u.EMail = "nobody@kiosk.is";
  u.DateR = "01.02.2026";
  u.R01 = u.R02 = u.R03 = "xxx";
  const std::string reply = SignInReply(u);
  TQemUser read;
  ASSERT_TRUE(ReadSignInReply(reply, read)) << reply;
  EXPECT_EQ(read.City, u.City);
  EXPECT_EQ(read.Country1, u.Country1);
  EXPECT_EQ(read.EMail, u.EMail);
  EXPECT_EQ(read.DateR, u.DateR);
}

// A reply with the "no" marker anywhere fails, even after a full record; after two failures the
// record still holds "#" and the date of zeros.
TEST(WebRecords, SignInWithNoAnywhereFails) {
  TQemUser u;
  EXPECT_FALSE(ReadSignInReply("$Moscow Russia 1-001 M a@b.ru 01.01.2026 xxx xxx xxx 0 0 0 no", u));
  EXPECT_FALSE(ReadSignInReply("no", u));
  EXPECT_EQ(u.City, "#");
  EXPECT_EQ(u.DateR, "00.00.0000");
  // Only the first character of the sex field is kept, and the last three numbers fill R04 to R06,
  // so R06 is 3.
  ASSERT_TRUE(ReadSignInReply("$Moscow Russia 1-001 Man a@b.ru 01.01.2026 xxx xxx xxx 1 2 3", u));
  EXPECT_EQ(u.Sex, "M");  // the first character
  EXPECT_EQ(u.R06, 3);
}

// A profile whose text holds markers must round-trip, and a plain "no" reads as an empty profile.
TEST(WebRecords, ProfileKeepsMarkersAndBlanks) {
  TInfo14 i;
  i.Name1 = "Ivan";
  i.About = "I know no one, okay? This is it.";
  i.OK = "ok.ru/profile/1";
  i.WebSite = "https://kiosk.no/~me";
  const std::string reply = ProfileReply(i);
  EXPECT_FALSE(HasMarker(reply, kMarkerNo)) << reply;
  EXPECT_EQ(ReadProfileReply(reply), i);
  EXPECT_EQ(ReadProfileReply("no"), TInfo14{});
}

// Three rows read back as written; every later place of the list is a default entry, whose Sex
// reads "M".
TEST(WebRecords, RatingListWithThreeRecordsLeavesTheRestEmpty) {
  std::vector<RatingListRow> rows;
  for (int n = 1; n <= 3; ++n) {
    RatingListRow row;
    row.entry = {"Nick" + std::to_string(n), "City", "1-00" + std::to_string(n), "W", 10.5 - n};
    row.countryName = "Name";
    rows.push_back(row);
  }
  const auto list = ReadRatingListReply(RatingListReply(rows));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(list[n], rows[n].entry);  // Country keeps the code
  for (int n = 3; n < kListLength; ++n) EXPECT_EQ(list[n], TQemTop10{}) << n;
  EXPECT_EQ(list[5].Sex, "M");
}

// One record round-trips; the places with no record come back with Nick "#" and R10 "#*".
TEST(WebRecords, TableListAndDefaults) {
  TQemRecord r;
  r.Place = 1;
  r.GID = 806;
  r.Score = -45;
  r.Nick = "Ann";
  r.Country = "1-001";
  r.City = "Omsk";
  r.R07 = "W";
  r.R08 = "5.7f";
  r.R09 = "12:00_01.01.2026";
  r.R10 = "no_text";
  const auto list = ReadTableListReply(TableListReply({r}));
  EXPECT_EQ(list[0], r);
  EXPECT_EQ(list[1].Nick, "#");
  EXPECT_EQ(list[1].R10, "#*");
}

// The lobby is written from table 10 down to table 1; each record is the table number followed by
// 37 fields, and reading it back gives the same array in table order.
TEST(WebRecords, LobbyGoesFromTableTenToTableOne) {
  std::array<TQemTable_4, kLobbyTables> tables;
  for (int t = 0; t < kLobbyTables; ++t) {
    tables[t].IP = "10.0.0.1";
    tables[t].Port = 9000 + t + 1;
    tables[t].Free = 3;
    tables[t].Seats[0].Nick = "P" + std::to_string(t + 1);
    tables[t].Seats[0].Rating = 1.25;
    tables[t].Seats[0].IP = "192.168.0." + std::to_string(t + 1);
  }
  const std::string reply = LobbyReply(tables);
  EXPECT_EQ(RecordFields(ListRecords(reply).front())[0], "10");
  EXPECT_EQ(RecordFields(ListRecords(reply).back())[0], "1");
  EXPECT_EQ(RecordFields(ListRecords(reply).front()).size(), 1u + 37u);
  EXPECT_EQ(ReadLobbyReply(reply), tables);
}

// A server that is up writes "Y"; spaces in the welcome become underscores; an empty reply reads
// as state "X".
TEST(WebRecords, ServerInformationWritesBlanksAsUnderscores) {
  const ServerInfo info = ReadServerInfoReply(ServerInfoReply(true, "Hello players"));
  EXPECT_EQ(info.state, "Y");
  EXPECT_EQ(info.welcome, "Hello_players");
  EXPECT_EQ(ReadServerInfoReply("").state, "X");
}

// The string body and the form body must parse to the same form; every byte value, and names
// holding "&" and "=", survive the form body.
TEST(WebForm, BothBodyFormsReadTheSame) {
  const Form form = {{"nick", "Bob"}, {"city", "\xCC\xEE\xF1\xEA\xE2\xE0"}, {"pw", "a.b_c"}};
  EXPECT_EQ(ParseFormBody(EncodeStringBody(form)), form);
  EXPECT_EQ(ParseFormBody(EncodeFormBody(form)), form);
  // Every byte survives the form body.
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const Form bytes = {{"v", all}, {"a&b=c", "x+y%z"}};
  EXPECT_EQ(ParseFormBody(EncodeFormBody(bytes)), bytes);
}

// From the rows: line breaks separate pieces as "&" does, "+" reads as a space, a bad percent
// escape stays as written, the first of two equal names wins, a piece with no name is dropped and
// a name with no "=" gets an empty value.
TEST(WebForm, ParserCases) {
  const struct {
    const char* body;
    Form form;
  } cases[] = {
      {"a=1&b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1\r\nb=2\n\r", {{"a", "1"}, {"b", "2"}}},  // a form list, line by line
      {"a=x+y&b=%41%4a%zz%4", {{"a", "x y"}, {"b", "AJ%zz%4"}}},
      {"a=1&a=2", {{"a", "1"}}},                      // the first counts
      {"&&=x&b", {{"b", ""}}},                        // no name, no piece
      {"label0=0", {{"label0", "0"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFormBody(c.body), c.form) << c.body;
}

// Each builder's form, classified under its request's script, must come back as that request, both
// as built and after a trip through the form body.
TEST(WebRequests, EveryBuilderIsClassifiedAsItsRequest) {
  TQemUser user;
  user.Nick = "Bob";
  user.Pw = "secret";
  user.EMail = "b@x.ru";
  TQemRecord record;
  record.GID = kTableWorld;
  const struct {
    Form form;
    Request request;
  } cases[] = {
      {CreateAccountForm(user), Request::CreateAccount},
      {SignInForm("Bob", "secret"), Request::SignIn},
      {AccountCountForm(), Request::AccountCount},
      {ProfileReadForm("Bob"), Request::ProfileRead},
      {ProfileSaveForm("Bob", "secret", {}), Request::ProfileSave},
      {GameRecordReadForm("Bob", "secret"), Request::GameRecordRead},
      {GameRecordWriteForm("Bob", "secret", {}), Request::GameRecordWrite},
      {RatingPlaceForm(12.5), Request::RatingPlace},
      {RatingListForm(), Request::RatingList},
      {TableCountForm(806), Request::TableCount},
      {TableTopTenForm(806), Request::TableTopTen},
      {TableNeighbourhoodForm(806, "Bob", "Omsk"), Request::TableNeighbourhood},
      {TableWriteForm(record), Request::TableWrite},
      {StatsReadForm(806), Request::StatsRead},
      {StartupCountForm(806, true), Request::StartupCount},
      {VoteForm(806, "Bob"), Request::Vote},
      {GameStatsForm(806, {}), Request::GameStats},
      {LobbyListForm(), Request::LobbyList},
      {ServerInformationForm(), Request::ServerInformation},
      {SeatForm(3, 2, SeatMode::Take, {}, "pw"), Request::Seat},
      {ReadSeatForm(3, 4), Request::ReadSeat},
      {OwnRatingForm("Bob"), Request::OwnRatingRead},
      {TourTopTenForm('r'), Request::TourTopTen},
      {TourPlaceForm('k', "12"), Request::TourPlace},
  };
  for (const auto& c : cases) {
    const Script script = InfoOf(c.request).script;
    EXPECT_EQ(Classify(script, c.form), c.request) << EncodeStringBody(c.form);
    // The same form read back from either body form.
    EXPECT_EQ(Classify(script, ParseFormBody(EncodeFormBody(c.form))), c.request);
  }
  // Classify falls back to Unknown when no field names a request, when the seat is beyond 4, or
  // when the measure letter is unknown.
  EXPECT_EQ(Classify(Script::Account, {{"x", "1"}}), Request::Unknown);
  EXPECT_EQ(Classify(Script::Tour, {{"client4on5", "0"}}), Request::Unknown);  // no seat 5
  EXPECT_EQ(Classify(Script::Tour, {{"top10x86", "0"}}), Request::Unknown);   // no measure x
  // SeatOfForm reads the number after the given field prefix, here the 3 passed to SeatForm.
  EXPECT_EQ(SeatOfForm(SeatForm(1, 3, SeatMode::Clear, {}, ""), "client4on"), 3);
  EXPECT_EQ(MeasureOfForm(TourTopTenForm('s'), "top10"), 's');
}

// Field names, their order and defaults are exact: unset numbers of a game record go out as 0 and
// R2 as "#".
TEST(WebRequests, FieldOrderOfTheCatalogue) {
  TQemRecord r;
  r.GID = 100;
  r.Nick = "Ann";
  r.City = "Omsk";
  r.Country = "1-001";
  r.Score = 7;
  r.R07 = "W";
  r.R08 = "5.7f";
  r.R09 = "stamp";
  r.R10 = "text";
  EXPECT_EQ(EncodeStringBody(TableWriteForm(r)),
            "gid=100&nick=Ann&city=Omsk&country=1-001&score=7&R7=W&R8=5.7f&R9=stamp&R10=text*");
  TQemGame g;
  g.Kon = 3;
  g.Rating = 12.5;
  EXPECT_EQ(EncodeStringBody(GameRecordWriteForm("Bob", "pw12", g)),
            "nick=Bob&pw=pw12&crdwlkkon=3&crdwlkbest=0&crdwlkrating=12.5&crdwlkses=0&"
            "crdwlkkonl=0&crdwlkscore=0&crdwlkR1=0&crdwlkR2=#");
  EXPECT_EQ(EncodeStringBody(LobbyListForm()), "readtable410=86&gid=86");
  // The tour place field carries its measure letter and game code in its name.
  EXPECT_EQ(EncodeStringBody(TourPlaceForm('r', "1.5")), "placer86=0&rating1=1.5");
}

// ParseDecimal takes either "," or "." and refuses empty text, a lone sign or point, two
// separators, exponents, nan, inf and spaces; FormatDecimal always writes "." with no exponent and
// round-trips a third exactly.
TEST(WebNumbers, DecimalsAndIntegers) {
  EXPECT_EQ(ParseDecimal("12,5"), 12.5);  // the local format is read too
  EXPECT_EQ(FormatDecimal(12.5), "12.5");  // and always sent with "."
  EXPECT_EQ(ParseDecimal("-0.25"), -0.25);
  for (const char* bad : {"", "-", ".", "1.2.3", "1,2.3", "1e5", "nan", "inf", " 1", "1 "})
    EXPECT_EQ(ParseDecimal(bad), std::nullopt) << bad;
  const double third = 1.0 / 3;
  EXPECT_EQ(ParseDecimal(FormatDecimal(third)), third);
  EXPECT_EQ(FormatDecimal(1e-7), "0.0000001");  // never an exponent
  EXPECT_EQ(ParseInteger("-12"), -12);
  // ParseInteger refuses a plus sign, a fraction, hex and 19 digits.
  for (const char* bad : {"", "-", "+1", "1.0", "0x1", "1234567890123456789"})
    EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
}

// A nick takes 2 to 12 Latin letters, digits or "!(),-._@" and no Cyrillic, while a city or
// passport nick accepts Cyrillic; a password of 4 is good; an e-mail needs text on both sides of
// "@".
TEST(WebFields, FieldCheck) {
  const char* cyrillic2 = "\xC0\xE1";  // two Cyrillic letters
  const struct {
    FieldKind kind;
    std::string value;
    FieldGrade grade;
  } cases[] = {
      {FieldKind::Nick, "Ab", FieldGrade::Good},
      {FieldKind::Nick, "A", FieldGrade::Invalid},
      {FieldKind::Nick, "", FieldGrade::Invalid},
      {FieldKind::Nick, cyrillic2, FieldGrade::Invalid},
      {FieldKind::City, cyrillic2, FieldGrade::Acceptable},
      {FieldKind::City, "\xA8\xB8", FieldGrade::Acceptable},  // Ё and ё
      {FieldKind::PassportNick, cyrillic2, FieldGrade::Acceptable},
      {FieldKind::Nick, "abcdefghijkl", FieldGrade::Good},
      {FieldKind::Nick, "abcdefghijklm", FieldGrade::Invalid},
      {FieldKind::Nick, "a b", FieldGrade::Invalid},
      {FieldKind::Nick, "a!(),-._@9", FieldGrade::Good},
      {FieldKind::Nick, "a'b", FieldGrade::Invalid},
      {FieldKind::Password, "ab", FieldGrade::Invalid},
      {FieldKind::Password, "abcd", FieldGrade::Good},
      {FieldKind::EMail, "a@b", FieldGrade::Good},
      {FieldKind::EMail, "@ab", FieldGrade::Invalid},
      {FieldKind::EMail, "ab@", FieldGrade::Invalid},
      {FieldKind::EMail, "abc", FieldGrade::Invalid},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GradeField(c.kind, c.value), c.grade) << static_cast<int>(c.kind) << " " << c.value;
  // Country codes are a digit, a dash and three digits within each group's range: 1-048 passes and
  // 1-049 fails.
  for (const char* good : {"1-001", "1-048", "2-051", "6-054", "3-000"})
    EXPECT_TRUE(IsCountryCode(good)) << good;
  for (const char* bad : {"1-049", "7-001", "0-001", "1001", "1-01", "1-0011", "a-001"})
    EXPECT_FALSE(IsCountryCode(bad)) << bad;
  // Spaces, "+" and "=" become underscores.
  EXPECT_EQ(ChatSafeText("Hello world! 1+1=2"), "Hello_world!_1_1_2");
}

// The charge before a first game is -50 plus a thirtieth; settling a result of 120 gives 120 plus
// a thirtieth, and the result is recovered from charge and settlement.
TEST(WebRating, TheCataloguesExample) {
  const double charged = ChargedRating(0, 0);
  EXPECT_DOUBLE_EQ(charged, -50 + 1.0 / 30);
  const double settled = SettledRating(1, charged, 120);
  EXPECT_DOUBLE_EQ(settled, 120 + 1.0 / 30);
  EXPECT_NEAR(ResultOfSettlement(1, charged, settled), 120, 1e-9);
  // The average result per game plus a thirtieth per game, after any history.
  const double r5 = ChargedRating(4, 7.5);
  const double after = SettledRating(5, r5, -30);
  // Worked: 4 * (7.5 - 4/30) is about 29.47, minus 30 gives -0.53, divided by 5 gives -0.107, plus
  // 5/30 gives 0.06.
  EXPECT_NEAR(after, (4 * (7.5 - 4.0 / 30) - 30) / 5 + 5.0 / 30, 1e-12);
}

}  // namespace
}  // namespace welka::web
