// RIFF WAVE files: 16-bit PCM and IMA ADPCM (4 bits a sample, a quarter of the size, used for
// the voice samples). Writing them (the sound builders), reading them (the game, and the voice
// builder, which reads what espeak-ng writes), and bringing a clip to one rate. Standard library
// only.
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

// A mono IMA ADPCM WAV file (format 0x11, blocks of 512 bytes with 1017 samples each).
std::vector<std::uint8_t> EncodeImaAdpcmWav(const PcmClip& monoClip);

// Reads a 16-bit PCM or mono IMA ADPCM WAV file; false (and `error` set) for anything else or a
// damaged file. Data sizes past the end of the file (as in a stream that was never finalised)
// are clamped.
bool DecodeWav(const std::uint8_t* bytes, std::size_t size, PcmClip& clip, std::string& error);
inline bool DecodeWav(const std::vector<std::uint8_t>& bytes, PcmClip& clip, std::string& error) {
  return DecodeWav(bytes.data(), bytes.size(), clip, error);
}

// The clip as mono at `rate` (channels averaged, linear interpolation).
PcmClip ToMono(const PcmClip& clip, int rate);

// Length in seconds.
double ClipSeconds(const PcmClip& clip);

}  // namespace welka::ui
