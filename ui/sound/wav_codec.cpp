/*
 * Reads and writes RIFF WAVE files with 16-bit PCM or mono IMA ADPCM data, and converts clips to
 * mono at a chosen rate. Decoding walks the chunks in order, takes the format, the optional fact
 * sample count and then the data, and stops at the first data chunk. ADPCM is encoded in fixed
 * 512-byte blocks, each starting with a raw sample and the running step index. AdpcmState holds
 * the predictor shared by the encoder and the decoder.
 */
#include "ui/sound/wav_codec.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace welka::ui {
namespace {

// Little-endian: 0x1234 is written as 0x34, 0x12.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

std::uint32_t Get32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
unsigned Get16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

// IMA ADPCM: a 4-bit code per sample steps a predictor by an adaptive step size.
constexpr int kAdpcmBlockBytes = 512;
// Each block has a 4-byte header holding its first sample, and every further byte packs two
// samples: (512 − 4) × 2 + 1 = 1017 samples.
constexpr int kAdpcmBlockSamples = (kAdpcmBlockBytes - 4) * 2 + 1;
constexpr int kStepSizes[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexSteps[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

struct AdpcmState {
  int predictor = 0;
  int index = 0;

  // Applies a code to the predictor, as encoder and decoder both do.
  std::int16_t Decode(int code) {
    // Example at index 0 (step 7): code 5 gives diff 0 + 7 + 1 = 8, so the predictor rises by 8
    // and the index moves up 4; code 3 gives diff 0 + 3 + 1 = 4 and the index moves down by 1 but
    // is clamped at 0.
    const int step = kStepSizes[index];
    int diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    predictor = std::clamp(code & 8 ? predictor - diff : predictor + diff, -32768, 32767);
    // The index is clamped to the table's 89 entries, so a step lookup never leaves the table.
    index = std::clamp(index + kIndexSteps[code & 7], 0, 88);
    return std::int16_t(predictor);
  }

  // Picks the code bit by bit against halving steps; example with predictor 0 and step 7, sample
  // 10: 10 ≥ 7 sets 4 (3 left), 3 ≥ 3 sets 2, giving code 6, which then decodes to 10.
  int Encode(int sample) {
    int delta = sample - predictor;
    int code = 0;
    if (delta < 0) {
      code = 8;
      delta = -delta;
    }
    int step = kStepSizes[index];
    for (int bit = 4; bit > 0; bit >>= 1) {
      if (delta >= step) {
        code |= bit;
        delta -= step;
      }
      step >>= 1;
    }
    // The predictor is updated by decoding the chosen code, so the encoder follows exactly the
    // values a decoder will produce.
    Decode(code);
    return code;
  }
};

// Decodes the blocks of a mono IMA ADPCM data chunk.
bool DecodeAdpcm(const std::uint8_t* data, std::size_t size, std::size_t blockAlign,
                 std::size_t sampleCount, std::vector<std::int16_t>& out, std::string& error) {
  // A block needs at least its 4-byte header and one byte of codes.
  if (blockAlign < 5 || blockAlign > 65536) {
    error = "bad ADPCM block size";
    return false;
  }
  out.clear();
  // Each block restarts the predictor from its header; decoding stops at `sampleCount` (from the
  // fact chunk, otherwise unlimited), and a short final block is decoded as far as its bytes go.
  for (std::size_t at = 0; at + 4 <= size && out.size() < sampleCount; at += blockAlign) {
    const std::size_t end = std::min(size, at + blockAlign);
    AdpcmState state;
    state.predictor = std::int16_t(Get16(data + at));
    // The header's fourth byte is skipped.
    state.index = data[at + 2];
    if (state.index > 88) {
      error = "bad ADPCM step index";
      return false;
    }
    out.push_back(std::int16_t(state.predictor));
    for (std::size_t i = at + 4; i < end && out.size() < sampleCount; ++i) {
      // The low nibble holds the earlier of the two samples.
      out.push_back(state.Decode(data[i] & 0x0F));
      if (out.size() < sampleCount) out.push_back(state.Decode(data[i] >> 4));
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeImaAdpcmWav(const PcmClip& clip) {
  const auto& s = clip.samples;
  std::vector<std::uint8_t> data;
  AdpcmState state;
  // `state.index` carries over from block to block and is written into each header, so a decoder
  // starts every block with the same step.
  for (std::size_t block = 0; block < s.size(); block += kAdpcmBlockSamples) {
    // The block's first sample is stored whole and starts its predictor.
    state.predictor = s[block];
    Put16(data, std::uint16_t(s[block]));
    data.push_back(std::uint8_t(state.index));
    data.push_back(0);
    const std::size_t end = std::min(s.size(), block + kAdpcmBlockSamples);
    for (std::size_t i = block + 1; i < end; i += 2) {
      const int low = state.Encode(s[i]);
      // With an odd count left, the last byte's high nibble is padded with 0, and the fact chunk's
      // count tells the decoder to drop it.
      const int high = i + 1 < end ? state.Encode(s[i + 1]) : 0;
      data.push_back(std::uint8_t(low | (high << 4)));
    }
  }
  std::vector<std::uint8_t> out;
  PutTag(out, "RIFF");
  // The RIFF size counts "WAVE" (4), the fmt chunk (8 + 20), the fact chunk (8 + 4) and the data
  // chunk header (8), plus the data.
  Put32(out, std::uint32_t(4 + 28 + 12 + 8 + data.size()));
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 20);
  Put16(out, 0x11);
  Put16(out, 1);
  Put32(out, clip.rate);
  // The average byte rate is rounded down, e.g. 44100 × 512 / 1017 gives 22201.
  Put32(out, std::uint32_t(std::int64_t(clip.rate) * kAdpcmBlockBytes / kAdpcmBlockSamples));
  Put16(out, kAdpcmBlockBytes);
  Put16(out, 4);
  Put16(out, 2);
  Put16(out, kAdpcmBlockSamples);
  PutTag(out, "fact");
  Put32(out, 4);
  Put32(out, std::uint32_t(s.size()));
  PutTag(out, "data");
  Put32(out, std::uint32_t(data.size()));
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::vector<std::uint8_t> EncodeWav(const PcmClip& clip) {
  // Example: 100 mono samples give 200 data bytes, a RIFF size of 236 and a 244-byte file.
  const std::uint32_t dataBytes = std::uint32_t(clip.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, clip.channels);
  Put32(out, clip.rate);
  Put32(out, clip.rate * clip.channels * 2);
  Put16(out, clip.channels * 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (std::int16_t s : clip.samples) Put16(out, std::uint16_t(s));
  return out;
}

bool DecodeWav(const std::uint8_t* bytes, std::size_t n, PcmClip& clip, std::string& error) {
  if (n < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return false;
  }
  bool haveFormat = false;
  int format = 0;
  std::size_t blockAlign = 0;
  // SIZE_MAX means no fact chunk, so ADPCM decoding runs to the end of the data.
  std::size_t factSamples = SIZE_MAX;
  std::size_t pos = 12;
  while (pos + 8 <= n) {
    const std::uint8_t* chunk = bytes + pos;
    std::size_t size = Get32(chunk + 4);
    const std::size_t body = pos + 8;
    // A chunk claiming more bytes than remain is cut to the bytes present.
    if (size > n - body) size = n - body;  // unfinished stream: take what is there
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A fmt chunk shorter than 16 bytes ends the walk and is reported as no format chunk.
      if (size < 16) break;
      const std::uint8_t* f = bytes + body;
      format = int(Get16(f));
      clip.channels = int(Get16(f + 2));
      blockAlign = Get16(f + 12);
      const bool pcm16 = format == 1 && Get16(f + 14) == 16;
      const bool adpcm = format == 0x11 && Get16(f + 14) == 4 && clip.channels == 1;
      if (!pcm16 && !adpcm) {
        error = "only 16-bit PCM and mono IMA ADPCM are supported";
        return false;
      }
      clip.rate = int(Get32(f + 4));
      if (clip.channels < 1 || clip.channels > 2 || clip.rate < 8000 || clip.rate > 192000) {
        error = "unsupported channel count or sample rate";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "fact", 4) == 0 && size >= 4) {
      factSamples = Get32(bytes + body);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // A data chunk ahead of fmt cannot be interpreted, so the walk stops.
      if (!haveFormat) break;
      if (format == 0x11)
        return DecodeAdpcm(bytes + body, size, blockAlign, factSamples, clip.samples, error);
      const std::size_t frameBytes = std::size_t(clip.channels) * 2;
      // A trailing partial frame is dropped: stereo data of 10 bytes gives 4 samples, and the last
      // 2 bytes are ignored.
      const std::size_t count = (size / frameBytes) * clip.channels;
      clip.samples.resize(count);
      for (std::size_t i = 0; i < count; ++i)
        clip.samples[i] = std::int16_t(Get16(bytes + body + 2 * i));
      return true;
    }
    // Odd-sized chunks are followed by one pad byte.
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
  // Resamples by linear interpolation; from 22050 Hz to 44100 Hz the step is 0.5, so 3 frames
  // become 6, and output 1 lies halfway between frames 0 and 1.
  const double step = double(clip.rate) / double(rate);
  const std::size_t count = std::size_t(double(frames) / step);
  out.samples.reserve(count);
  auto frame = [&](std::size_t i) {
    int sum = 0;
    for (int c = 0; c < clip.channels; ++c)
      sum += clip.samples[i * std::size_t(clip.channels) + std::size_t(c)];
    // Stereo frames become the mean of both channels, e.g. 100 and 300 give 200.
    return double(sum) / clip.channels;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const double at = double(i) * step;
    const std::size_t k = std::size_t(at);
    const double frac = at - double(k);
    // Past the last frame the last value is repeated rather than read out of range.
    const double a = frame(k), b = k + 1 < frames ? frame(k + 1) : a;
    out.samples.push_back(std::int16_t(std::lround(a + (b - a) * frac)));
  }
  return out;
}

double ClipSeconds(const PcmClip& clip) {
  // Example: 88200 stereo samples at 44100 Hz last 1 s.
  return double(clip.samples.size()) / double(clip.channels) / double(clip.rate);
}

}  // namespace welka::ui
