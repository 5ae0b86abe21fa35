// welka-tool deal: one deck built, shuffled and dealt exactly as a new game does.
#include "app/tool/cards_json.h"
#include "app/tool/commands.h"
#include "core/deck.h"
#include "core/hand_order.h"

namespace welka::tool {

int RunDeal(const Args& args, Io& io) {
  const Options opts(args, {"variant", "seed", "game-number"});
  if (!opts.Positional().empty()) throw UsageError("unexpected argument " + opts.Positional()[0]);
  // The range 1..3 ensures that the cast below only ever produces a listed GameVariant.
  const auto variantNumber = opts.Integer("variant", 1, 3);
  if (!variantNumber) throw UsageError("--variant is required (1, 2 or 3)");
  const auto variant = static_cast<GameVariant>(*variantNumber);
  const int gameNumber = static_cast<int>(opts.Integer("game-number", 1, 2147483647).value_or(1));
  // Without --seed, ClockSeed supplies the seed; with it, the same seed, variant and game number
  // feed the same Rng input.
  const std::uint64_t seed = opts.Has("seed") ? *opts.Unsigned("seed") : ClockSeed();

  Rng rng(seed);
  const CardRow deck = BuildDeck(variant, ShuffleOrder(DeckSize(variant), rng));
  const int firstSeat = FirstSeatOfGame(gameNumber);
  PerSeat<Hand> hands = GiveBlocks(variant, deck);
  // The trump is read from the first seat's last slot before sorting, because SortHand reorders
  // the hand by that trump.
  const char trump = hands[firstSeat][CardsPerSeat(variant)].suit;
  PerSeat<int> counts{};
  // SortHand's return is each hand's count, which tells HandsJson how many slots to write.
  for (int seat = 1; seat <= kSeats; ++seat) counts[seat] = SortHand(hands[seat], trump);

  json::Object out;
  out.emplace_back("variant", static_cast<int>(variant));
  out.emplace_back("deck", CardsJson(deck, DeckSize(variant)));
  out.emplace_back("first_seat", firstSeat);
  out.emplace_back("trump", SuitJson(trump));
  out.emplace_back("hands", HandsJson(hands, counts));
  WriteJson(io.out, out);
  return 0;
}

}  // namespace welka::tool
