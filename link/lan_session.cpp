/*
 * Runs the TCP side of a local-network game, as host (a QTcpServer that accepts clients) or as
 * client (one socket to the host). Socket events only mark their Peer and call Pump. Pump feeds
 * the bytes to the peer's LanReceiver and passes each whole message to HandleAtHost or
 * HandleAtClient. These check the message against the game and apply it; the host relays moves to
 * the other seats first. Host or Join opens a session, the host's Start begins play, and Refuse,
 * Lost and Interrupt end connections or the game. During a pump peers are only marked dead and are
 * erased after it, so handlers may drop connections while the list is walked.
 */
#include "link/lan_session.h"

#include <algorithm>

#include "core/lan_play.h"

namespace welka {

// One connection: the host's connection to a client, or a client's to the host.
struct LanSession::Peer {
  explicit Peer(LanFrom from) : receiver(from) {}

  QTcpSocket* socket = nullptr;
  LanReceiver receiver;
  QTimer quiet;          // a chat without a known end is whole when this fires
  int seat = 0;          // the network seat at the other end; 0 before a client joined
  bool connected = false;
  // Set by the quiet timer and used up by the next pump.
  bool quietDue = false;
  bool gone = false;     // the other end closed: handled by the next pump
  bool dead = false;     // closed here and handled: removed after the pump
};

namespace {

constexpr qint64 kReadChunk = 4096;  // the receiver's bound is far above one chunk

std::string_view Bytes(const QByteArray& a) {
  return {a.constData(), static_cast<std::size_t>(a.size())};
}

QByteArray ToQt(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

LanSession::LanSession(Game& game, QObject* parent) : LanSession(game, Options{}, parent) {}

LanSession::LanSession(Game& game, const Options& options, QObject* parent)
    : QObject(parent), game_(game), options_(options) {}

// The game is detached only while its link is still this session.
LanSession::~LanSession() {
  Close();
  if (game_.Link() == this) game_.SetNetLink(nullptr);
}

int LanSession::NetSeat() const {
  if (host_) return kLanHostSeat;
  // Until a Seat message arrives, a client reports seat 2.
  return client_.Seated() ? client_.NetSeat() : 2;
}

int LanSession::Guests() const { return host_ ? table_.Guests() : client_.Guests(); }

// The host reports the port the server really listens on (a free one when 0 was asked); a client
// reports the port it joins.
quint16 LanSession::Port() const { return server_ != nullptr ? server_->serverPort() : port_; }

bool LanSession::InGame() const {
  const GameState& g = game_.State();
  if (host_) {
    if (phase_ == Phase::Playing) return g.State != PlayState::GameOver;
    return phase_ == Phase::Waiting && table_.Guests() >= 0;
  }
  if (phase_ != Phase::Seated) return false;
  // Before its first deal a seated client counts as in the game, even while the state still says
  // GameOver.
  return !firstDealSeen_ || g.State != PlayState::GameOver;
}

// --- Opening and closing ------------------------------------------------------------------------

bool LanSession::Host(const QHostAddress& address, quint16 port, std::string_view name) {
  // Closing first means a repeated Host or Join starts without old peers or server.
  Close();
  host_ = true;
  name_ = LanName(name);
  table_ = LanHostTable(name_);
  server_ = new QTcpServer(this);
  if (!server_->listen(address, port)) {
    error_ = server_->errorString();
    // On failure the server is deleted and error_ keeps the reason.
    delete server_;
    server_ = nullptr;
    return false;
  }
  connect(server_, &QTcpServer::newConnection, this, &LanSession::Accept);
  phase_ = Phase::Waiting;
  return true;
}

void LanSession::Join(const QString& host, quint16 port, std::string_view name) {
  Close();
  host_ = false;
  name_ = LanName(name);
  client_ = LanClientTable();
  firstDealSeen_ = false;
  address_ = host;
  port_ = port;
  phase_ = Phase::Waiting;
  // Returns at once. A refused or unreachable host shows up later as noGames, and a retry when
  // reconnectMs is above 0.
  ConnectNow();
}

bool LanSession::Start() {
  if (!CanStart()) return false;
  // Once started, the table takes no more joins and the phase leaves Waiting, so Accept turns new
  // connections away.
  table_.Close();
  phase_ = Phase::Playing;
  // Connections that never joined have no place at the table any more.
  for (auto& peer : peers_)
    if (peer->seat == 0) DropPeer(*peer);
  // The host's seat, guest count and names become the game's network session before the game gets
  // this session as its link.
  SetGameSession(kLanHostSeat, table_.Guests(), SeatNamesFor(table_.Names(), kLanHostSeat, table_.Guests()));
  game_.SetNetLink(this);
  return true;
}

void LanSession::Close() {
  // DropPeer only marks peers dead. They are erased here unless a pump is running, which erases
  // them when it ends.
  for (auto& peer : peers_) DropPeer(*peer);
  if (server_ != nullptr) {
    server_->close();
    // deleteLater, because Close can run inside a slot that the server itself called (Accept).
    server_->deleteLater();
    server_ = nullptr;
  }
  phase_ = Phase::Idle;
  if (!pumping_) peers_.clear();
}

void LanSession::DropPeer(Peer& peer) {
  if (peer.dead) return;
  peer.dead = true;
  peer.quiet.stop();
  QTcpSocket* socket = peer.socket;
  peer.socket = nullptr;
  if (socket == nullptr) return;
  // Cutting every signal to this session first keeps the closing socket's events from reaching
  // Pump or a peer that may be erased.
  socket->disconnect(this);
  // What was written still goes out: the socket is deleted once it has closed.
  socket->flush();
  connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  // A socket that is already unconnected emits no disconnected, so it is queued for deletion here.
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
}

// --- Connections --------------------------------------------------------------------------------

void LanSession::Accept() {
  while (server_ != nullptr && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    const auto unjoined = std::count_if(peers_.begin(), peers_.end(), [](const auto& p) {
      return !p->dead && p->seat == 0;
    });
    // Connections are taken only while waiting, and only up to mostUnjoined that have not sent
    // Join. With 2 allowed and 2 silent connections, a third is aborted.
    if (phase_ != Phase::Waiting || unjoined >= options_.mostUnjoined) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto peer = std::make_unique<Peer>(LanFrom::Client);
    peer->socket = socket;
    peer->connected = true;
    Peer* p = peer.get();
    peer->quiet.setSingleShot(true);
    peer->quiet.setInterval(options_.chatQuietMs);
    connect(&peer->quiet, &QTimer::timeout, this, [this, p] {
      p->quietDue = true;
      Pump();
    });
    connect(socket, &QIODevice::readyRead, this, &LanSession::Pump);
    connect(socket, &QAbstractSocket::disconnected, this, [this, p] {
      p->gone = true;
      Pump();
    });
    peers_.push_back(std::move(peer));
  }
  // One pump after accepting reads bytes already buffered on the new sockets without waiting for
  // another readyRead.
  Pump();
}

void LanSession::ConnectNow() {
  auto peer = std::make_unique<Peer>(LanFrom::Host);
  Peer* p = peer.get();
  // The client's single peer is the host, at the host seat from the start, so Send finds it
  // through PeerAt.
  p->seat = kLanHostSeat;
  p->socket = new QTcpSocket(this);
  p->quiet.setSingleShot(true);
  p->quiet.setInterval(options_.chatQuietMs);
  connect(&p->quiet, &QTimer::timeout, this, [this, p] {
    p->quietDue = true;
    Pump();
  });
  connect(p->socket, &QAbstractSocket::connected, this, [this, p] {
    p->connected = true;
    // Join goes out as soon as the connection stands.
    Write(*p, EncodeJoin(name_));
  });
  connect(p->socket, &QIODevice::readyRead, this, &LanSession::Pump);
  connect(p->socket, &QAbstractSocket::disconnected, this, [this, p] {
    p->gone = true;
    Pump();
  });
  connect(p->socket, &QAbstractSocket::errorOccurred, this, [this, p] {
    // Before the connection stands, an error means the attempt failed. Later errors are left to
    // the disconnected handler, and dead keeps a dropped attempt from being handled twice.
    if (!p->connected && !p->dead) {  // refused, unreachable: no game there
      DropPeer(*p);
      ConnectFailed();
    }
  });
  peers_.push_back(std::move(peer));
  p->socket->connectToHost(address_, port_);
}

void LanSession::ConnectFailed() {
  emit noGames();
  // noGames is emitted in any case; only a waiting session with a positive reconnectMs schedules a
  // retry.
  if (options_.reconnectMs <= 0 || phase_ != Phase::Waiting) return;
  QTimer::singleShot(options_.reconnectMs, this, [this] {
    // The retry is skipped when an attempt is still alive, or the session was closed or turned
    // host meanwhile.
    const bool connecting = std::any_of(peers_.begin(), peers_.end(), [](const auto& p) { return !p->dead; });
    if (phase_ == Phase::Waiting && !host_ && !connecting) ConnectNow();
  });
}

void LanSession::Write(Peer& peer, std::string_view bytes) {
  // Writes to a dropped peer are ignored.
  if (!peer.dead && peer.socket != nullptr) peer.socket->write(ToQt(bytes));
}

LanSession::Peer* LanSession::PeerAt(int seat) {
  for (auto& peer : peers_)
    if (!peer->dead && peer->seat == seat) return peer.get();
  return nullptr;
}

// --- Reading ------------------------------------------------------------------------------------

// Every event (bytes, a closed connection, a quiet chat) comes here. A message may run a long
// operation of the game (the window animates a card's flight); events that arrive meanwhile are
// handled after it, in order, never inside it.
void LanSession::Pump() {
  // A nested call only asks the running pump to go round again, so messages are handled in order,
  // never inside another.
  if (pumping_) {
    pumpAgain_ = true;
    return;
  }
  pumping_ = true;
  do {
    pumpAgain_ = false;
    // An index instead of iterators: a nested event loop during a long game operation can run
    // Accept, which appends to peers_.
    for (std::size_t i = 0; i < peers_.size(); ++i)
      if (!peers_[i]->dead) PumpPeer(*peers_[i]);
  } while (pumpAgain_);
  pumping_ = false;
  // Dead peers are erased only here, when no handler holds a reference to one.
  std::erase_if(peers_, [](const auto& p) { return p->dead; });
}

void LanSession::PumpPeer(Peer& peer) {
  bool fresh = false;
  // After each chunk the whole messages are drained, so a handler that drops the peer stops the
  // reading.
  while (!peer.dead && peer.socket != nullptr && peer.socket->bytesAvailable() > 0) {
    const QByteArray chunk = peer.socket->read(kReadChunk);
    peer.receiver.Feed(Bytes(chunk));
    fresh = true;
    Drain(peer);
  }
  if (peer.dead) return;
  // A closed connection also ends an open chat, so its last line is handled before the loss.
  if (peer.quietDue || peer.gone) {
    peer.quietDue = false;
    peer.receiver.Quiet();
    Drain(peer);
    if (peer.dead) return;
  }
  if (peer.gone) {
    Lost(peer);
    return;
  }
  // The quiet timer runs only while the receiver holds an open chat, restarting with each fresh
  // chunk. The chat is taken as whole chatQuietMs after the last bytes.
  if (!peer.receiver.HoldsOpenChat()) peer.quiet.stop();
  else if (fresh || !peer.quiet.isActive()) peer.quiet.start();
}

void LanSession::Drain(Peer& peer) {
  LanMessage m;
  while (!peer.dead) {
    const LanReceiver::Status status = peer.receiver.Next(m);
    if (status == LanReceiver::Status::Message) {
      Handle(peer, m);
      continue;
    }
    // A broken stream refuses the peer with the receiver's fault; any other status waits for more
    // bytes.
    if (status == LanReceiver::Status::Broken) Refuse(peer, peer.receiver.Fault());
    return;
  }
}

void LanSession::Handle(Peer& peer, const LanMessage& m) {
  if (host_) HandleAtHost(peer, m);
  else HandleAtClient(peer, m);
}

void LanSession::HandleAtHost(Peer& peer, const LanMessage& m) {
  if (peer.seat == 0) {
    // A client's first message must be Join; anything else closes it.
    if (m.kind != LanKind::Join) return Refuse(peer, "a connection that did not join first");
    return Admit(peer, m);
  }
  switch (m.kind) {
    case LanKind::Chat: {
      // A client may chat only under its own seat; the text goes to the other seats and is shown
      // here.
      if (m.seat != peer.seat) return Refuse(peer, "a chat line under another seat");
      const std::string text = ChatTextToSend(m.text);
      for (const int seat : RelayTargets(peer.seat, table_.Guests()))
        if (Peer* other = PeerAt(seat)) Write(*other, EncodeChat(peer.seat, text));
      emit chatLine(peer.seat, ToQt(text));
      return;
    }
    case LanKind::Go:
    case LanKind::Card:
    case LanKind::TrickTaken:
    case LanKind::DealClosed: {
      if (phase_ != Phase::Playing || m.seat != peer.seat)
        return Refuse(peer, "a move under another seat, or before the game");
      // Ignore drops the move silently; Refuse ends the connection or the game.
      const NetVerdict verdict = CheckReceived(game_.State(), game_.GetSession(), m, peer.seat, true);
      if (verdict == NetVerdict::Ignore) return;
      if (verdict == NetVerdict::Refuse) return Refuse(peer, "a move that does not fit the game");
      // Relayed before it is applied, encoded anew.
      const std::string relay = m.kind == LanKind::Go ? EncodeGo(0) : Encode(m);
      for (const int seat : RelayTargets(peer.seat, table_.Guests()))
        if (Peer* other = PeerAt(seat)) Write(*other, relay);
      // Relayed before it is applied, so the other seats get the move before anything the host
      // writes while applying it.
      ApplyMove(m);
      return;
    }
    default:
      return Refuse(peer, "a message that only the host sends");
  }
}

void LanSession::Admit(Peer& peer, const LanMessage& join) {
  const LanHostTable::Admission a = table_.Join(join);
  if (!a.admitted) {
    // Another game of the family gets no answer; a full or started table closes the connection,
    // so that its client learns that there is no game for it here.
    if (join.game == kLanGameNumber && join.protocol == kLanProtocol) DropPeer(peer);
    return;
  }
  // The seat is set before the sends go out, so PeerAt also finds the new client for the messages
  // meant for it.
  peer.seat = a.seat;
  for (const auto& send : a.sends)
    if (Peer* to = PeerAt(send.seat)) Write(*to, send.message);
  game_.SetSeatNames(SeatNamesFor(table_.Names(), kLanHostSeat, table_.Guests()));
  emit guestsChanged(table_.Guests());
}

void LanSession::HandleAtClient(Peer& peer, const LanMessage& m) {
  switch (m.kind) {
    case LanKind::Seat:
    case LanKind::Names: {
      const bool seat = m.kind == LanKind::Seat;
      // Names count only until the first deal. A Seat at any time seats the client anew and clears
      // firstDealSeen_.
      if ((!seat && firstDealSeen_) || !client_.Apply(m))
        return Refuse(peer, "a seating message that does not fit");
      if (seat) {
        phase_ = Phase::Seated;
        firstDealSeen_ = false;
        game_.SetNetLink(this);
      }
      SetGameSession(client_.NetSeat(), client_.Guests(), client_.SeatNames());
      if (seat) emit seated();
      else emit namesChanged();
      return;
    }
    case LanKind::Abort:
      return Interrupt("the host ended the game");
    case LanKind::Join:
      return Refuse(peer, "a join request sent to a client");
    default:
      break;
  }
  if (phase_ != Phase::Seated) return Refuse(peer, "play before a seat");
  if (m.kind == LanKind::Chat) {
    // A chat must come from another seat at the table: not the own seat, and not above the number
    // of people.
    if (m.seat == client_.NetSeat() || m.seat > PeopleAt(client_.Guests()))
      return Refuse(peer, "a chat line from no one at the table");
    emit chatLine(m.seat, ToQt(m.text));
    return;
  }
  // Deals, and Go messages with seat 0, are the host's; other moves carry the seat that played
  // them.
  const bool fromHost = m.kind == LanKind::Deal || (m.kind == LanKind::Go && m.seat == 0);
  const int from = fromHost ? kLanHostSeat : m.seat;
  const NetVerdict verdict = CheckReceived(game_.State(), game_.GetSession(), m, from, firstDealSeen_);
  if (verdict == NetVerdict::Ignore) return;
  if (verdict == NetVerdict::Refuse) return Refuse(peer, "a move that does not fit the game");
  ApplyMove(m);
}

void LanSession::ApplyMove(const LanMessage& m) {
  // ApplyReceived sees firstDealSeen_ as it was before this message; the flag is set only after a
  // Deal is applied.
  ApplyReceived(game_, m, firstDealSeen_);
  if (m.kind == LanKind::Deal) {
    firstDealSeen_ = true;
    emit dealt();
  }
  emit moved();
}

void LanSession::SetGameSession(int netSeat, int guests, const std::array<std::string, 5>& names) {
  // Session fields other than mode, seat and guests keep their defaults.
  Session s;
  s.mode = PlayMode::Network;
  s.netSeat = netSeat;
  s.netGuests = guests;
  game_.SetSession(s);
  game_.SetSeatNames(names);
}

// --- Leaving ------------------------------------------------------------------------------------

void LanSession::Refuse(Peer& peer, const std::string& why) {
  error_ = QString::fromStdString(why);
  if (host_) {
    // At the host, a fault of a seated client during the game ends it for all; otherwise only that
    // connection closes.
    if (peer.seat != 0 && InGame()) return Interrupt(why);
    return DropPeer(peer);
  }
  if (InGame()) return Interrupt(why);
  const bool waiting = phase_ == Phase::Waiting;
  DropPeer(peer);
  // A waiting client treats the fault as no game there and may retry; a seated client outside a
  // game closes the session.
  if (waiting) ConnectFailed();
  else Close();
}

void LanSession::Lost(Peer& peer) {
  if (host_) {
    if (peer.seat != 0 && InGame()) return Interrupt("a player left");
    return DropPeer(peer);
  }
  if (InGame()) return Interrupt("the host left");
  const bool waiting = phase_ == Phase::Waiting;
  DropPeer(peer);
  if (waiting) ConnectFailed();
  else Close();
}

void LanSession::Interrupt(const std::string& why) {
  // Runs once: Close sets Idle, so later calls stop here.
  if (phase_ == Phase::Idle) return;
  error_ = QString::fromStdString(why);
  const bool inGame = InGame();
  // Only a host in a game warns the seated clients. The Abort is written before Close, so
  // DropPeer's flush still sends it.
  if (host_ && inGame)
    for (auto& peer : peers_)
      if (peer->seat != 0) Write(*peer, EncodeAbort());
  Close();
  // Outside a game the session only closes, without telling the game or emitting interrupted.
  if (!inGame) return;
  game_.InterruptNetworkGame();
  emit interrupted();
}

// --- Sending ------------------------------------------------------------------------------------

void LanSession::Send(std::string_view message) {
  if (host_) {
    for (const int seat : RelayTargets(kLanHostSeat, table_.Guests()))
      if (Peer* peer = PeerAt(seat)) Write(*peer, message);
  } else if (Peer* peer = PeerAt(kLanHostSeat)) {
    Write(*peer, message);
  }
}

std::string LanSession::SendChat(std::string_view text) {
  // Returns the line as sent, or empty when the session is idle or ChatTextToSend leaves nothing
  // to send.
  if (phase_ == Phase::Idle) return {};
  const std::string line = ChatTextToSend(text);
  if (line.empty()) return {};
  Send(EncodeChat(NetSeat(), line));
  return line;
}

}  // namespace welka
