// The game's sound: effects, the menu tune and the card voice.
//
// How the window uses it
// ----------------------
//   Sound sound({.dataDir = QCoreApplication::applicationDirPath()});
//   sound.SetSoundOn(settings.soundOn);          // again whenever the option changes
//   sound.SetLanguage(settings.language);        // 0..9; the voice speaks this language
//
//   Effects (TableView::PlayEffect and the dialogs):
//     sound.PlayEffect("WOPENFO", false);
//     sound.PlayEffect(name, EffectWaits(name)); // only "WHODSDO" waits: the card snap is played
//                                                // to its end before the game goes on
//   Nothing plays while Sound is off. Names are the resource names (any case); an unknown name
//   plays nothing.
//
//   Voice (right click on a card, whatever the Sound switch):
//     sound.SayCard(card, false);                // false when "QemCVoice3.dll" is missing
//
//   Menu music:
//     at start-up:   if (!sound.PrepareMenuMusic()) show Tr("Can`t create music file!");
//                    if (musicOn) sound.MenuMusic(true);
//     Timer2:        MusicWatchdog watchdog(sound, [&] { return musicOn && onTitleOrMenu; });
//                    (every second it restarts the tune when it has stopped: it loops)
//     deal starts, Music switched off:  sound.MenuMusic(false);
//     Music switched on in the options: sound.MenuMusic(true);
//     the settings file is written:     sound.DeleteMenuMusicFile();
//
// The tune is the resource ":/music/MidiSong", written to "temp86_25.mid" in the temporary
// folder and played by FluidSynth through the same output as the effects.
//
// Without a sound device (no sound server, as on a build machine) one log line says so and every
// call returns at once: nothing blocks, nothing plays. A waiting effect never waits longer than
// its own length and a little more, whatever the device does. Everything runs on the game's
// thread except the mixing, which has a thread of its own.
//
// Tests give `Sound` a fake PcmOutput to see what would be played, or replace the whole
// SoundOutput interface.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>

#include "base/card.h"
#include "ui/sound/audio_output.h"
#include "ui/sound/menu_music.h"
#include "ui/sound/voice_library.h"

namespace welka::ui {

// What the game asks of its sound.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Plays a sound effect resource unless Sound is off; with `wait`, returns once it has played.
  virtual void PlayEffect(std::string_view name, bool wait) = 0;
  // Says a card in the interface language; false when the voice library is missing.
  virtual bool SayCard(const Card& card, bool wait) = 0;
  // Writes the tune to the temporary file unless it is there, and readies the player. False when
  // the file cannot be written (the caller shows "Can`t create music file!").
  virtual bool PrepareMenuMusic() = 0;
  // Plays (from the start, unless it is playing) or stops the tune. Nothing happens when the
  // file is missing or there is no device.
  virtual void MenuMusic(bool play) = 0;
  // The tune is not playing (it ended, was stopped, or cannot play).
  virtual bool MusicStopped() = 0;
  // The Sound option (effects only; the voice ignores it) and the interface language 0..9 (the
  // voice speaks it). Fakes may ignore both.
  virtual void SetSoundOn(bool) {}
  virtual void SetLanguage(int) {}
  // Stops the tune and deletes its temporary file (called whenever the settings are written).
  virtual void DeleteMenuMusicFile() {}
};

// Only the card snap is played synchronously.
bool EffectWaits(std::string_view name);

// Where the sound finds its files.
struct SoundPaths {
  QString dataDir;    // the program's folder: the voice library is looked up here, then above
  QString tempDir;    // the music file's folder; empty: QDir::tempPath()
  QString soundFont;  // the General MIDI sound font; empty: kDefaultSoundFont
};

// The menu tune's temporary file: "temp" + game id 86 + "_" + 25 + ".mid".
inline constexpr const char* kMenuMusicFileName = "temp86_25.mid";

class Sound : public SoundOutput {
 public:
  // `output` defaults to the system's audio output.
  explicit Sound(SoundPaths paths, std::unique_ptr<PcmOutput> output = nullptr);
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void SetSoundOn(bool on) override { soundOn_ = on; }
  bool SoundOn() const { return soundOn_; }
  void SetLanguage(int language) override { language_ = language; }

  void PlayEffect(std::string_view name, bool wait) override;
  bool SayCard(const Card& card, bool wait) override;
  bool PrepareMenuMusic() override;
  void MenuMusic(bool play) override;
  bool MusicStopped() override;

  void DeleteMenuMusicFile() override;

  // The full path of the tune's temporary file.
  QString MenuMusicPath() const;

  PcmOutput& Output() { return *output_; }

 private:
  std::shared_ptr<const PcmClip> Clip(const QString& resource);

  SoundPaths paths_;
  std::unique_ptr<PcmOutput> output_;
  VoiceLibrary voice_;
  bool soundOn_ = true;
  int language_ = 0;
  QHash<QString, std::shared_ptr<const PcmClip>> clips_;  // decoded, by resource path
  std::shared_ptr<MidiMusic> music_;
  bool musicTried_ = false;
};

// Timer2: every second, when the tune should play and has stopped, starts it again.
class MusicWatchdog : public QObject {
  Q_OBJECT

 public:
  MusicWatchdog(SoundOutput& sound, std::function<bool()> shouldPlay, QObject* parent = nullptr);
  // One tick of the timer (public for tests).
  void Tick();

 private:
  SoundOutput& sound_;
  std::function<bool()> shouldPlay_;
  QTimer timer2_;
};

}  // namespace welka::ui
