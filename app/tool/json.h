// A small JSON reader and writer for the command-line tool: one document in, one document out.
// The reader refuses anything that is not strict JSON (RFC 8259) and limits nesting, so hostile
// input ends in an error message, never a crash.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace welka::json {

class Value;
using Array = std::vector<Value>;
// Members keep the order in which they were added, so output reads like the contract.
using Object = std::vector<std::pair<std::string, Value>>;

class Value {
 public:
  Value() = default;                                    // null
  Value(std::nullptr_t) {}                              // null
  Value(bool b) : data_(b) {}                           // NOLINT: implicit by design
  Value(int i) : data_(static_cast<std::int64_t>(i)) {} // NOLINT
  Value(std::int64_t i) : data_(i) {}                   // NOLINT
  Value(double d) : data_(d) {}                         // NOLINT
  Value(const char* s) : data_(std::string(s)) {}       // NOLINT
  Value(std::string s) : data_(std::move(s)) {}         // NOLINT
  Value(Array a) : data_(std::make_shared<Array>(std::move(a))) {}    // NOLINT
  Value(Object o) : data_(std::make_shared<Object>(std::move(o))) {}  // NOLINT

  bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
  bool IsBool() const { return std::holds_alternative<bool>(data_); }
  bool IsInt() const { return std::holds_alternative<std::int64_t>(data_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(data_); }
  // A whole number too large for 64 bits (read as a real number): valid JSON, out of any range.
  bool IsHugeWholeNumber() const {
    if (!std::holds_alternative<double>(data_)) return false;
    const double d = std::get<double>(data_);
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) >= 9.2e18;
  }
  bool IsString() const { return std::holds_alternative<std::string>(data_); }
  bool IsArray() const { return std::holds_alternative<std::shared_ptr<Array>>(data_); }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Object>>(data_); }

  bool AsBool() const { return std::get<bool>(data_); }
  std::int64_t AsInt() const { return std::get<std::int64_t>(data_); }
  double AsDouble() const {
    return IsInt() ? static_cast<double>(AsInt()) : std::get<double>(data_);
  }
  const std::string& AsString() const { return std::get<std::string>(data_); }
  const Array& AsArray() const { return *std::get<std::shared_ptr<Array>>(data_); }
  const Object& AsObject() const { return *std::get<std::shared_ptr<Object>>(data_); }

  // Member of an object by name; nullptr when absent or when this is not an object.
  const Value* Find(std::string_view key) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      data_;
};

struct ParseResult {
  std::optional<Value> value;
  std::string error;  // one line, set when value is empty
};

ParseResult Parse(std::string_view text);

// Compact output on one line; strings are written as UTF-8 with only the required escapes.
std::string Write(const Value& value);

}  // namespace welka::json
