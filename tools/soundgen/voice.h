// The card names in the ten interface languages, and their synthesis with espeak-ng.
#pragma once

#include <string>
#include <vector>

namespace welka::soundgen {

struct VoiceLine {
  std::string name;   // sample name, e.g. "Kr10VoiceKor"
  std::string voice;  // espeak-ng voice
  std::string text;   // what is said (UTF-8)
};

// All 520 lines: 10 languages x 4 suits x 13 ranks.
std::vector<VoiceLine> CardVoiceLines();

// Speaks every line into `dir`/<name>.wav (22.05 kHz mono IMA ADPCM, silence trimmed) with up to
// `jobs` espeak-ng processes at once. Returns the number of failures (their names go to stderr).
int SynthesiseVoices(const std::vector<VoiceLine>& lines, const std::string& espeak,
                     const std::string& dir, int jobs);

}  // namespace welka::soundgen
