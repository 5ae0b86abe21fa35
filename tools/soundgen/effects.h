// The game's sound effects, each made by a short recipe of the synthesiser.
#pragma once

#include <string>
#include <vector>

#include "ui/sound/wav_codec.h"

namespace welka::soundgen {
using ui::PcmClip;

struct Effect {
  std::string name;  // the resource name the game plays it by
  PcmClip clip;
};

std::vector<Effect> MakeEffects();

}  // namespace welka::soundgen
