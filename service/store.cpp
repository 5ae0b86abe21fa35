/*
 * Maps the service's records onto SQL statements run through one SqlConnection, converting every
 * string between code page 1251 on the caller's side and UTF-8 in the database. Small row decoders
 * (ClientOf, RecordOf, AccountOf, TourPlayerOf) read columns by position, so each must agree with
 * the column list of the query that feeds it. Operations that read and then write, or that create
 * a row before updating it, run inside a Transaction and call Commit only on success. Rankings are
 * computed as 1 plus a count of rows strictly ahead, with ties among results broken by the lower
 * id.
 */
#include "service/store.h"

#include <algorithm>

#include "base/cp1251.h"
#include "net/web_requests.h"

namespace welka::service {
namespace {

using web::TQemClient;
using web::TQemRecord;

// Code page 1251 in, UTF-8 in the database.
std::string U(std::string_view cp1251) { return Cp1251ToUtf8Lenient(cp1251); }

// UTF-8 from the database back to code page 1251; a character the page lacks becomes "?".
std::string W(std::string_view utf8) { return Utf8ToCp1251Lenient(utf8); }

SqlValue I(std::int64_t n) { return n; }
SqlValue S(std::string_view cp1251) { return U(cp1251); }

// Value of the game column in every game_records query, so one database can hold records of
// several games.
const std::string kGame(web::kGamePrefix);
// Name of the counters row that numbers chat messages.
constexpr std::string_view kChatCounter = "chat";

// SET clause that writes the free-seat marker: nick 'X' with an empty nick_key. TakeSeat and
// ReadLobby both test for nick 'X', so the marker must stay the same in all three places.
constexpr std::string_view kFreeSeat =
    "nick = 'X', nick_key = '', score = 0, kon = 0, rating = 0, country = 'X', city = 'X', "
    "sex = 'M', ip = '0.0.0.0', taken_at = 0";

// Reads eight consecutive columns starting at `first`, in kSeatColumns order. ReadLobby passes 2
// (after tbl and seat) and ReadTable passes 1 (after seat).
TQemClient ClientOf(const SqlRow& r, std::size_t first) {
  TQemClient c;
  c.Nick = W(r.Text(first));
  c.Score = static_cast<std::int32_t>(r.Int(first + 1));
  c.Kon = static_cast<std::int32_t>(r.Int(first + 2));
  c.Rating = r.Real(first + 3);
  c.Country = W(r.Text(first + 4));
  c.City = W(r.Text(first + 5));
  c.Sex = W(r.Text(first + 6));
  c.IP = W(r.Text(first + 7));
  return c;
}

constexpr std::string_view kSeatColumns = "nick, score, kon, rating, country, city, sex, ip";

// Decodes a row in kResultColumns order; the place is not stored and comes from the caller.
TQemRecord RecordOf(const SqlRow& r, std::int32_t gid, std::int64_t place) {
  TQemRecord e;
  e.RID = static_cast<std::int32_t>(r.Int(0));
  e.GID = gid;
  e.Score = static_cast<std::int32_t>(r.Int(1));
  e.Nick = W(r.Text(2));
  e.Country = W(r.Text(3));
  e.City = W(r.Text(4));
  e.R07 = W(r.Text(5));
  e.R08 = W(r.Text(6));
  e.R09 = W(r.Text(7));
  e.R10 = W(r.Text(8));
  e.Place = static_cast<std::int32_t>(place);
  return e;
}

// Orders by score and then by id, which is the same tie rule that AddResult and Neighbourhood use
// when they count the rows ahead. The parameters are gid, limit and offset, in that order.
constexpr std::string_view kResultColumns =
    "SELECT id, score, nick, country, city, r07, r08, r09, r10 FROM results WHERE gid = ? "
    "ORDER BY score DESC, id LIMIT ? OFFSET ?";

// The returned name is spliced into SQL text, so only these fixed column names may come out; a
// value outside the enum falls back to "score".
std::string_view MeasureColumn(TourMeasure m) {
  switch (m) {
    case TourMeasure::Score: return "score";
    case TourMeasure::Rating: return "rating";
    case TourMeasure::Games: return "kon";
  }
  return "score";
}

// Positions follow kTourColumns: five text columns, then score, kon and rating.
TourPlayer TourPlayerOf(const SqlRow& r) {
  return {W(r.Text(0)), W(r.Text(1)), W(r.Text(2)), W(r.Text(3)), W(r.Text(4)),
          r.Int(5),     r.Int(6),     r.Real(7)};
}

constexpr std::string_view kTourColumns =
    "SELECT nick, city, country1, country2, sex, score, kon, rating FROM tour_players";

}  // namespace

// Zero games gives 0 rather than a division by zero. Example: score 60 over kon 3 gives 60/3 +
// 3/30 = 20.1. AddTourResult repeats this formula in SQL, so the two must change together.
double TourRating(std::int64_t score, std::int64_t kon) {
  if (kon <= 0) return 0;
  return static_cast<double>(score) / static_cast<double>(kon) + static_cast<double>(kon) / 30.0;
}

// Only ASCII A–Z are folded before conversion; code page 1251 bytes above 0x7F pass unchanged, so
// Cyrillic letters stay case-sensitive. For example, "Bob" and "BOB" share the key "bob".
std::string Store::NickKey(std::string_view nick) {
  std::string key(nick);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return U(key);
}

// The password hash is stored as given, without code page conversion. A unique violation, from the
// nick_key column, means the nick is taken; any other SqlError propagates to the caller.
bool Store::CreateAccount(const web::TQemUser& u, const std::string& pwHash, std::int64_t now) {
  try {
    db_.Run("INSERT INTO accounts (nick, nick_key, pw_hash, city, country1, country2, sex, email, "
            "dater, r01, r02, r03, r04, r05, r06, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {S(u.Nick), NickKey(u.Nick), pwHash, S(u.City), S(u.Country1), S(u.Country2),
             S(u.Sex), S(u.EMail), S(u.DateR), S(u.R01), S(u.R02), S(u.R03), I(u.R04), I(u.R05),
             I(u.R06), I(now)});
    return true;
  } catch (const SqlError& e) {
    if (e.kind() == SqlError::Kind::UniqueViolation) return false;
    throw;
  }
}

namespace {

// Fifteen columns read by position in AccountOf. LookUpForSignIn appends its two counts after
// them, at indexes 15 and 16.
constexpr std::string_view kAccountColumns =
    "a.id, a.nick, a.pw_hash, a.city, a.country1, a.country2, a.sex, a.email, a.dater, a.r01, "
    "a.r02, a.r03, a.r04, a.r05, a.r06";

Account AccountOf(const SqlRow& row) {
  Account a;
  a.id = row.Int(0);
  a.nick = W(row.Text(1));
  a.pwHash = row.Text(2);
  a.user.Nick = a.nick;
  a.user.City = W(row.Text(3));
  a.user.Country1 = W(row.Text(4));
  a.user.Country2 = W(row.Text(5));
  a.user.Sex = W(row.Text(6));
  a.user.EMail = W(row.Text(7));
  a.user.DateR = W(row.Text(8));
  a.user.R01 = W(row.Text(9));
  a.user.R02 = W(row.Text(10));
  a.user.R03 = W(row.Text(11));
  a.user.R04 = static_cast<std::int32_t>(row.Int(12));
  a.user.R05 = static_cast<std::int32_t>(row.Int(13));
  a.user.R06 = static_cast<std::int32_t>(row.Int(14));
  return a;
}

}  // namespace

// The lookup goes through nick_key, so the search ignores the case of Latin letters.
std::optional<Account> Store::FindAccount(std::string_view nick) {
  const auto r = db_.Run("SELECT " + std::string(kAccountColumns) +
                             " FROM accounts a WHERE a.nick_key = ?",
                         {NickKey(nick)});
  if (r.rows.empty()) return std::nullopt;
  return AccountOf(r.rows[0]);
}

// `nickKey` and `addressKey` are rate-limit keys in the limits table, not account keys. The
// account itself is found through NickKey(nick).
Store::SignInLookup Store::LookUpForSignIn(std::string_view nick, const std::string& nickKey,
                                           std::int64_t nickWindow,
                                           const std::string& addressKey,
                                           std::int64_t addressWindow, std::int64_t now) {
  // The one-row derived table LEFT JOINed to accounts yields exactly one row even when no account
  // matches, so the two counts are always returned and rows.at(0) exists. A limits row counts only
  // if since > now - window, the same boundary that Count uses.
  const auto r = db_.Run(
      "SELECT " + std::string(kAccountColumns) +
          ", (SELECT count FROM limits WHERE key = ? AND since > ?), "
          "(SELECT count FROM limits WHERE key = ? AND since > ?) "
          "FROM (SELECT 1 AS one) AS x LEFT JOIN accounts a ON a.nick_key = ?",
      {nickKey, I(now - nickWindow), addressKey, I(now - addressWindow), NickKey(nick)});
  SignInLookup out;
  const SqlRow& row = r.rows.at(0);
  // When no account matches, the account columns are NULL; column 0 (a.id) being NULL marks this
  // case.
  if (!row.IsNull(0)) out.account = AccountOf(row);
  out.nickFailures = row.Int(15);
  out.addressFailures = row.Int(16);
  return out;
}

void Store::SetPasswordHash(std::int64_t accountId, const std::string& pwHash) {
  db_.Run("UPDATE accounts SET pw_hash = ? WHERE id = ?", {pwHash, I(accountId)});
}

std::int64_t Store::CountAccounts() {
  return db_.Run("SELECT COUNT(*) FROM accounts").rows[0].Int(0);
}

// The LEFT JOIN keeps an account that has no profile row, so nullopt means only that there is no
// such account.
std::optional<web::TInfo14> Store::ReadProfile(std::string_view nick) {
  const auto r = db_.Run(
      "SELECT a.id, p.name1, p.name2, p.about, p.telephone, p.emailo, p.website, p.skype, p.ok, "
      "p.vk, p.telegram, p.facebook, p.twitter, p.instagramm, p.youtube "
      "FROM accounts a LEFT JOIN profiles p ON p.account_id = a.id WHERE a.nick_key = ?",
      {NickKey(nick)});
  if (r.rows.empty()) return std::nullopt;
  const SqlRow& row = r.rows[0];
  web::TInfo14 i;
  // Pointer order must match the SELECT list from column 1 onward; column 0 is a.id.
  std::string* order[] = {&i.Name1, &i.Name2, &i.About, &i.Telephone, &i.EMailO,
                          &i.WebSite, &i.Skype, &i.OK, &i.VK, &i.Telegram,
                          &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
  for (std::size_t n = 0; n < std::size(order); ++n) *order[n] = W(row.Text(n + 1));
  return i;
}

void Store::SaveProfile(std::int64_t accountId, const web::TInfo14& i, std::int64_t now) {
  // Upsert keyed on account_id: the first save inserts the row and later saves overwrite every
  // field and updated_at.
  db_.Run("INSERT INTO profiles (account_id, name1, name2, about, telephone, emailo, website, "
          "skype, ok, vk, telegram, facebook, twitter, instagramm, youtube, updated_at) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT (account_id) DO UPDATE SET name1 = excluded.name1, "
          "name2 = excluded.name2, about = excluded.about, telephone = excluded.telephone, "
          "emailo = excluded.emailo, website = excluded.website, skype = excluded.skype, "
          "ok = excluded.ok, vk = excluded.vk, telegram = excluded.telegram, "
          "facebook = excluded.facebook, twitter = excluded.twitter, "
          "instagramm = excluded.instagramm, youtube = excluded.youtube, "
          "updated_at = excluded.updated_at",
          {I(accountId), S(i.Name1), S(i.Name2), S(i.About), S(i.Telephone), S(i.EMailO),
           S(i.WebSite), S(i.Skype), S(i.OK), S(i.VK), S(i.Telegram), S(i.FaceBook), S(i.Twitter),
           S(i.Instagramm), S(i.YouTube), I(now)});
}

// With no record, returns a GameRow with exists false and version 0, which tells WriteGame to
// insert.
GameRow Store::ReadGame(std::int64_t accountId) {
  const auto r = db_.Run("SELECT kon, best, rating, sessions, konl, score, r1, r2, charged, "
                         "charged_konl, charged_score, version FROM game_records "
                         "WHERE account_id = ? AND game = ?",
                         {I(accountId), kGame});
  GameRow g;
  if (r.rows.empty()) return g;
  const SqlRow& row = r.rows[0];
  g.exists = true;
  g.game.Kon = static_cast<std::int32_t>(row.Int(0));
  g.game.Best = static_cast<std::int32_t>(row.Int(1));
  g.game.Rating = row.Real(2);
  g.game.Sessions = static_cast<std::int32_t>(row.Int(3));
  g.game.KonL = static_cast<std::int32_t>(row.Int(4));
  g.game.Score = static_cast<std::int32_t>(row.Int(5));
  g.game.R1 = static_cast<std::int32_t>(row.Int(6));
  g.game.R2 = W(row.Text(7));
  g.charged = row.Int(8) != 0;
  // PlayNow is not stored; it is derived from the charged flag.
  g.game.PlayNow = g.charged ? 'Y' : 'N';
  g.chargedKonL = static_cast<std::int32_t>(row.Int(9));
  g.chargedScore = static_cast<std::int32_t>(row.Int(10));
  g.version = row.Int(11);
  return g;
}

// Compare-and-set write. A new record is inserted at version 1. An existing one is updated only
// while its stored version still equals g.version, and the update increments the version.
bool Store::WriteGame(std::int64_t accountId, const GameRow& g, std::int64_t now) {
  const web::TQemGame& x = g.game;
  if (!g.exists) {
    try {
      db_.Run("INSERT INTO game_records (account_id, game, kon, best, rating, sessions, konl, "
              "score, r1, r2, charged, charged_konl, charged_score, version, updated_at) "
              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
              {I(accountId), kGame, I(x.Kon), I(x.Best), x.Rating, I(x.Sessions), I(x.KonL),
               I(x.Score), I(x.R1), S(x.R2), I(g.charged ? 1 : 0), I(g.chargedKonL),
               I(g.chargedScore), I(now)});
      return true;
    } catch (const SqlError& e) {
      // Another writer inserted the same account and game first; the caller gets false, as it
      // would for a stale version.
      if (e.kind() == SqlError::Kind::UniqueViolation) return false;
      throw;
    }
  }
  const auto r = db_.Run(
      "UPDATE game_records SET kon = ?, best = ?, rating = ?, sessions = ?, konl = ?, score = ?, "
      "r1 = ?, r2 = ?, charged = ?, charged_konl = ?, charged_score = ?, version = version + 1, "
      "updated_at = ? WHERE account_id = ? AND game = ? AND version = ?",
      {I(x.Kon), I(x.Best), x.Rating, I(x.Sessions), I(x.KonL), I(x.Score), I(x.R1), S(x.R2),
       I(g.charged ? 1 : 0), I(g.chargedKonL), I(g.chargedScore), I(now), I(accountId), kGame,
       I(g.version)});
  // Zero changes means the version moved on or the row is gone.
  return r.changes == 1;
}

// Counts only strictly higher ratings, so equal ratings share a place. Example: ratings 9, 7, 7
// give a rating of 7 place 2.
std::int64_t Store::RatingPlace(double rating) {
  return 1 + db_.Run("SELECT COUNT(*) FROM game_records WHERE game = ? AND rating > ?",
                     {kGame, rating})
                 .rows[0]
                 .Int(0);
}

std::vector<RatingEntry> Store::TopRatings(int count) {
  // account_id breaks ties, so equal ratings come back in a stable order.
  const auto r = db_.Run("SELECT a.nick, a.city, a.country1, a.country2, a.sex, g.rating "
                         "FROM game_records g JOIN accounts a ON a.id = g.account_id "
                         "WHERE g.game = ? ORDER BY g.rating DESC, g.account_id LIMIT ?",
                         {kGame, I(count)});
  std::vector<RatingEntry> out;
  for (const SqlRow& row : r.rows) {
    RatingEntry e;
    e.top.Nick = W(row.Text(0));
    e.top.City = W(row.Text(1));
    // country1 fills countryName and country2 fills top.Country, the code.
    e.countryName = W(row.Text(2));
    e.top.Country = W(row.Text(3));
    e.top.Sex = W(row.Text(4));
    e.top.Rating = row.Real(5);
    out.push_back(std::move(e));
  }
  return out;
}

// The insert and the count run in one transaction, so the place matches the id just assigned.
std::int64_t Store::AddResult(const ResultEntry& e, const std::string& address, std::int64_t now) {
  Transaction tx(db_, true);
  const auto id = db_.Run("INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, "
                          "r10, address, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                          "RETURNING id",
                          {I(e.gid), I(e.score), S(e.nick), S(e.country), S(e.city), S(e.r07),
                           S(e.r08), S(e.r09), S(e.r10), address, I(now)})
                      .rows[0]
                      .Int(0);
  // Rows ahead are those with a higher score, or the same score and a lower id. Example: existing
  // entries (id 3, score 50) and (id 1, score 40) plus a new (id 7, score 40) give 2 rows ahead,
  // so place 3.
  const auto above = db_.Run("SELECT COUNT(*) FROM results WHERE gid = ? AND "
                             "(score > ? OR (score = ? AND id < ?))",
                             {I(e.gid), I(e.score), I(e.score), I(id)})
                         .rows[0]
                         .Int(0);
  tx.Commit();
  return above + 1;
}

// The entry is taken by value because gid and score are overwritten here.
std::int64_t Store::AddChatMessage(ResultEntry e, const std::string& address, std::int64_t now) {
  Transaction tx(db_, true);
  // Creates the counter at 0 if absent, so the following UPDATE always finds a row and rows[0]
  // exists. The first message gets number 1.
  db_.Run("INSERT INTO counters (name, value) VALUES (?, 0) ON CONFLICT (name) DO NOTHING",
          {std::string(kChatCounter)});
  const auto number = db_.Run("UPDATE counters SET value = value + 1 WHERE name = ? RETURNING value",
                              {std::string(kChatCounter)})
                          .rows[0]
                          .Int(0);
  e.gid = web::kTableChat;
  // The score column of a chat row carries the message number.
  e.score = static_cast<std::int32_t>(number);
  db_.Run("INSERT INTO results (gid, score, nick, country, city, r07, r08, r09, r10, address, "
          "created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {I(e.gid), I(e.score), S(e.nick), S(e.country), S(e.city), S(e.r07), S(e.r08),
           S(e.r09), S(e.r10), address, I(now)});
  tx.Commit();
  return number;
}

std::int64_t Store::CountResults(std::int32_t gid) {
  return db_.Run("SELECT COUNT(*) FROM results WHERE gid = ?", {I(gid)}).rows[0].Int(0);
}

std::int64_t Store::CountResultsOf(std::int32_t gid, std::string_view nick) {
  // The nick is matched exactly after conversion, with no case folding.
  return db_.Run("SELECT COUNT(*) FROM results WHERE gid = ? AND nick = ?", {I(gid), S(nick)})
      .rows[0]
      .Int(0);
}

std::vector<TQemRecord> Store::TopResults(std::int32_t gid, int count) {
  const auto r = db_.Run(kResultColumns, {I(gid), I(count), I(0)});
  std::vector<TQemRecord> out;
  // Places are assigned in rank order, 1 to n; tied scores still get distinct places, ordered by
  // id.
  for (std::size_t n = 0; n < r.rows.size(); ++n)
    out.push_back(RecordOf(r.rows[n], gid, static_cast<std::int64_t>(n) + 1));
  return out;
}

std::vector<TQemRecord> Store::Neighbourhood(std::int32_t gid, std::string_view nick,
                                             std::string_view city, int count) {
  // Reads the best entry, its place, the total and the page inside one transaction, committing on
  // the early return as well.
  Transaction tx(db_, false);
  const auto best = db_.Run("SELECT id, score FROM results WHERE gid = ? AND nick = ? AND city = ? "
                            "ORDER BY score DESC, id LIMIT 1",
                            {I(gid), S(nick), S(city)});
  if (best.rows.empty()) {
    tx.Commit();
    return {};
  }
  const std::int64_t id = best.rows[0].Int(0);
  const std::int64_t score = best.rows[0].Int(1);
  // Counts rows ahead under the same rule as AddResult.
  const std::int64_t place = 1 + db_.Run("SELECT COUNT(*) FROM results WHERE gid = ? AND "
                                         "(score > ? OR (score = ? AND id < ?))",
                                         {I(gid), I(score), I(score), I(id)})
                                     .rows[0]
                                     .Int(0);
  const std::int64_t total = CountResults(gid);
  // The player in the middle of the window, the window kept full at either end.
  std::int64_t first = std::max<std::int64_t>(1, place - (count - 1) / 2);
  // Clamps so the window does not run past the last entry, and so it does not start before 1 when
  // count exceeds total. Example: place 10, count 5, total 11 gives first = 8, then min(8, 7) = 7,
  // so places 7–11 are returned.
  first = std::max<std::int64_t>(1, std::min(first, total - count + 1));
  const auto r = db_.Run(kResultColumns, {I(gid), I(count), I(first - 1)});
  tx.Commit();
  std::vector<TQemRecord> out;
  for (std::size_t n = 0; n < r.rows.size(); ++n)
    out.push_back(RecordOf(r.rows[n], gid, first + static_cast<std::int64_t>(n)));
  return out;
}

// With no stats row, returns a default TQemStat carrying only GID.
web::TQemStat Store::ReadStats(std::int32_t gid) {
  const auto r = db_.Run("SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, "
                         "x10, x11, x12, staty, statz FROM stats WHERE gid = ?",
                         {I(gid)});
  web::TQemStat s;
  s.GID = gid;
  if (r.rows.empty()) return s;
  const SqlRow& row = r.rows[0];
  s.Stat1 = static_cast<std::int32_t>(row.Int(0));
  s.Stat2 = static_cast<std::int32_t>(row.Int(1));
  s.Stat3 = static_cast<std::int32_t>(row.Int(2));
  s.Stat4 = W(row.Text(3));
  // x1..x12 sit at columns 4..15, so StatX must have twelve elements for staty and statz to stay
  // at columns 16 and 17.
  for (std::size_t x = 0; x < s.StatX.size(); ++x) s.StatX[x] = row.Int(4 + x);
  s.StatY = static_cast<std::int32_t>(row.Int(16));
  s.StatZ = W(row.Text(17));
  return s;
}

namespace {

// Makes sure the gid's row exists, so the UPDATE that follows changes a row and its RETURNING
// yields rows[0]. ON CONFLICT DO NOTHING makes repeated calls harmless.
void EnsureStatsRow(SqlConnection& db, std::int32_t gid) {
  db.Run("INSERT INTO stats (gid, stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, "
         "x10, x11, x12, staty, statz) VALUES (?, 0, 0, 0, '#', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
         "0, 0, '#') ON CONFLICT (gid) DO NOTHING",
         {std::int64_t{gid}});
}

}  // namespace

// Adds both increments in one statement and returns the new stat1 total.
std::int64_t Store::AddStartup(std::int32_t gid, int stat1, int stat2) {
  Transaction tx(db_, true);
  EnsureStatsRow(db_, gid);
  const auto n = db_.Run("UPDATE stats SET stat1 = stat1 + ?, stat2 = stat2 + ? WHERE gid = ? "
                         "RETURNING stat1",
                         {I(stat1), I(stat2), I(gid)})
                     .rows[0]
                     .Int(0);
  tx.Commit();
  return n;
}

// Counts a vote and records the latest voter in stat4, returning the new stat3.
std::int64_t Store::AddVote(std::int32_t gid, std::string_view voter) {
  Transaction tx(db_, true);
  EnsureStatsRow(db_, gid);
  const auto n = db_.Run("UPDATE stats SET stat3 = stat3 + 1, stat4 = ? WHERE gid = ? "
                         "RETURNING stat3",
                         {S(voter), I(gid)})
                     .rows[0]
                     .Int(0);
  tx.Commit();
  return n;
}

// Element k of r is added to column x(k+1).
void Store::AddGameStats(std::int32_t gid, const std::array<std::int64_t, 12>& r) {
  Transaction tx(db_, true);
  EnsureStatsRow(db_, gid);
  db_.Run("UPDATE stats SET x1 = x1 + ?, x2 = x2 + ?, x3 = x3 + ?, x4 = x4 + ?, x5 = x5 + ?, "
          "x6 = x6 + ?, x7 = x7 + ?, x8 = x8 + ?, x9 = x9 + ?, x10 = x10 + ?, x11 = x11 + ?, "
          "x12 = x12 + ? WHERE gid = ?",
          {I(r[0]), I(r[1]), I(r[2]), I(r[3]), I(r[4]), I(r[5]), I(r[6]), I(r[7]), I(r[8]),
           I(r[9]), I(r[10]), I(r[11]), I(gid)});
  tx.Commit();
}

// Rows outside tables 1–10 or seats 1–4 are skipped; a seat with no row keeps a default
// TQemClient.
std::array<web::TQemTable_4, 10> Store::ReadLobby() {
  const auto r = db_.Run("SELECT tbl, seat, " + std::string(kSeatColumns) +
                         " FROM lobby_seats ORDER BY tbl, seat");
  std::array<web::TQemTable_4, 10> tables;
  for (const SqlRow& row : r.rows) {
    const auto t = row.Int(0), s = row.Int(1);
    if (t < 1 || t > 10 || s < 1 || s > 4) continue;
    tables[t - 1].Seats[s - 1] = ClientOf(row, 2);
  }
  for (web::TQemTable_4& t : tables)
    t.Free = static_cast<std::int32_t>(std::count_if(
        t.Seats.begin(), t.Seats.end(), [](const TQemClient& c) { return c.Nick == "X"; }));
  return tables;
}

// Rows with a seat number outside 1–4 are ignored.
std::array<TQemClient, 4> Store::ReadTable(int table) {
  const auto r = db_.Run("SELECT seat, " + std::string(kSeatColumns) +
                             " FROM lobby_seats WHERE tbl = ? ORDER BY seat",
                         {I(table)});
  std::array<TQemClient, 4> seats;
  for (const SqlRow& row : r.rows) {
    const auto s = row.Int(0);
    if (s >= 1 && s <= 4) seats[s - 1] = ClientOf(row, 1);
  }
  return seats;
}

// Three refusals, each returning without Commit: the previous seat is missing or free, or the nick
// already sits somewhere. Seat 1 skips the first check. Occupied means the target seat was not
// free, or no such seat row exists.
SeatOutcome Store::TakeSeat(int table, int seat, const TQemClient& c, std::int64_t now) {
  Transaction tx(db_, true);
  if (seat > 1) {
    const auto before = db_.Run("SELECT nick FROM lobby_seats WHERE tbl = ? AND seat = ?",
                                {I(table), I(seat - 1)});
    if (before.rows.empty() || before.rows[0].Text(0) == "X") return SeatOutcome::Refused;
  }
  const std::string key = NickKey(c.Nick);
  // A pre-check by nick key; a concurrent taker that slips past it is caught by the unique
  // violation below.
  if (db_.Run("SELECT COUNT(*) FROM lobby_seats WHERE nick_key = ?", {key}).rows[0].Int(0) > 0)
    return SeatOutcome::Refused;
  SqlResult r;
  try {
    r = db_.Run("UPDATE lobby_seats SET nick = ?, nick_key = ?, score = ?, kon = ?, rating = ?, "
                "country = ?, city = ?, sex = ?, ip = ?, taken_at = ? "
                "WHERE tbl = ? AND seat = ? AND nick = 'X'",
                {S(c.Nick), key, I(c.Score), I(c.Kon), c.Rating, S(c.Country), S(c.City),
                 S(c.Sex), S(c.IP), I(now), I(table), I(seat)});
  } catch (const SqlError& e) {
    // The same player taking two seats at once: the index lets only one through.
    if (e.kind() == SqlError::Kind::UniqueViolation) return SeatOutcome::Refused;
    throw;
  }
  // The nick = 'X' condition makes the update a compare-and-set on the free marker.
  if (r.changes != 1) return SeatOutcome::Occupied;
  tx.Commit();
  return SeatOutcome::Done;
}

// Matching on holder leaves a seat untouched when someone else now holds it; Done is returned
// whether or not a row changed.
SeatOutcome Store::FreeSeat(int table, int seat, std::string_view holder) {
  db_.Run("UPDATE lobby_seats SET " + std::string(kFreeSeat) +
              " WHERE tbl = ? AND seat = ? AND nick = ?",
          {I(table), I(seat), S(holder)});
  return SeatOutcome::Done;
}

std::optional<TourPlayer> Store::ReadTourPlayer(std::string_view nick) {
  const auto r = db_.Run(std::string(kTourColumns) + " WHERE nick_key = ?", {NickKey(nick)});
  if (r.rows.empty()) return std::nullopt;
  return TourPlayerOf(r.rows[0]);
}

// The first game inserts kon 1 and TourRating(result, 1). Later games add the result to score, add
// 1 to kon, and recompute the rating in SQL. Example: score 50, kon 2, result 10 give score 60,
// kon 3, rating 20.1. City, countries and sex are refreshed from the account each time.
void Store::AddTourResult(const Account& a, std::int64_t result) {
  db_.Run("INSERT INTO tour_players (nick_key, nick, city, country1, country2, sex, score, kon, "
          "rating) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?) ON CONFLICT (nick_key) DO UPDATE SET "
          "score = tour_players.score + excluded.score, kon = tour_players.kon + 1, "
          "rating = (tour_players.score + excluded.score) * 1.0 / (tour_players.kon + 1) + "
          "(tour_players.kon + 1) / 30.0, city = excluded.city, country1 = excluded.country1, "
          "country2 = excluded.country2, sex = excluded.sex",
          {NickKey(a.nick), S(a.nick), S(a.user.City), S(a.user.Country1), S(a.user.Country2),
           S(a.user.Sex), I(result), TourRating(result, 1)});
}

// nick_key breaks ties so the order is stable.
std::vector<TourPlayer> Store::TourTop(TourMeasure measure, int count) {
  const auto r = db_.Run(std::string(kTourColumns) + " ORDER BY " +
                             std::string(MeasureColumn(measure)) + " DESC, nick_key LIMIT ?",
                         {I(count)});
  std::vector<TourPlayer> out;
  for (const SqlRow& row : r.rows) out.push_back(TourPlayerOf(row));
  return out;
}

// Strictly greater values only, so equal values share a place.
std::int64_t Store::TourPlace(TourMeasure measure, double value) {
  return 1 + db_.Run("SELECT COUNT(*) FROM tour_players WHERE " +
                         std::string(MeasureColumn(measure)) + " > ?",
                     {value})
                 .rows[0]
                 .Int(0);
}

// Fixed window per key. When the stored start is at or before now - window, the count restarts at
// 1 from now; otherwise it grows by 1. Example: window 60, now 1000, since 930: 930 ≤ 940, so the
// count resets to 1.
std::int64_t Store::Hit(const std::string& key, std::int64_t window, std::int64_t now) {
  const std::int64_t expired = now - window;
  return db_.Run("INSERT INTO limits (key, since, count) VALUES (?, ?, 1) "
                 "ON CONFLICT (key) DO UPDATE SET "
                 "count = CASE WHEN limits.since <= ? THEN 1 ELSE limits.count + 1 END, "
                 "since = CASE WHEN limits.since <= ? THEN excluded.since ELSE limits.since END "
                 "RETURNING count",
                 {key, I(now), I(expired), I(expired)})
      .rows[0]
      .Int(0);
}

std::int64_t Store::Count(const std::string& key, std::int64_t window, std::int64_t now) {
  const auto r = db_.Run("SELECT since, count FROM limits WHERE key = ?", {key});
  // The same expiry boundary as Hit, so an expired window reads as 0 before its row is reset.
  if (r.rows.empty() || r.rows[0].Int(0) <= now - window) return 0;
  return r.rows[0].Int(1);
}

void Store::PurgeLimits(std::int64_t olderThan) {
  // Deletes rows whose window began before olderThan; a later Hit recreates the row from 1.
  db_.Run("DELETE FROM limits WHERE since < ?", {I(olderThan)});
}

}  // namespace welka::service
