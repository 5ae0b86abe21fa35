// Sound: what PlayEffect and SayCard cost the game's thread, how long the waiting card snap
// holds it, and how soon the mixer starts a clip after the call (the sound server's buffer of
// 60 ms comes on top of that). Runs on a PulseAudio null sink
// of its own when pulseaudio is installed (else without a device: every call is skipped).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "base/types.h"
#include "ui/sound/private_pulse_server.h"
#include "ui/sound/sound.h"

using namespace welka;
using namespace welka::ui;

namespace {

bool g_device = false;
Sound* g_sound = nullptr;

Sound& TheSound() { return *g_sound; }

void BM_PlayEffectSoundOff(benchmark::State& state) {
  Sound& sound = TheSound();
  sound.SetSoundOn(false);
  for (auto _ : state) sound.PlayEffect("WHODSDO", false);
  sound.SetSoundOn(true);
}
BENCHMARK(BM_PlayEffectSoundOff);

// The call that starts an effect without waiting (the clip is decoded once, then cached).
void BM_PlayEffectAsync(benchmark::State& state) {
  Sound& sound = TheSound();
  sound.PlayEffect("STIMERA", false);
  for (auto _ : state) sound.PlayEffect("STIMERA", false);
  state.counters["device"] = g_device;
}
BENCHMARK(BM_PlayEffectAsync)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The card snap is played to its end: this is how long each card holds the game.
void BM_PlayEffectWaitCardSnap(benchmark::State& state) {
  Sound& sound = TheSound();
  for (auto _ : state) sound.PlayEffect("WHODSDO", true);
  state.counters["device"] = g_device;
}
BENCHMARK(BM_PlayEffectWaitCardSnap)->Iterations(20)->Unit(benchmark::kMillisecond);

// From the call to the mixer taking the clip's first samples (the sink's buffer comes on top).
void BM_EffectStartDelay(benchmark::State& state) {
  Sound& sound = TheSound();
  if (!g_device) {
    state.SkipWithError("no audio device");
    return;
  }
  auto& device = static_cast<SystemAudioOutput&>(sound.Output());
  for (auto _ : state) {
    const double before = device.LastStartDelay();
    sound.PlayEffect("STIMERB", false);
    for (int i = 0; i < 1000 && device.LastStartDelay() == before; ++i) QThread::usleep(200);
    state.SetIterationTime(device.LastStartDelay());
    QThread::msleep(5);
  }
}
BENCHMARK(BM_EffectStartDelay)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

// Naming a card: the first time each sample is read from the library and decoded.
void BM_SayCardFirstTime(benchmark::State& state) {
  Sound& sound = TheSound();
  int language = 0;
  for (auto _ : state) {
    sound.SetLanguage(language++ % 10);
    sound.SayCard(Card{rank::kKing, suit::kDiamonds}, false);
  }
}
BENCHMARK(BM_SayCardFirstTime)->Iterations(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  PrivatePulseServer server;
  g_device = server.Started();
  qputenv("PULSE_SERVER", g_device ? server.Address() : QByteArray("unix:/nonexistent/none"));
  QTemporaryDir temp;
  SoundPaths paths;
  paths.dataDir = QCoreApplication::applicationDirPath();
  paths.tempDir = temp.path();
  auto sound = std::make_unique<Sound>(paths);
  g_sound = sound.get();
  // A fresh null sink takes its first samples only after its idle period (about two seconds):
  // let it settle before anything is timed.
  sound->PlayEffect("STIMERA", false);
  if (g_device) QThread::msleep(2500);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  sound.reset();
  return 0;
}
