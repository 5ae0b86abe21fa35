#include "tools/soundgen/tune.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tools/soundgen/midi.h"

namespace welka::soundgen {
namespace {

constexpr int kDivision = 480;  // ticks to the quarter note
constexpr std::uint32_t kEighth = kDivision / 2;
constexpr std::uint32_t kBar = 8 * kEighth;
constexpr int kTempoBpm = 104;

// Channels and General MIDI programs of the band.
enum Channel { kFlute = 0, kVibes = 1, kGuitar = 2, kBass = 3, kStrings = 4, kDrums = 9 };

// "F#5" -> 78 (C4 = 60).
int KeyOf(const std::string& name) {
  static const int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.empty() || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument(name);
  int semitone = letters[name[0] - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#')
    ++semitone, ++i;
  else if (i < name.size() && name[i] == 'b')
    --semitone, ++i;
  return 12 * (std::stoi(name.substr(i)) + 1) + semitone;
}

// A chord: its root below middle C and its intervals.
struct Chord {
  int root = 50;
  std::vector<int> intervals;
};

// "Bm", "A7", "F#m" with the root in the octave from C3 (48).
Chord ChordOf(const std::string& name) {
  std::size_t i = 1;
  if (i < name.size() && (name[i] == '#' || name[i] == 'b')) ++i;
  Chord c;
  c.root = KeyOf(name.substr(0, i) + "3");
  const std::string quality = name.substr(i);
  if (quality == "m")
    c.intervals = {0, 3, 7};
  else if (quality == "7")
    c.intervals = {0, 4, 7, 10};
  else if (quality.empty())
    c.intervals = {0, 4, 7};
  else
    throw std::invalid_argument(name);
  if (c.root > KeyOf("G3")) c.root -= 12;  // keep the guitar's bass notes low
  return c;
}

// One bar holds one chord, or two ("Em A") for its halves.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

struct Section {
  std::vector<std::string> bars;  // chord names per bar
  std::string melody;             // "F#5:2 A5:2 r:4 | ..." in eighths; "|" marks the bars
  bool drums = false;
  bool strings = false;
  bool vibes = false;  // vibraphone doubles the flute an octave down
};

class Arranger {
 public:
  Arranger() {
    tracks_.resize(6);
    MidiTrack& conductor = tracks_[0];
    conductor.Name("Welka menu tune");
    const std::uint32_t micros = 60000000 / kTempoBpm;
    conductor.Meta(0, 0x51,
                   {std::uint8_t(micros >> 16), std::uint8_t(micros >> 8), std::uint8_t(micros)});
    conductor.Meta(0, 0x58, {4, 2, 24, 8});  // 4/4
    conductor.Meta(0, 0x59, {2, 0});         // D major
    Setup(1, kFlute, 73, 100, 64, "Flute");
    Setup(1, kVibes, 11, 78, 84, "Vibraphone");
    Setup(2, kGuitar, 24, 88, 44, "Guitar");
    Setup(3, kBass, 32, 96, 64, "Bass");
    Setup(4, kStrings, 49, 64, 88, "Strings");
    Setup(5, kDrums, 0, 70, 64, "Shaker");
  }

  void Play(const Section& section) {
    for (std::size_t bar = 0; bar < section.bars.size(); ++bar) {
      const std::vector<std::string> names = Words(section.bars[bar]);
      const std::uint32_t span = kBar / std::uint32_t(names.size());
      for (std::size_t k = 0; k < names.size(); ++k) {
        const Chord chord = ChordOf(names[k]);
        const std::uint32_t at = now_ + bar * kBar + k * span;
        Guitar(at, span, chord);
        Bass(at, span, chord);
        if (section.strings) Strings(at, span, chord);
      }
      if (section.drums) Drums(now_ + bar * kBar);
    }
    Melody(section);
    now_ += std::uint32_t(section.bars.size()) * kBar;
  }

  // The last chord, struck and left to ring, then a beat of quiet before the file ends.
  void End(const std::string& chordName) {
    const Chord chord = ChordOf(chordName);
    for (std::size_t i = 0; i < chord.intervals.size(); ++i)
      tracks_[2].Note(now_ + 40 * std::uint32_t(i), kBar - 60, kGuitar,
                      chord.root + chord.intervals[i] + 12, 70);
    tracks_[3].Note(now_, kBar - 60, kBass, chord.root - 12, 90);
    tracks_[4].Note(now_, kBar - 60, kStrings, chord.root + 12, 40);
    tracks_[4].Note(now_, kBar - 60, kStrings, chord.root + 19, 40);
    tracks_[1].Note(now_, kBar - 60, kFlute, chord.root + 24, 80);
    tracks_[0].Meta(now_ + kBar + kDivision, 0x01, {'F', 'i', 'n', 'e'});
  }

  std::vector<MidiTrack> Tracks() const { return tracks_; }

 private:
  void Setup(int track, int channel, int program, int volume, int pan, const std::string& name) {
    MidiTrack& t = tracks_[std::size_t(track)];
    if (channel != kVibes) t.Name(name);
    if (channel != kDrums) t.Program(0, channel, program);
    t.Control(0, channel, 7, volume);
    t.Control(0, channel, 10, pan);
    t.Control(0, channel, 91, 50);  // reverb
    t.Control(0, channel, 93, 12);  // chorus
  }

  // Broken chords in eighths: low root, fifth, octave, tenth, twelfth, tenth, octave, fifth.
  void Guitar(std::uint32_t at, std::uint32_t span, const Chord& c) {
    const int third = c.intervals[1];
    const int pattern[] = {0, 7, 12, 12 + third, 19, 12 + third, 12, 7};
    for (std::uint32_t i = 0; i < span / kEighth; ++i) {
      const int velocity = (i % 4 == 0) ? 70 : 58 + int(i % 3) * 3;
      tracks_[2].Note(at + i * kEighth, kEighth * 2 - 20, kGuitar, c.root + pattern[i % 8],
                      velocity);
    }
  }

  // Root on the beat, a pickup eighth, the fifth on the half-bar.
  void Bass(std::uint32_t at, std::uint32_t span, const Chord& c) {
    const int root = c.root - 12;
    if (span == kBar) {
      tracks_[3].Note(at, 3 * kEighth - 30, kBass, root, 92);
      tracks_[3].Note(at + 3 * kEighth, kEighth - 20, kBass, root, 70);
      tracks_[3].Note(at + 4 * kEighth, 2 * kEighth - 30, kBass, root + 7, 84);
      tracks_[3].Note(at + 6 * kEighth, 2 * kEighth - 30, kBass, root + 12, 76);
    } else {
      tracks_[3].Note(at, span - 30, kBass, root, 88);
    }
  }

  void Strings(std::uint32_t at, std::uint32_t span, const Chord& c) {
    for (int interval : c.intervals)
      if (interval <= 7) tracks_[4].Note(at, span - 10, kStrings, c.root + 12 + interval, 36);
  }

  // Shaker in eighths with a lift on the off-beats, a soft kick on 1 and 3, a side stick on 2, 4.
  void Drums(std::uint32_t bar) {
    for (std::uint32_t i = 0; i < 8; ++i)
      tracks_[5].Note(bar + i * kEighth, kEighth / 2, kDrums, 70, i % 2 ? 46 : 30);
    tracks_[5].Note(bar, kEighth, kDrums, 36, 56);
    tracks_[5].Note(bar + 4 * kEighth, kEighth, kDrums, 36, 48);
    tracks_[5].Note(bar + 2 * kEighth, kEighth, kDrums, 37, 34);
    tracks_[5].Note(bar + 6 * kEighth, kEighth, kDrums, 37, 34);
  }

  void Melody(const Section& section) {
    std::uint32_t at = now_;
    std::string text = section.melody;
    std::replace(text.begin(), text.end(), '|', ' ');  // bar lines are for the reader
    for (const std::string& word : Words(text)) {
      const std::size_t colon = word.find(':');
      const std::uint32_t length = std::uint32_t(std::stoi(word.substr(colon + 1))) * kEighth;
      if (word.substr(0, colon) != "r") {
        const int key = KeyOf(word.substr(0, colon));
        const int velocity = (at % kBar == 0) ? 92 : (at % (kBar / 2) == 0 ? 86 : 80);
        const std::uint32_t sounding = length - length / 10;
        tracks_[1].Note(at, sounding, kFlute, key, velocity);
        if (section.vibes) tracks_[1].Note(at, sounding, kVibes, key - 12, velocity - 22);
      }
      at += length;
    }
    if (at != now_ + std::uint32_t(section.bars.size()) * kBar)
      throw std::logic_error("melody and chords differ in length");
  }

  std::vector<MidiTrack> tracks_;
  std::uint32_t now_ = 0;
};

const char* const kThemeA =
    "F#5:2 A5:2 F#5:1 E5:1 D5:2 | B4:3 C#5:1 D5:2 F#5:2 | G5:2 F#5:1 E5:1 D5:2 B4:2 |"
    "C#5:3 D5:1 E5:4 | F#5:2 A5:2 D6:3 C#6:1 | B5:2 A5:1 F#5:1 D5:4 |"
    "E5:2 G5:1 F#5:1 E5:2 C#5:2 | D5:6 r:2";
const char* const kThemeA2 =
    "F#5:2 A5:2 F#5:1 E5:1 D5:2 | B4:3 C#5:1 D5:2 F#5:2 | G5:2 F#5:1 E5:1 D5:2 B4:2 |"
    "C#5:3 D5:1 E5:4 | A5:2 F#5:1 A5:1 B5:2 A5:2 | F#5:3 E5:1 D5:2 B4:2 |"
    "G5:2 B5:2 A5:1 G5:1 E5:2 | D5:4 r:4";
const char* const kThemeB =
    "B5:2 D6:2 B5:2 G5:2 | A5:6 E5:2 | F#5:2 A5:2 C#6:2 A5:2 | B5:4 F#5:4 |"
    "G5:2 B5:1 D6:1 B5:2 G5:2 | A5:2 C#6:2 E6:4 | G5:3 F#5:1 E5:2 G5:2 | A5:4 G5:2 E5:2";

}  // namespace

std::vector<std::uint8_t> MakeMenuTune() {
  const std::vector<std::string> verse = {"D", "Bm", "G", "A", "D", "Bm", "Em A", "D"};
  const std::vector<std::string> bridge = {"G", "A", "F#m", "Bm", "G", "A", "Em", "A7"};
  Arranger band;
  band.Play({{"D", "A"}, "r:8 | r:8", false, false, false});       // intro: guitar and bass
  band.Play({verse, kThemeA, false, false, false});                // the theme
  band.Play({verse, kThemeA2, true, true, false});                 // again, with the band
  band.Play({bridge, kThemeB, true, true, true});                  // the bridge
  band.Play({verse, kThemeA, true, true, true});                   // the theme to close
  band.Play({{"G A"}, "B5:2 A5:2 G5:2 E5:2", true, true, false});  // turn to the end
  band.End("D");
  return EncodeMidiFile(band.Tracks(), kDivision);
}

}  // namespace welka::soundgen
