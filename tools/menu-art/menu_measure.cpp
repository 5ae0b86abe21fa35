// welka_menu_measure [seconds]: the processor time of an idle main menu, as a player leaves it
// on screen: the menu at window sizes 1 and 5 with its animations running and the main timer
// ticking every 20 ms (flames, desk clock, counter). Run under a display (xvfb-run -a); prints
// one line per size: percent of one core.
#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <sys/resource.h>

#include "records/player_lines.h"
#include "ui/menu/menu_screen.h"
#include "ui/look/packs.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

class Client : public QWidget {
 public:
  QImage background;
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    p.drawImage(e->rect(), background, e->rect());
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  using namespace welka::ui;
  for (int size : {1, 5}) {
    const WindowScale sc = ScaleForWindowSize(size);
    Client client;
    client.setFixedSize(sc.clientWidth, sc.clientHeight);
    CardPacks packs({QString(), QString()}, [](const QStringList&) {});
    packs.LoadPackPicture(size == 1 ? "FonG" : "FonGB", PackLibrary::BuiltIn, &client.background);
    client.background = client.background.scaled(client.size(), Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    welka::GameSettings settings;
    settings.gifAnimations = qEnvironmentVariableIsEmpty("MENU_NO_GIF");
    MenuHost host;
    host.readPlayerFile = [] {
      welka::PlayerFileLines lines;
      lines.fill(welka::kEmptyPlayerLine);
      return lines;
    };
    MenuScreen menu(&client, settings, {}, host);
    menu.SetLook({sc, {}, &client.background, Qt::yellow});
    client.show();
    menu.LayoutMainMenu(0);
    QTimer timer1;
    timer1.setInterval(20);
    QObject::connect(&timer1, &QTimer::timeout, [&] { menu.LayoutMainMenu(1); });
    if (qEnvironmentVariableIsEmpty("MENU_NO_TIMER")) timer1.start();
    // Settle, then measure.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    const double cpu0 = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = 100.0 * (CpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
    std::printf("menu size %d (%dx%d): %.2f %% of one core over %d s\n", size, sc.clientWidth,
                sc.clientHeight, share, seconds);
  }
  return 0;
}
