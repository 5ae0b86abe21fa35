// The sockets of a local-network game: the host listens and admits up to three clients, relays
// their messages and deals; a client connects, joins and plays. Everything runs on the event loop
// of the thread that owns the session (the window's main thread): no call waits for the network.
// The session drives the core Game through its Receive operations and is the Game's NetLink for
// the messages the game sends itself. The protocol is docs/lan-protocol.md.
#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "net/lan_receiver.h"
#include "net/lan_table.h"

namespace welka {

class LanSession : public QObject, public NetLink {
  Q_OBJECT

 public:
  enum class Phase {
    Idle,     // no socket
    Waiting,  // host listening for players; client connecting or waiting for its seat
    Seated,   // client: the host gave it a seat (the game runs once the first deal comes)
    Playing,  // host: the game started, no one else is admitted
  };

  struct Options {
    int chatQuietMs = 500;  // a chat without a known end is whole after this much quiet
    int mostUnjoined = 4;   // host: connections that have not joined yet
    int reconnectMs = 0;    // client: try again this long after a failed connection (0: never)
  };

  explicit LanSession(Game& game, QObject* parent = nullptr);
  LanSession(Game& game, const Options& options, QObject* parent = nullptr);
  ~LanSession() override;

  // Host: listens on address:port (port 0 picks a free one). False, with ErrorString(), when the
  // port cannot be had. `name` is the own name in code page 1251.
  bool Host(const QHostAddress& address, quint16 port, std::string_view name);
  // Client: connects without waiting and sends the join request once the connection is up.
  void Join(const QString& host, quint16 port, std::string_view name);
  // Host, the waiting dialog's OK: with one or three clients the table closes and the game's
  // session is set; the caller then deals the first hand (Game::Deal(false)). False otherwise.
  bool Start();
  // Closes the own sockets without sending anything (the waiting dialog's Cancel, "Выход в меню",
  // the end of a game). Signals stop.
  void Close();
  // The table chat: sends the text (cut to 15 bytes, see ChatTextToSend) and returns the line as
  // it went out, for the own chat box; empty when there was nothing to send.
  std::string SendChat(std::string_view text);

  // NetLink: the game's own messages. The host sends them to every client, a client to the host.
  void Send(std::string_view message) override;

  Phase GetPhase() const { return phase_; }
  bool IsHost() const { return host_; }
  int NetSeat() const;
  int Guests() const;
  bool CanStart() const { return host_ && phase_ == Phase::Waiting && table_.CanStart(); }
  bool CanCancel() const { return !host_ || table_.CanCancel(); }
  quint16 Port() const;
  QString ErrorString() const { return error_; }
  // A game is on between the machines: someone leaving now interrupts it.
  bool InGame() const;

 signals:
  void guestsChanged(int guests);  // host: a client was admitted
  void seated();                   // client: it has its seat; the table is entered
  void namesChanged();             // client: a later client joined
  void noGames();                  // client: no game at that address (connection failed or refused)
  void chatLine(int netSeat, const QByteArray& text);  // a chat line from another machine
  void dealt();                    // client: a deal from the host is on the table
  void moved();                    // a received message changed the game
  void interrupted();              // the game was interrupted here (the core has left it)

 private:
  struct Peer;

  void Accept();
  void Pump();
  void PumpPeer(Peer& peer);
  void Drain(Peer& peer);
  void Handle(Peer& peer, const LanMessage& m);
  void HandleAtHost(Peer& peer, const LanMessage& m);
  void HandleAtClient(Peer& peer, const LanMessage& m);
  void Admit(Peer& peer, const LanMessage& join);
  void ApplyMove(const LanMessage& m);
  void SetGameSession(int netSeat, int guests, const std::array<std::string, 5>& names);
  // The peer broke the protocol: dropped before the game, the game interrupted during it.
  void Refuse(Peer& peer, const std::string& why);
  void Lost(Peer& peer);
  void Interrupt(const std::string& why);
  void Write(Peer& peer, std::string_view bytes);
  void DropPeer(Peer& peer);
  Peer* PeerAt(int seat);
  void ConnectNow();
  void ConnectFailed();

  Game& game_;
  Options options_;
  Phase phase_ = Phase::Idle;
  bool host_ = false;
  std::string name_;
  LanHostTable table_{""};
  LanClientTable client_;
  bool firstDealSeen_ = false;
  QTcpServer* server_ = nullptr;
  std::vector<std::unique_ptr<Peer>> peers_;
  QString address_;
  quint16 port_ = 0;
  QString error_;
  bool pumping_ = false;
  bool pumpAgain_ = false;
};

}  // namespace welka
