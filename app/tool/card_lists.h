// Inputs of the computer player's commands (select, playout): one JSON object on standard input,
// with arrays of card codes.
#pragma once

#include <string>
#include <vector>

#include "app/tool/cli.h"
#include "app/tool/json.h"
#include "base/card.h"

namespace welka::tool {

// A command that takes no arguments and reads one JSON object from standard input.
json::Value ReadObjectInput(const Args& args, Io& io);

// An array of card codes of variant v, at most `most` long. Not an array, or an element that is
// not a string: UsageError. An unknown code, a card the variant lacks, or too many: InvalidInput.
std::vector<Card> ParseCardArray(const json::Value& v, GameVariant variant, const std::string& where,
                                 std::size_t most);

}  // namespace welka::tool
