/*
 * Builds the wire bytes of every message kind and decodes the deal message, whose three blocks
 * (card codes, strengths, points) are checked card by card against the variant. Fixed widths come
 * from LanName's four-byte names and two-digit zero padding. Digit writes a value as one raw byte,
 * which is a decimal digit only for 0..9. ChatTextToSend uses the receiver's StartsMessage, so
 * that a sent text is framed the same way at the other end.
 */
#include "net/lan_messages.h"

#include <cctype>
#include <set>

#include "base/values.h"
#include "net/lan_receiver.h"

namespace welka {
namespace {

// Only the last two decimal digits survive: 7 gives "07", 123 gives "23".
void AppendTwoDigits(std::string& out, int v) {
  out += static_cast<char>('0' + v / 10 % 10);
  out += static_cast<char>('0' + v % 10);
}

std::optional<int> TwoDigits(std::string_view s) {
  if (s.size() != 2 || s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9') return std::nullopt;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

char Digit(int v) { return static_cast<char>('0' + v); }

std::string JoinNames(const LanNames& names) {
  std::string out;
  for (const std::string& name : names) out += LanName(name);
  return out;
}

}  // namespace

// Longer names are cut and shorter ones blank-padded: "Bobby" becomes "Bobb", "Al" becomes "Al  ".
std::string LanName(std::string_view name) {
  std::string out(name.substr(0, kLanNameBytes));
  out.resize(kLanNameBytes, ' ');
  return out;
}

std::string EncodeJoin(std::string_view name) {
  std::string m(kLanFamily);
  m += kLanGameNumber;
  m += kLanProtocol;
  m += "connect1";
  return m + LanName(name);
}

std::string EncodeSeat(int seat, const LanNames& names) {
  return std::string("connect2+") + Digit(seat) + JoinNames(names);
}

std::string EncodeNames(int count, const LanNames& names) {
  return std::string("connect") + Digit(count) + "+" + JoinNames(names);
}

std::string EncodeGo(int seat) { return std::string("go") + (seat == 0 ? '#' : Digit(seat)); }

std::string EncodeCard(int slot, int seat) {
  std::string m = "h";
  AppendTwoDigits(m, slot);
  return m + Digit(seat);
}

std::string EncodeTrickTaken(int seat) { return std::string("off") + Digit(seat); }
std::string EncodeDealClosed(int seat) { return std::string("ofs") + Digit(seat); }

std::string EncodeChat(int seat, std::string_view text) {
  return std::string("s") + Digit(seat) + std::string(text);
}

std::string EncodeAbort() { return "abort"; }

std::string Encode(const LanMessage& m) {
  switch (m.kind) {
    case LanKind::Join: {
      std::string out(kLanFamily);
      // The game and protocol fields as received are cut or blank-padded to two bytes, so a
      // re-encoded join has the same length as one from EncodeJoin.
      return out + LanName(m.game).substr(0, 2) + LanName(m.protocol).substr(0, 2) + "connect1" +
             LanName(m.name);
    }
    case LanKind::Seat: return EncodeSeat(m.seat, m.names);
    case LanKind::Names: return EncodeNames(m.seat, m.names);
    case LanKind::Deal: return EncodeDealMessage(m.deck.variant, m.deck.deck);
    case LanKind::Go: return EncodeGo(m.seat);
    case LanKind::Card: return EncodeCard(m.slot, m.seat);
    case LanKind::TrickTaken: return EncodeTrickTaken(m.seat);
    case LanKind::DealClosed: return EncodeDealClosed(m.seat);
    case LanKind::Chat: return EncodeChat(m.seat, m.text);
    case LanKind::Abort: return EncodeAbort();
  }
  return {};
}

bool operator==(const LanMessage& a, const LanMessage& b) {
  // Equality rests on the encoded bytes, so fields a kind does not encode, such as slot on a chat,
  // never make two messages differ.
  return a.kind == b.kind && Encode(a) == Encode(b);
}

std::string EncodeDealMessage(GameVariant v, const CardRow& deck) {
  const int n = DeckSize(v);
  std::string m = "b";
  m += Digit(static_cast<int>(v));
  // Cards are read from deck[1..n]; index 0 is not sent. With 40 cards the message is 2 + 6 * 40 =
  // 242 bytes.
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
  // The exact length 2 + 6n must hold before the substr calls below; a 32-card deal must be 194
  // bytes.
  if (m.size() != static_cast<std::size_t>(2 + 6 * n)) return std::nullopt;
  // Each of the n card codes must be distinct; a repeated code rejects the whole deal.
  std::set<std::string> seen;
  for (int i = 1; i <= n; ++i) {
    const std::string_view code = m.substr(2 + 2 * (i - 1), 2);
    const auto strength = TwoDigits(m.substr(2 + 2 * n + 2 * (i - 1), 2));
    const auto points = TwoDigits(m.substr(2 + 4 * n + 2 * (i - 1), 2));
    const auto card = CardInVariant(code[0], code[1], given.variant);
    // Strength and points must equal the values the variant gives that card, not merely be two
    // digits.
    if (!card || !strength || !points || *strength != card->strength ||
        *points != card->points || !seen.insert(std::string(code)).second)
      return std::nullopt;
    given.deck[i] = *card;
  }
  return given;
}

std::string ChatTextToSend(std::string_view text) {
  std::string out(text.substr(0, kLanChatMost));
  // The first byte is always read as text; any later one could end the line early.
  for (std::size_t i = 1; i < out.size(); ++i) {
    // The scan runs over the already changed text, so a head broken by upper case at one position
    // is not found again further on.
    if (StartsMessage(std::string_view(out).substr(i)) == LanStart::Yes)
      out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[i])));
  }
  return out;
}

}  // namespace welka
