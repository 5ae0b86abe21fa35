#include "net/lan_messages.h"

#include <set>

#include "base/values.h"

namespace welka {
namespace {

void AppendTwoDigits(std::string& out, int v) {
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}

std::optional<int> TwoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return std::nullopt;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

}  // namespace

std::string EncodeDealMessage(GameVariant v, const CardRow& deck) {
  const int n = DeckSize(v);
  std::string m = "b";
  m += static_cast<char>('0' + static_cast<int>(v));
  for (int i = 1; i <= n; ++i) m += deck[i].Code();
  for (int i = 1; i <= n; ++i) AppendTwoDigits(m, deck[i].strength);
  for (int i = 1; i <= n; ++i) AppendTwoDigits(m, deck[i].points);
  return m;
}

std::optional<GivenDeck> DecodeDealMessage(std::string_view m) {
  if (m.size() < 2 || m[0] != 'b' || !IsValidVariant(m[1] - '0')) return std::nullopt;
  GivenDeck given;
  given.variant = static_cast<GameVariant>(m[1] - '0');
  const int n = DeckSize(given.variant);
  if (m.size() != static_cast<std::size_t>(2 + 6 * n)) return std::nullopt;
  std::set<std::string> seen;
  for (int i = 1; i <= n; ++i) {
    const std::string_view code = m.substr(2 + 2 * (i - 1), 2);
    const auto strength = TwoDigits(m.substr(2 + 2 * n + 2 * (i - 1), 2));
    const auto points = TwoDigits(m.substr(2 + 4 * n + 2 * (i - 1), 2));
    const auto card = CardInVariant(code[0], code[1], given.variant);
    if (!card || !strength || !points || *strength != card->strength ||
        *points != card->points || !seen.insert(std::string(code)).second)
      return std::nullopt;
    given.deck[i] = *card;
  }
  return given;
}

}  // namespace welka
