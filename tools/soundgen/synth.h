// A small additive synthesiser for the game's sound effects: mono float signals at 44.1 kHz,
// a few instrument timbres, filtered noise, a light room reverb, and conversion to 16-bit PCM.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/sound/wav_codec.h"

namespace welka::soundgen {
using ui::PcmClip;

inline constexpr int kRate = 44100;
using Signal = std::vector<float>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double note);

enum class Timbre {
  Bell,     // struck metal: bright, long decay
  Glass,    // small chime: inharmonic, clear
  Marimba,  // wooden bar: short, warm
  Brass,    // horn: bright attack, held tone with vibrato
  Soft,     // flute-like: gentle attack, few harmonics
  Pluck,    // harp string: bright attack, fading harmonics
};

// Adds a note starting at t0 seconds, held for `held` seconds (struck timbres ring on by
// themselves).
void AddNote(Signal& s, double t0, double held, double note, double amp, Timbre timbre);
void AddChord(Signal& s, double t0, double held, std::initializer_list<double> notes, double amp,
              Timbre timbre);
// Notes one after another, `step` seconds apart, each held for `held`.
void AddRun(Signal& s, double t0, double step, double held, std::initializer_list<double> notes,
            double amp, Timbre timbre);
// A sine whose frequency glides from f0 to f1 (exponentially) and whose level decays at `decay`/s.
void AddSweep(Signal& s, double t0, double dur, double f0, double f1, double amp, double decay);

// Deterministic noise, so that every build makes the same files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  double Next();  // uniform in [-1, 1)
 private:
  std::uint32_t state_;
};

// A burst of band-passed noise with an exponential decay (`decay` per second).
void AddNoiseBurst(Signal& s, Noise& noise, double t0, double dur, double amp, double centreHz,
                   double q, double decay);

// A short, light room: adds a tail of `tail` seconds.
void AddRoom(Signal& s, double wet, double tail);

// Scales to the given peak, cuts the trailing near-silence and fades the last few milliseconds.
void Finish(Signal& s, double peak);

PcmClip ToClip(const Signal& s);

}  // namespace welka::soundgen
