// Messages of the local-network game, as code page 1251 bytes on the wire: no terminator and no
// length prefix; a receiver knows a message by its first bytes and takes fixed-length fields after
// them (docs/lan-protocol.md). Numbers are decimal digits, two-digit fields zero-padded.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/card.h"

namespace welka {

// The fixed fields of the join request: the family mark, this game's number and the protocol.
inline constexpr std::string_view kLanFamily = "qem";
inline constexpr std::string_view kLanGameNumber = "86";
inline constexpr std::string_view kLanProtocol = "25";
// A player's name travels as exactly four bytes; a seat without a person is "PC  ".
inline constexpr std::size_t kLanNameBytes = 4;
inline constexpr std::string_view kLanComputerName = "PC  ";
// Chat text: at least one byte and at most 15.
inline constexpr std::size_t kLanChatMost = 15;

// The names of the people by network seat: [0] the host, [1] [2] [3] the clients in the order of
// joining; four bytes each.
using LanNames = std::array<std::string, 4>;

enum class LanKind : std::uint8_t {
  Join,        // "qem" + game (2) + protocol (2) + "connect1" + name (4)            client -> host
  Seat,        // "connect2+" + the new client's seat digit + four names             host -> client
  Names,       // "connect3+" or "connect4+" + four names                            host -> client
  Deal,        // "b" + variant + cards + strengths + points                         host -> client
  Go,          // "go" + seat, or the relayed "go#"
  Card,        // "h" + hand slot (2 digits) + seat
  TrickTaken,  // "off" + seat
  DealClosed,  // "ofs" + seat
  Chat,        // "s" + seat + text (1..15 bytes)
  Abort,       // "abort"                                                            host -> client
};

struct LanMessage {
  LanKind kind = LanKind::Abort;
  // The sender's network seat digit 1..4 (Go: 0 for the relayed "go#"); Seat: the seat given to
  // the new client (2..4); Names: 3 for "connect3+", 4 for "connect4+".
  int seat = 0;
  int slot = 0;           // Card: hand slot 1..10
  std::string game;       // Join: the two bytes of the game number, as sent
  std::string protocol;   // Join: the two bytes of the protocol number, as sent
  std::string name;       // Join: four bytes
  LanNames names{};       // Seat, Names
  GivenDeck deck{};       // Deal
  std::string text;       // Chat
};

// The same message: the same kind and the same bytes on the wire.
bool operator==(const LanMessage& a, const LanMessage& b);

// A name as it travels: the first four bytes, padded with blanks.
std::string LanName(std::string_view cp1251Name);

// The wire bytes of any message. The fields must be in range (a seat digit 0..4, a slot 1..10,
// four-byte names, a chat text of 1..15 bytes); the encoders below build such messages.
std::string Encode(const LanMessage& m);

std::string EncodeJoin(std::string_view name);
std::string EncodeSeat(int seat, const LanNames& names);
std::string EncodeNames(int count, const LanNames& names);
std::string EncodeGo(int seat);   // seat 0 gives the relayed "go#"
std::string EncodeCard(int slot, int seat);
std::string EncodeTrickTaken(int seat);
std::string EncodeDealClosed(int seat);
std::string EncodeChat(int seat, std::string_view text);
std::string EncodeAbort();

// "b" + variant digit + N card codes (2 bytes each) + N strengths (2 digits each) + N points
// (2 digits each), N = 40, or 32 in the German variant.
std::string EncodeDealMessage(GameVariant v, const CardRow& deck);

// The deck of a deal message; nullopt unless it is a complete, well-formed deck of its variant
// (every card once, with the strength and points of the variant).
std::optional<GivenDeck> DecodeDealMessage(std::string_view message);

// A chat text as this machine sends it: cut to 15 bytes, and with the first letter of anything
// inside it that a receiver would take for the start of another message turned to upper case
// ("see h053" is sent as "see H053"), so that every receiver frames it as the same one line.
// Empty when nothing is left to send.
std::string ChatTextToSend(std::string_view text);

}  // namespace welka
