/*
 * Command-line and standard-input plumbing for welka-tool. It parses "--name value" options and
 * converts them to numbers, reads all of standard input as JSON, and reads typed members of the
 * input object. Errors are thrown, not returned: UsageError for input that cannot be read, and
 * InvalidInput for well-formed input out of its range, leaving the exit code to whoever catches
 * them.
 */
#include "app/tool/cli.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace welka::tool {

Options::Options(const Args& args, const std::vector<std::string>& known) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only arguments that begin with "--" are options; anything else, including a lone "-", is
    // positional.
    if (a.rfind("--", 0) != 0) {
      positional_.push_back(a);
      continue;
    }
    const std::string name = a.substr(2);
    bool ok = false;
    for (const auto& k : known) ok = ok || k == name;
    if (!ok) throw UsageError("unknown option " + a);
    if (values_.count(name)) throw UsageError("option " + a + " given twice");
    // The value is always the next argument, even when that argument itself begins with "--".
    if (i + 1 >= args.size()) throw UsageError("option " + a + " needs a value");
    values_[name] = args[++i];
  }
}

std::optional<std::string> Options::Text(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::int64_t> Options::Integer(const std::string& name, std::int64_t lo,
                                             std::int64_t hi) const {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // from_chars must consume the whole text: "12x" stops early and is refused. An empty text makes
  // from_chars report an error.
  if (ec != std::errc() || end != text->data() + text->size() || v < lo || v > hi)
    throw UsageError("--" + name + " must be a whole number from " + std::to_string(lo) +
                     " to " + std::to_string(hi) + ", not \"" + *text + "\"");
  return v;
}

std::optional<std::uint64_t> Options::Unsigned(const std::string& name) const {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  std::uint64_t v = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // A leading minus makes from_chars fail for an unsigned type, so "-1" is refused, not wrapped to
  // a large value.
  if (ec != std::errc() || end != text->data() + text->size() || text->empty())
    throw UsageError("--" + name + " must be a non-negative whole number, not \"" + *text + "\"");
  return v;
}

std::string ReadAll(std::istream& in) {
  constexpr std::size_t kLimit = 16u << 20;
  std::string data;
  char buf[65536];
  // The last, partial block makes read() fail, but gcount() still holds its bytes, so they are
  // appended before the loop ends.
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    data.append(buf, static_cast<std::size_t>(in.gcount()));
    // The limit is checked after each append, so an oversized input is refused once the total
    // passes 16 MiB, at most one block later.
    if (data.size() > kLimit) throw UsageError("standard input is larger than 16 MiB");
  }
  return data;
}

json::Value ReadJson(std::istream& in) {
  const std::string text = ReadAll(in);
  auto result = json::Parse(text);
  if (!result.value) throw UsageError("standard input is not valid JSON: " + result.error);
  return std::move(*result.value);
}

void WriteJson(std::ostream& out, const json::Value& value) { out << json::Write(value) << '\n'; }

const json::Value& Member(const json::Value& object, const std::string& name) {
  if (!object.IsObject()) throw UsageError("the input must be a JSON object");
  const json::Value* v = object.Find(name);
  if (!v) throw UsageError("\"" + name + "\" is missing");
  return *v;
}

std::int64_t IntMember(const json::Value& object, const std::string& name, std::int64_t lo,
                       std::int64_t hi) {
  const json::Value& v = Member(object, name);
  // A whole number too large for int64 still passes this type check; the range check below then
  // refuses it as InvalidInput, not as mistyped.
  if (!v.IsInt() && !v.IsHugeWholeNumber())
    throw UsageError("\"" + name + "\" must be a whole number");
  if (!v.IsInt() || v.AsInt() < lo || v.AsInt() > hi)
    throw InvalidInput("\"" + name + "\" must be a whole number from " + std::to_string(lo) +
                       " to " + std::to_string(hi));
  return v.AsInt();
}

}  // namespace welka::tool
