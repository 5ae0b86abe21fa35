/*
 * Implements the game's sound on top of a PcmOutput: effect and voice clips are read from Qt
 * resources, decoded, converted to mono at the mixer rate and cached by resource path. The menu
 * tune is copied from its resource to a temporary MIDI file and played by a MidiMusic object that
 * is created only once a device is available. Before the tune is restarted, the output is always
 * told to drop it, so the mixer thread never renders it while it is being reset. MusicWatchdog
 * polls every second and restarts the tune when it should play but has stopped.
 */
#include "ui/sound/sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/sound/sound_log.h"
#include "ui/sound/voice_names.h"

namespace welka::ui {

Q_LOGGING_CATEGORY(lcSound, "welka.sound")

bool EffectWaits(std::string_view name) {
  // Case-insensitive, so "whodsdo" waits just as "WHODSDO" does.
  return QString::fromLatin1(name.data(), qsizetype(name.size()))
             .compare(QLatin1String("WHODSDO"), Qt::CaseInsensitive) == 0;
}

Sound::Sound(SoundPaths paths, std::unique_ptr<PcmOutput> output)
    : paths_(std::move(paths)),
      output_(output ? std::move(output) : std::make_unique<SystemAudioOutput>()),
      voice_(paths_.dataDir) {
  if (paths_.tempDir.isEmpty()) paths_.tempDir = QDir::tempPath();
  if (paths_.soundFont.isEmpty()) paths_.soundFont = QString::fromLatin1(kDefaultSoundFont);
}

Sound::~Sound() {
  // The mixer may still hold the shared tune; clearing it here means the mixer stops rendering it
  // before `music_` is destroyed.
  output_->SetMusic(nullptr);  // the mixer lets go of the tune before the tune goes
}

std::shared_ptr<const PcmClip> Sound::Clip(const QString& resource) {
  const auto cached = clips_.constFind(resource);
  if (cached != clips_.constEnd()) return *cached;
  std::shared_ptr<const PcmClip> clip;
  QFile file(resource);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    PcmClip decoded;
    std::string error;
    if (DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  std::size_t(bytes.size()), decoded, error))
      clip = std::make_shared<const PcmClip>(ToMono(decoded, kMixerRate));
    else
      qCInfo(lcSound) << resource << "is not a sound the game can play:" << error.c_str();
  }
  // A failed read caches a null pointer, so later calls return at once without opening the file
  // again.
  clips_.insert(resource, clip);  // a missing or damaged one stays silent, and is read only once
  return clip;
}

void Sound::PlayEffect(std::string_view name, bool wait) {
  // With Sound off an effect is dropped before any work; the voice in SayCard ignores this switch.
  if (!soundOn_) return;
  // Resource files are named in upper case, e.g. "wopenfo" becomes ":/sounds/WOPENFO.wav".
  const QString upper = QString::fromLatin1(name.data(), qsizetype(name.size())).toUpper();
  if (!output_->Available()) return;
  if (auto clip = Clip(QStringLiteral(":/sounds/") + upper + QStringLiteral(".wav")))
    output_->Play(std::move(clip), wait);
}

bool Sound::SayCard(const Card& card, bool wait) {
  // False is reserved for a missing library; an unknown card or a missing device still returns
  // true, so the caller does not report the library as missing.
  if (!voice_.Load()) return false;
  const auto name = VoiceSampleName(card.rank, card.suit, language_);
  if (!name || !output_->Available()) return true;
  if (auto clip = Clip(QStringLiteral(":/QemCVoice3/") + QString::fromLatin1(name->c_str())))
    output_->Play(std::move(clip), wait);
  return true;
}

QString Sound::MenuMusicPath() const {
  return QDir(paths_.tempDir).filePath(QString::fromLatin1(kMenuMusicFileName));
}

bool Sound::PrepareMenuMusic() {
  const QString path = MenuMusicPath();
  if (!QFileInfo::exists(path)) {
    QFile resource(QStringLiteral(":/music/MidiSong"));
    QSaveFile out(path);
    // An existing file is reused as it is; a new one is written through QSaveFile, so a failed
    // write leaves no partial file behind.
    if (!resource.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) ||
        out.write(resource.readAll()) != resource.size() || !out.commit()) {
      qCInfo(lcSound) << "cannot write the menu music file" << path;
      return false;
    }
  }
  // The synthesiser is attempted once; without a device the attempt is put off until a later call
  // finds one.
  if (!musicTried_ && output_->Available()) {
    musicTried_ = true;
    std::string error;
    music_ = MidiMusic::Create(paths_.soundFont.toStdString(), error);
    if (!music_) qCInfo(lcSound) << "no menu music:" << error.c_str();
  }
  return true;
}

void Sound::MenuMusic(bool play) {
  if (!play) {
    output_->SetMusic(nullptr);
    return;
  }
  // A tune that is already playing is left alone, so repeated calls do not restart it.
  if (!music_ || !QFileInfo::exists(MenuMusicPath()) || output_->MusicPlaying()) return;
  // MidiMusic::Start resets the synthesiser, which is only done while no output thread is
  // rendering it.
  output_->SetMusic(nullptr);  // the output no longer renders it: it can be restarted
  if (music_->Start(QFile::encodeName(MenuMusicPath()).toStdString())) output_->SetMusic(music_);
}

bool Sound::MusicStopped() { return !output_->MusicPlaying(); }

void Sound::DeleteMenuMusicFile() {
  output_->SetMusic(nullptr);
  // The tune stops first, so FluidSynth is not reading the file when it is removed.
  QFile::remove(MenuMusicPath());
}

MusicWatchdog::MusicWatchdog(SoundOutput& sound, std::function<bool()> shouldPlay, QObject* parent)
    : QObject(parent), sound_(sound), shouldPlay_(std::move(shouldPlay)) {
  // Timer2 fires once per second.
  timer2_.setInterval(1000);
  connect(&timer2_, &QTimer::timeout, this, &MusicWatchdog::Tick);
  timer2_.start();
}

void MusicWatchdog::Tick() {
  if (shouldPlay_() && sound_.MusicStopped()) sound_.MenuMusic(true);
}

}  // namespace welka::ui
