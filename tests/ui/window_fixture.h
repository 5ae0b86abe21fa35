// A game window started the way a player starts it, in a temporary data directory, with a
// silent sound and an answerer for the modal dialogs it opens.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/window/main_window.h"
#include "ui/sound/sound.h"

namespace welka::test {

class SilentSound : public ui::SoundOutput {
 public:
  std::vector<std::string> effects;
  int cardsSaid = 0;
  void PlayEffect(std::string_view name, bool) override { effects.emplace_back(name); }
  bool SayCard(const Card&, bool) override {
    ++cardsSaid;
    return true;
  }
  bool PrepareMenuMusic() override { return true; }
  void MenuMusic(bool play) override { playing = play; }
  bool MusicStopped() override { return !playing; }
  bool playing = false;
  std::string LastEffect() const { return effects.empty() ? std::string() : effects.back(); }
};

// Answers modal dialogs as they open, by object name; records the order they came in.
class DialogAnswerer : public QObject {
 public:
  using Answer = std::function<void(QDialog*)>;
  std::map<QString, Answer> answers;
  std::vector<QString> seen;
  std::vector<QString> stuck;  // dialogs that had to be closed because nothing answered them

  DialogAnswerer() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

  static void Click(QDialog* d, const char* button) {
    if (auto* b = d->findChild<QPushButton*>(QString::fromLatin1(button))) b->click();
    else d->reject();
  }

 private:
  void Poll() {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    if (d == last_) {
      // A dialog that its answer left open is closed after a while, so a test never hangs.
      if (++stuckPolls_ > 250) {
        stuck.push_back(d->objectName());
        d->reject();
      }
      return;
    }
    stuckPolls_ = 0;
    last_ = d;
    seen.push_back(d->objectName());
    const auto it = answers.find(d->objectName());
    QPointer<QDialog> guard(d);
    if (it != answers.end()) it->second(d);
    else d->reject();  // unexpected dialogs are closed so that a test never hangs
    if (guard) QTimer::singleShot(0, this, [this] { last_ = nullptr; });
    else last_ = nullptr;
  }
  QTimer timer_;
  QDialog* last_ = nullptr;
  int stuckPolls_ = 0;
};

struct WindowFixture {
  QTemporaryDir dir;
  std::shared_ptr<SilentSound> sound = std::make_shared<SilentSound>();
  std::unique_ptr<ui::TForm1> window;
  bool quick = true;
  std::uint64_t seed = 20261212;  // the same deals in every run, so screenshots stay the same

  // Copies the installed player files into a fresh data directory and starts the window.
  void Start(std::function<void(const QString& dataDir)> prepare = {}) {
    const QString bin = QStringLiteral(WELKA_BIN_DIR);
    for (const char* f : {"Welka.clb", "Welka.net"})
      QFile::copy(bin + QLatin1Char('/') + QLatin1String(f), dir.filePath(QLatin1String(f)));
    if (prepare) prepare(dir.path());
    ui::StartOptions o;
    o.exeDir = bin;
    o.dataDir = std::filesystem::path(dir.path().toStdString());
    o.sound = sound;
    o.seed = seed;
    window = std::make_unique<ui::TForm1>(o);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) QFAIL("the game window was never shown");
    QTest::qWait(50);
    if (quick) {
      // No flights (tests/ui/flight_game_test.cpp flies them) and no salute: whole-game tests
      // stay fast.
      window->MutableSettings().flyingCards = false;
      window->MutableSettings().saluteButtons = false;
      window->MutableSettings().saluteCards = false;
    }
  }

  void SaveScreenshot(const QString& name) const {
    const QByteArray where = qgetenv("WELKA_SCREENSHOTS");
    if (where.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(where));
    window->grab().save(QString::fromLocal8Bit(where) + QLatin1Char('/') + name);
  }
};

}  // namespace welka::test
