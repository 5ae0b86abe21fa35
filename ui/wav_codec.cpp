/*
 * Writes 16-bit PCM clips as little-endian RIFF WAVE bytes, reads such files back, and turns a
 * clip into mono at a chosen rate. Put16, Put32 and PutTag append little-endian fields and
 * four-byte tags, and Get16 and Get32 read them from a raw byte pointer. DecodeWav walks the
 * chunks after the 12-byte RIFF header, needs a "fmt " chunk before the "data" chunk, and returns
 * at the first data chunk. ToMono and ClipSeconds divide by the clip's channel count and rate, so
 * both must be positive.
 */
#include "ui/wav_codec.h"

#include <cmath>
#include <cstring>

namespace welka::ui {
namespace {

// Low byte first: Put16(out, 0x1234) appends 0x34 then 0x12; bits above 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

// Low half first, so the whole 32-bit value comes out little-endian.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Copies exactly four bytes and writes no terminator, so the tag needs at least four characters.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// The top byte is widened to 32 bits unsigned before the shift by 24.
std::uint32_t Get32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
unsigned Get16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

}  // namespace

std::vector<std::uint8_t> EncodeWav(const PcmClip& clip) {
  // Two bytes per sample, whatever the channel count.
  const std::uint32_t dataBytes = std::uint32_t(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
  // chunk header make 36, plus the data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  // The format body is 16 bytes: format tag, channels, rate, byte rate, block align and bits per
  // sample.
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, clip.channels);
  Put32(out, clip.rate);
  // Byte rate: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  Put32(out, clip.rate * clip.channels * 2);
  Put16(out, clip.channels * 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // Negative samples go out as their two's-complement bit pattern.
  for (std::int16_t s : clip.samples) Put16(out, std::uint16_t(s));
  return out;
}

bool DecodeWav(const std::uint8_t* bytes, std::size_t n, PcmClip& clip, std::string& error) {
  if (n < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return false;
  }
  bool haveFormat = false;
  std::size_t pos = 12;
  // A chunk is read only if its 8-byte tag and size lie inside the buffer.
  while (pos + 8 <= n) {
    const std::uint8_t* chunk = bytes + pos;
    std::size_t size = Get32(chunk + 4);
    const std::size_t body = pos + 8;
    // Example: with the body at 44, n = 1000 and a declared size of 0xFFFFFFFF, size becomes 956.
    if (size > n - body) size = n - body;  // unfinished stream: take what is there
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A short fmt chunk ends the walk; it is reported as "no format chunk" unless an earlier fmt
      // chunk was read.
      if (size < 16) break;
      const std::uint8_t* f = bytes + body;
      // Offset 0 holds the format tag (1 is PCM), offset 14 the bits per sample.
      if (Get16(f) != 1 || Get16(f + 14) != 16) {
        error = "only 16-bit PCM is supported";
        return false;
      }
      clip.channels = int(Get16(f + 2));
      clip.rate = int(Get32(f + 4));
      if (clip.channels < 1 || clip.channels > 2 || clip.rate < 8000 || clip.rate > 192000) {
        error = "unsupported channel count or sample rate";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk ahead of any format ends the walk and is reported as "no format chunk".
      if (!haveFormat) break;
      const std::size_t frameBytes = std::size_t(clip.channels) * 2;
      // Whole frames only: 10 stereo bytes make 2 frames, 4 samples, and the last 2 bytes are
      // dropped.
      const std::size_t count = (size / frameBytes) * clip.channels;
      clip.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        clip.samples[i] = std::int16_t(Get16(bytes + body + 2 * i));
      return true;
    }
    // Chunk bodies are padded to even length, so an odd size skips one byte more.
    pos = body + size + (size & 1);
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

PcmClip ToMono(const PcmClip& clip, int rate) {
  PcmClip out;
  out.rate = rate;
  out.channels = 1;
  const std::size_t frames = clip.samples.size() / std::size_t(clip.channels);
  if (frames == 0) return out;
  // Source frames per output frame: going from 44100 to 22050 Hz gives step 2.0, so 1000 frames
  // give 500 samples.
  const double step = double(clip.rate) / double(rate);
  const std::size_t count = std::size_t(double(frames) / step);
  out.samples.reserve(count);
  auto frame = [&](std::size_t i) {
    int sum = 0;
    for (int c = 0; c < clip.channels; ++c) sum += clip.samples[i * std::size_t(clip.channels) + std::size_t(c)];
    return double(sum) / clip.channels;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const double at = double(i) * step;
    const std::size_t k = std::size_t(at);
    const double frac = at - double(k);
    // The last frame has no successor, so its value is held.
    const double a = frame(k), b = k + 1 < frames ? frame(k + 1) : a;
    out.samples.push_back(std::int16_t(std::lround(a + (b - a) * frac)));
  }
  return out;
}

double ClipSeconds(const PcmClip& clip) {
  // Example: 88200 stereo samples at 44100 Hz last 1 second.
  return double(clip.samples.size()) / double(clip.channels) / double(clip.rate);
}

}  // namespace welka::ui
