/*
 * Starts a throwaway `pulseaudio` process whose home, runtime, state and config folders all lie in
 * a temporary folder, then waits until its native socket file appears before counting it as
 * started. The environment is built first, the process started, and the socket polled; any failure
 * along the way leaves `started_` false and the process stopped. `Stop` can also be called early
 * by a test to make the server vanish under the game.
 */
#include "ui/sound/private_pulse_server.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <csignal>

namespace welka::ui {

PrivatePulseServer::PrivatePulseServer() {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
  // Without the program or a usable temporary folder nothing is started and `Started` stays false.
  if (program.isEmpty() || !dir_.isValid()) return;
  const QString home = dir_.path();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), home + QStringLiteral("/runtime"));
  env.insert(QStringLiteral("PULSE_STATE_PATH"), home + QStringLiteral("/state"));
  env.insert(QStringLiteral("PULSE_CONFIG_PATH"), home + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
  // A PULSE_SERVER already set in this process (for instance pointing at another private server)
  // is kept out of the child's environment.
  env.remove(QStringLiteral("PULSE_SERVER"));
  process_.setProcessEnvironment(env);
  // The server's error output goes to this process's stderr, so its errors show up in test logs.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Should this process die without its destructor, the server ends with it (and in any case
  // once no client has used it for a minute).
  process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // With --daemonize=no the server stays the child that QProcess watches, so its state and
  // termination below apply to the server itself.
  process_.start(program,
                 {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                  QStringLiteral("--exit-idle-time=60"), QStringLiteral("--log-level=error"),
                  QStringLiteral("--load=module-null-sink sink_name=nullsink"),
                  QStringLiteral("--load=module-native-protocol-unix socket=") + home +
                      QStringLiteral("/native")});
  if (!process_.waitForStarted(5000)) return;
  // The server is ready once its socket is there.
  const QDeadlineTimer deadline(5000);
  // Polls every 10 ms for up to 5 s, and gives up early if the server exits first.
  while (!QFileInfo::exists(home + QStringLiteral("/native")) && !deadline.hasExpired() &&
         process_.state() == QProcess::Running)
    QThread::msleep(10);
  started_ =
      QFileInfo::exists(home + QStringLiteral("/native")) && process_.state() == QProcess::Running;
  // A half-started server is terminated rather than left running.
  if (!started_) Stop();
}

PrivatePulseServer::~PrivatePulseServer() { Stop(); }

QByteArray PrivatePulseServer::Address() const {
  return "unix:" + QFile::encodeName(dir_.path()) + "/native";
}

void PrivatePulseServer::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  // Asks politely first (SIGTERM) and kills only if the server is still running after 3 s.
  process_.terminate();
  if (!process_.waitForFinished(3000)) {
    process_.kill();
    process_.waitForFinished(3000);
  }
}

}  // namespace welka::ui
