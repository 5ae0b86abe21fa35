// The game's sound on a real audio device: a PulseAudio null sink of the test's own. Effects,
// the voice and the menu tune play through the mixer, waiting effects come back, and when the
// sound server goes away in the middle of a game nothing blocks. Skipped where pulseaudio is not
// installed.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "base/types.h"
#include "ui/sound/private_pulse_server.h"
#include "ui/sound/sound.h"

using namespace welka;
using namespace welka::ui;

namespace {

SoundPaths Paths(const QString& tempDir) {
  SoundPaths paths;
  paths.dataDir = QCoreApplication::applicationDirPath();
  paths.tempDir = tempDir;
  return paths;
}

const char* const kEffects[] = {"WOPENFO", "WTASOKO", "WHODSDO", "WWRONGS", "WTOMENK",
                                "WKOGUTX", "WKOBADX", "WPLMORE", "WKOGOOD", "WKOBADS",
                                "WFIBEST", "WFIGOOD", "WFIBADS", "STIMERA", "STIMERB"};

}  // namespace

class SoundDeviceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    server_ = std::make_unique<PrivatePulseServer>();
    if (!server_->Started()) QSKIP("pulseaudio is not installed: no audio device to test with");
    qputenv("PULSE_SERVER", server_->Address());
  }

  // Every effect starts on the device; the card snap and a card's name come back once played.
  void effectsAndVoicePlay() {
    QTemporaryDir temp;
    Sound sound(Paths(temp.path()));
    QVERIFY(sound.Output().Available());
    auto& device = static_cast<SystemAudioOutput&>(sound.Output());
    for (const char* name : kEffects) sound.PlayEffect(name, false);
    // The mixer takes the clips (a fresh null sink starts taking sound after its idle period).
    QTRY_VERIFY_WITH_TIMEOUT(device.LastStartDelay() > 0, 10000);
    sound.PlayEffect("WHODSDO", EffectWaits("WHODSDO"));
    sound.SetLanguage(1);
    const bool haveVoice = sound.SayCard(Card{rank::kAce, suit::kSpades}, true);
    QCOMPARE(haveVoice, QFile::exists(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/QemCVoice3.dll")));
  }

  void menuMusicPlaysAndStops() {
    if (!QFile::exists(QString::fromLatin1(kDefaultSoundFont))) QSKIP("no General MIDI sound font");
    QTemporaryDir temp;
    Sound sound(Paths(temp.path()));
    QVERIFY(sound.PrepareMenuMusic());
    QVERIFY(sound.MusicStopped());
    sound.MenuMusic(true);
    QVERIFY(!sound.MusicStopped());
    sound.PlayEffect("WOPENFO", false);  // effects play over the tune
    QTest::qWait(300);
    QVERIFY(!sound.MusicStopped());
    sound.MenuMusic(false);
    QVERIFY(sound.MusicStopped());
    sound.MenuMusic(true);
    QVERIFY(!sound.MusicStopped());
    sound.DeleteMenuMusicFile();
    QVERIFY(sound.MusicStopped());
  }

  // Must stay last: it ends the server. Waiting effects still come back and nothing crashes.
  void serverGoesAway() {
    QTemporaryDir temp;
    Sound sound(Paths(temp.path()));
    QVERIFY(sound.PrepareMenuMusic());
    sound.MenuMusic(true);
    sound.PlayEffect("WFIBEST", false);
    server_->Stop();
    QTest::qWait(200);
    for (int card = 0; card < 8; ++card) sound.PlayEffect("WHODSDO", true);
    sound.SayCard(Card{'7', suit::kHearts}, true);
    sound.MenuMusic(false);
    sound.MenuMusic(true);
  }

 private:
  std::unique_ptr<PrivatePulseServer> server_;
};

QTEST_GUILESS_MAIN(SoundDeviceTest)
#include "sound_device_test.moc"
