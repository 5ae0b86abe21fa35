// Helpers of the network tests: run the event loop until something holds, and a bare socket that
// plays a peer byte by byte.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <functional>
#include <string>

namespace welka::test {

// Runs the event loop until `done` holds or `ms` have passed; returns whether it holds.
inline bool RunUntil(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// A peer written by hand: sends raw bytes, keeps everything it receives.
class RawPeer {
 public:
  explicit RawPeer(quint16 port) {
    QObject::connect(&socket_, &QIODevice::readyRead, [this] { received_ += socket_.readAll(); });
    QObject::connect(&socket_, &QAbstractSocket::disconnected, [this] { closed_ = true; });
    socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
  }
  bool Connected() { return RunUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, 5000); }
  void Send(const std::string& bytes) { socket_.write(bytes.data(), static_cast<qint64>(bytes.size())); }
  std::string Received() const { return received_.toStdString(); }
  bool Closed() const { return closed_; }
  // Waits until the bytes received contain `what`.
  bool Receives(const std::string& what, int ms = 5000) {
    return RunUntil([&] { return received_.contains(QByteArray::fromStdString(what)); }, ms);
  }

 private:
  QTcpSocket socket_;
  QByteArray received_;
  bool closed_ = false;
};

}  // namespace welka::test
