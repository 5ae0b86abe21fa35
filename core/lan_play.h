// Which messages from the other machines of a local-network game may act on this machine's game.
// Every message from the network is untrusted: a move that does not fit the game on this
// machine would put the machines out of step, so it ends the game instead of being played.
#pragma once

#include "core/game.h"
#include "core/game_state.h"
#include "core/session.h"
#include "net/lan_messages.h"

namespace welka {

enum class NetVerdict {
  Apply,   // run it (core/game.h, the Receive operations)
  Ignore,  // a harmless repeat: a second "go"
  Refuse,  // it cannot be part of this game: the game ends for everyone
};

// `from` is the network seat of the machine that made the move: at the host the seat of the
// connection it came on, at a client the seat digit of the message (1, the host, for "go#").
// `firstDealSeen` is false at a client until it has dealt the host's first deck.
//   go:   the host's (or at the host a client's) while the hand waits for play;
//   card: from the machine that plays the seat to move, for a card of its hand that it may play;
//   off:  on a complete trick, from the machine that may collect it (the winner's, the host's
//         for a computer seat);
//   ofs:  the same on the last trick of the deal;
//   deal: at a client, the first one, or the next one once the deal before was scored.
NetVerdict CheckReceived(const GameState& g, const Session& s, const LanMessage& m, int from,
                         bool firstDealSeen);

// Runs a message that CheckReceived let through (a deal continues the game once the first deal
// was seen).
void ApplyReceived(Game& game, const LanMessage& m, bool firstDealSeen);

// The network seat whose machine collects the trick just completed.
int CollectorOf(const GameState& g, const Session& s);

}  // namespace welka
