/*
 * Shared input readers for commands that take one JSON object: one refuses arguments and
 * non-object input, and the other turns an array of card codes into cards after checking the
 * array's length.
 */
#include "app/tool/card_lists.h"

#include "app/tool/cards_json.h"
#include "app/tool/cli.h"

namespace welka::tool {

json::Value ReadObjectInput(const Args& args, Io& io) {
  // With an empty list of known names, any --option is a UsageError.
  const Options opts(args, {});
  if (!opts.Positional().empty()) throw UsageError("unexpected argument " + opts.Positional()[0]);
  json::Value in = ReadJson(io.in);
  if (!in.IsObject()) throw UsageError("the input must be a JSON object");
  return in;
}

std::vector<Card> ParseCardArray(const json::Value& v, GameVariant variant, const std::string& where,
                                 std::size_t most) {
  if (!v.IsArray()) throw UsageError("\"" + where + "\" must be an array of card codes");
  const json::Array& a = v.AsArray();
  // The length is checked before any element, so an overlong array is reported as too long, not by
  // its first bad code.
  if (a.size() > most)
    throw InvalidInput("\"" + where + "\" holds " + std::to_string(a.size()) +
                       " cards; at most " + std::to_string(most) + " are possible");
  std::vector<Card> cards;
  cards.reserve(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    cards.push_back(ParseCardJson(a[i], variant, where + "[" + std::to_string(i) + "]"));
  return cards;
}

}  // namespace welka::tool
