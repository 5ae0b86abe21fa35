// The check of a rated-game record write. The client computes the record; the service accepts it
// only when it is one of the two steps the rated-game arithmetic allows from the stored record:
//
// - a charge (a game starts): Kon + 1, KonL 0, Score 0, Best and Sessions unchanged, and the
//   charged rating of the stored Kon and Rating. Allowed at any time: a charged game that was
//   never settled (the player left) keeps its penalty and loses its cycle progress;
// - a settlement (the charged game ended): Kon unchanged, a rating that settles the charge with a
//   result r of at most kMaxGameResult in size and a multiple of 10, and the cycle moved on by one
//   game: KonL + 1 with |Score| within the results of the cycle's games so far, or, on the 30th
//   game, KonL 0, Score 0, Sessions + 1 and Best not below the old best.
//
// Anything else (a record from nowhere, a doubled settlement, a rating the arithmetic cannot
// reach) is refused, and the stored record stays as it was.
#pragma once

#include <optional>
#include <string>

#include "net/web_records.h"
#include "service/store.h"

namespace welka::service {

// The row to store after `sent`, or nullopt with `why` said.
std::optional<GameRow> NextGameRow(const GameRow& stored, const web::TQemGame& sent,
                                   std::string& why);

}  // namespace welka::service
