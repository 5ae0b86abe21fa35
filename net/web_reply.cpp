/*
 * Reads and writes the web service's reply text. Writers build "$"-led records of escaped fields,
 * lists whose records each end with "*", and number replies; readers split a reply back into
 * records, fields and numbers. EscapeField and UnescapeField form a pair, so a record built by
 * RecordReply and split by ListRecords or FirstRecord and then RecordFields gives back the stored
 * bytes. The integer and decimal parsers and FormatDecimal handle the numbers inside fields.
 */
#include "net/web_reply.h"

#include <charconv>
#include <cmath>

namespace welka::web {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Either case is accepted, so "%6f" unescapes like "%6F" even though EscapeField writes only upper
// case; -1 marks a byte that is not hex.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A byte that a reader would take as syntax.
bool IsSyntax(unsigned char c, char separator) {
  // Bytes from 0x80 up, the code page's letters, are not syntax and pass through unchanged.
  return c == '%' || c == '$' || c == '*' || c == static_cast<unsigned char>(separator) ||
         c < 0x20 || c == 0x7F;
}

// True when `c` after `prev` would spell a status marker.
bool CompletesMarker(char prev, char c) {
  // Markers are lower case and case matters, so "OK" or "Ok" pass through unescaped.
  return (prev == 'o' && c == 'k') || (prev == 'i' && c == 's') || (prev == 'n' && c == 'o');
}

}  // namespace

bool HasMarker(std::string_view reply, std::string_view marker) {
  return reply.find(marker) != std::string_view::npos;
}

std::optional<std::int64_t> ReadNumberReply(std::string_view reply) {
  // The last "$" counts, so "ok$3$12" reads 12, and the digits stop at the first non-digit, so
  // "$12ab" also reads 12.
  const std::size_t dollar = reply.rfind('$');
  if (dollar == std::string_view::npos) return std::nullopt;
  std::size_t end = dollar + 1;
  while (end < reply.size() && IsDigit(reply[end])) ++end;
  const std::size_t digits = end - dollar - 1;
  // No digits, as in "no$", gives nullopt; at most 18 digits always fit in int64, whose maximum
  // has 19.
  if (digits == 0 || digits > 18) return std::nullopt;
  std::int64_t n = 0;
  std::from_chars(reply.data() + dollar + 1, reply.data() + end, n);
  return n;
}

std::optional<std::string_view> FirstRecord(std::string_view reply) {
  const std::size_t start = reply.find('$');
  if (start == std::string_view::npos) return std::nullopt;
  // For "$a b$c" the record is "a b". Without a second "$" the record runs to the end, and "$"
  // alone gives an empty view rather than nullopt.
  const std::size_t end = reply.find('$', start + 1);
  return reply.substr(start + 1, end == std::string_view::npos ? std::string_view::npos
                                                               : end - start - 1);
}

std::vector<std::string_view> ListRecords(std::string_view reply) {
  std::vector<std::string_view> records;
  std::size_t pos = reply.find('$');
  while (pos != std::string_view::npos) {
    // A record stops at "*" or "$", so "$a*$b" gives "a" and "b". The next search starts from this
    // "$", so any text between a "*" and the next "$" belongs to no record.
    const std::size_t end = reply.find_first_of("*$", pos + 1);
    records.push_back(reply.substr(pos + 1, end == std::string_view::npos ? std::string_view::npos
                                                                          : end - pos - 1));
    pos = reply.find('$', pos + 1);
  }
  return records;
}

std::vector<std::string> RecordFields(std::string_view record, char separator) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  while (true) {
    // Splitting on the raw separator is exact because EscapeField turned every separator inside
    // the data into %XX. An empty record yields one empty field, and with '~' the record "a~~b"
    // yields "a", "", "b".
    const std::size_t end = record.find(separator, pos);
    fields.push_back(UnescapeField(record.substr(pos, end == std::string_view::npos
                                                          ? std::string_view::npos
                                                          : end - pos)));
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return fields;
}

std::string EscapeField(std::string_view value, char separator) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  // prev holds the last byte written to out, not the last input byte, so a marker cannot form
  // across an escape.
  char prev = 0;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    // For example, "ok" becomes "o%6B": the 'o' is kept, and the 'k' completes a marker after it,
    // so it goes out as its hex code 0x6B.
    if (IsSyntax(c, separator) || CompletesMarker(prev, ch)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
      // The last hex digit is 0-9 or A-F and never 'o', 'i' or 'n', so the next byte cannot
      // complete a marker with it.
      prev = kHex[c & 15];
    } else {
      out += ch;
      prev = ch;
    }
  }
  return out;
}

std::string UnescapeField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // The "%" must be followed by two hex digits. A short or non-hex tail such as "50%" or "%zz"
    // is copied as it stands.
    if (field[i] == '%' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
        HexValue(field[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(field[i + 1]) * 16 + HexValue(field[i + 2]));
      i += 2;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::string RecordReply(const std::vector<std::string>& fields, char separator) {
  std::string out = "$";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    out += EscapeField(fields[i], separator);
  }
  return out;
}

std::string ListReply(const std::vector<std::vector<std::string>>& records, char separator) {
  std::string out;
  for (const auto& r : records) {
    out += RecordReply(r, separator);
    // Every record is followed by "*", the last one included, so {{"a"},{"b","c"}} gives "$a*$b
    // c*" and no records gives an empty string.
    out += '*';
  }
  return out;
}

std::string NumberReply(std::int64_t n) { return "$" + std::to_string(n); }

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // A lone "-" or empty text fails here. With at most 18 digits the magnitude stays below int64's
  // limit, so the negation cannot overflow.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  for (const char c : digits)
    if (!IsDigit(c)) return std::nullopt;
  std::int64_t n = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), n);
  return negative ? -n : n;
}

std::optional<double> ParseDecimal(std::string_view text) {
  if (text.empty() || text.size() > 40) return std::nullopt;
  std::string normal;
  bool point = false;
  bool digit = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // '-' is accepted only at index 0, so "--1" and "1-" fail.
    if (c == '-' && i == 0) {
      normal += c;
    } else if (c == '.' || c == ',') {
      if (point) return std::nullopt;
      point = true;
      normal += '.';
    } else if (IsDigit(c)) {
      digit = true;
      normal += c;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // The whole normalised text must be consumed and the value must be finite.
  if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string FormatDecimal(double value) {
  // Fixed notation (the readers take no exponent), still the shortest that reads back the same.
  char buf[400];
  // With no precision given, the fixed form keeps the shortest digits that read back as the same
  // double: 0.1 gives "0.1" and 1e21 gives "1000000000000000000000".
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace welka::web
