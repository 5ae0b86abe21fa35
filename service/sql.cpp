/*
 * Converts a row's cells between the engines' types, rolls back an uncommitted Transaction when it
 * is destroyed, and picks the database engine from the address's prefix.
 */
#include "service/sql.h"

#include <charconv>

namespace welka::service {

bool SqlRow::IsNull(std::size_t i) const {
  return i >= cells.size() || std::holds_alternative<std::monostate>(cells[i]);
}

// An index past the end of the row also gives 0. A double is truncated toward zero (2.9 gives 2,
// -2.9 gives -2). Text is parsed from its leading digits, so "12abc" gives 12 and "abc" gives 0.
std::int64_t SqlRow::Int(std::size_t i) const {
  if (i >= cells.size()) return 0;
  if (const auto* n = std::get_if<std::int64_t>(&cells[i])) return *n;
  if (const auto* d = std::get_if<double>(&cells[i])) return static_cast<std::int64_t>(*d);
  if (const auto* s = std::get_if<std::string>(&cells[i])) {
    std::int64_t n = 0;
    std::from_chars(s->data(), s->data() + s->size(), n);
    return n;
  }
  return 0;
}

// These are the same coercions in reverse: an integer widens to a double, and text that does not
// parse gives 0.
double SqlRow::Real(std::size_t i) const {
  if (i >= cells.size()) return 0;
  if (const auto* d = std::get_if<double>(&cells[i])) return *d;
  if (const auto* n = std::get_if<std::int64_t>(&cells[i])) return static_cast<double>(*n);
  if (const auto* s = std::get_if<std::string>(&cells[i])) {
    double d = 0;
    std::from_chars(s->data(), s->data() + s->size(), d);
    return d;
  }
  return 0;
}

std::string SqlRow::Text(std::size_t i) const {
  if (i >= cells.size()) return {};
  if (const auto* s = std::get_if<std::string>(&cells[i])) return *s;
  if (const auto* n = std::get_if<std::int64_t>(&cells[i])) return std::to_string(*n);
  return {};
}

Transaction::~Transaction() {
  if (done_) return;
  try {
    db_.Rollback();
  } catch (const SqlError&) {
    // The connection is gone; the server rolls the transaction back by itself.
  }
}

bool IsPostgresUrl(std::string_view url) {
  return url.starts_with("postgresql://") || url.starts_with("postgres://");
}

std::unique_ptr<SqlConnection> OpenDatabase(const std::string& url) {
  if (IsPostgresUrl(url)) return OpenPostgres(url);
  // The seven characters of "sqlite:" are cut off, so "sqlite:/srv/welka.db" opens the file
  // /srv/welka.db.
  if (url.starts_with("sqlite:")) return OpenSqlite(url.substr(7));
  throw SqlError(SqlError::Kind::Other,
                 "unknown database address (sqlite:PATH or postgresql://...): " + url);
}

}  // namespace welka::service
