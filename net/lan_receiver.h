// Splits the byte stream of one connection into messages. A read may end inside a message (a
// 242-byte deal often comes in pieces) or hold several; bytes are kept until a message is whole,
// and the messages come out in order. The rules are in docs/lan-protocol.md:
//   - every message but the chat has a length fixed by its first bytes;
//   - a chat's text ends after 15 bytes, or where the next message starts (a complete, well-formed
//     message of the catalogue, or the head of a chat or deal), or when the stream falls quiet;
//   - bytes that start no message of the catalogue break the stream: nothing after them is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "net/lan_messages.h"

namespace welka {

// Which end of a connection the bytes come from: a client sends only join requests and table
// messages (go, card, trick taken, deal closed, chat); the host sends everything but the join.
enum class LanFrom { Client, Host, Either };

// Whether bytes begin a message that may come from `from`: a whole, well-formed one (for a chat or
// a deal, its head), the first bytes of one that need more bytes to tell, or no message.
enum class LanStart { Yes, Maybe, No };
LanStart StartsMessage(std::string_view bytes, LanFrom from = LanFrom::Either);

class LanReceiver {
 public:
  enum class Status { Message, Pending, Broken };

  // `from` chooses the messages that may end a chat text early; every message of the catalogue
  // is framed and handed out whatever its direction (the caller refuses the wrong ones).
  explicit LanReceiver(LanFrom from = LanFrom::Either) : from_(from) {}

  // More than this many unread bytes is not a peer that follows the protocol.
  static constexpr std::size_t kMostHeld = 64 * 1024;

  // Appends the bytes of one read.
  void Feed(std::string_view bytes);
  // The stream fell quiet (or closed): a chat held without a known end is whole with the bytes
  // that came. More bytes after this start a new message.
  void Quiet();
  // The next whole message into `out`; Pending when more bytes are needed; Broken once bytes
  // were found that start no message (for good: the rest of the stream cannot be framed).
  Status Next(LanMessage& out);

  // A chat is held whose end is not known yet: the caller starts its quiet timer.
  bool HoldsOpenChat() const;
  std::size_t Held() const { return held_.size() - start_; }
  bool Broken() const { return broken_; }
  // Why the stream broke, for logs.
  const std::string& Fault() const { return fault_; }

 private:
  Status Break(std::string why);
  // Length of the chat at the front when its end is known, else 0.
  std::size_t ChatLength(std::string_view s) const;

  LanFrom from_;
  std::string held_;
  std::size_t start_ = 0;  // bytes before this were handed out
  bool quiet_ = false;
  bool broken_ = false;
  std::string fault_;
};

// Parses exactly one whole message (no bytes before or after it); nullopt when the bytes are not
// one message of the catalogue. A chat must hold 1..15 bytes of text.
std::optional<LanMessage> DecodeMessage(std::string_view bytes);

}  // namespace welka
