// RIFF WAVE files of 16-bit PCM: writing them (the sound builder), reading them (the game and the
// sound builder, which reads what espeak-ng writes), and bringing a clip to one rate. Standard
// library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace welka::ui {

struct PcmClip {
  int rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
};

// The bytes of a canonical 44-byte-header WAV file.
std::vector<std::uint8_t> EncodeWav(const PcmClip& clip);

// Reads a 16-bit PCM WAV file; false (and `error` set) for anything else or a damaged file.
// Data sizes past the end of the file (as in a stream that was never finalised) are clamped.
bool DecodeWav(const std::uint8_t* bytes, std::size_t size, PcmClip& clip, std::string& error);
inline bool DecodeWav(const std::vector<std::uint8_t>& bytes, PcmClip& clip, std::string& error) {
  return DecodeWav(bytes.data(), bytes.size(), clip, error);
}

// The clip as mono at `rate` (channels averaged, linear interpolation).
PcmClip ToMono(const PcmClip& clip, int rate);

// Length in seconds.
double ClipSeconds(const PcmClip& clip);

}  // namespace welka::ui
