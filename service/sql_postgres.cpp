// PostgreSQL connections through libpq: statements are prepared once per connection (with the
// "?" placeholders turned into $1, $2, ...), parameters and results travel as text, and cells are
// typed by the column's type. A lost connection is reset before the next statement.
#include <libpq-fe.h>

#include <charconv>
#include <unordered_map>

#include "service/sql.h"

namespace welka::service {
namespace {

// Type numbers of pg_type (catalog/pg_type_d.h).
constexpr Oid kBoolOid = 16, kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23, kFloat4Oid = 700,
              kFloat8Oid = 701, kNumericOid = 1700;

// "?" outside quotes becomes $n.
std::string NumberPlaceholders(std::string_view sql) {
  // Characters inside a single- or double-quoted run are copied untouched, so a literal '?' in
  // 'why?' survives. Outside quotes, placeholders are numbered in order: "a = ? AND b = ?" becomes
  // "a = $1 AND b = $2".
  std::string out;
  int n = 0;
  char quote = 0;
  for (const char c : sql) {
    if (quote) {
      if (c == quote) quote = 0;
      out += c;
    } else if (c == '\'' || c == '"') {
      quote = c;
      out += c;
    } else if (c == '?') {
      out += '$' + std::to_string(++n);
    } else {
      out += c;
    }
  }
  return out;
}

// Owns one PGresult and clears it on every exit path, including the throws from Check.
class PgResult {
 public:
  explicit PgResult(PGresult* r) : r_(r) {}
  ~PgResult() { PQclear(r_); }
  PgResult(const PgResult&) = delete;
  PgResult& operator=(const PgResult&) = delete;
  PGresult* get() const { return r_; }

 private:
  PGresult* r_;
};

class PostgresConnection final : public SqlConnection {
 public:
  explicit PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      // A null connection means libpq could not even allocate one. The message is trimmed and
      // folded onto a single line, so the error reads as one line.
      std::string why = conn_ ? PQerrorMessage(conn_) : "out of memory";
      while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
      for (char& c : why)
        if (c == '\n') c = ' ';
      PQfinish(conn_);
      conn_ = nullptr;
      throw SqlError(SqlError::Kind::Other, "cannot connect to PostgreSQL: " + why);
    }
    PQsetClientEncoding(conn_, "UTF8");
    Execute("SET client_min_messages = warning");
  }

  ~PostgresConnection() override { PQfinish(conn_); }

  Dialect dialect() const override { return Dialect::Postgres; }

  SqlResult Run(std::string_view sql, const std::vector<SqlValue>& params) override {
    EnsureConnected();
    const std::string& name = Prepare(sql, params.size());
    // The text vector keeps each parameter's text alive, so the pointers in values stay valid
    // until PQexecPrepared returns. A null pointer is how libpq receives SQL NULL.
    std::vector<std::string> text(params.size());
    std::vector<const char*> values(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (std::holds_alternative<std::monostate>(params[i])) {
        values[i] = nullptr;
        continue;
      }
      text[i] = ParamText(params[i]);
      values[i] = text[i].c_str();
    }
    // The null length and format arrays and the final 0 ask for text parameters and text results,
    // which Cell then parses.
    PgResult r(PQexecPrepared(conn_, name.c_str(), static_cast<int>(params.size()), values.data(),
                              nullptr, nullptr, 0));
    Check(r.get(), sql);
    SqlResult result;
    const int rows = PQntuples(r.get());
    const int cols = PQnfields(r.get());
    result.rows.resize(rows);
    for (int i = 0; i < rows; ++i) {
      result.rows[i].cells.reserve(cols);
      for (int j = 0; j < cols; ++j) result.rows[i].cells.push_back(Cell(r.get(), i, j));
    }
    const char* changed = PQcmdTuples(r.get());
    // PQcmdTuples gives the affected-row count as text, or an empty string when the command
    // reports none; the empty string becomes 0.
    result.changes = changed && *changed ? std::stoll(changed) : 0;
    return result;
  }

  void Execute(std::string_view script) override {
    EnsureConnected();
    PgResult r(PQexec(conn_, std::string(script).c_str()));
    Check(r.get(), script);
  }

  // Read and write transactions begin alike here; the write flag only matters to SQLite.
  void Begin(bool) override { Execute("BEGIN"); }

 private:
  // After PQreset, the server-side prepared statements are gone. The name cache is therefore
  // cleared, and each statement is prepared again on first use. The encoding is set again because
  // the new session starts with defaults.
  void EnsureConnected() {
    if (PQstatus(conn_) == CONNECTION_OK) return;
    PQreset(conn_);
    statements_.clear();
    if (PQstatus(conn_) != CONNECTION_OK)
      throw SqlError(SqlError::Kind::ConnectionLost, "the PostgreSQL connection is lost");
    PQsetClientEncoding(conn_, "UTF8");
  }

  const std::string& Prepare(std::string_view sql, std::size_t params) {
    const std::string key(sql);
    if (const auto it = statements_.find(key); it != statements_.end()) return it->second;
    // Names are w1, w2, ... by cache size. After a reset the cache is empty and numbering starts
    // over, which matches the fresh session.
    std::string name = "w" + std::to_string(statements_.size() + 1);
    PgResult r(PQprepare(conn_, name.c_str(), NumberPlaceholders(sql).c_str(),
                         static_cast<int>(params), nullptr));
    Check(r.get(), sql);
    return statements_.emplace(key, std::move(name)).first->second;
  }

  // Maps a failed result to an SqlError kind. A dropped connection wins over any SQLSTATE; then
  // 23505 is a unique violation, and 40001 or 40P01 are reported as Busy. The message carries at
  // most the statement's first 80 characters.
  void Check(PGresult* r, std::string_view sql) {
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
      return;
    std::string why = r ? PQresultErrorMessage(r) : PQerrorMessage(conn_);
    while (!why.empty() && why.back() == '\n') why.pop_back();
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    SqlError::Kind kind = SqlError::Kind::Other;
    if (PQstatus(conn_) != CONNECTION_OK) {
      kind = SqlError::Kind::ConnectionLost;
    } else if (state && std::string_view(state) == "23505") {
      kind = SqlError::Kind::UniqueViolation;
    } else if (state && (std::string_view(state) == "40001" || std::string_view(state) == "40P01")) {
      kind = SqlError::Kind::Busy;
    }
    throw SqlError(kind, why + " [" + std::string(sql.substr(0, 80)) + "]");
  }

  static std::string ParamText(const SqlValue& v) {
    if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&v)) {
      char buf[64];
      const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *d);
      // to_chars gives the shortest text that reads back as the same double, so 0.1 gives "0.1".
      return ec == std::errc() ? std::string(buf, end) : "0";
    }
    return std::get<std::string>(v);
  }

  // Types the cell by its column type: integer types become int64, float types become double, bool
  // becomes 1 or 0, and everything else stays text.
  static SqlValue Cell(PGresult* r, int row, int col) {
    if (PQgetisnull(r, row, col)) return std::monostate{};
    const char* v = PQgetvalue(r, row, col);
    const std::size_t len = static_cast<std::size_t>(PQgetlength(r, row, col));
    switch (PQftype(r, col)) {
      case kInt8Oid:
      case kInt4Oid:
      case kInt2Oid: {
        std::int64_t n = 0;
        std::from_chars(v, v + len, n);
        return n;
      }
      case kFloat4Oid:
      case kFloat8Oid:
      case kNumericOid: {
        const std::string_view s(v, len);
        // A numeric with no decimal point is returned as an integer, so "42" gives 42, while
        // "42.5" gives the double 42.5.
        if (PQftype(r, col) == kNumericOid && s.find('.') == std::string_view::npos) {
          std::int64_t n = 0;
          std::from_chars(v, v + len, n);
          return n;
        }
        double d = 0;
        std::from_chars(v, v + len, d);
        return d;
      }
      case kBoolOid: return std::int64_t{*v == 't' ? 1 : 0};
      default: return std::string(v, len);
    }
  }

  PGconn* conn_;
  std::unordered_map<std::string, std::string> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url) {
  return std::make_unique<PostgresConnection>(url);
}

}  // namespace welka::service
