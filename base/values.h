// The value tables of the three variants: which card each deck-building number stands for, and
// the strength (order inside the suit, 1 = weakest) and points of every card.
#pragma once

#include <optional>

#include "base/card.h"

namespace welka {

// The card of deck-building number 1..DeckSize(v): numbers 4k+1..4k+4 are one rank in the suits
// ч, б, к, п. The Portuguese and Brazilian decks are built from the same (Portuguese) ranks; the
// Brazilian rank exchange is a separate step of building the deck (see BrazilianRankExchange).
Card CardOfNumber(int number, GameVariant v);

// Rank 7 -> 1 (ten), Д <-> В; strength and points stay.
Card BrazilianRankExchange(Card card);

// The card with its strength and points in variant v; nullopt when the variant's deck has no
// such card (a 7 in the Brazilian deck, a 2 in the German one, ...).
std::optional<Card> CardInVariant(char rank, char suit, GameVariant v);

}  // namespace welka
