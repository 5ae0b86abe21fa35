// welka-tool playout: one whole deal with the computer player at all four seats, through the
// game's own deal, play, trick and scoring operations.
#include <set>

#include "ai/cascade_games.h"
#include "ai/cascade_player.h"
#include "app/tool/card_lists.h"
#include "app/tool/cards_json.h"
#include "app/tool/commands.h"
#include "core/null_ports.h"
#include "core/rules.h"

namespace welka::tool {
namespace {

// Cards are listed in trick order, each with the seat that played it, and there are always kSeats
// entries.
json::Value TrickJson(const TrickRecord& t) {
  json::Array cards;
  for (int k = 0; k < kSeats; ++k)
    cards.emplace_back(json::Object{{"seat", t.seats[k]}, {"card", CardJson(t.cards[k])}});
  return json::Object{{"leader", t.leader},
                      {"cards", std::move(cards)},
                      {"winner", t.winner},
                      {"points", t.points}};
}

json::Value TeamsJson(int team1, int team2) { return json::Array{team1, team2}; }

}  // namespace

int RunPlayout(const Args& args, Io& io) {
  const json::Value in = ReadObjectInput(args, io);

  GivenDeck given;
  given.variant = static_cast<GameVariant>(IntMember(in, "variant", 1, 3));
  const int size = DeckSize(given.variant);
  // ParseCardArray is given the variant's size as its cap. The check below also refuses a deck
  // that is too short.
  const std::vector<Card> deck =
      ParseCardArray(Member(in, "deck"), given.variant, "deck", static_cast<std::size_t>(size));
  if (static_cast<int>(deck.size()) != size)
    throw InvalidInput("the deck holds " + std::to_string(deck.size()) + " cards; this variant has " +
                       std::to_string(size));
  // Cards are compared by their Code strings. The same card given twice is refused before any deal
  // happens.
  std::set<std::string> seen;
  for (const Card& c : deck)
    if (!seen.insert(c.Code()).second) throw InvalidInput("the card " + CardUtf8(c) + " is in the deck twice");
  // GivenDeck is filled from index 1, so JSON deck[0] lands in given.deck[1].
  for (int i = 0; i < size; ++i) given.deck[i + 1] = deck[i];
  given.firstSeat = static_cast<int>(IntMember(in, "first_seat", 1, 4));

  SilentTable view;
  NoServices services;
  CascadePlayer cascade;
  Game game(view, services);
  game.SetOptions({given.variant, true});
  game.SetComputerPlayer(&cascade);
  game.Deal(false, &given);

  const GameState& g = game.State();
  // Hands and counts are copied now. g refers to the live game state, which PlayDeal changes as
  // the cards are played out.
  const PerSeat<Hand> hands = g.Hands;
  const PerSeat<int> counts = g.CardsLeft;
  const char trump = g.Trump;
  json::Array tricks;
  // The callback runs once per completed trick, so the array ends up in play order.
  PlayDeal(game, [&](const TrickRecord& t) { tricks.push_back(TrickJson(t)); });

  json::Object out;
  out.emplace_back("trump", SuitJson(trump));
  out.emplace_back("hands", HandsJson(hands, counts));
  out.emplace_back("tricks", std::move(tricks));
  // Deal points are read after PlayDeal, when they hold the whole deal's totals.
  out.emplace_back("deal_points", TeamsJson(g.DealPoints[1], g.DealPoints[2]));
  out.emplace_back("game_points",
                   TeamsJson(DealGamePoints(g.DealPoints[1]), DealGamePoints(g.DealPoints[2])));
  WriteJson(io.out, out);
  return 0;
}

}  // namespace welka::tool
