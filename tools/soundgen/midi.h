// Standard MIDI files (format 1): tracks of timed events, encoded with delta times.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace welka::soundgen {

class MidiTrack {
 public:
  void Meta(std::uint32_t tick, std::uint8_t type, const std::vector<std::uint8_t>& data);
  void Name(const std::string& name);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  // A note from `tick` for `length` ticks.
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity);

  // The track chunk ("MTrk", length, events in time order, end of track).
  std::vector<std::uint8_t> Encode() const;

 private:
  struct Event {
    std::uint32_t tick;
    int order;  // at the same tick: note-offs, then settings, then note-ons
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Event> events_;
};

// A format-1 file with `division` ticks to the quarter note.
std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks, int division);

// The variable-length quantity of a delta time (7 bits a byte, high bit set on all but the last).
void AppendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

}  // namespace welka::soundgen
