#include "net/lan_receiver.h"

#include <algorithm>

#include "base/card.h"

namespace welka {
namespace {

// The fixed-length messages as patterns of byte classes: a letter, digit or sign stands for
// itself, and
//   D any digit, S a seat digit 1..4, G a seat digit or "#", T a new client's seat 2..4,
//   N any byte (a name), V a variant digit 1..3, R a rank byte, U a suit byte.
struct Pattern {
  LanKind kind;
  std::string_view bytes;
  bool fromClient;
};

constexpr std::string_view kNames16 = "NNNNNNNNNNNNNNNN";

constexpr Pattern kPatterns[] = {
    {LanKind::Join, "qemDDDDconnect1NNNN", true},
    {LanKind::Seat, "connect2+TNNNNNNNNNNNNNNNN", false},
    {LanKind::Names, "connect3+NNNNNNNNNNNNNNNN", false},
    {LanKind::Names, "connect4+NNNNNNNNNNNNNNNN", false},
    {LanKind::Go, "goG", true},
    {LanKind::Card, "hDDS", true},
    {LanKind::TrickTaken, "offS", true},
    {LanKind::DealClosed, "ofsS", true},
    {LanKind::Abort, "abort", false},
    // Only the head of a deal: its length follows from the variant digit.
    {LanKind::Deal, "bVRU", false},
};
static_assert(kNames16.size() == 4 * kLanNameBytes);

bool Fits(char pattern, char c) {
  switch (pattern) {
    case 'D': return c >= '0' && c <= '9';
    case 'S': return c >= '1' && c <= '4';
    case 'G': return (c >= '1' && c <= '4') || c == '#';
    case 'T': return c >= '2' && c <= '4';
    case 'N': return true;
    case 'V': return c >= '1' && c <= '3';
    case 'R': return IsRankChar(c) && c != rank::kNone;
    case 'U': return IsSuitChar(c) && c != suit::kNone;
    default: return pattern == c;
  }
}

int TwoDigits(std::string_view s) { return (s[0] - '0') * 10 + (s[1] - '0'); }

// Checks beyond the byte classes, on a whole pattern.
bool FieldsInRange(const Pattern& p, std::string_view s) {
  if (p.kind == LanKind::Card) {
    const int slot = TwoDigits(s.substr(1, 2));
    return slot >= 1 && slot <= kHandSlots;
  }
  return true;
}

bool Allowed(const Pattern& p, LanFrom from) {
  if (from == LanFrom::Either) return true;
  return from == LanFrom::Host ? p.kind != LanKind::Join : p.fromClient;
}

// The pattern that the bytes at the front match, and how far.
struct Head {
  LanStart fit = LanStart::No;
  const Pattern* pattern = nullptr;
};

Head MatchHead(std::string_view s, LanFrom from) {
  Head best;
  for (const Pattern& p : kPatterns) {
    if (!Allowed(p, from)) continue;
    const std::size_t n = std::min(s.size(), p.bytes.size());
    bool fits = true;
    for (std::size_t i = 0; i < n && fits; ++i) fits = Fits(p.bytes[i], s[i]);
    if (!fits) continue;
    if (n < p.bytes.size()) {
      best.fit = LanStart::Maybe;  // keep looking: a whole match elsewhere decides
      continue;
    }
    if (FieldsInRange(p, s)) return {LanStart::Yes, &p};
  }
  return best;
}

std::size_t DealLength(char variantDigit) {
  return 2 + 6 * static_cast<std::size_t>(DeckSize(static_cast<GameVariant>(variantDigit - '0')));
}

// The names of a seating message, host first.
LanNames NamesAt(std::string_view s) {
  LanNames names;
  for (std::size_t i = 0; i < names.size(); ++i)
    names[i] = std::string(s.substr(i * kLanNameBytes, kLanNameBytes));
  return names;
}

// Fills a message from the bytes of a whole fixed-length pattern.
LanMessage FromPattern(const Pattern& p, std::string_view s) {
  LanMessage m;
  m.kind = p.kind;
  switch (p.kind) {
    case LanKind::Join:
      m.game = std::string(s.substr(3, 2));
      m.protocol = std::string(s.substr(5, 2));
      m.name = std::string(s.substr(15, kLanNameBytes));
      break;
    case LanKind::Seat:
      m.seat = s[9] - '0';
      m.names = NamesAt(s.substr(10));
      break;
    case LanKind::Names:
      m.seat = s[7] - '0';
      m.names = NamesAt(s.substr(9));
      break;
    case LanKind::Go: m.seat = s[2] == '#' ? 0 : s[2] - '0'; break;
    case LanKind::Card:
      m.slot = TwoDigits(s.substr(1, 2));
      m.seat = s[3] - '0';
      break;
    case LanKind::TrickTaken:
    case LanKind::DealClosed: m.seat = s[3] - '0'; break;
    default: break;
  }
  return m;
}

}  // namespace

LanStart StartsMessage(std::string_view s, LanFrom from) {
  if (s.empty()) return LanStart::Maybe;
  if (s[0] == 's') {  // both ends chat
    if (s.size() < 2) return LanStart::Maybe;
    return s[1] >= '1' && s[1] <= '4' ? LanStart::Yes : LanStart::No;
  }
  return MatchHead(s, from).fit;
}

void LanReceiver::Feed(std::string_view bytes) {
  if (broken_ || bytes.empty()) return;
  quiet_ = false;
  if (start_ > 0 && start_ >= held_.size() / 2) {  // drop what was handed out
    held_.erase(0, start_);
    start_ = 0;
  }
  if (Held() + bytes.size() > kMostHeld) {
    Break("more unread bytes than any message");
    return;
  }
  held_.append(bytes);
}

void LanReceiver::Quiet() { quiet_ = true; }

LanReceiver::Status LanReceiver::Break(std::string why) {
  broken_ = true;
  fault_ = std::move(why);
  held_.clear();
  start_ = 0;
  return Status::Broken;
}

bool LanReceiver::HoldsOpenChat() const {
  if (broken_) return false;
  const std::string_view s = std::string_view(held_).substr(start_);
  return s.size() >= 2 && s[0] == 's' && s[1] >= '1' && s[1] <= '4' && ChatLength(s) == 0;
}

std::size_t LanReceiver::ChatLength(std::string_view s) const {
  constexpr std::size_t kTextStart = 2;
  const std::size_t most = kTextStart + kLanChatMost;
  // The first text byte is always text; a later byte may start the next message.
  for (std::size_t i = kTextStart + 1; i < std::min(s.size(), most); ++i) {
    const LanStart start = StartsMessage(s.substr(i), from_);
    if (start == LanStart::Yes) return i;
    if (start == LanStart::Maybe && !quiet_) return 0;
  }
  if (s.size() >= most) return most;
  if (quiet_ && s.size() > kTextStart) return s.size();
  return 0;
}

LanReceiver::Status LanReceiver::Next(LanMessage& out) {
  if (broken_) return Status::Broken;
  const std::string_view s = std::string_view(held_).substr(start_);
  if (s.empty()) return Status::Pending;

  std::size_t length = 0;
  if (s[0] == 's') {
    if (s.size() < 2) return Status::Pending;
    if (s[1] < '1' || s[1] > '4') return Break("a chat without a seat digit");
    length = ChatLength(s);
    if (length == 0) return Status::Pending;
    out = LanMessage{};
    out.kind = LanKind::Chat;
    out.seat = s[1] - '0';
    out.text = std::string(s.substr(2, length - 2));
  } else {
    const Head head = MatchHead(s, LanFrom::Either);
    if (head.fit == LanStart::No) return Break("bytes that start no message");
    if (head.fit == LanStart::Maybe) return Status::Pending;
    if (head.pattern->kind == LanKind::Deal) {
      length = DealLength(s[1]);
      if (s.size() < length) return Status::Pending;
      auto deck = DecodeDealMessage(s.substr(0, length));
      if (!deck) return Break("a damaged deal");
      out = LanMessage{};
      out.kind = LanKind::Deal;
      out.deck = *deck;
    } else {
      length = head.pattern->bytes.size();
      out = FromPattern(*head.pattern, s.substr(0, length));
    }
  }
  start_ += length;
  if (start_ == held_.size()) {
    held_.clear();
    start_ = 0;
  }
  return Status::Message;
}

std::optional<LanMessage> DecodeMessage(std::string_view bytes) {
  LanReceiver r;
  r.Feed(bytes);
  r.Quiet();
  LanMessage m;
  if (r.Next(m) != LanReceiver::Status::Message || r.Held() != 0) return std::nullopt;
  return m;
}

}  // namespace welka
