/*
 * Decides whether a message from another machine of a local-network game may act on this game, and
 * runs the ones let through. CheckReceived checks the sender and the game phase against this
 * machine's state, and for a card also the turn, the slot range and legality. ApplyReceived then
 * maps each message kind to a Receive operation of Game. CollectorOf maps the trick winner to a
 * network seat with PlayerOfSeat.
 */
#include "core/lan_play.h"

#include "core/rules.h"
#include "net/lan_table.h"

namespace welka {

int CollectorOf(const GameState& g, const Session& s) {
  return PlayerOfSeat(g.Leader, s.netSeat, s.netGuests);
}

void ApplyReceived(Game& game, const LanMessage& m, bool firstDealSeen) {
  switch (m.kind) {
    case LanKind::Go: game.ReceiveStart(); break;
    case LanKind::Card: game.ReceiveCard(m.slot); break;
    case LanKind::TrickTaken: game.ReceiveTrickTaken(); break;
    case LanKind::DealClosed: game.ReceiveDealClosed(); break;
    case LanKind::Deal: game.ReceiveDeal(m.deck, firstDealSeen); break;
    default: break;
  }
}

NetVerdict CheckReceived(const GameState& g, const Session& s, const LanMessage& m, int from,
                         bool firstDealSeen) {
  // A message from this machine's own seat, or from a seat outside 1..4, is refused outright.
  if (!s.Network() || from < 1 || from > 4 || from == s.netSeat) return NetVerdict::Refuse;
  const bool host = s.NetHost();
  switch (m.kind) {
    case LanKind::Go:
      // At a client only the host may send "go"; at the host any other seat may.
      if (!host && from != kLanHostSeat) return NetVerdict::Refuse;
      return g.Running && g.State == PlayState::Dealt ? NetVerdict::Apply : NetVerdict::Ignore;
    case LanKind::Card: {
      if (!g.Running || g.State != PlayState::Tricks || g.TrickPos > 4) return NetVerdict::Refuse;
      if (PlayerOfSeat(g.Turn, s.netSeat, s.netGuests) != from) return NetVerdict::Refuse;
      if (m.slot < 1 || m.slot > g.CardsLeft[g.Turn]) return NetVerdict::Refuse;
      // A lead card is not checked for legality, as in ClickOwnCard.
      if (g.TrickPos > 1 && !IsLegal(g, g.Turn, m.slot)) return NetVerdict::Refuse;
      return NetVerdict::Apply;
    }
    case LanKind::TrickTaken:
    case LanKind::DealClosed: {
      const PlayState wanted =
          m.kind == LanKind::TrickTaken ? PlayState::TrickComplete : PlayState::LastTrick;
      if (!g.Running || g.State != wanted || CollectorOf(g, s) != from) return NetVerdict::Refuse;
      return NetVerdict::Apply;
    }
    case LanKind::Deal:
      // Deals only go from the host to a client.
      if (host || from != kLanHostSeat) return NetVerdict::Refuse;
      if (!firstDealSeen) return NetVerdict::Apply;
      // A later deal is accepted only after the deal before it was scored.
      return g.Running && g.State == PlayState::DealScored ? NetVerdict::Apply : NetVerdict::Refuse;
    default:
      return NetVerdict::Refuse;
  }
}

}  // namespace welka
