// How the game on the table is being played: alone against the computer, over the local
// network, or at an online tournament table. Set when a game starts; read by the core to decide
// who may press Button7, which messages go out and who deals.
#pragma once

namespace welka {

enum class PlayMode { Local, Network, Tournament };

struct Session {
  PlayMode mode = PlayMode::Local;
  int netSeat = 1;         // own network seat: 1 host, 2..4 clients in order of joining
  int netGuests = -1;      // clients at the table minus one: 0 two people, 2 four people
  int tournamentSeat = 1;  // own seat at a tournament table
  bool accountGame = false;  // PlayerSlot 7: the game counts for the online account

  bool Local() const { return mode == PlayMode::Local; }
  bool Network() const { return mode == PlayMode::Network; }
  bool Tournament() const { return mode == PlayMode::Tournament; }
  bool NetHost() const { return Network() && netSeat == 1; }
  // The own network or tournament seat: where this machine shows the host or table seat 1.
  int OwnSeat() const { return Tournament() ? tournamentSeat : netSeat; }
  // The seat digit carried by outgoing table messages: the own local-network seat, 0 outside
  // local-network play (a tournament frame carries its seat in its last byte instead).
  int MessageSeat() const { return Network() ? netSeat : 0; }
};

}  // namespace welka
