/*
 * Builds Standard MIDI file bytes. MidiTrack records events with absolute ticks and a tie-break
 * order, and Encode sorts them into a delta-timed "MTrk" chunk. EncodeMidiFile puts the chunks
 * behind a format-1 header. Data7 and Status throw std::out_of_range for values outside the 7-bit
 * data range or the 16 channels, so bad input fails while the track is built instead of yielding a
 * broken file.
 */
#include "tools/soundgen/midi.h"

#include <algorithm>
#include <stdexcept>

namespace welka::soundgen {
namespace {

std::uint8_t Data7(int v) {
  if (v < 0 || v > 127) throw std::out_of_range("MIDI data byte out of range");
  return std::uint8_t(v);
}

std::uint8_t Status(int kind, int channel) {
  if (channel < 0 || channel > 15) throw std::out_of_range("MIDI channel out of range");
  return std::uint8_t(kind | channel);
}

// Big-endian, the byte order of MIDI chunk lengths.
void Append32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

}  // namespace

// Collects 7-bit groups from low to high, then emits them from high to low with the continuation
// bit on all but the last. For 200 the groups are 0x48 and 0x01, so the bytes are 0x81 0x48. The
// do-while makes 0 a single 0x00 byte, and 5 slots cover the 32-bit maximum.
void AppendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (n > 1) out.push_back(groups[--n] | 0x80);
  out.push_back(groups[0]);
}

void MidiTrack::Meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> bytes = {0xFF, type};
  AppendVarLen(bytes, std::uint32_t(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  // Order 1 files meta events with the settings: after note-offs and before note-ons at the same
  // tick.
  events_.push_back({tick, 1, std::move(bytes)});
}

void MidiTrack::Name(const std::string& name) {
  Meta(0, 0x03, std::vector<std::uint8_t>(name.begin(), name.end()));
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  events_.push_back({tick, 1, {Status(0xC0, channel), Data7(program)}});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 1, {Status(0xB0, channel), Data7(controller), Data7(value)}});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity) {
  // Velocity is raised to at least 1 because a note-on with velocity 0 means note-off. The
  // note-off takes order 0, so a key ending at the tick where it starts again is released first;
  // 0x40 is its release velocity.
  events_.push_back({tick, 2, {Status(0x90, channel), Data7(key), Data7(std::max(1, velocity))}});
  events_.push_back({tick + length, 0, {Status(0x80, channel), Data7(key), 0x40}});
}

std::vector<std::uint8_t> MidiTrack::Encode() const {
  std::vector<Event> sorted = events_;
  // The sort is stable, so events with equal tick and order keep the order they were added in.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const Event& e : sorted) {
    // Sorting guarantees e.tick >= now, so the unsigned difference cannot wrap.
    AppendVarLen(body, e.tick - now);
    now = e.tick;
    body.insert(body.end(), e.bytes.begin(), e.bytes.end());
  }
  // The end-of-track meta event follows the last event with a zero delta.
  AppendVarLen(body, 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  Append32(chunk, std::uint32_t(body.size()));
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int division) {
  // Header length 6 and format 1, followed by the track count and the division as 16-bit
  // big-endian values.
  std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  out.push_back(std::uint8_t(tracks.size() >> 8));
  out.push_back(std::uint8_t(tracks.size()));
  out.push_back(std::uint8_t(division >> 8));
  out.push_back(std::uint8_t(division));
  for (const MidiTrack& t : tracks) {
    const std::vector<std::uint8_t> chunk = t.Encode();
    out.insert(out.end(), chunk.begin(), chunk.end());
  }
  return out;
}

}  // namespace welka::soundgen
