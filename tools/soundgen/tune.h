// The menu tune: a light, looping piece in D major for flute, guitar, bass, strings and shaker,
// written as a standard MIDI file.
#pragma once

#include <cstdint>
#include <vector>

namespace welka::soundgen {

std::vector<std::uint8_t> MakeMenuTune();

}  // namespace welka::soundgen
