// welka: the desktop game.
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/version.h"
#include "ui/window/main_window.h"

namespace {

// Without a display Qt would abort while loading its platform plugin: say so instead.
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

void PrintHelp() {
  std::printf(
      "usage: welka [--check | --version | --help]\n"
      "Starts the card game in a window.\n"
      "  --check    start the game, go to the main menu and quit: exit 0 when the game starts,\n"
      "             1 with the reason when it does not (a message the start-up showed, or no\n"
      "             main menu within 20 seconds); QT_QPA_PLATFORM=offscreen runs it unseen\n"
      "  --version  print the version and quit\n"
      "  --help     print this text and quit\n"
      "The player's files are kept in $XDG_DATA_HOME/Welka (~/.local/share/Welka) for an\n"
      "installed game, beside the program for a portable copy.\n");
}

// The texts of a dialog, joined on one line.
QString TextsOf(const QWidget* dialog) {
  QStringList texts;
  for (const QLabel* label : dialog->findChildren<QLabel*>())
    if (!label->text().trimmed().isEmpty()) texts << label->text().simplified();
  return texts.join(QStringLiteral(" / "));
}

// --check: the start-up as the player gets it (settings, player files, packs, sound), to the main
// menu. Any dialog that opens on the way is a failure: it is reported and closed, so the check
// never waits for a click.
int Check(welka::ui::TForm1& window) {
  int result = -1;
  QString reason;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      if (result < 0) {
        result = 1;
        reason = QStringLiteral("the start-up showed a message: ") + TextsOf(modal);
      }
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
      return;
    }
    if (result >= 0) {
      QApplication::exit(result);
      return;
    }
    if (window.StartupFailed()) {
      result = 1;
      reason = QStringLiteral("the start-up failed");
    } else if (window.OnTitle() && window.isVisible()) {
      window.LeaveTitle();
      if (window.OnMenu()) result = 0;
    }
  });
  watch.start(50);
  QTimer::singleShot(20000, [&] {
    if (result < 0) {
      result = 1;
      reason = QStringLiteral("no main menu within 20 seconds");
    }
    QApplication::exit(result);
  });
  window.show();
  QApplication::exec();
  if (result == 0) {
    std::printf("welka %s: started; player files in %s\n", welka::kVersion.data(),
                window.Data().Dir().string().c_str());
  } else {
    std::fprintf(stderr, "welka: %s\n", qPrintable(reason));
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("welka %s\n", welka::kVersion.data());
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintHelp();
      return 0;
    }
    if (std::strcmp(argv[i], "--check") == 0) {
      check = true;
      continue;
    }
    std::fprintf(stderr, "welka: unknown option \"%s\" (try --help)\n", argv[i]);
    return 2;
  }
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
  // The desktop entry and the icon an installed game comes with (welka.desktop, icon "welka").
  QApplication::setDesktopFileName(QStringLiteral("welka"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("welka")));
  welka::ui::TForm1 window;
  if (check) return Check(window);
  window.show();
  return QApplication::exec();
}
