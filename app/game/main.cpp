// welka: the desktop game.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "ui/main_window.h"

namespace {

// Without a display Qt would abort while loading its platform plugin: say so instead.
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fprintf(stderr,
                 "welka: no display found (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "start it from a desktop session, or try welka-tool for a game without a "
                 "window.\n");
    return 3;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Welka"));
  QApplication::setApplicationVersion(QStringLiteral("5.7f"));
  welka::ui::TForm1 window;
  window.show();
  return QApplication::exec();
}
