// The game's sound without a sound device: the effect and music resources, what plays when, the
// voice library, the menu tune's file and player, the Timer2 watchdog, and a machine without a
// sound server.
#include "ui/sound/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <optional>

#include "base/types.h"
#include "sound_fakes.h"
#include "ui/sound/menu_music.h"
#include "ui/sound/voice_library.h"
#include "ui/sound/voice_names.h"
#include "ui/sound/wav_codec.h"

using namespace welka;
using namespace welka::ui;
using welka::ui::testing::RecordingOutput;

namespace {

std::optional<PcmClip> ReadWav(const QString& path, std::string* why = nullptr) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  PcmClip clip;
  std::string error;
  if (!DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                 std::size_t(bytes.size()), clip, error)) {
    if (why) *why = error;
    return std::nullopt;
  }
  return clip;
}

int Peak(const PcmClip& clip) {
  int peak = 0;
  for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

Card MakeCard(char rank, char suit) { return Card{rank, suit}; }

SoundPaths Paths(const QString& dataDir, const QString& tempDir = QString()) {
  SoundPaths paths;
  paths.dataDir = dataDir;
  paths.tempDir = tempDir;
  return paths;
}

// What a walk through a standard MIDI file found.
struct MidiSummary {
  int format = -1;
  int tracks = 0;
  int notesOn = 0;
  double seconds = 0;
  std::string error;
};

// Walks every event of every track (running status, meta and sysex events), checking that each
// track ends with its end-of-track event exactly at its chunk's end, and times the file with
// its tempo changes.
MidiSummary WalkMidi(const QByteArray& file) {
  MidiSummary m;
  const auto* p = reinterpret_cast<const unsigned char*>(file.constData());
  const std::size_t n = std::size_t(file.size());
  auto be = [&](std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[at + std::size_t(i)];
    return v;
  };
  if (n < 14 || file.left(4) != "MThd" || be(4, 4) != 6) return {.error = "no MThd header"};
  m.format = int(be(8, 2));
  const int declared = int(be(10, 2));
  const int division = int(be(12, 2));
  if (division <= 0 || division & 0x8000) return {.error = "unexpected division"};
  std::vector<std::pair<std::uint64_t, std::uint32_t>> tempos;  // tick, microseconds per quarter
  std::uint64_t lastTick = 0;
  std::size_t pos = 14;
  while (pos + 8 <= n) {
    if (file.mid(qsizetype(pos), 4) != "MTrk") return {.error = "chunk is not MTrk"};
    const std::size_t end = pos + 8 + be(pos + 4, 4);
    if (end > n) return {.error = "track runs past the end of the file"};
    std::size_t at = pos + 8;
    std::uint64_t tick = 0;
    int status = 0;
    bool ended = false;
    auto varLen = [&] {
      std::uint32_t v = 0;
      for (int i = 0; i < 4 && at < end; ++i) {
        const unsigned char b = p[at++];
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) return v;
      }
      return v;
    };
    while (at < end && !ended) {
      tick += varLen();
      if (at >= end) return {.error = "event cut off"};
      if (p[at] & 0x80) status = p[at++];
      if (status == 0xFF) {
        const int type = p[at++];
        const std::uint32_t len = varLen();
        if (at + len > end) return {.error = "meta event runs past its track"};
        if (type == 0x51 && len == 3) tempos.push_back({tick, be(at, 3)});
        if (type == 0x2F) ended = true;
        at += len;
      } else if (status == 0xF0 || status == 0xF7) {
        at += varLen();
      } else if (status >= 0x80) {
        const int kind = status & 0xF0;
        const int dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (at + std::size_t(dataBytes) > end) return {.error = "channel event cut off"};
        if (kind == 0x90 && p[at + 1] > 0) ++m.notesOn;
        at += std::size_t(dataBytes);
      } else {
        return {.error = "data byte without a status"};
      }
    }
    if (!ended || at != end) return {.error = "track does not end with its end-of-track event"};
    lastTick = std::max(lastTick, tick);
    ++m.tracks;
    pos = end;
  }
  if (pos != n || m.tracks != declared) return {.error = "track count differs from the header"};
  std::sort(tempos.begin(), tempos.end());
  std::uint64_t from = 0;
  std::uint32_t tempo = 500000;
  for (const auto& [tick, micros] : tempos) {
    m.seconds += double(tick - from) * tempo / division / 1e6;
    from = tick;
    tempo = micros;
  }
  m.seconds += double(lastTick - from) * tempo / division / 1e6;
  return m;
}

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // However this machine is set up, the tests here see no sound server.
    qputenv("PULSE_SERVER", "unix:/nonexistent/welka-no-sound-server");
  }

  void effectResources_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("longest");
    QTest::newRow("card snap") << "WHODSDO" << 0.15;  // played to its end after every card
    QTest::newRow("clock tick") << "STIMERA" << 0.5;  // once a second
    QTest::newRow("clock hurry") << "STIMERB" << 0.5;
    for (const char* name : {"WOPENFO", "WTASOKO", "WWRONGS", "WTOMENK", "WKOGUTX", "WKOBADX",
                             "WPLMORE", "WKOGOOD", "WKOBADS", "WFIBEST", "WFIGOOD", "WFIBADS"})
      QTest::newRow(name) << name << 4.0;
  }

  // Every effect is a resource of the program: a 44.1 kHz mono 16-bit WAV that sounds (not
  // silent, not clipped) and is no longer than its use allows.
  void effectResources() {
    QFETCH(QString, name);
    QFETCH(double, longest);
    std::string why;
    const auto clip = ReadWav(QStringLiteral(":/sounds/") + name + QStringLiteral(".wav"), &why);
    QVERIFY2(clip.has_value(), why.c_str());
    QCOMPARE(clip->rate, 44100);
    QCOMPARE(clip->channels, 1);
    const double seconds = ClipSeconds(*clip);
    QVERIFY2(seconds > 0.03 && seconds <= longest, qPrintable(QString::number(seconds)));
    QVERIFY(Peak(*clip) > 32767 / 4);
    QVERIFY(Peak(*clip) < 32767);
  }

  void effectsAreDistinct() {
    QSet<QByteArray> seen;
    for (const char* name :
         {"WOPENFO", "WTASOKO", "WHODSDO", "WWRONGS", "WTOMENK", "WKOGUTX", "WKOBADX", "WPLMORE",
          "WKOGOOD", "WKOBADS", "WFIBEST", "WFIGOOD", "WFIBADS", "STIMERA", "STIMERB"}) {
      QFile f(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray bytes = f.readAll();
      QVERIFY2(!seen.contains(bytes), name);
      seen.insert(bytes);
    }
  }

  // With Sound off nothing reaches the output, waiting or not; with it on the named effect does
  // (names in any case), and only the card snap waits.
  void effectsFollowTheSoundSwitch() {
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& out = *output;
    Sound sound(Paths(QDir::tempPath()), std::move(output));
    sound.SetSoundOn(false);
    sound.PlayEffect("WWRONGS", false);
    sound.PlayEffect("WHODSDO", true);
    QVERIFY(out.played.empty());

    sound.SetSoundOn(true);
    sound.PlayEffect("wwrongs", EffectWaits("wwrongs"));
    sound.PlayEffect("WHODSDO", EffectWaits("WHODSDO"));
    sound.PlayEffect("WNOSUCH", false);  // no such resource: silence
    QCOMPARE(out.played.size(), std::size_t(2));
    QCOMPARE(out.played[0].wait, false);
    QCOMPARE(out.played[1].wait, true);
    const auto wrong = ReadWav(QStringLiteral(":/sounds/WWRONGS.wav"));
    QCOMPARE(out.played[0].clip->samples.size(), wrong->samples.size());
    QCOMPARE(out.played[0].clip->rate, kMixerRate);
  }

  // The voice samples are IMA ADPCM: a tone survives the round trip within a few per cent, with
  // every sample, across block boundaries.
  void adpcmRoundTrip() {
    PcmClip tone;
    tone.rate = 22050;
    for (int i = 0; i < 5000; ++i)  // a rising tone with a swell, about five blocks
      tone.samples.push_back(std::int16_t(12000 * std::sin(i * (0.02 + i * 1e-5)) *
                                          (0.5 + 0.5 * std::sin(i * 0.001))));
    const std::vector<std::uint8_t> file = EncodeImaAdpcmWav(tone);
    QVERIFY(file.size() < tone.samples.size());  // about 4 bits a sample
    PcmClip back;
    std::string error;
    QVERIFY2(DecodeWav(file, back, error), error.c_str());
    QCOMPARE(back.rate, 22050);
    QCOMPARE(back.samples.size(), tone.samples.size());
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < tone.samples.size(); ++i) {
      signal += double(tone.samples[i]) * tone.samples[i];
      const double d = double(tone.samples[i]) - back.samples[i];
      noise += d * d;
    }
    QVERIFY2(10 * std::log10(signal / noise) > 25, qPrintable(QString::number(signal / noise)));
  }

  // Damaged files give an error, never a crash or a read past the end.
  void damagedWav_data() {
    QTest::addColumn<QByteArray>("file");
    PcmClip clip;
    clip.samples.assign(3000, 1000);
    const auto pcm = EncodeWav(clip);
    const auto adpcm = EncodeImaAdpcmWav(clip);
    const QByteArray good(reinterpret_cast<const char*>(pcm.data()), qsizetype(pcm.size()));
    const QByteArray goodAdpcm(reinterpret_cast<const char*>(adpcm.data()),
                               qsizetype(adpcm.size()));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVEfmt ", 16);
    QTest::newRow("header only") << good.left(12);
    QTest::newRow("format cut short") << good.left(30);
    QByteArray eightBit = good;
    eightBit[34] = 8;
    QTest::newRow("8-bit PCM") << eightBit;
    QByteArray noRate = good;
    noRate[24] = noRate[25] = noRate[26] = noRate[27] = 0;
    QTest::newRow("no sample rate") << noRate;
    QByteArray badStep = goodAdpcm;
    badStep[62] = char(200);  // the first block's step index, after the 60-byte header
    QTest::newRow("ADPCM step index out of range") << badStep;
    QByteArray zeroBlock = goodAdpcm;
    zeroBlock[32] = zeroBlock[33] = 0;
    QTest::newRow("ADPCM block size 0") << zeroBlock;
  }

  void damagedWav() {
    QFETCH(QByteArray, file);
    PcmClip clip;
    std::string error;
    QVERIFY(!DecodeWav(reinterpret_cast<const std::uint8_t*>(file.constData()),
                       std::size_t(file.size()), clip, error));
    QVERIFY(!error.empty());
  }

  // A file cut off in its data (a download that stopped) plays what is there.
  void truncatedWavKeepsWhatIsThere() {
    PcmClip clip;
    clip.samples.assign(3000, 1000);
    for (const auto& bytes : {EncodeWav(clip), EncodeImaAdpcmWav(clip)}) {
      const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 900);
      PcmClip back;
      std::string error;
      QVERIFY2(DecodeWav(cut, back, error), error.c_str());
      QVERIFY(!back.samples.empty());
      QVERIFY(back.samples.size() < clip.samples.size());
    }
  }

  void voiceNames_data() {
    QTest::addColumn<char>("rank");
    QTest::addColumn<char>("suit");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("ten of clubs, Korean") << rank::kTen << suit::kClubs << 9 << "Kr10VoiceKor";
    QTest::newRow("queen of spades, German")
        << rank::kQueen << suit::kSpades << 2 << "Pi3QVoiceDeu";
    QTest::newRow("ace of hearts, English") << rank::kAce << suit::kHearts << 0 << "Ch5AVoiceEng";
    QTest::newRow("two of diamonds, Japanese") << '2' << suit::kDiamonds << 8 << "Bu02VoiceJap";
    QTest::newRow("jack of clubs, Chinese") << rank::kJack << suit::kClubs << 5 << "Kr2JVoiceChi";
    QTest::newRow("king of hearts, Czech") << rank::kKing << suit::kHearts << 7 << "Ch4KVoiceCze";
    QTest::newRow("language 12 speaks English") << '9' << suit::kSpades << 12 << "Pi09VoiceEng";
    QTest::newRow("empty slot") << rank::kNone << suit::kNone << 1 << "";
    QTest::newRow("damaged code") << 'X' << suit::kHearts << 1 << "";
  }

  void voiceNames() {
    QFETCH(char, rank);
    QFETCH(char, suit);
    QFETCH(int, language);
    QFETCH(QString, name);
    const auto got = VoiceSampleName(rank, suit, language);
    QCOMPARE(got ? QString::fromStdString(*got) : QString(), name);
  }

  // The built library holds a speakable sample for each of the 52 cards in each of the ten
  // languages.
  void voiceLibraryHoldsEveryCard() {
    const QString dir = QCoreApplication::applicationDirPath();
    if (!QFile::exists(dir + QStringLiteral("/QemCVoice3.dll")))
      QSKIP("the voice library was not built (no espeak-ng)");
    VoiceLibrary library(dir);
    QVERIFY(library.Load());
    int found = 0;
    for (int language = 0; language < 10; ++language)
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 0; rank < 13; ++rank) {
          const QByteArray bytes =
              library.Sample(QString::fromStdString(VoiceSampleName(suit, rank, language)));
          PcmClip clip;
          std::string error;
          if (DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        std::size_t(bytes.size()), clip, error) &&
              ClipSeconds(clip) > 0.2 && ClipSeconds(clip) < 3 && Peak(clip) > 8000)
            ++found;
          else
            qWarning() << "bad sample" << VoiceSampleName(suit, rank, language).c_str();
        }
    QCOMPARE(found, 520);
    QVERIFY(!library.Sample(QStringLiteral("Kr10VoiceKor")).isEmpty());
  }

  // The library is found beside the program or in the folder above (also when the one beside
  // the program is damaged); the voice ignores the Sound switch.
  void sayCardFindsTheLibraryAbove_data() {
    QTest::addColumn<QByteArray>("besideTheGame");  // empty: no file there
    QTest::newRow("nothing beside the game") << QByteArray();
    QTest::newRow("a damaged one beside the game")
        << QByteArray("MZ\x90\0 not a resource bundle", 26);
  }
  void sayCardFindsTheLibraryAbove() {
    QFETCH(QByteArray, besideTheGame);
    const QString built =
        QCoreApplication::applicationDirPath() + QStringLiteral("/QemCVoice3.dll");
    if (!QFile::exists(built)) QSKIP("the voice library was not built (no espeak-ng)");
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("game")));
    QVERIFY(QFile::copy(built, root.filePath(QStringLiteral("QemCVoice3.dll"))));
    if (!besideTheGame.isEmpty()) {
      QFile damaged(root.filePath(QStringLiteral("game/QemCVoice3.dll")));
      QVERIFY(damaged.open(QIODevice::WriteOnly));
      QCOMPARE(damaged.write(besideTheGame), besideTheGame.size());
    }
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& out = *output;
    Sound sound(Paths(root.filePath(QStringLiteral("game"))), std::move(output));
    sound.SetSoundOn(false);
    sound.SetLanguage(9);
    QVERIFY(sound.SayCard(MakeCard(rank::kTen, suit::kClubs), false));
    QCOMPARE(out.played.size(), std::size_t(1));
    QVERIFY(ClipSeconds(*out.played[0].clip) > 0.2);
  }

  void sayCardWithoutLibrary_data() {
    QTest::addColumn<QByteArray>("library");  // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("damaged") << QByteArray("MZ\x90\0 not a resource bundle", 26);
    QTest::newRow("truncated bundle") << QByteArray("qres\0\0\0\x03", 8);
  }

  void sayCardWithoutLibrary() {
    QFETCH(QByteArray, library);
    QTemporaryDir dir;
    if (!library.isEmpty()) {
      QFile f(dir.filePath(QStringLiteral("QemCVoice3.dll")));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(library);
    }
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& out = *output;
    Sound sound(Paths(dir.path()), std::move(output));
    QVERIFY(!sound.SayCard(MakeCard(rank::kAce, suit::kSpades), false));
    QVERIFY(!sound.SayCard(MakeCard(rank::kAce, suit::kSpades), true));
    QVERIFY(out.played.empty());
  }

  // The tune is a valid standard MIDI file of one to two minutes, written to "temp86_25.mid" in
  // the temporary folder, and deleted with the settings.
  void menuMusicFile() {
    QTemporaryDir temp;
    Sound sound(Paths(QString(), temp.path()), std::make_unique<RecordingOutput>());
    const QString path = temp.filePath(QStringLiteral("temp86_25.mid"));
    QCOMPARE(sound.MenuMusicPath(), path);
    QVERIFY(sound.PrepareMenuMusic());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QFile resource(QStringLiteral(":/music/MidiSong"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(bytes, resource.readAll());

    const MidiSummary midi = WalkMidi(bytes);
    QVERIFY2(midi.error.empty(), midi.error.c_str());
    QCOMPARE(midi.format, 1);
    QVERIFY(midi.tracks >= 3);
    QVERIFY(midi.notesOn > 300);
    QVERIFY2(midi.seconds >= 60 && midi.seconds <= 120, qPrintable(QString::number(midi.seconds)));

    sound.DeleteMenuMusicFile();
    QVERIFY(!QFile::exists(path));
    sound.DeleteMenuMusicFile();  // again: nothing to delete, no harm
  }

  // An existing file is left as it is; a folder that cannot take the file makes Prepare fail.
  void menuMusicFileErrors() {
    QTemporaryDir temp;
    QFile existing(temp.filePath(QStringLiteral("temp86_25.mid")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    Sound sound(Paths(QString(), temp.path()), std::make_unique<RecordingOutput>());
    QVERIFY(sound.PrepareMenuMusic());
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));

    Sound nowhere(Paths(QString(), temp.filePath(QStringLiteral("no/such/folder"))),
                  std::make_unique<RecordingOutput>());
    QVERIFY(!nowhere.PrepareMenuMusic());
    nowhere.MenuMusic(true);  // no file: nothing happens
    QVERIFY(nowhere.MusicStopped());
  }

  // FluidSynth plays the tune to its end: real sound, then the player reports the end.
  void menuMusicRendersToItsEnd() {
    if (!QFile::exists(QString::fromLatin1(kDefaultSoundFont))) QSKIP("no General MIDI sound font");
    QTemporaryDir temp;
    Sound sound(Paths(QString(), temp.path()), std::make_unique<RecordingOutput>());
    QVERIFY(sound.PrepareMenuMusic());
    std::string error;
    auto music = MidiMusic::Create(kDefaultSoundFont, error);
    QVERIFY2(music, error.c_str());
    QVERIFY(music->Start(QFile::encodeName(sound.MenuMusicPath()).toStdString()));
    std::vector<std::int16_t> block(2 * 4096);
    long long frames = 0;
    double energy = 0;
    for (int got = 4096; got == 4096 && frames < 200LL * kMixerRate;) {
      got = music->Render(block.data(), 4096);
      frames += got;
      for (int i = 0; i < 2 * got; ++i)
        energy += double(block[std::size_t(i)]) * block[std::size_t(i)];
    }
    QVERIFY(music->Finished());
    // It ends with the file's last event and a second of ring-out, not seconds later: the tune
    // loops without a long silence.
    QFile file(sound.MenuMusicPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const double fileSeconds = WalkMidi(file.readAll()).seconds;
    const double seconds = double(frames) / kMixerRate;
    QVERIFY2(std::abs(seconds - (fileSeconds + 1.0)) < 0.3,
             qPrintable(
                 QStringLiteral("%1 s rendered, %2 s in the file").arg(seconds).arg(fileSeconds)));
    const double rms = std::sqrt(energy / double(2 * frames));
    QVERIFY2(rms > 300, qPrintable(QString::number(rms)));  // audible, not a whisper
  }

  void watchdog_data() {
    QTest::addColumn<bool>("shouldPlay");  // Music on, title or menu shown
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("menu, tune ended") << true << true << true;
    QTest::newRow("menu, tune playing") << true << false << false;
    QTest::newRow("in a game") << false << true << false;
  }

  void watchdog() {
    QFETCH(bool, shouldPlay);
    QFETCH(bool, stopped);
    QFETCH(bool, restarted);
    struct FakeSound : SoundOutput {
      void PlayEffect(std::string_view, bool) override {}
      bool SayCard(const Card&, bool) override { return false; }
      bool PrepareMenuMusic() override { return true; }
      void MenuMusic(bool play) override { calls.push_back(play); }
      bool MusicStopped() override { return stopped; }
      bool stopped = false;
      std::vector<bool> calls;
    } fake;
    fake.stopped = stopped;
    MusicWatchdog watchdog(fake, [&] { return shouldPlay; });
    watchdog.Tick();
    QCOMPARE(fake.calls, restarted ? std::vector<bool>{true} : std::vector<bool>{});
  }

  // The real tune through a fake output: it ends, and the next tick of Timer2 starts it again.
  void watchdogRestartsTheTune() {
    if (!QFile::exists(QString::fromLatin1(kDefaultSoundFont))) QSKIP("no General MIDI sound font");
    QTemporaryDir temp;
    auto output = std::make_unique<RecordingOutput>();
    RecordingOutput& out = *output;
    Sound sound(Paths(QString(), temp.path()), std::move(output));
    QVERIFY(sound.PrepareMenuMusic());
    sound.MenuMusic(true);
    QCOMPARE(out.musicStarts, 1);
    QVERIFY(!sound.MusicStopped());
    sound.MenuMusic(true);  // already playing: left alone
    QCOMPARE(out.musicStarts, 1);

    bool menuShown = true;
    MusicWatchdog watchdog(sound, [&] { return menuShown; });
    out.EndMusic();
    QVERIFY(sound.MusicStopped());
    watchdog.Tick();
    QCOMPARE(out.musicStarts, 2);
    QVERIFY(!sound.MusicStopped());
    std::vector<std::int16_t> block(2 * 256);
    QCOMPARE(out.music->Render(block.data(), 256), 256);  // restarted from its beginning

    sound.MenuMusic(false);  // a deal starts
    menuShown = false;
    watchdog.Tick();
    QVERIFY(sound.MusicStopped());
    QCOMPARE(out.musicStarts, 2);
  }

  // No sound server: every call returns at once, nothing is played, and one log line says why.
  void noSoundServer() {
    static int soundLines = 0;
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& ctx, const QString& text) {
          if (ctx.category && QLatin1String(ctx.category) == QLatin1String("welka.sound"))
            ++soundLines;
          previous(type, ctx, text);
        });
    QTemporaryDir temp;
    {
      Sound sound(Paths(QCoreApplication::applicationDirPath(), temp.path()));
      sound.SetSoundOn(true);
      for (const char* name : {"WHODSDO", "WTASOKO", "WOPENFO", "WHODSDO"})
        sound.PlayEffect(name, EffectWaits(name));
      sound.SayCard(MakeCard('7', suit::kHearts), true);
      QVERIFY(sound.PrepareMenuMusic());
      sound.MenuMusic(true);
      QVERIFY(sound.MusicStopped());
      MusicWatchdog watchdog(sound, [] { return true; });
      watchdog.Tick();
      watchdog.Tick();
      QVERIFY(!sound.Output().Available());
      sound.DeleteMenuMusicFile();
    }
    qInstallMessageHandler(previous);
    QCOMPARE(soundLines, 1);
  }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "sound_test.moc"
