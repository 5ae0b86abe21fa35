// What the service keeps, as operations on one database connection: accounts and profiles,
// rated-game records, result tables (the chat is table 100), usage statistics, the tournament
// lobby and players, and the counters of the rate limits. Every operation is one short
// transaction of parameterised statements, written once for SQLite and PostgreSQL.
//
// Strings go in and come out as code page 1251 bytes (the wire's form); the database holds them as
// UTF-8, so that PostgreSQL's text type takes them and a database browser shows them. Times are
// seconds since 1970 given by the caller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/web_records.h"
#include "service/sql.h"

namespace welka::service {

struct Account {
  std::int64_t id = 0;
  std::string nick, pwHash;
  web::TQemUser user;  // City .. R06 and DateR (Nick and Pw not filled)
};

// A rated-game record with the service's bookkeeping: whether a game has been charged and not yet
// settled, the cycle position before that charge, and a version for compare-and-set writes.
struct GameRow {
  web::TQemGame game;
  bool exists = false;
  bool charged = false;
  std::int32_t chargedKonL = 0, chargedScore = 0;
  std::int64_t version = 0;
};

struct RatingEntry {
  web::TQemTop10 top;  // Country holds the code
  std::string countryName;
};

struct ResultEntry {
  std::int32_t gid = 0, score = 0;
  std::string nick, country, city, r07, r08, r09, r10;
};

enum class SeatOutcome { Done, Occupied, Refused };

enum class TourMeasure { Score, Rating, Games };

struct TourPlayer {
  std::string nick, city, country1, country2, sex;
  std::int64_t score = 0, kon = 0;
  double rating = 0;
};

class Store {
 public:
  explicit Store(SqlConnection& db) : db_(db) {}
  SqlConnection& db() { return db_; }

  // ---- accounts
  // The lookup key of a nick: nicks are unique without regard to the case of Latin letters.
  static std::string NickKey(std::string_view nick);
  // False when the nick (in any case) is taken.
  bool CreateAccount(const web::TQemUser& user, const std::string& pwHash, std::int64_t now);
  std::optional<Account> FindAccount(std::string_view nick);
  // The account and the failure counts of two rate-limit keys within their windows, in one
  // statement (the path of every request with a password).
  struct SignInLookup {
    std::optional<Account> account;
    std::int64_t nickFailures = 0, addressFailures = 0;
  };
  SignInLookup LookUpForSignIn(std::string_view nick, const std::string& nickKey,
                               std::int64_t nickWindow, const std::string& addressKey,
                               std::int64_t addressWindow, std::int64_t now);
  void SetPasswordHash(std::int64_t accountId, const std::string& pwHash);
  std::int64_t CountAccounts();
  std::optional<web::TInfo14> ReadProfile(std::string_view nick);  // nullopt: no such account
  void SaveProfile(std::int64_t accountId, const web::TInfo14& info, std::int64_t now);

  // ---- rated-game records of this game
  GameRow ReadGame(std::int64_t accountId);
  // Writes the record when it still has `row.version` (nobody wrote in between); false otherwise.
  bool WriteGame(std::int64_t accountId, const GameRow& row, std::int64_t now);
  // 1 + the number of accounts with a higher rating.
  std::int64_t RatingPlace(double rating);
  std::vector<RatingEntry> TopRatings(int count);

  // ---- result tables
  // Adds an entry and returns its place (1 + entries above it; equal scores keep their order).
  std::int64_t AddResult(const ResultEntry& entry, const std::string& address, std::int64_t now);
  // Adds a chat message (table 100) under the next message number, which it returns.
  std::int64_t AddChatMessage(ResultEntry entry, const std::string& address, std::int64_t now);
  std::int64_t CountResults(std::int32_t gid);
  std::int64_t CountResultsOf(std::int32_t gid, std::string_view nick);
  std::vector<web::TQemRecord> TopResults(std::int32_t gid, int count);
  // Up to `count` entries around the best entry of nick and city; empty when there is none.
  std::vector<web::TQemRecord> Neighbourhood(std::int32_t gid, std::string_view nick,
                                             std::string_view city, int count);

  // ---- usage statistics
  web::TQemStat ReadStats(std::int32_t gid);
  std::int64_t AddStartup(std::int32_t gid, int stat1, int stat2);  // returns Stat1
  std::int64_t AddVote(std::int32_t gid, std::string_view voter);   // returns Stat3
  void AddGameStats(std::int32_t gid, const std::array<std::int64_t, 12>& r);

  // ---- tournament lobby (tables 1..10, seats 1..4)
  // The seats of every table; tables[0] is table 1. Addresses and ports are the caller's to fill.
  std::array<web::TQemTable_4, 10> ReadLobby();
  std::array<web::TQemClient, 4> ReadTable(int table);
  // Takes a free seat whose previous seat is taken, for a nick that holds no other seat.
  SeatOutcome TakeSeat(int table, int seat, const web::TQemClient& client, std::int64_t now);
  // Frees the seat if `holder` still holds it (a seat already free counts as done).
  SeatOutcome FreeSeat(int table, int seat, std::string_view holder);

  // ---- tournament players
  std::optional<TourPlayer> ReadTourPlayer(std::string_view nick);
  // Adds one finished tournament game with its result to the player (creating the player from
  // the account's data on the first game); used by the table servers.
  void AddTourResult(const Account& account, std::int64_t result);
  std::vector<TourPlayer> TourTop(TourMeasure measure, int count);
  std::int64_t TourPlace(TourMeasure measure, double value);

  // ---- rate limits: counters of events per key within a window of seconds
  // Counts one event and returns the count in the current window.
  std::int64_t Hit(const std::string& key, std::int64_t window, std::int64_t now);
  std::int64_t Count(const std::string& key, std::int64_t window, std::int64_t now);
  void PurgeLimits(std::int64_t olderThan);

 private:
  SqlConnection& db_;
};

// The tournament rating of a player: the average result per game plus a thirtieth per game.
double TourRating(std::int64_t score, std::int64_t kon);

}  // namespace welka::service
