// The request catalogue of the web service: which script each request goes to, its fields in the
// order sent, and how the service tells the requests of one script apart. The game's client
// builds every request with these builders; the service classifies what arrives with Classify
// and reads the fields by the names below. Values are code page 1251 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/web_form.h"
#include "net/web_records.h"

namespace welka::web {

// Game numbers: the family's shared number of this game, its result tables and the chat.
inline constexpr int kGameNumber = 86;
inline constexpr int kTableWorld = 806;     // 86 + 720: "WINDOWS. SCORE. GAMES IN CYCLE"
inline constexpr int kTableAndroid = 906;   // "ANDROID. SCORE. GAMES IN CYCLE"
inline constexpr int kTableAccount = 1106;  // "ACCOUNT. SCORE. GAMES IN CYCLE"
inline constexpr int kTableChat = 100;
// The prefix of this game's rated-game fields in the account script.
inline constexpr std::string_view kGamePrefix = "crdwlk";
// The program version sent with table writes.
inline constexpr std::string_view kProgramVersion = "5.7f";

// The service's scripts and their paths.
enum class Script { Account, Records, Stats, Tour };
std::string_view ScriptPath(Script script);  // "/account.php", "/records.php", ...
std::optional<Script> ScriptOfPath(std::string_view path);

enum class Request {
  // account script
  CreateAccount, SignIn, AccountCount, ProfileRead, ProfileSave, GameRecordRead, GameRecordWrite,
  RatingPlace, RatingList,
  // records script
  TableCount, TableTopTen, TableNeighbourhood, TableWrite,
  // statistics script
  StatsRead, StartupCount, Vote, GameStats,
  // tournament script
  LobbyList, ServerInformation, Seat, ReadSeat, OwnRatingRead, TourTopTen, TourPlace,
  Unknown,
};

struct RequestInfo {
  Script script;
  std::string_view name;  // for logs: "sign-in", "table-top-ten", ...
  int readTimeoutMs;      // 3000 for the list reads of the records and statistics scripts, else 0
};
const RequestInfo& InfoOf(Request request);

// Which request of its script a form is; Unknown when it is none.
Request Classify(Script script, const Form& form);

// Field names the service reads.
namespace field {
inline constexpr std::string_view kNick = "nick", kPw = "pw", kCity = "city",
                                  kCountry1 = "country1", kCountry2 = "country2", kSex = "sex",
                                  kEmail = "email", kDateR = "dater", kGid = "gid",
                                  kRgid = "rgid", kCountry = "country", kScore = "score",
                                  kNum = "num", kCan = "can";
// The profile's fields in the order of the profile save request.
inline constexpr std::array<std::string_view, 14> kProfile = {
    "name1", "name2", "about", "telephone", "emailo", "website", "skype", "ok", "vk", "telegram",
    "facebook", "twitter", "instagramm", "youtube"};
// The rated-game fields (after the prefix) of the game record write.
inline constexpr std::array<std::string_view, 8> kGameRecord = {"kon",   "best", "rating", "ses",
                                                               "konl", "score", "R1",    "R2"};
}  // namespace field

// ---- account script
// nick, pw, city, country1, country2, sex, email, dater, R01..R06 (the service sets the date
// itself and ignores "dater").
Form CreateAccountForm(const TQemUser& user);
Form SignInForm(std::string_view nick, std::string_view pw);  // nick, pw, label0=0
Form AccountCountForm();                                      // label1=0
Form ProfileReadForm(std::string_view nick);                  // nick, labelinforead=0
// nick, pw, labelinfosave=0, then the fourteen profile fields. The password is this service's
// addition: without it anybody could rewrite anybody's profile.
Form ProfileSaveForm(std::string_view nick, std::string_view pw, const TInfo14& info);
Form GameRecordReadForm(std::string_view nick, std::string_view pw);  // nick, pw, crdwlkbest=0
// nick, pw, crdwlkkon, crdwlkbest, crdwlkrating ("." as the point), crdwlkses, crdwlkkonl,
// crdwlkscore, crdwlkR1, crdwlkR2.
Form GameRecordWriteForm(std::string_view nick, std::string_view pw, const TQemGame& game);
Form RatingPlaceForm(double rating);  // crdwlkrating=<rating>
Form RatingListForm();                // crdwlkkon=0

// ---- records script
Form TableCountForm(int table);   // rgid=<table>
Form TableTopTenForm(int table);  // gid=<table>
Form TableNeighbourhoodForm(int table, std::string_view nick, std::string_view city);
// gid, nick, city, country, score, R7 (sex), R8 (program version), R9, R10 + "*".
Form TableWriteForm(const TQemRecord& record);

// ---- statistics script
Form StatsReadForm(int table);                        // gid
Form StartupCountForm(int table, bool firstStart);    // gid, stat1=1, stat2=1 or 0
Form VoteForm(int table, std::string_view voter);     // gid, stat3=1, stat4=<voter>
Form GameStatsForm(int table, const std::array<std::int32_t, 12>& r);  // gid, R1..R12

// ---- tournament script
Form LobbyListForm();          // readtable410=86, gid=86
Form ServerInformationForm();  // serverinforead=0, gid=86
// "client4on<seat>=0", gid=86, num=<table>, can=<mode>, then nick<seat>, score<seat>,
// kon<seat>, rating<seat>, country<seat>, city<seat>, sex<seat>, ip<seat>; taking a seat (mode 1)
// also sends pw<seat>, the account's password (this service's addition, so that nobody takes a
// seat in another player's name). Leaving (2) and clearing (0) send "X" strings and 0 numbers.
enum class SeatMode { Clear = 0, Take = 1, Leave = 2 };
Form SeatForm(int table, int seat, SeatMode mode, const TQemClient& client, std::string_view pw);
Form ReadSeatForm(int table, int seat);  // "readclient<seat>=0", gid=86, num=<table>
Form OwnRatingForm(std::string_view nick);  // "readrating86=0", nick
// Measures of the online top ten: 's' score, 'r' rating, 'k' games.
Form TourTopTenForm(char measure);                  // "top10<m>86=0", nick=z
Form TourPlaceForm(char measure, std::string_view value);  // "place<m>86=0", score1= / rating1= / kon1=
std::string_view TourMeasureField(char measure);    // "score1", "rating1", "kon1"; empty if none

// Tournament requests carry their seat or measure in a field name; these read them back.
std::optional<int> SeatOfForm(const Form& form, std::string_view prefix);  // "client4on", "readclient"
std::optional<char> MeasureOfForm(const Form& form, std::string_view prefix);  // "top10", "place"

}  // namespace welka::web
