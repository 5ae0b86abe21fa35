// Measures the game window as a player meets it: time from process start to the painted title,
// resident memory at the table, and the processor time the window takes while it waits on the
// menu and on the table. Run under a display (or xvfb-run); prints one JSON line.
//
//   xvfb-run -a build/bin/welka_window_measure [seconds per idle measurement, default 10]
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "ui/window/main_window.h"
#include "ui/sound/sound.h"
#include "ui/table/table_screen.h"
#include "ui/look/cards_button.h"

namespace {

// Milliseconds since this process started (from /proc: start time in clock ticks after boot).
double MsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string content((std::istreambuf_iterator<char>(stat)), {});
  const auto close = content.rfind(')');
  std::istringstream rest(content.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22; ++i) rest >> field;  // field 22: starttime
  const double startTicks = std::stod(field);
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double nowMs = boot.tv_sec * 1000.0 + boot.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

class Silent : public welka::ui::SoundOutput {
 public:
  void PlayEffect(std::string_view, bool) override {}
  bool SayCard(const welka::Card&, bool) override { return true; }
  bool PrepareMenuMusic() override { return true; }
  void MenuMusic(bool) override {}
  bool MusicStopped() override { return false; }
};

void Wait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Processor share of the idle window over `seconds`, in percent of one core.
double IdleCpu(int seconds) {
  const double cpu0 = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  QEventLoop loop;
  QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
  loop.exec();
  return 100.0 * (CpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  QApplication app(argc, argv);
  QTemporaryDir data;
  const QString bin = QCoreApplication::applicationDirPath();
  for (const char* f : {"Welka.clb", "Welka.net"})
    QFile::copy(bin + "/" + f, data.filePath(f));
  welka::ui::StartOptions options;
  options.exeDir = bin;
  options.dataDir = std::filesystem::path(data.path().toStdString());
  options.sound = std::make_shared<Silent>();
  welka::ui::TForm1 window(options);
  window.show();
  while (!window.OnTitle() || !window.isVisible()) QApplication::processEvents();
  QApplication::processEvents();
  window.repaint();
  const double titleMs = MsSinceProcessStart();

  Wait(300);
  window.LeaveTitle();
  Wait(300);
  const double menuCpu = IdleCpu(seconds);

  // A guest's game, waiting for the user's first card.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      if (auto* name = d->findChild<QLineEdit*>("Edit1")) name->setText("Measure");
      if (auto* ok = d->findChild<QPushButton*>("OK")) ok->click();
    }
  });
  answer.start(50);
  window.MenuGuest();
  answer.stop();
  window.PressButton7();
  for (int i = 0; i < 200 && !(window.State().State == welka::PlayState::Tricks &&
                                 window.State().Turn == welka::kUserSeat);
       ++i)
    Wait(50);
  Wait(300);
  const long tableRss = RssKb();
  const double tableCpu = IdleCpu(seconds);

  std::printf(
      "{\"title_painted_ms\":%.0f,\"table_rss_mb\":%.1f,\"menu_idle_cpu_percent\":%.2f,"
      "\"table_idle_cpu_percent\":%.2f,\"idle_seconds\":%d}\n",
      titleMs, tableRss / 1024.0, menuCpu, tableCpu, seconds);
  std::fflush(stdout);
  return 0;
}
