// Cards and hands in the tool's JSON: codes as two UTF-8 characters, "##" for an empty slot.
#pragma once

#include "app/tool/json.h"
#include "core/game_state.h"

namespace welka::tool {

json::Value CardJson(const Card& c);
// Slots 1..n of a card list.
template <std::size_t K>
json::Value CardsJson(const std::array<Card, K>& list, int n) {
  json::Array a;
  for (int i = 1; i <= n; ++i) a.push_back(CardJson(list[i]));
  return a;
}
json::Value SuitJson(char suit);
json::Value HandsJson(const PerSeat<Hand>& hands, const PerSeat<int>& counts);

// Parses one card code of variant v: an unknown code, or a card that the variant's deck does not
// have, is InvalidInput; a value that is not a string is UsageError.
Card ParseCardJson(const json::Value& v, GameVariant variant, const std::string& where);
// A suit character ("п"); InvalidInput when it is not one.
char ParseSuitJson(const json::Value& v, const std::string& where);

}  // namespace welka::tool
