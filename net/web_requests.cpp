/*
 * Builds the client's request forms and lets the service classify them. Each builder adds its
 * fields in the order they are sent, and each script's classifier recognises a request by which
 * marker fields are present, so a builder and its classifier branch must use the same names.
 * Classify dispatches on the script, and InfoOf looks up a request's script, log name and read
 * timeout in a table laid out in Request enum order. Tournament requests carry a seat digit or a
 * measure letter inside a field name, which SeatOfForm and MeasureOfForm read back through
 * CharOfName.
 */
#include "net/web_requests.h"

#include "net/web_reply.h"

namespace welka::web {
namespace {

// Prefixed("kon") gives "crdwlkkon".
std::string Prefixed(std::string_view name) { return std::string(kGamePrefix) + std::string(name); }

std::string GameSuffix() { return std::to_string(kGameNumber); }

bool IsMeasure(char m) { return m == 's' || m == 'r' || m == 'k'; }

// The field whose name is prefix + one character + rest (for example "client4on" + "3" + ""),
// returning that character.
std::optional<char> CharOfName(const Form& form, std::string_view prefix, std::string_view rest) {
  // Fields are scanned in form order and the first matching name wins. The length test allows
  // exactly one character in the middle, so prefix "top10" with rest "86" gives 'r' for
  // "top10r86", while "client4on10" does not match "client4on".
  for (const FormField& f : form) {
    const std::string_view n = f.name;
    if (n.size() == prefix.size() + 1 + rest.size() && n.starts_with(prefix) && n.ends_with(rest))
      return n[prefix.size()];
  }
  return std::nullopt;
}

Request ClassifyAccount(const Form& form) {
  // user needs both nick and pw. The order of the checks decides forms that carry several markers.
  const bool user = HasField(form, field::kNick) && HasField(form, field::kPw);
  if (HasField(form, "label0")) return Request::SignIn;
  if (HasField(form, "label1")) return Request::AccountCount;
  if (HasField(form, "labelinforead")) return Request::ProfileRead;
  if (HasField(form, "labelinfosave")) return Request::ProfileSave;
  // A record write carries both crdwlkkon and crdwlkbest, so it is tested before the read, which
  // carries crdwlkbest alone. Without nick and pw, crdwlkkon means the rating list.
  if (user && HasField(form, Prefixed("kon"))) return Request::GameRecordWrite;
  if (user && HasField(form, Prefixed("best"))) return Request::GameRecordRead;
  if (HasField(form, Prefixed("kon"))) return Request::RatingList;
  // The write form also holds crdwlkrating but was taken above, so only a bare rating reaches this
  // check.
  if (HasField(form, Prefixed("rating"))) return Request::RatingPlace;
  // Account creation has no marker of its own: it is a form with nick, pw and email that matched
  // none of the checks above.
  if (user && HasField(form, field::kEmail)) return Request::CreateAccount;
  return Request::Unknown;
}

Request ClassifyRecords(const Form& form) {
  // rgid is tested first, so a table count is recognised even without gid.
  if (HasField(form, field::kRgid)) return Request::TableCount;
  if (!HasField(form, field::kGid)) return Request::Unknown;
  // A write also carries nick, so score is tested before nick; gid alone means the top ten.
  if (HasField(form, field::kScore)) return Request::TableWrite;
  if (HasField(form, field::kNick)) return Request::TableNeighbourhood;
  return Request::TableTopTen;
}

Request ClassifyStats(const Form& form) {
  // With gid present but no marker field, the form is a stats read.
  if (!HasField(form, field::kGid)) return Request::Unknown;
  if (HasField(form, "stat1")) return Request::StartupCount;
  if (HasField(form, "stat3")) return Request::Vote;
  if (HasField(form, "R1")) return Request::GameStats;
  return Request::StatsRead;
}

Request ClassifyTour(const Form& form) {
  const std::string game = GameSuffix();
  if (HasField(form, "readtable410")) return Request::LobbyList;
  if (HasField(form, "serverinforead")) return Request::ServerInformation;
  if (SeatOfForm(form, "client4on")) return Request::Seat;
  if (SeatOfForm(form, "readclient")) return Request::ReadSeat;
  if (HasField(form, "readrating" + game)) return Request::OwnRatingRead;
  if (MeasureOfForm(form, "top10")) return Request::TourTopTen;
  if (MeasureOfForm(form, "place")) return Request::TourPlace;
  return Request::Unknown;
}

}  // namespace

std::string_view ScriptPath(Script script) {
  switch (script) {
    case Script::Account: return "/account.php";
    case Script::Records: return "/records.php";
    case Script::Stats: return "/stats.php";
    case Script::Tour: return "/tour.php";
  }
  // Reached only for a value outside the four scripts, which gets an empty path.
  return "";
}

std::optional<Script> ScriptOfPath(std::string_view path) {
  // Only an exact match counts, so a path with a query string or a trailing slash gives nullopt.
  for (const Script s : {Script::Account, Script::Records, Script::Stats, Script::Tour})
    if (ScriptPath(s) == path) return s;
  return std::nullopt;
}

const RequestInfo& InfoOf(Request request) {
  // The rows follow the Request enum one for one, 25 rows with Unknown last, because the lookup
  // indexes by the enum's value. A new request needs its row at the same position.
  static const RequestInfo kInfo[] = {
      {Script::Account, "create-account", 0},     {Script::Account, "sign-in", 0},
      {Script::Account, "account-count", 0},      {Script::Account, "profile-read", 0},
      {Script::Account, "profile-save", 0},       {Script::Account, "game-record-read", 0},
      {Script::Account, "game-record-write", 0},  {Script::Account, "rating-place", 0},
      {Script::Account, "rating-list", 0},        {Script::Records, "table-count", 0},
      {Script::Records, "table-top-ten", 3000},   {Script::Records, "table-neighbourhood", 3000},
      {Script::Records, "table-write", 0},        {Script::Stats, "stats-read", 3000},
      {Script::Stats, "startup-count", 0},        {Script::Stats, "vote", 0},
      {Script::Stats, "game-stats", 0},           {Script::Tour, "lobby-list", 0},
      {Script::Tour, "server-information", 0},    {Script::Tour, "seat", 0},
      {Script::Tour, "read-seat", 0},             {Script::Tour, "own-rating", 0},
      {Script::Tour, "tour-top-ten", 0},          {Script::Tour, "tour-place", 0},
      {Script::Account, "unknown", 0},
  };
  return kInfo[static_cast<int>(request)];
}

Request Classify(Script script, const Form& form) {
  switch (script) {
    case Script::Account: return ClassifyAccount(form);
    case Script::Records: return ClassifyRecords(form);
    case Script::Stats: return ClassifyStats(form);
    case Script::Tour: return ClassifyTour(form);
  }
  return Request::Unknown;
}

Form CreateAccountForm(const TQemUser& u) {
  Form f;
  AddField(f, field::kNick, u.Nick);
  AddField(f, field::kPw, u.Pw);
  AddField(f, field::kCity, u.City);
  AddField(f, field::kCountry1, u.Country1);
  AddField(f, field::kCountry2, u.Country2);
  AddField(f, field::kSex, u.Sex);
  AddField(f, field::kEmail, u.EMail);
  AddField(f, field::kDateR, u.DateR);
  AddField(f, "R01", u.R01);
  AddField(f, "R02", u.R02);
  AddField(f, "R03", u.R03);
  AddField(f, "R04", u.R04);
  AddField(f, "R05", u.R05);
  AddField(f, "R06", u.R06);
  return f;
}

Form SignInForm(std::string_view nick, std::string_view pw) {
  Form f;
  AddField(f, field::kNick, nick);
  AddField(f, field::kPw, pw);
  // label0 is the marker that ClassifyAccount tests first.
  AddField(f, "label0", "0");
  return f;
}

Form AccountCountForm() { return {{"label1", "0"}}; }

Form ProfileReadForm(std::string_view nick) {
  Form f;
  AddField(f, field::kNick, nick);
  AddField(f, "labelinforead", "0");
  return f;
}

Form ProfileSaveForm(std::string_view nick, std::string_view pw, const TInfo14& i) {
  Form f;
  AddField(f, field::kNick, nick);
  AddField(f, field::kPw, pw);
  AddField(f, "labelinfosave", "0");
  // These pointers run parallel to field::kProfile, both fourteen long. Reordering one without the
  // other would send values under the wrong names.
  const std::string* values[] = {&i.Name1, &i.Name2, &i.About, &i.Telephone, &i.EMailO,
                                 &i.WebSite, &i.Skype, &i.OK, &i.VK, &i.Telegram,
                                 &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
  for (std::size_t n = 0; n < field::kProfile.size(); ++n) AddField(f, field::kProfile[n], *values[n]);
  return f;
}

Form GameRecordReadForm(std::string_view nick, std::string_view pw) {
  Form f;
  AddField(f, field::kNick, nick);
  AddField(f, field::kPw, pw);
  // crdwlkbest=0 without crdwlkkon is what makes this a record read rather than a write.
  AddField(f, Prefixed("best"), "0");
  return f;
}

Form GameRecordWriteForm(std::string_view nick, std::string_view pw, const TQemGame& g) {
  Form f;
  AddField(f, field::kNick, nick);
  AddField(f, field::kPw, pw);
  AddField(f, Prefixed("kon"), g.Kon);
  AddField(f, Prefixed("best"), g.Best);
  // FormatDecimal gives "." as the point and no exponent, which ParseDecimal accepts.
  AddField(f, Prefixed("rating"), FormatDecimal(g.Rating));
  AddField(f, Prefixed("ses"), g.Sessions);
  AddField(f, Prefixed("konl"), g.KonL);
  AddField(f, Prefixed("score"), g.Score);
  AddField(f, Prefixed("R1"), g.R1);
  AddField(f, Prefixed("R2"), g.R2);
  return f;
}

Form RatingPlaceForm(double rating) { return {{Prefixed("rating"), FormatDecimal(rating)}}; }

Form RatingListForm() { return {{Prefixed("kon"), "0"}}; }

// Using rgid rather than gid routes this form to TableCount.
Form TableCountForm(int table) { return {{std::string(field::kRgid), std::to_string(table)}}; }

Form TableTopTenForm(int table) { return {{std::string(field::kGid), std::to_string(table)}}; }

Form TableNeighbourhoodForm(int table, std::string_view nick, std::string_view city) {
  // Starts from gid; nick is what marks this as a neighbourhood request.
  Form f = TableTopTenForm(table);
  AddField(f, field::kNick, nick);
  AddField(f, field::kCity, city);
  return f;
}

Form TableWriteForm(const TQemRecord& r) {
  Form f = TableTopTenForm(r.GID);
  AddField(f, field::kNick, r.Nick);
  AddField(f, field::kCity, r.City);
  AddField(f, field::kCountry, r.Country);
  // score is what makes ClassifyRecords treat this form as a write rather than a neighbourhood
  // read.
  AddField(f, field::kScore, r.Score);
  AddField(f, "R7", r.R07);
  AddField(f, "R8", r.R08);
  AddField(f, "R9", r.R09);
  AddField(f, "R10", r.R10 + "*");
  return f;
}

// This is the same single gid field as the records top ten; only the script tells the two apart.
Form StatsReadForm(int table) { return TableTopTenForm(table); }

Form StartupCountForm(int table, bool firstStart) {
  Form f = StatsReadForm(table);
  AddField(f, "stat1", 1);
  // stat2 is 1 on the first start and 0 otherwise; stat1=1 marks the startup count.
  AddField(f, "stat2", firstStart ? 1 : 0);
  return f;
}

Form VoteForm(int table, std::string_view voter) {
  Form f = StatsReadForm(table);
  AddField(f, "stat3", 1);
  AddField(f, "stat4", voter);
  return f;
}

Form GameStatsForm(int table, const std::array<std::int32_t, 12>& r) {
  Form f = StatsReadForm(table);
  // r[0] goes out as R1, up to r[11] as R12; R1 is the field ClassifyStats looks for.
  for (std::size_t n = 0; n < r.size(); ++n) AddField(f, "R" + std::to_string(n + 1), r[n]);
  return f;
}

Form LobbyListForm() {
  Form f;
  // Unlike the other tournament markers, readtable410 carries the game number 86 rather than "0".
  AddField(f, "readtable410", kGameNumber);
  AddField(f, field::kGid, kGameNumber);
  return f;
}

Form ServerInformationForm() {
  Form f;
  AddField(f, "serverinforead", "0");
  AddField(f, field::kGid, kGameNumber);
  return f;
}

Form SeatForm(int table, int seat, SeatMode mode, const TQemClient& c, std::string_view pw) {
  // The seat becomes a suffix on every per-seat name, so seat 3 sends client4on3, nick3 and so on.
  // SeatOfForm accepts only seats 1 to 4.
  const std::string s = std::to_string(seat);
  Form f;
  AddField(f, "client4on" + s, "0");
  AddField(f, field::kGid, kGameNumber);
  AddField(f, field::kNum, table);
  // The mode goes out as its number: 0 to clear, 1 to take, 2 to leave.
  AddField(f, field::kCan, static_cast<int>(mode));
  AddField(f, "nick" + s, c.Nick);
  AddField(f, "score" + s, c.Score);
  AddField(f, "kon" + s, c.Kon);
  AddField(f, "rating" + s, FormatDecimal(c.Rating));
  AddField(f, "country" + s, c.Country);
  AddField(f, "city" + s, c.City);
  AddField(f, "sex" + s, c.Sex);
  AddField(f, "ip" + s, c.IP);
  if (mode == SeatMode::Take) AddField(f, "pw" + s, pw);
  return f;
}

Form ReadSeatForm(int table, int seat) {
  Form f;
  AddField(f, "readclient" + std::to_string(seat), "0");
  AddField(f, field::kGid, kGameNumber);
  AddField(f, field::kNum, table);
  return f;
}

Form OwnRatingForm(std::string_view nick) {
  Form f;
  AddField(f, "readrating" + GameSuffix(), "0");
  AddField(f, field::kNick, nick);
  return f;
}

Form TourTopTenForm(char measure) {
  Form f;
  // For 'k' the marker is "top10k86", and nick is always "z".
  AddField(f, "top10" + std::string(1, measure) + GameSuffix(), "0");
  AddField(f, field::kNick, "z");
  return f;
}

Form TourPlaceForm(char measure, std::string_view value) {
  Form f;
  // For 'r' this sends "placer86=0" and then "rating1=<value>".
  AddField(f, "place" + std::string(1, measure) + GameSuffix(), "0");
  AddField(f, TourMeasureField(measure), value);
  return f;
}

std::string_view TourMeasureField(char measure) {
  switch (measure) {
    case 's': return "score1";
    case 'r': return "rating1";
    case 'k': return "kon1";
    default: return "";
  }
}

std::optional<int> SeatOfForm(const Form& form, std::string_view prefix) {
  const auto c = CharOfName(form, prefix, "");
  // Only '1' to '4' pass, and subtracting '0' turns them into 1 to 4.
  if (!c || *c < '1' || *c > '4') return std::nullopt;
  return *c - '0';
}

std::optional<char> MeasureOfForm(const Form& form, std::string_view prefix) {
  // The rest must be "86", so "places86" gives 's' while "places85" gives nullopt.
  const auto c = CharOfName(form, prefix, GameSuffix());
  if (!c || !IsMeasure(*c)) return std::nullopt;
  return *c;
}

}  // namespace welka::web
