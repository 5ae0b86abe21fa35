/*
 * Writes and reads the service's replies as records of fields, relying on the record, list and
 * marker helpers for the framing. Each writer lays out a struct's fields in a fixed order, and its
 * reader takes them back by the same positions through At and the Take helpers, which leave a
 * target untouched when the reply lacks the field or it does not parse. List replies go through
 * ListOf and ReadListOf, capped at ten records; the lobby reverses table order on both sides.
 */
#include "net/web_records.h"

#include <limits>

#include "net/web_reply.h"

namespace welka::web {
namespace {

using Fields = std::vector<std::string>;

std::string Int(std::int64_t n) { return std::to_string(n); }

// Field n (counted from 1) when the record has it.
const std::string* At(const Fields& f, std::size_t n) {
  // n 0 or past the end gives nullptr, so readers can ask for any position without checking the
  // record's size.
  return n >= 1 && n <= f.size() ? &f[n - 1] : nullptr;
}

void Take(const Fields& f, std::size_t n, std::string& out) {
  if (const std::string* s = At(f, n)) out = *s;
}

template <typename T>
void TakeInt(const Fields& f, std::size_t n, T& out) {
  const std::string* s = At(f, n);
  if (!s) return;
  const auto v = ParseInteger(*s);
  // Out-of-range values are dropped rather than truncated: "3000000000" leaves an int32 target at
  // its previous value.
  if (v && *v >= std::numeric_limits<T>::min() && *v <= std::numeric_limits<T>::max())
    out = static_cast<T>(*v);
}

void TakeDecimal(const Fields& f, std::size_t n, double& out) {
  const std::string* s = At(f, n);
  if (!s) return;
  if (const auto v = ParseDecimal(*s)) out = *v;
}

void TakeFirstChar(const Fields& f, std::size_t n, std::string& out) {
  // Only one character is kept; an empty field leaves the target unchanged.
  if (const std::string* s = At(f, n); s && !s->empty()) out = s->substr(0, 1);
}

// The fields of the first record of a reply; nullopt without one.
std::optional<Fields> FirstFields(std::string_view reply, char separator = kFieldSeparator) {
  const auto record = FirstRecord(reply);
  if (!record) return std::nullopt;
  return RecordFields(*record, separator);
}

// The fields of each record of a list, at most `max`.
std::vector<Fields> ListFields(std::string_view reply, std::size_t max) {
  std::vector<Fields> out;
  for (const std::string_view r : ListRecords(reply)) {
    // Stops at `max` records; later records are never split into fields.
    if (out.size() == max) break;
    out.push_back(RecordFields(r));
  }
  return out;
}

// A list reply of at most ten entries, each written as the fields `fields(entry, n)` (n from 0).
template <typename T, typename ToFields>
std::string ListOf(const std::vector<T>& entries, ToFields fields) {
  std::vector<Fields> records;
  // n is the zero-based position, so RatingListReply writes n + 1 as the place; entries past the
  // tenth are dropped.
  for (std::size_t n = 0; n < entries.size() && n < kListLength; ++n)
    records.push_back(fields(entries[n], static_cast<std::int64_t>(n)));
  return ListReply(records);
}

// The first ten records of a list reply, each read by `read(fields, entry)` into an entry that
// starts at its defaults.
template <typename T, typename FromFields>
std::array<T, kListLength> ReadListOf(std::string_view reply, FromFields read) {
  std::array<T, kListLength> out;
  const auto lists = ListFields(reply, kListLength);
  // read writes into out[n] in place, so a record with fewer fields leaves the rest of that entry
  // at T's defaults.
  for (std::size_t n = 0; n < lists.size(); ++n) read(lists[n], out[n]);
  return out;
}

Fields ClientFields(const TQemClient& c) {
  // Eight fields in the order TakeClient reads them back; the lobby repeats this block once per
  // seat.
  return {c.Nick, Int(c.Score), Int(c.Kon), FormatDecimal(c.Rating), c.Country, c.City, c.Sex, c.IP};
}

// Reads a seat's eight fields starting at field `first`.
void TakeClient(const Fields& f, std::size_t first, TQemClient& c) {
  Take(f, first, c.Nick);
  TakeInt(f, first + 1, c.Score);
  TakeInt(f, first + 2, c.Kon);
  TakeDecimal(f, first + 3, c.Rating);
  Take(f, first + 4, c.Country);
  Take(f, first + 5, c.City);
  TakeFirstChar(f, first + 6, c.Sex);
  Take(f, first + 7, c.IP);
}

}  // namespace

int CreateAccountResult(std::string_view reply) {
  // A reply with neither marker counts as failure: 2 here, 1 in SeatResult.
  if (HasMarker(reply, kMarkerIs)) return 1;
  if (HasMarker(reply, kMarkerOk)) return 0;
  return 2;
}

int SeatResult(std::string_view reply) {
  if (HasMarker(reply, kMarkerIs)) return 2;
  if (HasMarker(reply, kMarkerOk)) return 0;
  return 1;
}

bool ReplyOk(std::string_view reply) { return HasMarker(reply, kMarkerOk); }

std::string SignInReply(const TQemUser& u) {
  return RecordReply({u.City, u.Country1, u.Country2, u.Sex, u.EMail, u.DateR, u.R01, u.R02, u.R03,
                      Int(u.R04), Int(u.R05), Int(u.R06)});
}

bool ReadSignInReply(std::string_view reply, TQemUser& u) {
  // Defaults are set before the reply is checked, so a failed sign-in still leaves the shown
  // fields at "#" and the zero date; Nick, Pw and R04..R06 are not reset.
  u.City = u.Country1 = u.Country2 = u.Sex = u.EMail = u.R01 = u.R02 = u.R03 = "#";
  u.DateR = "00.00.0000";
  if (HasMarker(reply, kMarkerNo)) return false;
  const auto f = FirstFields(reply);
  if (!f) return false;
  Take(*f, 1, u.City);
  Take(*f, 2, u.Country1);
  Take(*f, 3, u.Country2);
  TakeFirstChar(*f, 4, u.Sex);
  Take(*f, 5, u.EMail);
  Take(*f, 6, u.DateR);
  Take(*f, 7, u.R01);
  Take(*f, 8, u.R02);
  Take(*f, 9, u.R03);
  TakeInt(*f, 10, u.R04);
  TakeInt(*f, 11, u.R05);
  TakeInt(*f, 12, u.R06);
  return true;
}

std::string ProfileReply(const TInfo14& i) {
  // Written with kProfileSeparator, which ReadProfileReply passes to FirstFields; the wire order
  // puts WebSite before Skype, unlike the struct, and the reader's order list matches it.
  return RecordReply({i.Name1, i.Name2, i.About, i.Telephone, i.EMailO, i.WebSite, i.Skype, i.OK,
                      i.VK, i.Telegram, i.FaceBook, i.Twitter, i.Instagramm, i.YouTube},
                     kProfileSeparator);
}

TInfo14 ReadProfileReply(std::string_view reply) {
  TInfo14 i;
  if (HasMarker(reply, kMarkerNo)) return i;
  const auto f = FirstFields(reply, kProfileSeparator);
  if (!f) return i;
  std::string* order[] = {&i.Name1, &i.Name2, &i.About,    &i.Telephone, &i.EMailO,
                          &i.WebSite, &i.Skype, &i.OK,     &i.VK,        &i.Telegram,
                          &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
  for (std::size_t n = 0; n < std::size(order); ++n) Take(*f, n + 1, *order[n]);
  return i;
}

std::string GameRecordReply(const TQemGame& g) {
  return RecordReply({Int(g.Kon), Int(g.Best), FormatDecimal(g.Rating), Int(g.Sessions),
                      Int(g.KonL), Int(g.Score), Int(g.R1), g.R2});
}

bool ReadGameRecordReply(std::string_view reply, TQemGame& g) {
  // Resets the whole record first, so PlayNow and Place, which the reply does not carry, come back
  // at their defaults even on success.
  g = TQemGame{};
  const auto f = FirstFields(reply);
  if (!f) return false;
  TakeInt(*f, 1, g.Kon);
  TakeInt(*f, 2, g.Best);
  TakeDecimal(*f, 3, g.Rating);
  TakeInt(*f, 4, g.Sessions);
  TakeInt(*f, 5, g.KonL);
  TakeInt(*f, 6, g.Score);
  TakeInt(*f, 7, g.R1);
  Take(*f, 8, g.R2);
  return true;
}

std::string RatingListReply(const std::vector<RatingListRow>& rows) {
  return ListOf(rows, [](const RatingListRow& row, std::int64_t n) -> Fields {
    const TQemTop10& e = row.entry;
    // Field 1 is the place, counting from 1; the reader skips it.
    return {Int(n + 1), e.Nick, e.City, row.countryName, e.Country, e.Sex, FormatDecimal(e.Rating)};
  });
}

std::array<TQemTop10, kListLength> ReadRatingListReply(std::string_view reply) {
  return ReadListOf<TQemTop10>(reply, [](const Fields& f, TQemTop10& e) {
    // Field 1, the place, is not read; the entry's index in the array stands for it.
    Take(f, 2, e.Nick);
    Take(f, 3, e.City);
    Take(f, 4, e.Country);  // the name is read, then replaced by the code
    Take(f, 5, e.Country);
    TakeFirstChar(f, 6, e.Sex);
    TakeDecimal(f, 7, e.Rating);
  });
}

std::string TableListReply(const std::vector<TQemRecord>& entries) {
  return ListOf(entries, [](const TQemRecord& r, std::int64_t) -> Fields {
    // RID is not written; Place leads, so the reader takes the strings from field 4 on.
    return {Int(r.Place), Int(r.GID), Int(r.Score), r.Nick, r.Country, r.City,
            r.R07,        r.R08,      r.R09,        r.R10};
  });
}

std::array<TQemRecord, kListLength> ReadTableListReply(std::string_view reply) {
  return ReadListOf<TQemRecord>(reply, [](const Fields& f, TQemRecord& r) {
    TakeInt(f, 1, r.Place);
    TakeInt(f, 2, r.GID);
    TakeInt(f, 3, r.Score);
    std::string* strings[] = {&r.Nick, &r.Country, &r.City, &r.R07, &r.R08, &r.R09, &r.R10};
    for (std::size_t i = 0; i < std::size(strings); ++i) Take(f, 4 + i, *strings[i]);
  });
}

std::string StatReply(const TQemStat& s) {
  // Layout: fields 1 to 4, the twelve StatX at 5 to 16, StatY at 17 and StatZ at 18, matching
  // ReadStatReply's positions; GID is not written.
  Fields f = {Int(s.Stat1), Int(s.Stat2), Int(s.Stat3), s.Stat4};
  for (const std::int64_t x : s.StatX) f.push_back(Int(x));
  f.push_back(Int(s.StatY));
  f.push_back(s.StatZ);
  return RecordReply(f);
}

bool ReadStatReply(std::string_view reply, TQemStat& s) {
  // Unlike the other readers it does not reset s, so fields missing from the reply keep whatever s
  // held.
  const auto f = FirstFields(reply);
  if (!f) return false;
  TakeInt(*f, 1, s.Stat1);
  TakeInt(*f, 2, s.Stat2);
  TakeInt(*f, 3, s.Stat3);
  Take(*f, 4, s.Stat4);
  for (std::size_t x = 0; x < s.StatX.size(); ++x) TakeInt(*f, 5 + x, s.StatX[x]);
  TakeInt(*f, 17, s.StatY);
  Take(*f, 18, s.StatZ);
  return true;
}

std::string LobbyReply(const std::array<TQemTable_4, kLobbyTables>& tables) {
  std::vector<Fields> records;
  // Table 10 is written first; each record is 6 table fields plus 8 per seat, 38 in all, so seat s
  // (from 0) starts at field 7 + 8s.
  for (int t = kLobbyTables; t >= 1; --t) {
    const TQemTable_4& table = tables[t - 1];
    Fields f = {Int(t), table.IP, Int(table.Port), Int(table.Free), Int(table.R1), Int(table.R2)};
    for (const TQemClient& c : table.Seats)
      for (std::string& field : ClientFields(c)) f.push_back(std::move(field));
    records.push_back(std::move(f));
  }
  return ListReply(records);
}

std::array<TQemTable_4, kLobbyTables> ReadLobbyReply(std::string_view reply) {
  std::array<TQemTable_4, kLobbyTables> out;
  const auto lists = ListFields(reply, kLobbyTables);
  for (std::size_t n = 0; n < lists.size(); ++n) {
    const Fields& f = lists[n];
    // Field 1, the table number, is not read; position alone places the record, so n 0 goes to
    // out[9].
    TQemTable_4& t = out[kLobbyTables - 1 - n];  // the first record is table 10
    Take(f, 2, t.IP);
    TakeInt(f, 3, t.Port);
    TakeInt(f, 4, t.Free);
    TakeInt(f, 5, t.R1);
    TakeInt(f, 6, t.R2);
    for (std::size_t s = 0; s < t.Seats.size(); ++s) TakeClient(f, 7 + 8 * s, t.Seats[s]);
  }
  return out;
}

std::string ServerInfoReply(bool running, std::string_view welcome) {
  std::string text(welcome);
  // Only blanks become "_", unlike ChatSafeText, which also replaces other characters outside the
  // field set.
  for (char& c : text)
    if (c == ' ') c = '_';
  return RecordReply({running ? "Y" : "X", text});
}

ServerInfo ReadServerInfoReply(std::string_view reply) {
  ServerInfo info;
  // Without a record, state stays "X", the value ServerInfoReply writes when not running, and the
  // welcome stays empty.
  if (const auto f = FirstFields(reply)) {
    Take(*f, 1, info.state);
    Take(*f, 2, info.welcome);
  }
  return info;
}

std::string SeatReply(const TQemClient& c) { return RecordReply(ClientFields(c)); }

bool ReadSeatReply(std::string_view reply, TQemClient& c) {
  const auto f = FirstFields(reply);
  if (!f) return false;
  // A single seat's fields start at field 1 here, where the lobby's seats start at 7.
  TakeClient(*f, 1, c);
  return true;
}

std::string OwnRatingReply(const OwnRating& r) {
  return RecordReply({Int(r.Score), Int(r.Kon), FormatDecimal(r.Rating)});
}

bool ReadOwnRatingReply(std::string_view reply, OwnRating& r) {
  const auto f = FirstFields(reply);
  if (!f) return false;
  TakeInt(*f, 1, r.Score);
  TakeInt(*f, 2, r.Kon);
  TakeDecimal(*f, 3, r.Rating);
  return true;
}

std::string TourTopReply(const std::vector<TourTopEntry>& entries) {
  return ListOf(entries, [](const TourTopEntry& e, std::int64_t) -> Fields {
    // Every field is written as a string, so Value and Second pass through without being parsed.
    return {e.Value, e.Nick, e.City, e.Country, e.Sex, e.Second};
  });
}

std::array<TourTopEntry, kListLength> ReadTourTopReply(std::string_view reply) {
  return ReadListOf<TourTopEntry>(reply, [](const Fields& f, TourTopEntry& e) {
    std::string* order[] = {&e.Value, &e.Nick, &e.City, &e.Country, &e.Sex, &e.Second};
    for (std::size_t i = 0; i < std::size(order); ++i) Take(f, i + 1, *order[i]);
  });
}

}  // namespace welka::web
