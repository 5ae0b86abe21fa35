/*
 * Converts between the game's cards and suits and the tool's JSON strings. Cards and suits go out
 * as UTF-8 text. Incoming strings are checked in two stages: a value of the wrong JSON type throws
 * UsageError, and a string with no meaning here throws InvalidInput.
 */
#include "app/tool/cards_json.h"

#include "app/tool/cli.h"
#include "base/cp1251.h"
#include "base/values.h"

namespace welka::tool {

json::Value CardJson(const Card& c) { return CardUtf8(c); }

// A suit is one CP1251 byte; the lenient conversion turns it into UTF-8 text.
json::Value SuitJson(char suit) { return Cp1251ToUtf8Lenient(std::string(1, suit)); }

json::Value HandsJson(const PerSeat<Hand>& hands, const PerSeat<int>& counts) {
  json::Object o;
  for (int seat = 1; seat <= kSeats; ++seat)
    o.emplace_back(std::to_string(seat), CardsJson(hands[seat], counts[seat]));
  return o;
}

Card ParseCardJson(const json::Value& v, GameVariant variant, const std::string& where) {
  if (!v.IsString()) throw UsageError(where + ": a card must be a string");
  const auto code = ParseCardCodeUtf8(v.AsString());
  // A code that parses to the empty card is refused as well, so the empty-slot code never becomes
  // a card.
  if (!code || code->IsEmpty())
    throw InvalidInput(where + ": unknown card code \"" + v.AsString() + "\"");
  const auto card = CardInVariant(code->rank, code->suit, variant);
  if (!card)
    throw InvalidInput(where + ": the " +
                       std::string(variant == GameVariant::Portuguese  ? "Portuguese"
                                   : variant == GameVariant::Brazilian ? "Brazilian"
                                                                       : "German") +
                       " deck has no card \"" + v.AsString() + "\"");
  return *card;
}

char ParseSuitJson(const json::Value& v, const std::string& where) {
  if (!v.IsString()) throw UsageError(where + " must be a string");
  const auto bytes = Utf8ToCp1251(v.AsString());
  // The text must become exactly one CP1251 byte that SuitIndex accepts; a string of two suit
  // letters fails the size check.
  if (!bytes || bytes->size() != 1 || SuitIndex((*bytes)[0]) == 0)
    throw InvalidInput(where + " must be one of \"ч\", \"б\", \"к\", \"п\"");
  return (*bytes)[0];
}

}  // namespace welka::tool
