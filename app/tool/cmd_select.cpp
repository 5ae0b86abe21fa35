// welka-tool select: the computer player's choice for one seat, with the rules that fired.
#include "ai/select_card.h"
#include "ai/selection_state.h"
#include "app/tool/card_lists.h"
#include "app/tool/cards_json.h"
#include "app/tool/commands.h"

namespace welka::tool {
namespace {

// "voids": 4 rows (seats 1..4) of 4 flags (suits ч, б, к, п), each 0 or 1.
PerSeat<std::array<std::uint8_t, 5>> ParseVoids(const json::Value& v) {
  // A wrong shape or type is a usage error. A number other than 0 or 1 is invalid input instead.
  const char* shape = "\"voids\" must be 4 rows (seats 1 to 4) of 4 numbers (suits ч, б, к, п)";
  if (!v.IsArray() || v.AsArray().size() != 4) throw UsageError(shape);
  // The value-initialised array starts all zero. Seats and suits are indexed from 1, which leaves
  // index 0 unused in each row.
  PerSeat<std::array<std::uint8_t, 5>> voids{};
  for (int seat = 1; seat <= kSeats; ++seat) {
    const json::Value& row = v.AsArray()[seat - 1];
    if (!row.IsArray() || row.AsArray().size() != 4) throw UsageError(shape);
    for (int s = 1; s <= 4; ++s) {
      const json::Value& flag = row.AsArray()[s - 1];
      if (!flag.IsInt()) throw UsageError(shape);
      if (flag.AsInt() != 0 && flag.AsInt() != 1)
        throw InvalidInput("a void flag must be 0 or 1, not " + std::to_string(flag.AsInt()));
      voids[seat][s] = static_cast<std::uint8_t>(flag.AsInt());
    }
  }
  return voids;
}

}  // namespace

// This reads one JSON object describing the position, builds a GameState from it, and reports the
// seat's chosen slot along with the labels of the rules that fired.
int RunSelect(const Args& args, Io& io) {
  const json::Value in = ReadObjectInput(args, io);

  SelectionInput s;
  s.variant = static_cast<GameVariant>(IntMember(in, "variant", 1, 3));
  s.trump = ParseSuitJson(Member(in, "trump"), "\"trump\"");
  s.seat = static_cast<int>(IntMember(in, "seat", 1, 4));
  // The caps are kHandSlots cards in hand, at most 3 on the table, since one seat has not played
  // yet, and at most kMaxDeck already played.
  s.hand = ParseCardArray(Member(in, "hand"), s.variant, "hand", kHandSlots);
  s.table = ParseCardArray(Member(in, "table"), s.variant, "table", 3);
  s.played = ParseCardArray(Member(in, "played"), s.variant, "played", kMaxDeck);
  s.voids = ParseVoids(Member(in, "voids"));

  GameState g;
  // An empty string from BuildSelectionState means success. Any other text is the reason the
  // position is impossible.
  if (const std::string why = BuildSelectionState(s, g); !why.empty()) throw InvalidInput(why);

  const Selection choice = SelectCardTraced(g, s.seat);
  json::Array rules;
  for (int i = 0; i < choice.trace.count; ++i)
    rules.emplace_back(std::string(ShortLabel(choice.trace.labels[i])));
  json::Object out;
  out.emplace_back("slot", choice.slot);
  // The card is looked up in the hand as BuildSelectionState laid it out in g, because the slot
  // refers to that layout.
  out.emplace_back("card", CardJson(g.Hands[s.seat][choice.slot]));
  out.emplace_back("hand", CardsJson(g.Hands[s.seat], g.CardsLeft[s.seat]));
  out.emplace_back("rules", std::move(rules));
  WriteJson(io.out, out);
  return 0;
}

}  // namespace welka::tool
