// A PulseAudio server of our own with a null sink ("nullsink"): a real audio device for tests and
// benchmarks on machines that have none. It runs from a private temporary folder, so it neither
// sees nor disturbs a sound server of the user's. It is stopped by its process id, and ends by
// itself when this process dies.
//
//   PrivatePulseServer server;
//   if (!server.Started()) skip;                       // pulseaudio is not installed
//   qputenv("PULSE_SERVER", server.Address());         // before the first audio call
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>

namespace welka::ui {

class PrivatePulseServer {
 public:
  PrivatePulseServer();
  ~PrivatePulseServer();
  PrivatePulseServer(const PrivatePulseServer&) = delete;
  PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

  bool Started() const { return started_; }
  // "unix:/tmp/.../native", for PULSE_SERVER.
  QByteArray Address() const;
  // Ends the server now (to see what the game does when its sound server goes away).
  void Stop();

 private:
  QTemporaryDir dir_;
  QProcess process_;
  bool started_ = false;
};

}  // namespace welka::ui
