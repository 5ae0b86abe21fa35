#include "ui/sound/audio_output.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "ui/sound/sound_log.h"

namespace welka::ui {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChannels = 2;
constexpr int kBlockFrames = kMixerRate / 100;  // the mixer writes 10 ms at a time
constexpr double kBufferSeconds = 0.06;         // the server's buffer: the delay of a new effect
constexpr double kMusicGain = 0.7;
constexpr double kStallSeconds = 3.0;

// Told by the audio thread when a clip has been played to its end.
struct Completion {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;

  void Finish() {
    std::lock_guard<std::mutex> guard(lock);
    finished = true;
    done.notify_all();
  }
};

// The mix of the playing clips and the music. The audio thread takes a block at a time; the
// game's thread adds clips and sets the music.
class Mixer {
 public:
  struct Voice {
    std::shared_ptr<const PcmClip> clip;
    std::size_t position = 0;
    std::shared_ptr<Completion> completion;
    Clock::time_point queued;
  };

  void Add(Voice voice) {
    std::lock_guard<std::mutex> guard(lock_);
    voices_.push_back(std::move(voice));
  }

  void SetMusic(std::shared_ptr<MusicSource> music) {
    std::lock_guard<std::mutex> guard(lock_);
    music_ = std::move(music);
  }

  bool MusicPlaying() {
    std::lock_guard<std::mutex> guard(lock_);
    return music_ != nullptr;
  }

  // Lets every waiting caller go and drops everything (the device is gone).
  void ReleaseAll() {
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& v : voices_)
      if (v.completion) v.completion->Finish();
    voices_.clear();
    music_.reset();
  }

  // The next block: clips and music added up, silence when nothing plays.
  void Mix(std::int16_t* out, int frames) {
    mix_.assign(std::size_t(frames) * kChannels, 0);
    {
      std::lock_guard<std::mutex> guard(lock_);
      MixVoices(frames);
      MixMusic(frames);
    }
    for (std::size_t i = 0; i < mix_.size(); ++i)
      out[i] = std::int16_t(std::clamp(mix_[i], -32768, 32767));
  }

  double LastStartDelay() const { return lastStartDelay_.load(); }

 private:
  void MixVoices(int frames) {
    for (Voice& v : voices_) {
      if (v.position == 0)
        lastStartDelay_ = std::chrono::duration<double>(Clock::now() - v.queued).count();
      const auto& s = v.clip->samples;
      const std::size_t n = std::min(std::size_t(frames), s.size() - v.position);
      for (std::size_t i = 0; i < n; ++i) {
        const int sample = s[v.position + i];
        mix_[2 * i] += sample;
        mix_[2 * i + 1] += sample;
      }
      v.position += n;
      if (v.position >= s.size() && v.completion) v.completion->Finish();
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  }

  void MixMusic(int frames) {
    if (!music_) return;
    musicBuffer_.assign(std::size_t(frames) * kChannels, 0);
    const int got = std::clamp(music_->Render(musicBuffer_.data(), frames), 0, frames);
    for (std::size_t i = 0; i < std::size_t(got) * kChannels; ++i)
      mix_[i] += int(musicBuffer_[i] * kMusicGain);
    if (got < frames) music_.reset();  // the tune has ended
  }

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::shared_ptr<MusicSource> music_;
  std::vector<int> mix_;
  std::vector<std::int16_t> musicBuffer_;
  std::atomic<double> lastStartDelay_{0.0};
};

// What the audio thread shares with the game's thread. The thread keeps it alive itself, so a
// thread stuck in a write to a frozen sound server can be left behind safely.
struct Shared {
  Mixer mixer;
  std::atomic<bool> stop{false};
  std::atomic<bool> failed{false};
  std::atomic<Clock::rep> lastWrite{Clock::now().time_since_epoch().count()};

  double SecondsSinceWrite() const {
    const auto last = Clock::time_point(Clock::duration(lastWrite.load()));
    return std::chrono::duration<double>(Clock::now() - last).count();
  }
};

// Mixes and writes block after block; the blocking write paces it to the device.
void RunAudioThread(std::shared_ptr<Shared> shared, pa_simple* stream,
                    std::promise<void> finished) {
  std::vector<std::int16_t> block(std::size_t(kBlockFrames) * kChannels);
  while (!shared->stop) {
    shared->mixer.Mix(block.data(), kBlockFrames);
    int error = 0;
    if (pa_simple_write(stream, block.data(), block.size() * sizeof(std::int16_t), &error) < 0) {
      shared->failed = true;
      qCInfo(lcSound) << "the sound server went away (" << pa_strerror(error)
                      << "): effects, voice and music are skipped";
      break;
    }
    shared->lastWrite = Clock::now().time_since_epoch().count();
  }
  shared->mixer.ReleaseAll();
  pa_simple_free(stream);
  finished.set_value();
}

}  // namespace

struct SystemAudioOutput::Impl {
  enum class State { Unknown, Ready, Absent };

  State state = State::Unknown;
  std::shared_ptr<Shared> shared;
  std::thread thread;
  std::future<void> finished;
  bool stallReported = false;

  bool Start() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(kMixerRate), std::uint8_t(kChannels)};
    const std::uint32_t bytesPerSecond = std::uint32_t(kMixerRate * kChannels * 2);
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(bytesPerSecond * kBufferSeconds);
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(bytesPerSecond / 100);
    buffer.fragsize = std::uint32_t(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Welka", PA_STREAM_PLAYBACK, nullptr, "Game sounds",
                                      &format, nullptr, &buffer, &error);
    if (!stream) {
      qCInfo(lcSound) << "no sound server (" << pa_strerror(error)
                      << "): effects, voice and music are skipped";
      return false;
    }
    shared = std::make_shared<Shared>();
    std::promise<void> done;
    finished = done.get_future();
    thread = std::thread(RunAudioThread, shared, stream, std::move(done));
    return true;
  }

  void Stop() {
    if (!thread.joinable()) return;
    shared->stop = true;
    // A write to a frozen server never returns: do not wait for it forever.
    if (finished.wait_for(std::chrono::seconds(1)) == std::future_status::ready)
      thread.join();
    else
      thread.detach();
  }
};

SystemAudioOutput::SystemAudioOutput() : impl_(std::make_unique<Impl>()) {}

SystemAudioOutput::~SystemAudioOutput() { impl_->Stop(); }

bool SystemAudioOutput::Available() {
  if (impl_->state == Impl::State::Unknown)
    impl_->state = impl_->Start() ? Impl::State::Ready : Impl::State::Absent;
  if (impl_->state != Impl::State::Ready || impl_->shared->failed) return false;
  // A server that has taken nothing for seconds is frozen: play nothing until it moves again.
  const bool stalled = impl_->shared->SecondsSinceWrite() > kStallSeconds;
  if (stalled && !impl_->stallReported)
    qCInfo(lcSound)
        << "the sound server stopped taking sound: effects, voice and music are skipped";
  impl_->stallReported = stalled;
  return !stalled;
}

void SystemAudioOutput::Play(std::shared_ptr<const PcmClip> clip, bool wait) {
  if (!clip || clip->samples.empty() || !Available()) return;
  auto completion = wait ? std::make_shared<Completion>() : nullptr;
  impl_->shared->mixer.Add({clip, 0, completion, Clock::now()});
  if (!completion) return;
  // Never wait on the device for longer than the clip could take: a stalled sound server must
  // not hold up the game.
  const auto limit = std::chrono::duration<double>(ClipSeconds(*clip) + kBufferSeconds + 0.15);
  std::unique_lock<std::mutex> guard(completion->lock);
  completion->done.wait_for(guard, limit, [&] { return completion->finished; });
}

void SystemAudioOutput::SetMusic(std::shared_ptr<MusicSource> music) {
  if (impl_->shared) impl_->shared->mixer.SetMusic(std::move(music));
}

bool SystemAudioOutput::MusicPlaying() {
  return Available() && impl_->shared->mixer.MusicPlaying();
}

double SystemAudioOutput::LastStartDelay() const {
  return impl_->shared ? impl_->shared->mixer.LastStartDelay() : 0.0;
}

}  // namespace welka::ui
