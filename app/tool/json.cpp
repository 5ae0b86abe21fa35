/*
 * Parses JSON text into Value trees and writes Value trees back out as compact JSON. Parser walks
 * the text once with a byte cursor, using recursive descent: ParseValue looks at the next byte and
 * hands off to the object, array, string or number reader. Every reader shares the cursor, the
 * value count and the first error message. Parse wraps one Parser run. Write walks a Value
 * recursively into a single string with no whitespace, keeping object members in their stored
 * order.
 */
#include "app/tool/json.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "base/cp1251.h"

namespace welka::json {

// This is a linear scan that returns the first member with the given name. Documents from Parse
// never hold a name twice. A value that is not an object gives nullptr rather than an error.
const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : AsObject())
    if (name == key) return &value;
  return nullptr;
}

namespace {

// A value inside more than 64 open brackets or braces is refused. Sixty-five nested empty arrays
// still pass, because an empty array parses no inner value.
constexpr int kMaxDepth = 64;
// No document of the tool needs more than a few hundred values; the cap keeps the memory of a
// hostile input (millions of tiny values) within a small multiple of its size.
constexpr std::size_t kMaxValues = std::size_t{1} << 20;

// Each method moves pos_ past what it accepts. On failure it returns an empty optional, and error_
// keeps the message. Callers return at once on an empty result, so the cursor is not used after a
// failure.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  // Whitespace before and after is allowed, but only one document. For example, "1 2" fails at
  // byte 3.
  ParseResult Run() {
    SkipSpace();
    auto value = ParseValue(0);
    if (!value) return {std::nullopt, error_};
    SkipSpace();
    if (pos_ != text_.size()) return {std::nullopt, At("unexpected text after the document")};
    return {std::move(value), {}};
  }

 private:
  // Positions are reported from 1, so a problem at pos_ 0 reads "at byte 1".
  std::string At(const std::string& what) const {
    return what + " at byte " + std::to_string(pos_ + 1);
  }
  // Only the first message is kept. Outer readers that fail because an inner one failed do not
  // overwrite the more precise inner error.
  std::optional<Value> Fail(const std::string& what) {
    if (error_.empty()) error_ = At(what);
    return std::nullopt;
  }
  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  // The substr is bounded by the text, so a word cut off by the end simply does not match.
  bool Literal(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // The count rises before any check on the input, so failed attempts count too. Objects and
  // arrays are entered one level deeper.
  std::optional<Value> ParseValue(int depth) {
    if (depth > kMaxDepth) return Fail("nesting too deep");
    if (++values_ > kMaxValues) return Fail("too many values");
    if (pos_ >= text_.size()) return Fail("unexpected end of input");
    const char c = text_[pos_];
    if (c == '{') return ParseObject(depth + 1);
    if (c == '[') return ParseArray(depth + 1);
    if (c == '"') {
      auto s = ParseString();
      if (!s) return std::nullopt;
      return Value(std::move(*s));
    }
    if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber();
    if (Literal("true")) return Value(true);
    if (Literal("false")) return Value(false);
    if (Literal("null")) return Value(nullptr);
    return Fail("unexpected character");
  }

  std::optional<Value> ParseObject(int depth) {
    ++pos_;  // '{'
    Object members;
    // A duplicate name is reported with the cursor already past its value. In {"a":1,"a":2}, the
    // error points just after the second 1.
    std::unordered_set<std::string> names;  // a hashed look-up: many members must not be slow
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      return Value(std::move(members));
    }
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("expected a member name");
      auto key = ParseString();
      if (!key) return std::nullopt;
      SkipSpace();
      if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("expected ':'");
      ++pos_;
      SkipSpace();
      auto value = ParseValue(depth);
      if (!value) return std::nullopt;
      if (!names.insert(*key).second) return Fail("duplicate member \"" + *key + "\"");
      members.emplace_back(std::move(*key), std::move(*value));
      SkipSpace();
      if (pos_ >= text_.size()) return Fail("unexpected end of input");
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (text_[pos_] == '}') {
        ++pos_;
        return Value(std::move(members));
      }
      return Fail("expected ',' or '}'");
    }
  }

  // Array items are parsed at the array's own depth, which ParseValue already raised by one.
  std::optional<Value> ParseArray(int depth) {
    ++pos_;  // '['
    Array items;
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      ++pos_;
      return Value(std::move(items));
    }
    while (true) {
      SkipSpace();
      auto value = ParseValue(depth);
      if (!value) return std::nullopt;
      items.push_back(std::move(*value));
      SkipSpace();
      if (pos_ >= text_.size()) return Fail("unexpected end of input");
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (text_[pos_] == ']') {
        ++pos_;
        return Value(std::move(items));
      }
      return Fail("expected ',' or ']'");
    }
  }

  // Exactly four hex digits in either case are read. Missing or non-hex digits give nullopt. The
  // cursor has advanced by then, but the caller fails anyway.
  std::optional<unsigned> Hex4() {
    if (pos_ + 4 > text_.size()) return std::nullopt;
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[pos_++];
      v <<= 4;
      if (h >= '0' && h <= '9') v |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f') v |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') v |= static_cast<unsigned>(h - 'A' + 10);
      else return std::nullopt;
    }
    return v;
  }

  // The caller has checked that pos_ is on the opening quote. Escapes are decoded into UTF-8, and
  // other bytes are copied raw once DecodeUtf8 accepts the sequence.
  std::optional<std::string> ParseString() {
    ++pos_;  // opening quote
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) {
        Fail("unterminated string");
        return std::nullopt;
      }
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') {
        ++pos_;
        return out;
      }
      // Raw bytes below 0x20, such as a literal line break, are refused inside a string. They must
      // come in as escapes like \n.
      if (c < 0x20) {
        Fail("control character in a string");
        return std::nullopt;
      }
      if (c == '\\') {
        ++pos_;
        if (pos_ >= text_.size()) {
          Fail("unterminated string");
          return std::nullopt;
        }
        const char e = text_[pos_++];
        switch (e) {
          case '"': out += '"'; break;
          case '\\': out += '\\'; break;
          case '/': out += '/'; break;
          case 'b': out += '\b'; break;
          case 'f': out += '\f'; break;
          case 'n': out += '\n'; break;
          case 'r': out += '\r'; break;
          case 't': out += '\t'; break;
          case 'u': {
            auto hi = Hex4();
            if (!hi) {
              Fail("bad \\u escape");
              return std::nullopt;
            }
            char32_t cp = *hi;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
              if (!Literal("\\u")) {
                Fail("lone surrogate in \\u escape");
                return std::nullopt;
              }
              auto lo = Hex4();
              if (!lo || *lo < 0xDC00 || *lo > 0xDFFF) {
                Fail("bad surrogate pair");
                return std::nullopt;
              }
              cp = 0x10000 + ((cp - 0xD800) << 10) + (*lo - 0xDC00);
            } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
              Fail("lone surrogate in \\u escape");
              return std::nullopt;
            }
            AppendUtf8(out, cp);
            break;
          }
          default:
            Fail("bad escape");
            return std::nullopt;
        }
        continue;
      }
      const auto step = DecodeUtf8(text_.substr(pos_));
      if (!step) {
        Fail("invalid UTF-8");
        return std::nullopt;
      }
      out.append(text_.substr(pos_, step->length));
      pos_ += step->length;
    }
  }

  // This follows the JSON number grammar. A leading 0 ends the integer part, so "012" reads as 0
  // and the leftover "12" then fails as unexpected text. A fraction or exponent needs at least one
  // digit.
  std::optional<Value> ParseNumber() {
    const std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
      return Fail("bad number");
    if (text_[pos_] == '0') {
      ++pos_;
    } else {
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool integral = true;
    if (pos_ < text_.size() && text_[pos_] == '.') {
      integral = false;
      ++pos_;
      if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
        return Fail("bad number");
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      integral = false;
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_])))
        return Fail("bad number");
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    const std::string_view digits = text_.substr(start, pos_ - start);
    // A number with no fraction or exponent becomes a 64-bit integer when it fits, so "-0" is the
    // integer 0. 9223372036854775808 overflows and falls through to the double reader.
    if (integral) {
      std::int64_t i = 0;
      const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
      if (ec == std::errc() && end == digits.data() + digits.size()) return Value(i);
      // Too large for 64 bits: keep it as a real number.
    }
    double d = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    // An out-of-range exponent, such as 1e400, makes from_chars report an error. Such numbers are
    // refused rather than stored as infinity.
    if (ec != std::errc() || !std::isfinite(d)) return Fail("number out of range");
    return Value(d);
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  std::string error_;
};

void WriteString(std::string& out, const std::string& s) {
  out += '"';
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
}

// Integers are tested before general numbers, so they print without a fraction. Doubles use
// to_chars in its shortest form that reads back to the same value.
void WriteValue(std::string& out, const Value& v) {
  if (v.IsNull()) {
    out += "null";
  } else if (v.IsBool()) {
    out += v.AsBool() ? "true" : "false";
  } else if (v.IsInt()) {
    out += std::to_string(v.AsInt());
  } else if (v.IsNumber()) {
    char buf[32];
    const double d = v.AsDouble();
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    out.append(buf, ec == std::errc() ? end : buf);
  } else if (v.IsString()) {
    WriteString(out, v.AsString());
  } else if (v.IsArray()) {
    out += '[';
    bool first = true;
    for (const auto& item : v.AsArray()) {
      if (!first) out += ',';
      first = false;
      WriteValue(out, item);
    }
    out += ']';
  } else {
    out += '{';
    bool first = true;
    for (const auto& [key, item] : v.AsObject()) {
      if (!first) out += ',';
      first = false;
      WriteString(out, key);
      out += ':';
      WriteValue(out, item);
    }
    out += '}';
  }
}

}  // namespace

ParseResult Parse(std::string_view text) { return Parser(text).Run(); }

// The output has no spaces or line breaks. Object members keep the order in which they were added.
std::string Write(const Value& value) {
  std::string out;
  WriteValue(out, value);
  return out;
}

}  // namespace welka::json
