/*
 * Builds the database schema from a numbered list of steps, each a DDL script with an optional
 * data function, and applies those a database lacks. Migrate serialises processes (a PostgreSQL
 * advisory lock; nothing more for SQLite) and calls ApplyMissing, which creates schema_migrations,
 * runs each step above the recorded maximum in its own write transaction, records its number and
 * refuses a database recorded above SchemaVersion(). WithDialect fills the {id} placeholder before
 * a step's DDL runs.
 */
#include "service/schema.h"

#include <chrono>
#include <functional>
#include <string>

namespace welka::service {
namespace {

// The identity column: SQLite's rowid alias or PostgreSQL's serial.
std::string WithDialect(std::string_view ddl, Dialect d) {
  std::string out(ddl);
  const std::string id = d == Dialect::Sqlite ? "INTEGER PRIMARY KEY" : "BIGSERIAL PRIMARY KEY";
  // Every {id} is replaced; the search resumes at the replacement, which holds no {id}, so "id
  // {id}," becomes "id INTEGER PRIMARY KEY," on SQLite.
  for (std::size_t at = out.find("{id}"); at != std::string::npos; at = out.find("{id}", at))
    out.replace(at, 4, id);
  return out;
}

// Step 1: the club as the request catalogue needs it.
constexpr std::string_view kStep1 = R"sql(
CREATE TABLE accounts (
  id {id},
  nick TEXT NOT NULL,
  nick_key TEXT NOT NULL UNIQUE,
  pw_hash TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  email TEXT NOT NULL,
  dater TEXT NOT NULL,
  r01 TEXT NOT NULL,
  r02 TEXT NOT NULL,
  r03 TEXT NOT NULL,
  r04 BIGINT NOT NULL,
  r05 BIGINT NOT NULL,
  r06 BIGINT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE TABLE profiles (
  account_id BIGINT PRIMARY KEY REFERENCES accounts (id),
  name1 TEXT NOT NULL,
  name2 TEXT NOT NULL,
  about TEXT NOT NULL,
  telephone TEXT NOT NULL,
  emailo TEXT NOT NULL,
  website TEXT NOT NULL,
  skype TEXT NOT NULL,
  ok TEXT NOT NULL,
  vk TEXT NOT NULL,
  telegram TEXT NOT NULL,
  facebook TEXT NOT NULL,
  twitter TEXT NOT NULL,
  instagramm TEXT NOT NULL,
  youtube TEXT NOT NULL,
  updated_at BIGINT NOT NULL
);
CREATE TABLE game_records (
  account_id BIGINT NOT NULL REFERENCES accounts (id),
  game TEXT NOT NULL,
  kon BIGINT NOT NULL,
  best BIGINT NOT NULL,
  rating DOUBLE PRECISION NOT NULL,
  sessions BIGINT NOT NULL,
  konl BIGINT NOT NULL,
  score BIGINT NOT NULL,
  r1 BIGINT NOT NULL,
  r2 TEXT NOT NULL,
  charged INTEGER NOT NULL,
  charged_konl BIGINT NOT NULL,
  charged_score BIGINT NOT NULL,
  version BIGINT NOT NULL,
  updated_at BIGINT NOT NULL,
  PRIMARY KEY (account_id, game)
);
CREATE INDEX game_records_rating ON game_records (game, rating);
CREATE TABLE results (
  id {id},
  gid BIGINT NOT NULL,
  score BIGINT NOT NULL,
  nick TEXT NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  r07 TEXT NOT NULL,
  r08 TEXT NOT NULL,
  r09 TEXT NOT NULL,
  r10 TEXT NOT NULL,
  address TEXT NOT NULL,
  created_at BIGINT NOT NULL
);
CREATE INDEX results_rank ON results (gid, score DESC, id);
CREATE INDEX results_nick ON results (gid, nick, city);
CREATE TABLE counters (
  name TEXT PRIMARY KEY,
  value BIGINT NOT NULL
);
CREATE TABLE stats (
  gid BIGINT PRIMARY KEY,
  stat1 BIGINT NOT NULL, stat2 BIGINT NOT NULL, stat3 BIGINT NOT NULL, stat4 TEXT NOT NULL,
  x1 BIGINT NOT NULL, x2 BIGINT NOT NULL, x3 BIGINT NOT NULL, x4 BIGINT NOT NULL,
  x5 BIGINT NOT NULL, x6 BIGINT NOT NULL, x7 BIGINT NOT NULL, x8 BIGINT NOT NULL,
  x9 BIGINT NOT NULL, x10 BIGINT NOT NULL, x11 BIGINT NOT NULL, x12 BIGINT NOT NULL,
  staty BIGINT NOT NULL, statz TEXT NOT NULL
);
CREATE TABLE lobby_seats (
  tbl INTEGER NOT NULL,
  seat INTEGER NOT NULL,
  nick TEXT NOT NULL,
  nick_key TEXT NOT NULL,
  score BIGINT NOT NULL,
  kon BIGINT NOT NULL,
  rating DOUBLE PRECISION NOT NULL,
  country TEXT NOT NULL,
  city TEXT NOT NULL,
  sex TEXT NOT NULL,
  ip TEXT NOT NULL,
  taken_at BIGINT NOT NULL,
  PRIMARY KEY (tbl, seat)
);
CREATE UNIQUE INDEX lobby_seats_one_per_player ON lobby_seats (nick_key) WHERE nick_key <> '';
CREATE TABLE tour_players (
  nick_key TEXT PRIMARY KEY,
  nick TEXT NOT NULL,
  city TEXT NOT NULL,
  country1 TEXT NOT NULL,
  country2 TEXT NOT NULL,
  sex TEXT NOT NULL,
  score BIGINT NOT NULL,
  kon BIGINT NOT NULL,
  rating DOUBLE PRECISION NOT NULL
);
CREATE INDEX tour_players_score ON tour_players (score);
CREATE INDEX tour_players_rating ON tour_players (rating);
CREATE INDEX tour_players_kon ON tour_players (kon);
CREATE TABLE limits (
  key TEXT PRIMARY KEY,
  since BIGINT NOT NULL,
  count BIGINT NOT NULL
);
)sql";

// Fills 10 tables of 4 seats, 40 rows, with placeholder players whose nick_key is empty; the
// unique index on nick_key leaves out '', so all empty seats can coexist while a real player holds
// one seat at most.
void SeedLobby(SqlConnection& db) {
  for (int table = 1; table <= 10; ++table)
    for (int seat = 1; seat <= 4; ++seat)
      db.Run("INSERT INTO lobby_seats (tbl, seat, nick, nick_key, score, kon, rating, country, "
             "city, sex, ip, taken_at) VALUES (?, ?, 'X', '', 0, 0, 0, 'X', 'X', 'M', '0.0.0.0', 0)",
             {std::int64_t{table}, std::int64_t{seat}});
}

// One migration: DDL run as one script, then the data function, which may be empty.
struct Step {
  std::string_view ddl;
  std::function<void(SqlConnection&)> data;
};

// Step v is the entry at index v - 1 and SchemaVersion() is the list's length, so a new step goes
// at the end; moving one would change what a database's recorded number means.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {kStep1, SeedLobby},
  };
  return steps;
}

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

constexpr std::int64_t kMigrationLock = 0x57656C6B61;  // any number, the same in every process

std::int64_t AppliedVersion(SqlConnection& db) {
  // COALESCE makes an empty schema_migrations read as version 0, a fresh database.
  return db.Run("SELECT COALESCE(MAX(version), 0) FROM schema_migrations").rows[0].Int(0);
}

void ApplyMissing(SqlConnection& db) {
  // Created outside any step's transaction; IF NOT EXISTS lets a second run or a second process
  // pass.
  db.Execute("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, "
             "applied_at BIGINT NOT NULL)");
  for (int v = 1; v <= SchemaVersion(); ++v) {
    // Each step checks again inside its write transaction: another process may have applied it.
    Transaction tx(db, true);
    const std::int64_t have = AppliedVersion(db);
    // The check comes before the step is applied, so a newer database is left untouched.
    if (have > SchemaVersion())
      throw std::runtime_error("the database has schema version " + std::to_string(have) +
                               ", newer than this program's " + std::to_string(SchemaVersion()));
    if (have < v) {
      const Step& step = Steps()[v - 1];
      db.Execute(WithDialect(step.ddl, db.dialect()));
      // The data runs inside the same Transaction as the DDL, so the step's rows are committed
      // together with its tables and its version number.
      if (step.data) step.data(db);
      db.Run("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)",
             {std::int64_t{v}, NowSeconds()});
    }
    tx.Commit();
  }
  // A last read after every step catches a database that another process moved past this program's
  // version once this loop's own transactions ended.
  Transaction tx(db, false);
  const std::int64_t have = AppliedVersion(db);
  tx.Commit();
  if (have > SchemaVersion())
    throw std::runtime_error("the database has schema version " + std::to_string(have) +
                             ", newer than this program's " + std::to_string(SchemaVersion()));
}

}  // namespace

int SchemaVersion() { return static_cast<int>(Steps().size()); }

void Migrate(SqlConnection& db) {
  if (db.dialect() == Dialect::Sqlite) {
    ApplyMissing(db);  // SQLite's write lock serialises the steps
    return;
  }
  // Two processes starting together must not both create the bookkeeping table.
  db.Run("SELECT pg_advisory_lock(?)", {kMigrationLock});
  try {
    ApplyMissing(db);
  } catch (...) {
    db.Run("SELECT pg_advisory_unlock(?)", {kMigrationLock});
    throw;
  }
  db.Run("SELECT pg_advisory_unlock(?)", {kMigrationLock});
}

}  // namespace welka::service
