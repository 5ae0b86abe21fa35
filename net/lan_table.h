// Who sits where at a local-network table, and who hears what.
//
// Network seats: 1 the host, 2, 3, 4 the clients in the order of joining. The host shows itself at
// table seat 4, the first client at 2 (its partner), the second at 1 and the third at 3; every
// client turns the table so that it sits at seat 4 itself:
//
//   machine        host  first  second  third
//   host             4     2      1       3
//   first client     2     4      3       1
//   second client    3     1      4       2
//   third client     1     3      2       4
//
// So the partnerships are the host with the first client and the second with the third client.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/lan_messages.h"

namespace welka {

inline constexpr int kLanHostSeat = 1;

// Table seat of network seat `netSeat` in the host's view.
constexpr int HostViewSeat(int netSeat) {
  constexpr int kSeat[5] = {0, 4, 2, 1, 3};
  return netSeat >= 1 && netSeat <= 4 ? kSeat[netSeat] : 0;
}

// Table seat at which the machine of network seat `viewer` shows the host's table seat
// `hostSeat` (the identity at the host).
constexpr int SeatForNetSeat(int hostSeat, int viewer) {
  constexpr int kTurn[5] = {0, 0, 2, 3, 1};
  return (hostSeat - 1 + kTurn[viewer < 1 || viewer > 4 ? 1 : viewer]) % 4 + 1;
}

// Table seat at which the machine of network seat `viewer` shows the person of network seat
// `person`.
constexpr int ShownSeat(int person, int viewer) { return SeatForNetSeat(HostViewSeat(person), viewer); }

// The people at a table of `guests` + 2 people (guests as NetGuests: 0 two people, 1 three, 2 four).
constexpr int PeopleAt(int guests) { return guests + 2; }

// The network seat whose machine plays table seat `seat` in the view of `viewer`: the person
// who sits there, or the host for a computer seat.
int PlayerOfSeat(int seat, int viewer, int guests);

// Seat names (entries 1..4) in the view of `viewer` from the names by network seat; seats without
// a person get "PC  ".
std::array<std::string, 5> SeatNamesFor(const LanNames& byNetSeat, int viewer, int guests);

// The host's side of the set-up: admission of the clients and the messages that tell every one of
// them who sits where.
class LanHostTable {
 public:
  struct Send {
    int seat;             // the client's network seat
    std::string message;  // wire bytes
  };
  struct Admission {
    bool admitted = false;
    int seat = 0;              // the new client's network seat
    std::vector<Send> sends;   // seat assignment to the new client, name updates to the others
  };

  explicit LanHostTable(std::string_view ownName);

  // A join request: admitted while the table is open, its game and protocol numbers are this
  // game's, and fewer than three clients sit; otherwise refused with nothing to send.
  Admission Join(const LanMessage& join);
  // The host's OK: the game starts and no one else is admitted.
  void Close() { open_ = false; }

  bool Open() const { return open_; }
  int Guests() const { return guests_; }  // -1 before the first client, then 0..2
  // The waiting dialog's buttons: OK with one or three clients (a three-person table cannot
  // play), Cancel before the first client and with two.
  bool CanStart() const { return guests_ == 0 || guests_ == 2; }
  bool CanCancel() const { return guests_ == -1 || guests_ == 1; }
  const LanNames& Names() const { return names_; }

 private:
  LanNames names_;
  int guests_ = -1;
  bool open_ = true;
};

// The clients that hear a message: every client that sits at the table, but not its sender (the
// host's own messages, seat 1, go to every client).
std::vector<int> RelayTargets(int fromSeat, int guests);

// A client's side of the set-up: the seat assignment and the name updates from the host.
class LanClientTable {
 public:
  // Applies a seat assignment or name update; false when it does not fit this client's state
  // (a second assignment, an update before the assignment or one that does not concern it).
  bool Apply(const LanMessage& m);

  bool Seated() const { return netSeat_ != 0; }
  int NetSeat() const { return netSeat_; }
  int Guests() const { return guests_; }
  const LanNames& Names() const { return names_; }
  std::array<std::string, 5> SeatNames() const { return SeatNamesFor(names_, netSeat_, guests_); }

 private:
  int netSeat_ = 0;
  int guests_ = -1;
  LanNames names_;
};

}  // namespace welka
