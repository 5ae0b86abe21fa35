// Fuzz target of the local-network messages: the receive buffer, the codec, the seating rules and
// a client's game fed whatever a hostile host could send. libFuzzer (clang); built and run by
// tests/fuzz/run-lan-fuzz.sh, not by ctest.
//
// Input: byte 0 chooses where the stream is cut into reads, byte 1 the sender (client, host);
// the rest is the stream.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/lan_play.h"
#include "core/null_ports.h"
#include "net/lan_messages.h"
#include "net/lan_receiver.h"
#include "net/lan_table.h"

namespace welka {
namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

struct Framed {
  std::vector<LanMessage> messages;
  bool broken = false;
};

// Frames the stream in reads of `step` bytes (0: one read), then lets it fall quiet.
Framed Frame(std::string_view stream, std::size_t step, LanFrom from) {
  Framed f;
  LanReceiver r(from);
  LanMessage m;
  auto drain = [&] {
    LanReceiver::Status st;
    while ((st = r.Next(m)) == LanReceiver::Status::Message) f.messages.push_back(m);
    if (st == LanReceiver::Status::Broken) f.broken = true;
    Check(r.Held() <= LanReceiver::kMostHeld);
  };
  if (step == 0) step = stream.size() + 1;
  for (std::size_t at = 0; at < stream.size(); at += step) {
    r.Feed(stream.substr(at, step));
    drain();
  }
  r.Quiet();
  drain();
  return f;
}

// A client of a two-person table (network seat 2) that plays every message as the session does.
void PlayAtClient(const std::vector<LanMessage>& messages) {
  SilentTable view;
  NoServices services;
  Game game(view, services);
  LanClientTable seating;
  bool firstDeal = false;
  for (const LanMessage& m : messages) {
    if (m.kind == LanKind::Seat || m.kind == LanKind::Names) {
      if (firstDeal || !seating.Apply(m)) return;
      Session s;
      s.mode = PlayMode::Network;
      s.netSeat = seating.NetSeat();
      s.netGuests = seating.Guests();
      game.SetSession(s);
      game.SetSeatNames(seating.SeatNames());
      continue;
    }
    if (!seating.Seated() || m.kind == LanKind::Chat) continue;
    const bool fromHost = m.kind == LanKind::Deal || (m.kind == LanKind::Go && m.seat == 0);
    const NetVerdict v =
        CheckReceived(game.State(), game.GetSession(), m, fromHost ? kLanHostSeat : m.seat, firstDeal);
    if (v == NetVerdict::Refuse) return;  // the session ends the game here
    if (v == NetVerdict::Ignore) continue;
    ApplyReceived(game, m, firstDeal);
    if (m.kind == LanKind::Deal) firstDeal = true;
    Check(CheckInvariants(game.State()).empty());
  }
}

}  // namespace
}  // namespace welka

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace welka;
  if (size < 2) return 0;
  const std::size_t step = data[0] % 32;  // 0: the whole stream in one read
  const LanFrom from = data[1] % 2 == 0 ? LanFrom::Client : LanFrom::Host;
  const std::string_view stream(reinterpret_cast<const char*>(data) + 2, size - 2);

  // The messages do not depend on how the stream was cut into reads.
  const Framed whole = Frame(stream, 0, from);
  const Framed split = Frame(stream, step == 0 ? 1 : step, from);
  Check(whole.broken == split.broken);
  Check(whole.messages == split.messages);

  // Every message is its own bytes: together they are the front of the stream.
  std::string again;
  for (const LanMessage& m : whole.messages) {
    const std::string bytes = Encode(m);
    Check(DecodeMessage(bytes).has_value() || m.kind == LanKind::Chat);
    again += bytes;
  }
  Check(stream.substr(0, again.size()) == again);

  // What this machine sends as chat is framed as that one line, whatever follows.
  for (const LanMessage& m : whole.messages) {
    if (m.kind != LanKind::Chat) continue;
    const std::string sent = ChatTextToSend(m.text);
    const Framed echo = Frame(EncodeChat(2, sent) + "h052", 0, LanFrom::Host);
    Check(!echo.messages.empty() && echo.messages[0].text == sent);
  }

  // Admission never seats more than three, whatever joins.
  LanHostTable host("Bob");
  for (const LanMessage& m : whole.messages)
    if (m.kind == LanKind::Join) host.Join(m);
  Check(host.Guests() >= -1 && host.Guests() <= 2);

  if (from == LanFrom::Host) PlayAtClient(whole.messages);
  return 0;
}
