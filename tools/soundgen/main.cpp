// welka-soundgen DIR: writes the game's sound effects (<NAME>.wav) and the menu tune
// (MidiSong.mid) into DIR. Run at build time.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/files.h"
#include "tools/soundgen/tune.h"
#include "ui/sound/wav_codec.h"

namespace {

using welka::soundgen::WriteFileAtomically;

// The folder-creation error is ignored on purpose: if the folder is missing, the first write fails
// and reports it instead. Effects are written first, then the tune, and the first failure stops
// the run with exit code 1.
int MakeEffectsAndTune(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const auto& effect : welka::soundgen::MakeEffects()) {
    const std::string file = effect.name + ".wav";
    if (!WriteFileAtomically(dir + "/" + file, welka::ui::EncodeWav(effect.clip))) {
      std::fprintf(stderr, "welka-soundgen: cannot write %s/%s\n", dir.c_str(), file.c_str());
      return 1;
    }
  }
  if (!WriteFileAtomically(dir + "/MidiSong.mid", welka::soundgen::MakeMenuTune())) {
    std::fprintf(stderr, "welka-soundgen: cannot write %s/MidiSong.mid\n", dir.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 for a wrong argument count keeps a usage error apart from a write failure, which
  // returns 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: welka-soundgen DIR\n");
    return 2;
  }
  return MakeEffectsAndTune(argv[1]);
}
