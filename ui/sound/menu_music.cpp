#include "ui/sound/menu_music.h"

#include <fluidsynth.h>

#include <algorithm>

namespace welka::ui {

struct MidiMusic::Fluid {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;

  ~Fluid() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

std::unique_ptr<MidiMusic> MidiMusic::Create(const std::string& soundFont, std::string& error) {
  // FluidSynth reports to stderr by default; keep its chatter out of the game's log.
  for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
    fluid_set_log_function(level, nullptr, nullptr);
  std::unique_ptr<MidiMusic> music(new MidiMusic);
  music->fluid_ = std::make_unique<Fluid>();
  Fluid& f = *music->fluid_;
  f.settings = new_fluid_settings();
  if (!f.settings) {
    error = "FluidSynth could not start";
    return nullptr;
  }
  fluid_settings_setnum(f.settings, "synth.sample-rate", kMixerRate);
  fluid_settings_setnum(f.settings, "synth.gain", 1.0);  // the default 0.2 is very quiet
  fluid_settings_setint(f.settings, "synth.polyphony", 96);
  // The player advances with the samples rendered, not with the wall clock.
  fluid_settings_setstr(f.settings, "player.timing-source", "sample");
  f.synth = new_fluid_synth(f.settings);
  if (!f.synth) {
    error = "FluidSynth could not start its synthesiser";
    return nullptr;
  }
  if (fluid_synth_sfload(f.synth, soundFont.c_str(), 1) == FLUID_FAILED) {
    error = "cannot load the sound font " + soundFont;
    return nullptr;
  }
  return music;
}

MidiMusic::~MidiMusic() = default;

bool MidiMusic::Start(const std::string& midiPath) {
  Fluid& f = *fluid_;
  if (f.player) {
    fluid_player_stop(f.player);
    delete_fluid_player(f.player);
    f.player = nullptr;
  }
  fluid_synth_system_reset(f.synth);
  tailFrames_ = kMixerRate;
  f.player = new_fluid_player(f.synth);
  if (!f.player) return false;
  if (fluid_player_add(f.player, midiPath.c_str()) != FLUID_OK ||
      fluid_player_play(f.player) != FLUID_OK) {
    delete_fluid_player(f.player);
    f.player = nullptr;
    return false;
  }
  return true;
}

int MidiMusic::Render(std::int16_t* stereo, int frames) {
  if (!fluid_->player) return 0;
  // After the last event the notes' release and the reverb ring on for a moment.
  if (Finished()) {
    frames = std::min(frames, tailFrames_);
    tailFrames_ -= frames;
  }
  if (frames <= 0 ||
      fluid_synth_write_s16(fluid_->synth, frames, stereo, 0, 2, stereo, 1, 2) != FLUID_OK)
    return 0;
  return frames;
}

bool MidiMusic::Finished() const {
  fluid_player_t* player = fluid_->player;
  if (!player || fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) return true;
  // The player reports its end only seconds after the last event; the tick count knows sooner.
  const int total = fluid_player_get_total_ticks(player);
  return total > 0 && fluid_player_get_current_tick(player) >= total;
}

}  // namespace welka::ui
