// Test doubles of the sound: an audio output that records what would be played, and a sound
// that records what the game asked of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/sound/audio_output.h"
#include "ui/sound/sound.h"

namespace welka::ui::testing {

class RecordingOutput : public PcmOutput {
 public:
  struct Played {
    std::shared_ptr<const PcmClip> clip;
    bool wait;
  };

  bool Available() override { return available; }
  void Play(std::shared_ptr<const PcmClip> clip, bool wait) override {
    played.push_back({std::move(clip), wait});
  }
  void SetMusic(std::shared_ptr<MusicSource> source) override {
    music = std::move(source);
    if (music) ++musicStarts;
  }
  bool MusicPlaying() override { return music != nullptr; }
  // The tune reaches its end, as the mixer would find it.
  void EndMusic() { music.reset(); }

  bool available = true;
  std::vector<Played> played;
  std::shared_ptr<MusicSource> music;
  int musicStarts = 0;
};

}  // namespace welka::ui::testing
