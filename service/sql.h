// One connection to the service's database, SQLite or PostgreSQL, behind one small interface:
// statements with "?" placeholders and bound values (never text pasted into SQL), typed cells,
// and transactions. The store (service/store.h) writes its queries once, in the SQL both engines
// understand; only the schema's identity column differs (see service/schema.cpp).
//
// A connection is used by one thread at a time. Prepared statements are cached per connection.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace welka::service {

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct SqlRow {
  std::vector<SqlValue> cells;
  bool IsNull(std::size_t i) const;
  std::int64_t Int(std::size_t i) const;   // 0 for NULL
  double Real(std::size_t i) const;        // 0 for NULL
  std::string Text(std::size_t i) const;   // "" for NULL
};

struct SqlResult {
  std::vector<SqlRow> rows;
  std::int64_t changes = 0;  // rows changed by an INSERT, UPDATE or DELETE
};

enum class Dialect { Sqlite, Postgres };

class SqlError : public std::runtime_error {
 public:
  enum class Kind { Other, UniqueViolation, Busy, ConnectionLost };
  SqlError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual Dialect dialect() const = 0;
  // One statement; "?" marks each parameter in order. Throws SqlError.
  virtual SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params) = 0;
  SqlResult Run(std::string_view sql, std::initializer_list<SqlValue> params = {}) {
    return Run(sql, std::vector<SqlValue>(params));
  }
  // Several statements without parameters (the schema). Throws SqlError.
  virtual void Execute(std::string_view script) = 0;
  // Starts a transaction; `write` makes SQLite take its write lock at once, so that two writers
  // never deadlock upgrading a read lock.
  virtual void Begin(bool write) = 0;
  void Commit() { Execute("COMMIT"); }
  void Rollback() { Execute("ROLLBACK"); }
};

// A transaction that rolls back unless committed.
class Transaction {
 public:
  Transaction(SqlConnection& db, bool write) : db_(db) { db_.Begin(write); }
  ~Transaction();
  void Commit() {
    db_.Commit();
    done_ = true;
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  SqlConnection& db_;
  bool done_ = false;
};

// "sqlite:PATH" or a PostgreSQL connection URI ("postgresql://USER@HOST:PORT/DB", also
// "postgres://"). Throws SqlError when the database cannot be opened.
std::unique_ptr<SqlConnection> OpenDatabase(const std::string& url);
bool IsPostgresUrl(std::string_view url);

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path);
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url);

}  // namespace welka::service
