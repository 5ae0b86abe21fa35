// The records exchanged with the web service and the replies that carry them. Each reply has a
// writer (used by the service) and a reader (used by the game's client) side by side, so that a
// change of a layout changes both. Strings are code page 1251 bytes.
//
// Readers start from the defaults the client shows before a reply ("#", "00.00.0000", zeros) and
// fill what the reply holds; a reply with fewer records or fields leaves the rest at the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka::web {

struct TInfo14 {
  std::string Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook,
      Twitter, Instagramm, YouTube;
  bool operator==(const TInfo14&) const = default;
};

struct TQemUser {
  std::string Nick = "#", Pw = "#", City = "#", Country1 = "#", Country2 = "#", Sex = "#",
              EMail = "#", DateR = "00.00.0000", R01 = "#", R02 = "#", R03 = "#";
  std::int32_t R04 = 0, R05 = 0, R06 = 0;
  std::string PwC;
  TInfo14 Info;
  bool operator==(const TQemUser&) const = default;
};

// The rated-game record of this game (the fields the service keeps; the family's other counters
// are not used by this game).
struct TQemGame {
  std::int32_t Kon = 0, Score = 0, Sessions = 0;
  double Rating = 0;
  char PlayNow = 'N';
  std::int32_t R1 = 0;
  std::string R2 = "#";
  std::int32_t Place = 0, Best = 0, KonL = 0;
  bool operator==(const TQemGame&) const = default;
};

struct TQemTop10 {
  std::string Nick, City, Country, Sex = "M";
  double Rating = 0;
  bool operator==(const TQemTop10&) const = default;
};

struct TQemRecord {
  std::int32_t RID = 0, GID = 0, Score = 0;
  std::string Nick = "#", Country, City, R07, R08, R09, R10 = "#*";
  std::int32_t Place = 0;
  bool operator==(const TQemRecord&) const = default;
};

struct TQemStat {
  std::int32_t GID = 0, Stat1 = 0, Stat2 = 0, Stat3 = 0;
  std::string Stat4 = "#";
  std::array<std::int64_t, 12> StatX{};
  std::int32_t StatY = 0;
  std::string StatZ = "#";
  bool operator==(const TQemStat&) const = default;
};

// A seat of the tournament lobby; a free seat has the nick "X".
struct TQemClient {
  std::string Nick = "X";
  std::int32_t Score = 0, Kon = 0;
  double Rating = 0;
  std::string Country = "X", City = "X", Sex = "M", IP = "0.0.0.0";
  bool operator==(const TQemClient&) const = default;
};

// A lobby table: the address of its table server, the count of free seats, two spare numbers and
// the four seats.
struct TQemTable_4 {
  std::string IP = "0.0.0.0";
  std::int32_t Port = 0, Free = 4, R1 = 0, R2 = 0;
  std::array<TQemClient, 4> Seats;
  bool operator==(const TQemTable_4&) const = default;
};

// An entry of the online top ten: the measure's value, who, and a second number.
struct TourTopEntry {
  std::string Value = "#", Nick = "#", City = "#", Country = "#", Sex = "#", Second = "#";
  bool operator==(const TourTopEntry&) const = default;
};

inline constexpr int kListLength = 10;   // every list reply holds at most ten records
inline constexpr int kLobbyTables = 10;

// "is" is looked for first, then "ok". Create account: 1 nick taken, 0 created, 2 failure.
// Take, leave or clear a seat: 2 occupied, 0 done, 1 failure.
int CreateAccountResult(std::string_view reply);
int SeatResult(std::string_view reply);
// Requests whose success is "ok" in the reply (profile save, game record write, photo upload).
bool ReplyOk(std::string_view reply);

// Sign in: "no" anywhere fails; otherwise the first record gives City, Country1, Country2, Sex
// (its first character), EMail, DateR, R01, R02, R03, R04, R05, R06.
std::string SignInReply(const TQemUser& user);
bool ReadSignInReply(std::string_view reply, TQemUser& user);

// Profile read ("~" separated): "no" leaves the profile empty (the caller takes it either way).
std::string ProfileReply(const TInfo14& info);
TInfo14 ReadProfileReply(std::string_view reply);

// Game record read: Kon, Best, Rating, Sessions, KonL, Score, R1, R2.
std::string GameRecordReply(const TQemGame& game);
bool ReadGameRecordReply(std::string_view reply, TQemGame& game);

// Account rating list: (place), Nick, City, country name, country code, Sex, Rating; the entry's
// Country keeps the code.
struct RatingListRow {
  TQemTop10 entry;
  std::string countryName;
};
std::string RatingListReply(const std::vector<RatingListRow>& rows);
std::array<TQemTop10, kListLength> ReadRatingListReply(std::string_view reply);

// Table top ten and neighbourhood: Place, GID, Score, Nick, Country, City, R07..R10.
std::string TableListReply(const std::vector<TQemRecord>& entries);
std::array<TQemRecord, kListLength> ReadTableListReply(std::string_view reply);

// Statistics read: Stat1, Stat2, Stat3, Stat4, StatX[1..12], StatY, StatZ.
std::string StatReply(const TQemStat& stat);
bool ReadStatReply(std::string_view reply, TQemStat& stat);

// Lobby list: ten records, table 10 first and table 1 last; each (table number), then IP, Port,
// Free, R1, R2 and the four seats' Nick, Score, Kon, Rating, Country, City, Sex, IP.
// `tables[0]` is table 1.
std::string LobbyReply(const std::array<TQemTable_4, kLobbyTables>& tables);
std::array<TQemTable_4, kLobbyTables> ReadLobbyReply(std::string_view reply);

// Server information: the state ("Y" running) and the welcome text (blanks written as "_").
std::string ServerInfoReply(bool running, std::string_view welcome);
struct ServerInfo {
  std::string state = "X";
  std::string welcome;
};
ServerInfo ReadServerInfoReply(std::string_view reply);

// Read a seat: Nick, Score, Kon, Rating, Country, City, Sex (first character), IP.
std::string SeatReply(const TQemClient& client);
bool ReadSeatReply(std::string_view reply, TQemClient& client);

// Own tournament rating: Score, Kon, Rating.
struct OwnRating {
  std::int32_t Score = 0, Kon = 0;
  double Rating = 0;
  bool operator==(const OwnRating&) const = default;
};
std::string OwnRatingReply(const OwnRating& rating);
bool ReadOwnRatingReply(std::string_view reply, OwnRating& rating);

// Online top ten: value, nick, city, country code, sex, second number.
std::string TourTopReply(const std::vector<TourTopEntry>& entries);
std::array<TourTopEntry, kListLength> ReadTourTopReply(std::string_view reply);

}  // namespace welka::web
