// Messages of the local-network game that carry game data (code page 1251 bytes on the wire).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/card.h"

namespace welka {

// "b" + variant digit + N card codes (2 bytes each) + N strengths (2 digits each) + N points
// (2 digits each), N = 40, or 32 in the German variant.
std::string EncodeDealMessage(GameVariant v, const CardRow& deck);

// The deck of a deal message; nullopt unless it is a complete, well-formed deck of its variant
// (every card once, with the strength and points of the variant).
std::optional<GivenDeck> DecodeDealMessage(std::string_view message);

}  // namespace welka
