// The menu tune's player: FluidSynth renders the MIDI file with a General MIDI sound font into
// stereo samples on demand (the audio output's thread pulls them), so the tune goes through the
// same output as the effects and needs no audio driver of FluidSynth's own.
#pragma once

#include <memory>
#include <string>

#include "ui/sound/audio_output.h"

namespace welka::ui {

// The General MIDI sound font of Debian's timgm6mb-soundfont package.
inline constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class MidiMusic : public MusicSource {
 public:
  // A synthesiser with the sound font loaded; nullptr and `error` set when that fails.
  static std::unique_ptr<MidiMusic> Create(const std::string& soundFont, std::string& error);
  ~MidiMusic() override;
  MidiMusic(const MidiMusic&) = delete;
  MidiMusic& operator=(const MidiMusic&) = delete;

  // Plays the file from its beginning (silencing what sounded before). False when FluidSynth
  // refuses it; a damaged file simply ends at once.
  bool Start(const std::string& midiPath);
  // Renders the tune, then a second of its ring-out; returns fewer frames than asked at the end.
  int Render(std::int16_t* stereo, int frames) override;
  // The file's last event has been played (or no file was started).
  bool Finished() const;

 private:
  MidiMusic() = default;
  struct Fluid;
  std::unique_ptr<Fluid> fluid_;
  int tailFrames_ = 0;
};

}  // namespace welka::ui
