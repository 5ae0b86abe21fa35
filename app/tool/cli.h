// Shared plumbing of the welka-tool commands: streams, errors with their exit codes, options.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tool/json.h"

namespace welka::tool {

struct Io {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

// Exit 2: a usage error or unreadable input (bad options, malformed JSON).
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Exit 1: well-formed input that describes something invalid (an impossible state, a bad file).
struct InvalidInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// "--name value" options. Parse() refuses unknown names, repeats and missing values.
class Options {
 public:
  Options(const Args& args, const std::vector<std::string>& known);

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> Text(const std::string& name) const;
  // An integer option in [lo, hi]; a missing option gives nullopt, a bad one a UsageError.
  std::optional<std::int64_t> Integer(const std::string& name, std::int64_t lo,
                                      std::int64_t hi) const;
  std::optional<std::uint64_t> Unsigned(const std::string& name) const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
};

// The whole standard input (at most 16 MiB, else a UsageError).
std::string ReadAll(std::istream& in);

// Reads standard input as one JSON document; malformed input is a UsageError.
json::Value ReadJson(std::istream& in);

// Writes one JSON document and a line end.
void WriteJson(std::ostream& out, const json::Value& value);

// Typed member access for command inputs: a missing or mistyped member makes the document
// unreadable (UsageError); a number out of its range describes something invalid (InvalidInput).
const json::Value& Member(const json::Value& object, const std::string& name);
std::int64_t IntMember(const json::Value& object, const std::string& name, std::int64_t lo,
                       std::int64_t hi);

}  // namespace welka::tool
