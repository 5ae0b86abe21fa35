/*
 * Renders sound into a float buffer that grows as needed. Each Add function first calls Reserve so
 * the buffer reaches its end time, then mixes its samples in by addition, so sounds may overlap
 * and be added in any order. AddNote sends each timbre either to a struck model (independently
 * decaying partials) or to a held model (harmonics with an envelope, a bright attack and a late
 * vibrato). The callers in effects.cpp use AddRoom, then Finish, then ToClip. In that order
 * AddRoom lengthens the signal by its tail, Finish scales the peak that includes the reverb, and
 * ToClip quantises the result.
 */
#include "tools/soundgen/synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace welka::soundgen {
namespace {

constexpr double kTwoPi = 6.283185307179586;

struct Partial {
  double ratio;  // of the fundamental
  double amp;
  double decay;  // per second; 0 for a held partial
};

// Callers floor start and count separately, so start + count never exceeds ceil((t0 + length) *
// kRate); the +1 adds a further sample of margin.
void Reserve(Signal& s, double endSeconds) {
  const std::size_t need = std::size_t(std::ceil(endSeconds * kRate)) + 1;
  if (s.size() < need) s.resize(need, 0.0f);
}

// A struck note: every partial decays on its own; the note is damped after `held` + `ring`.
void AddStruck(Signal& s, double t0, double held, double hz, double amp,
               const std::vector<Partial>& partials, double ring) {
  const double length = held + ring;
  Reserve(s, t0 + length);
  const std::size_t start = std::size_t(t0 * kRate);
  const std::size_t count = std::size_t(length * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    // A linear 3 ms rise avoids a click at the onset.
    const double attack = std::min(1.0, t / 0.003);
    // After `held` the note dies at 18 per second; 0.1 s into the ring it is at exp(-1.8) ≈ 0.17.
    const double damp = t < held ? 1.0 : std::exp(-(t - held) * 18.0);
    double v = 0;
    for (const Partial& p : partials) {
      // Partials at or above kRate / 2.2 ≈ 20045 Hz are skipped so that nothing reaches the 22050
      // Hz Nyquist limit.
      if (hz * p.ratio >= kRate / 2.2) continue;
      v += p.amp * std::exp(-p.decay * t) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    s[start + i] += float(amp * attack * damp * v);
  }
}

// A held note: harmonics k with weights, an attack, a release and a vibrato that sets in late.
void AddHeld(Signal& s, double t0, double held, double hz, double amp, double attack,
             double release, const std::vector<double>& harmonics, double brightAttack,
             double vibrato) {
  const double length = held + release;
  Reserve(s, t0 + length);
  const std::size_t start = std::size_t(t0 * kRate);
  const std::size_t count = std::size_t(length * kRate);
  const double vibHz = 5.5;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    double env = t < attack ? t / attack : 1.0;
    // A linear release reaches zero at held + release; max(0, ...) stops float rounding near the
    // end from going negative.
    if (t > held) env *= std::max(0.0, 1.0 - (t - held) / release);
    // The attack is brighter (a horn's "blip"), then the upper harmonics settle.
    const double bright = 1.0 + brightAttack * std::exp(-t * 12.0);
    // Vibrato depth is zero until 0.18 s, then ramps to full by 0.48 s.
    const double depth = vibrato * std::min(1.0, std::max(0.0, (t - 0.18) / 0.3));
    // Phase modulation whose derivative swings the frequency by ±depth·hz; Brass's 0.006 gives
    // ±0.6% at 5.5 Hz.
    const double phase = kTwoPi * hz * t + depth * hz / vibHz * std::sin(kTwoPi * vibHz * t);
    double v = 0;
    for (std::size_t k = 1; k <= harmonics.size(); ++k) {
      // A break rather than continue, because every later harmonic is higher still.
      if (hz * double(k) >= kRate / 2.2) break;
      const double w = harmonics[k - 1] * (k == 1 ? 1.0 : std::pow(bright, 0.5 * double(k)));
      v += w * std::sin(double(k) * phase);
    }
    s[start + i] += float(amp * env * v);
  }
}

}  // namespace

double NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

void AddNote(Signal& s, double t0, double held, double note, double amp, Timbre timbre) {
  const double hz = NoteHz(note);
  switch (timbre) {
    case Timbre::Bell:
      AddStruck(s, t0, held, hz, amp,
                {{1, 1, 2.5}, {2, 0.45, 4}, {3, 0.25, 6}, {4.2, 0.12, 9}, {5.4, 0.06, 12}}, 1.2);
      break;
    case Timbre::Glass:
      AddStruck(s, t0, held, hz, amp, {{1, 1, 4}, {2.756, 0.35, 7}, {5.404, 0.12, 12}}, 0.8);
      break;
    case Timbre::Marimba:
      AddStruck(s, t0, held, hz, amp, {{1, 1, 7}, {3.93, 0.3, 18}, {9.2, 0.06, 35}}, 0.5);
      break;
    case Timbre::Pluck:
      AddStruck(s, t0, held, hz, amp,
                {{1, 1, 3}, {2, 0.5, 5}, {3, 0.3, 7}, {4, 0.18, 9}, {5, 0.1, 12}, {6, 0.05, 15}},
                0.9);
      break;
    case Timbre::Brass: {
      std::vector<double> h;
      // Weights fall as 1/k^1.25, so the 2nd harmonic is ≈ 0.42 and the 14th ≈ 0.037.
      for (int k = 1; k <= 14; ++k) h.push_back(1.0 / std::pow(double(k), 1.25));
      AddHeld(s, t0, held, hz, amp * 0.55, 0.035, 0.12, h, 0.35, 0.006);
      break;
    }
    case Timbre::Soft:
      AddHeld(s, t0, held, hz, amp, 0.04, 0.15, {1, 0.22, 0.07, 0.03}, 0.0, 0.004);
      break;
  }
}

void AddChord(Signal& s, double t0, double held, std::initializer_list<double> notes, double amp,
              Timbre timbre) {
  for (double n : notes) AddNote(s, t0, held, n, amp, timbre);
}

void AddRun(Signal& s, double t0, double step, double held, std::initializer_list<double> notes,
            double amp, Timbre timbre) {
  for (double n : notes) {
    AddNote(s, t0, held, n, amp, timbre);
    t0 += step;
  }
}

// The frequency glides as f0·(f1/f0)^(t/dur), so 420→980 Hz passes sqrt(420·980) ≈ 642 Hz at the
// midpoint. The phase is summed per sample rather than computed as f·t, which keeps the wave
// continuous while f changes.
void AddSweep(Signal& s, double t0, double dur, double f0, double f1, double amp, double decay) {
  Reserve(s, t0 + dur);
  const std::size_t start = std::size_t(t0 * kRate);
  const std::size_t count = std::size_t(dur * kRate);
  double phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double f = f0 * std::pow(f1 / f0, t / dur);
    phase += kTwoPi * f / kRate;
    const double attack = std::min(1.0, t / 0.002);
    // A 5 ms fade into the end of the sweep, matching the 2 ms attack, so neither edge clicks.
    const double tail = std::min(1.0, (dur - t) / 0.005);
    s[start + i] += float(amp * attack * tail * std::exp(-decay * t) * std::sin(phase));
  }
}

// Xorshift with shifts 13, 17 and 5. A nonzero state never becomes zero, which is why the
// constructor maps seed 0 to 1. Dividing by 2^31 and subtracting 1 maps the 32-bit state into [-1,
// 1).
double Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return double(state_) / 2147483648.0 - 1.0;
}

void AddNoiseBurst(Signal& s, Noise& noise, double t0, double dur, double amp, double centreHz,
                   double q, double decay) {
  Reserve(s, t0 + dur);
  // A band-pass biquad (constant peak gain).
  const double w0 = kTwoPi * centreHz / kRate;
  const double alpha = std::sin(w0) / (2 * q);
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
  // The filter state restarts at zero for each burst, but the shared Noise keeps advancing, so
  // successive bursts from one generator differ.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  const std::size_t start = std::size_t(t0 * kRate);
  const std::size_t count = std::size_t(dur * kRate);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double x = noise.Next();
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    const double attack = std::min(1.0, t / 0.0008);
    s[start + i] += float(amp * attack * std::exp(-decay * t) * y * 2.5);
  }
}

void AddRoom(Signal& s, double wet, double tail) {
  // The tail is appended as silence so the reverb can ring past the dry end.
  const std::size_t dry = s.size();
  s.resize(dry + std::size_t(tail * kRate), 0.0f);
  // Four parallel damped combs and two all-passes (the classic small-room design).
  constexpr std::array<int, 4> combs = {1116, 1188, 1277, 1356};
  constexpr std::array<int, 2> allpasses = {556, 441};
  Signal out(s.size(), 0.0f);
  for (int d : combs) {
    std::vector<float> line(std::size_t(d), 0.0f);
    float low = 0;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const float delayed = line[pos];
      low = delayed * 0.6f + low * 0.4f;
      line[pos] = s[i] + low * 0.78f;
      out[i] += delayed;
      pos = (pos + 1) % line.size();
    }
  }
  // Two all-pass stages with gain 0.5 run in series over the summed comb output to smear the
  // echoes.
  for (int d : allpasses) {
    std::vector<float> line(std::size_t(d), 0.0f);
    std::size_t pos = 0;
    for (float& v : out) {
      const float delayed = line[pos];
      line[pos] = v + delayed * 0.5f;
      v = delayed - v;
      pos = (pos + 1) % line.size();
    }
  }
  // The dry signal stays in place; the reverb is mixed in at wet · 0.25.
  for (std::size_t i = 0; i < s.size(); ++i) s[i] += float(wet * 0.25) * out[i];
}

void Finish(Signal& s, double peak) {
  float top = 0;
  for (float v : s) top = std::max(top, std::abs(v));
  // An empty or all-zero signal is left unchanged, which also avoids dividing by zero.
  if (top <= 0) return;
  // For example, a top of 2.4 and a peak of 0.7 give a gain of about 0.29.
  const float gain = float(peak / top);
  for (float& v : s) v *= gain;
  // Cut what stays below -60 dB at the end.
  const float floor = float(peak * 0.001);
  std::size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < floor) --end;
  s.resize(end);
  // kRate / 200 is 220 samples (5 ms); the last sample is multiplied by 0. A signal shorter than
  // that is faded over its whole length.
  const std::size_t fade = std::min<std::size_t>(s.size(), kRate / 200);
  for (std::size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= float(i) / float(fade);
}

PcmClip ToClip(const Signal& s) {
  PcmClip clip;
  clip.rate = kRate;
  clip.channels = 1;
  clip.samples.reserve(s.size());
  for (float v : s) {
    // Clamping guards against values past full scale; rounding with 32767 maps ±1 to ±32767.
    const float c = std::clamp(v, -1.0f, 1.0f);
    clip.samples.push_back(std::int16_t(std::lround(c * 32767.0f)));
  }
  return clip;
}

}  // namespace welka::soundgen
