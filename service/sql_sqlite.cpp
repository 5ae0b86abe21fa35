// SQLite connections: WAL journal (readers never wait for the writer), FULL synchronisation (a
// committed transaction survives a crash of the machine), a busy timeout instead of immediate
// "database is locked" errors, and a cache of prepared statements.
#include <sqlite3.h>

#include <unordered_map>

#include "service/sql.h"

namespace welka::service {
namespace {

constexpr int kBusyTimeoutMs = 10000;

// Extended result codes keep the primary code in the low byte, so masking folds
// SQLITE_BUSY_SNAPSHOT into SQLITE_BUSY. Uniqueness is checked on the full extended code.
SqlError::Kind KindOf(int code) {
  const int primary = code & 0xFF;
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
    return SqlError::Kind::UniqueViolation;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SqlError::Kind::Busy;
  return SqlError::Kind::Other;
}

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::string& path) {
    // NOMUTEX drops SQLite's per-connection locking and relies on each connection being used by
    // one thread at a time.
    const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                       SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
      const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      sqlite3_close(db_);
      db_ = nullptr;
      throw SqlError(SqlError::Kind::Other, "cannot open " + path + ": " + why);
    }
    // Extended codes let KindOf tell a unique or primary-key violation from other constraint
    // failures.
    sqlite3_extended_result_codes(db_, 1);
    // A locked database is retried for up to 10 seconds before the call fails with Busy.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    // A file that is not a database fails here rather than at the first request.
    Run("SELECT count(*) FROM sqlite_master", {});
  }

  ~SqliteConnection() override {
    // Every cached statement is finalized before closing, because SQLite will not close a
    // connection whose statements are still open.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  Dialect dialect() const override { return Dialect::Sqlite; }

  SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params) override {
    sqlite3_stmt* stmt = Prepare(sql);
    // A cached statement is reset and its bindings cleared first. A parameter left unbound then
    // reads as NULL rather than keeping a value from the previous call.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // SQLite numbers parameters from 1.
    for (std::size_t i = 0; i < params.size(); ++i) Bind(stmt, static_cast<int>(i + 1), params[i]);
    SqlResult result;
    while (true) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        const std::string why = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        // Resetting before throwing leaves the cached statement reusable by the next call.
        sqlite3_reset(stmt);
        throw SqlError(KindOf(code), why);
      }
      result.rows.push_back(ReadRow(stmt));
    }
    result.changes = sqlite3_changes(db_);
    // The statement is reset once finished, so it holds no cursor open between calls.
    sqlite3_reset(stmt);
    return result;
  }

  void Execute(std::string_view script) override {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, std::string(script).c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
      const std::string why = message ? message : sqlite3_errstr(rc);
      sqlite3_free(message);
      throw SqlError(KindOf(sqlite3_extended_errcode(db_)), why);
    }
  }

  // BEGIN IMMEDIATE takes the write lock at the start and waits under the busy timeout, instead of
  // failing later when a read lock is upgraded.
  void Begin(bool write) override { Execute(write ? "BEGIN IMMEDIATE" : "BEGIN"); }

 private:
  sqlite3_stmt* Prepare(std::string_view sql) {
    const std::string key(sql);
    if (const auto it = statements_.find(key); it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused, as the cache
    // does.
    const int rc = sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()),
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) throw SqlError(KindOf(rc), std::string(sqlite3_errmsg(db_)) + ": " + key);
    statements_.emplace(key, stmt);
    return stmt;
  }

  static void Bind(sqlite3_stmt* stmt, int index, const SqlValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(stmt, index, *n);
    } else if (const auto* d = std::get_if<double>(&value)) {
      sqlite3_bind_double(stmt, index, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      // SQLITE_TRANSIENT makes SQLite copy the bytes, so the bound string need not outlive the
      // call.
      sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(stmt, index);
    }
  }

  static SqlRow ReadRow(sqlite3_stmt* stmt) {
    SqlRow row;
    const int n = sqlite3_column_count(stmt);
    row.cells.reserve(n);
    for (int i = 0; i < n; ++i) {
      switch (sqlite3_column_type(stmt, i)) {
        case SQLITE_INTEGER: row.cells.emplace_back(sqlite3_column_int64(stmt, i)); break;
        case SQLITE_FLOAT: row.cells.emplace_back(sqlite3_column_double(stmt, i)); break;
        case SQLITE_NULL: row.cells.emplace_back(std::monostate{}); break;
        // Text and any other remaining type are read as text with their byte length, so embedded
        // NUL bytes are kept. A null pointer becomes an empty string.
        default: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
          row.cells.emplace_back(std::string(text ? text : "",
                                             static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))));
        }
      }
    }
    return row;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path) {
  return std::make_unique<SqliteConnection>(path);
}

}  // namespace welka::service
