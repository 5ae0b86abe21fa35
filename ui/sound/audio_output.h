// Where the game's sound goes. `PcmOutput` takes decoded clips and the menu music; the real one,
// `SystemAudioOutput`, mixes them on a thread of its own into one stream to the sound server
// (PulseAudio, or PipeWire's PulseAudio service), so that the game's thread never feeds the
// device and may block (card flights, the waiting card snap) without the sound stalling. Without
// a sound server it says so in one log line and every call does nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/sound/wav_codec.h"

namespace welka::ui {

// The mixer's rate: clips are brought to it (mono) before they are played.
inline constexpr int kMixerRate = 44100;

// Music rendered on demand, stereo at kMixerRate.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Fills up to `frames` interleaved stereo frames; returns how many it wrote (fewer at the end).
  virtual int Render(std::int16_t* stereo, int frames) = 0;
};

class PcmOutput {
 public:
  virtual ~PcmOutput() = default;
  // Whether there is a device to play on; without one the calls below do nothing.
  virtual bool Available() = 0;
  // Plays a mono clip at kMixerRate over whatever else plays. With `wait` it returns once the
  // clip has been played, and never later than the clip's length plus a short margin.
  virtual void Play(std::shared_ptr<const PcmClip> clip, bool wait) = 0;
  // Starts music in place of any other; nullptr stops it. Once this returns the previous source
  // is no longer rendered.
  virtual void SetMusic(std::shared_ptr<MusicSource> music) = 0;
  // Music is set and has not reached its end.
  virtual bool MusicPlaying() = 0;
};

// The default audio output of the system.
class SystemAudioOutput : public PcmOutput {
 public:
  SystemAudioOutput();
  ~SystemAudioOutput() override;
  SystemAudioOutput(const SystemAudioOutput&) = delete;
  SystemAudioOutput& operator=(const SystemAudioOutput&) = delete;

  bool Available() override;
  void Play(std::shared_ptr<const PcmClip> clip, bool wait) override;
  void SetMusic(std::shared_ptr<MusicSource> music) override;
  bool MusicPlaying() override;

  // Seconds from the last Play call to the mixer taking the clip's first samples (the server's
  // buffer, kBufferSeconds, comes on top); 0 before any clip. For the benchmark.
  double LastStartDelay() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace welka::ui
