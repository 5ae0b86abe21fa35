/*
 * Maps each person's network seat to the table seat a given machine shows, and keeps the set-up
 * state on both ends of a local-network game. LanHostTable admits clients one at a time at network
 * seats 2, 3 and 4 and builds the messages for each admission; LanClientTable accepts those
 * messages only in that order, so both ends agree on guests and names.
 */
#include "net/lan_table.h"

namespace welka {

int PlayerOfSeat(int seat, int viewer, int guests) {
  // Returns the person whose shown seat is `seat`: with viewer 2 and guests 1, seat 3 gives person
  // 3; an unoccupied seat falls to the host.
  for (int person = 1; person <= PeopleAt(guests) && person <= 4; ++person)
    if (ShownSeat(person, viewer) == seat) return person;
  return kLanHostSeat;
}

std::array<std::string, 5> SeatNamesFor(const LanNames& byNetSeat, int viewer, int guests) {
  std::array<std::string, 5> seats;
  for (int person = 1; person <= 4; ++person) {
    const bool present = person <= PeopleAt(guests);
    seats[ShownSeat(person, viewer)] =
        present ? LanName(byNetSeat[person - 1]) : std::string(kLanComputerName);
  }
  return seats;
}

LanHostTable::LanHostTable(std::string_view ownName) {
  names_.fill(std::string(kLanComputerName));
  names_[0] = LanName(ownName);
}

LanHostTable::Admission LanHostTable::Join(const LanMessage& join) {
  Admission a;
  if (!open_ || join.kind != LanKind::Join || join.game != kLanGameNumber ||
      join.protocol != kLanProtocol || guests_ >= 2)
    return a;
  ++guests_;
  a.admitted = true;
  // guests_ runs -1, 0, 1, 2, so the joins get network seats 2, 3 and 4 and a fourth join is
  // refused above.
  a.seat = guests_ + 2;
  names_[a.seat - 1] = LanName(join.name);
  a.sends.push_back({a.seat, EncodeSeat(a.seat, names_)});
  // The clients seated before learn the new name.
  for (int earlier = a.seat - 1; earlier >= 2; --earlier)
    a.sends.push_back({earlier, EncodeNames(a.seat, names_)});
  return a;
}

std::vector<int> RelayTargets(int fromSeat, int guests) {
  std::vector<int> targets;
  for (int seat = 2; seat <= PeopleAt(guests) && seat <= 4; ++seat)
    if (seat != fromSeat) targets.push_back(seat);
  return targets;
}

bool LanClientTable::Apply(const LanMessage& m) {
  if (m.kind == LanKind::Seat) {
    if (Seated() || m.seat < 2 || m.seat > 4) return false;
    netSeat_ = m.seat;
    guests_ = m.seat - 2;
    names_ = m.names;
    return true;
  }
  if (m.kind == LanKind::Names) {
    // "connect3+" concerns the first client, "connect4+" the first and second.
    if (!Seated() || m.seat < 3 || m.seat > 4 || netSeat_ >= m.seat || guests_ >= m.seat - 2)
      return false;
    guests_ = m.seat - 2;
    names_ = m.names;
    return true;
  }
  return false;
}

}  // namespace welka
