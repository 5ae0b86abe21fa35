#include "ai/card_roles.h"

#include "base/values.h"

namespace welka {

const RankOrderTable& RankOrders() {
  // Built once from the variants' value tables, so the roles can never disagree with the deck.
  static const RankOrderTable table = [] {
    RankOrderTable t{};
    for (int v = 1; v <= 3; ++v)
      for (int b = 0; b < 256; ++b)
        if (const auto card = CardInVariant(static_cast<char>(b), suit::kHearts,
                                            static_cast<GameVariant>(v)))
          t[v][b] = card->strength;
    return t;
  }();
  return table;
}

const SuitIndexTable& SuitIndexes() {
  static const SuitIndexTable table = [] {
    SuitIndexTable t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>(SuitIndex(static_cast<char>(b)));
    return t;
  }();
  return table;
}

}  // namespace welka

namespace welka {

const SuitShiftTable& SuitLaneShifts() {
  static const SuitShiftTable table = [] {
    SuitShiftTable t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<std::uint8_t>(12 * SuitIndex(static_cast<char>(b)));
    return t;
  }();
  return table;
}

}  // namespace welka
