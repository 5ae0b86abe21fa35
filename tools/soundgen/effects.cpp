#include "tools/soundgen/effects.h"

#include <functional>

#include "tools/soundgen/synth.h"

namespace welka::soundgen {
namespace {

using T = Timbre;

// A dialog opens: a bubble that rises, topped by a small chime.
Signal OpenDialog() {
  Signal s;
  AddSweep(s, 0.0, 0.09, 420, 980, 0.6, 18);
  AddNote(s, 0.045, 0.05, 91, 0.25, T::Glass);  // G6
  AddRoom(s, 0.25, 0.25);
  return s;
}

// A deal starts: a riffle shuffle (a run of paper clicks) and the squared deck.
Signal Shuffle() {
  Signal s;
  Noise noise(1234);
  double t = 0.0;
  for (int i = 0; i < 42; ++i) {
    // Quick in the middle, slower where the riffle starts and ends.
    const double x = i / 41.0;
    const double gap = 0.010 + 0.014 * (4 * (x - 0.5) * (x - 0.5));
    const double amp = 0.55 + 0.35 * (0.5 + 0.5 * noise.Next());
    AddNoiseBurst(s, noise, t, 0.012, amp, 2600 + 900 * noise.Next(), 1.4, 260);
    t += gap;
  }
  AddNoiseBurst(s, noise, t + 0.03, 0.3, 0.35, 1600, 0.8, 22);  // the cards fall together
  AddNoiseBurst(s, noise, t + 0.25, 0.07, 0.9, 380, 1.2, 70);   // squared on the table
  AddSweep(s, t + 0.25, 0.07, 150, 95, 0.4, 55);
  return s;
}

// A card lands on the table: a crisp paper snap with a short body. Kept short: the game waits
// for it after every card.
Signal CardSnap() {
  Signal s;
  Noise noise(77);
  AddNoiseBurst(s, noise, 0.0, 0.035, 1.0, 2900, 1.1, 150);
  AddNoiseBurst(s, noise, 0.007, 0.03, 0.45, 5200, 1.5, 200);
  AddSweep(s, 0.0, 0.06, 240, 130, 0.55, 60);
  return s;
}

// Not allowed: two low, soft notes falling a third.
Signal SoftError() {
  Signal s;
  AddNote(s, 0.0, 0.11, 64, 0.45, T::Soft);  // E4
  AddNote(s, 0.0, 0.11, 64.08, 0.2, T::Soft);
  AddNote(s, 0.14, 0.2, 60, 0.45, T::Soft);  // C4
  AddNote(s, 0.14, 0.2, 60.08, 0.2, T::Soft);
  return s;
}

// A message arrives: a two-note door chime.
Signal Message() {
  Signal s;
  AddNote(s, 0.0, 0.25, 88, 0.5, T::Bell);  // E6
  AddNote(s, 0.22, 0.5, 84, 0.5, T::Bell);  // C6
  AddRoom(s, 0.35, 0.4);
  return s;
}

// The deal went to us: a bright rising arpeggio.
Signal DealWon() {
  Signal s;
  AddRun(s, 0.0, 0.09, 0.1, {72, 76, 79}, 0.5, T::Marimba);  // C5 E5 G5
  AddNote(s, 0.27, 0.4, 84, 0.5, T::Marimba);                // C6
  AddNote(s, 0.27, 0.3, 96, 0.12, T::Glass);
  AddRoom(s, 0.3, 0.35);
  return s;
}

// The deal went to them: a falling minor arpeggio, quieter.
Signal DealLost() {
  Signal s;
  AddRun(s, 0.0, 0.15, 0.14, {67, 63}, 0.45, T::Marimba);  // G4 Eb4
  AddNote(s, 0.3, 0.45, 60, 0.45, T::Marimba);             // C4
  AddRoom(s, 0.3, 0.35);
  return s;
}

// Four game points at once: a harp sweep up the pentatonic scale into a ringing chord.
Signal BigDeal() {
  Signal s;
  const int steps[] = {0, 2, 4, 7, 9};
  int i = 0;
  for (int octave = 0; octave < 3; ++octave)
    for (int step : steps) AddNote(s, 0.032 * i++, 0.05, 60 + 12 * octave + step, 0.35, T::Pluck);
  const double t = 0.032 * i;
  AddChord(s, t, 0.5, {84, 88, 91, 96}, 0.28, T::Bell);
  AddRoom(s, 0.35, 0.5);
  return s;
}

// The game is won: a horn call (three pick-ups, a landing, a final chord).
Signal GameWon() {
  Signal s;
  AddRun(s, 0.0, 0.12, 0.08, {67, 67, 67}, 0.5, T::Brass);  // G4
  AddNote(s, 0.36, 0.32, 72, 0.55, T::Brass);               // C5
  AddChord(s, 0.36, 0.32, {64, 55}, 0.3, T::Brass);
  AddNote(s, 0.74, 0.12, 67, 0.5, T::Brass);
  AddNote(s, 0.9, 0.85, 72, 0.55, T::Brass);
  AddChord(s, 0.9, 0.85, {48, 60, 64, 67}, 0.3, T::Brass);
  AddChord(s, 0.9, 0.2, {84, 88, 91}, 0.12, T::Bell);
  AddRoom(s, 0.35, 0.6);
  return s;
}

// The game is lost: a slow horn sliding down by semitones, the last note wavering.
Signal GameLost() {
  Signal s;
  AddRun(s, 0.0, 0.34, 0.26, {55, 54, 53}, 0.55, T::Brass);  // G3 F#3 F3
  AddNote(s, 1.02, 0.9, 52, 0.55, T::Brass);                 // E3, with vibrato
  AddNote(s, 1.02, 0.9, 40, 0.25, T::Soft);
  AddRoom(s, 0.3, 0.5);
  return s;
}

// First place in the top ten: the grand fanfare with bells.
Signal FirstPlace() {
  Signal s;
  AddRun(s, 0.0, 0.085, 0.06, {72, 76, 79}, 0.5, T::Brass);  // C5 E5 G5
  AddNote(s, 0.26, 0.45, 84, 0.5, T::Brass);                 // C6
  AddChord(s, 0.26, 0.45, {72, 76, 79}, 0.28, T::Brass);
  AddRun(s, 0.75, 0.07, 0.05, {84, 88, 91, 96, 91, 96, 100}, 0.18, T::Bell);
  AddRun(s, 0.8, 0.17, 0.14, {79, 81}, 0.45, T::Brass);
  AddNote(s, 1.14, 1.1, 84, 0.5, T::Brass);
  AddChord(s, 1.14, 1.1, {48, 55, 60, 64, 67, 76}, 0.25, T::Brass);
  AddRoom(s, 0.4, 0.7);
  return s;
}

// A place in the top ten: a friendly, shorter fanfare in F.
Signal TopTen() {
  Signal s;
  AddRun(s, 0.0, 0.1, 0.07, {65, 69, 72}, 0.5, T::Brass);  // F4 A4 C5
  AddNote(s, 0.3, 0.7, 77, 0.5, T::Brass);                 // F5
  AddChord(s, 0.3, 0.7, {53, 65, 69, 72}, 0.25, T::Brass);
  AddRun(s, 0.32, 0.08, 0.05, {77, 81, 84, 89}, 0.3, T::Marimba);
  AddRoom(s, 0.35, 0.55);
  return s;
}

// No place in the top ten: a gentle minor phrase over a soft chord.
Signal NoPlace() {
  Signal s;
  const struct {
    double at, held, note;
  } tune[] = {{0.0, 0.26, 69}, {0.3, 0.26, 67}, {0.6, 0.26, 64},
              {0.9, 0.2, 65},  {1.15, 0.2, 64}, {1.4, 0.8, 62}};
  for (const auto& n : tune) AddNote(s, n.at, n.held, n.note, 0.45, T::Soft);
  AddChord(s, 0.0, 2.1, {50, 53, 57}, 0.12, T::Soft);  // D minor
  AddRoom(s, 0.35, 0.5);
  return s;
}

// The turn clock: a calm wood tick while there is time ...
Signal ClockTick() {
  Signal s;
  Noise noise(5);
  AddNote(s, 0.0, 0.03, 85, 0.6, T::Marimba);  // C#6
  AddNoiseBurst(s, noise, 0.0, 0.01, 0.3, 4000, 1.0, 400);
  return s;
}

// ... and an urgent double beep in the last seconds.
Signal ClockHurry() {
  Signal s;
  AddRun(s, 0.0, 0.1, 0.05, {93, 93}, 0.4, T::Soft);  // A6
  return s;
}

}  // namespace

std::vector<Effect> MakeEffects() {
  const struct {
    const char* name;
    std::function<Signal()> make;
    double peak;
  } recipes[] = {
      {"WOPENFO", OpenDialog, 0.6}, {"WTASOKO", Shuffle, 0.7},    {"WHODSDO", CardSnap, 0.7},
      {"WWRONGS", SoftError, 0.55}, {"WTOMENK", Message, 0.6},    {"WKOGUTX", DealWon, 0.65},
      {"WKOBADX", DealLost, 0.55},  {"WPLMORE", BigDeal, 0.65},   {"WKOGOOD", GameWon, 0.7},
      {"WKOBADS", GameLost, 0.6},   {"WFIBEST", FirstPlace, 0.7}, {"WFIGOOD", TopTen, 0.7},
      {"WFIBADS", NoPlace, 0.6},    {"STIMERA", ClockTick, 0.5},  {"STIMERB", ClockHurry, 0.5},
  };
  std::vector<Effect> effects;
  for (const auto& r : recipes) {
    Signal s = r.make();
    Finish(s, r.peak);
    effects.push_back({r.name, ToClip(s)});
  }
  return effects;
}

}  // namespace welka::soundgen
