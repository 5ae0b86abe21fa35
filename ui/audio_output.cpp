/*
 * Mixes short clips and an optional music stream into one 16-bit stereo stream and plays it on the
 * default output device from a dedicated audio thread. SystemAudioOutput opens the device lazily
 * on the first Available() call, and every later call on it checks that state first. Play and
 * SetMusic hand voices and music to the Mixer under its lock, and the sink pulls the mix through
 * readData on the audio thread. Callers that wait on a clip block on its Completion until the
 * mixer reaches the clip's end, the device fails, or a time limit passes.
 */
#include "ui/audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <vector>

#include "ui/sound_log.h"

namespace welka::ui {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChannels = 2;
// The sink buffer is sized from this value, and it also pads the wait limit in Play.
constexpr double kBufferSeconds = 0.1;  // the sink's buffer: the latency of a new effect
// Music is scaled by 0.7 before mixing, so effects stay audible over it.
constexpr double kMusicGain = 0.7;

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

// The mix of the playing clips and the music, pulled by the sink on the audio thread. It always
// delivers what is asked for (silence when nothing plays), so the stream never runs dry.
class Mixer : public QIODevice {
 public:
  // One clip being played; position counts the clip's samples already mixed, and queued marks when
  // Play added it.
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

  // Seconds between a clip being queued and its first mix, for the most recent clip to start;
  // atomic because the audio thread writes it.
  double LastStartDelay() const { return lastStartDelay_.load(); }

  // Lets every waiting caller go (the device is gone).
  void ReleaseAll() {
    std::lock_guard<std::mutex> guard(lock_);
    for (Voice& v : voices_)
      if (v.completion) v.completion->Finish();
    voices_.clear();
    music_.reset();
  }

  bool isSequential() const override { return true; }
  // Reports far more data than any read asks for, so the sink keeps pulling as long as it runs.
  qint64 bytesAvailable() const override {
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
  }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    // A frame is one sample per channel at 2 bytes each, so 4096 bytes gives 1024 frames; mix_
    // starts at zero, which is silence.
    const int frames = int(maxSize / (kChannels * 2));
    if (frames <= 0) return 0;
    mix_.assign(std::size_t(frames) * kChannels, 0);
    {
      std::lock_guard<std::mutex> guard(lock_);
      MixVoices(frames);
      MixMusic(frames);
    }
    auto* out = reinterpret_cast<std::int16_t*>(data);
    for (std::size_t i = 0; i < mix_.size(); ++i)
      out[i] = std::int16_t(std::clamp(mix_[i], -32768, 32767));
    return qint64(frames) * kChannels * 2;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  // Each clip sample is added to both channels; a clip shorter than the request fills only the
  // start of mix_.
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
      // Completion fires in the same pull that mixes the last samples, and erase_if then drops
      // every finished voice.
      if (v.position >= s.size() && v.completion) v.completion->Finish();
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  }

  void MixMusic(int frames) {
    if (!music_) return;
    musicBuffer_.assign(std::size_t(frames) * kChannels, 0);
    // Render returns the frames it wrote; a negative count is taken as zero.
    const int got = music_->Render(musicBuffer_.data(), frames);
    for (std::size_t i = 0; i < std::size_t(std::max(got, 0)) * kChannels; ++i)
      mix_[i] += int(musicBuffer_[i] * kMusicGain);
    // A short or failed render ends the music, so MusicPlaying turns false.
    if (got < frames) music_.reset();  // the tune has ended
  }

  std::mutex lock_;
  std::vector<Voice> voices_;
  std::shared_ptr<MusicSource> music_;
  std::vector<int> mix_;
  std::vector<std::int16_t> musicBuffer_;
  std::atomic<double> lastStartDelay_{0.0};
};

}  // namespace

struct SystemAudioOutput::Impl {
  // Unknown until the first Available(), which settles it once as Ready or Absent.
  enum class State { Unknown, Ready, Absent };

  QThread thread;
  QObject* anchor = nullptr;  // lives on the audio thread; work for it is queued there
  Mixer* mixer = nullptr;     // created, pulled and deleted on the audio thread
  QAudioSink* sink = nullptr;
  State state = State::Unknown;
  // Set once by the sink's error handler on the audio thread; Available() reads it on the caller's
  // thread.
  std::atomic<bool> failed{false};

  bool Start() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      qCInfo(lcSound) << "no audio output device: effects, voice and music are skipped";
      return false;
    }
    QAudioFormat format;
    format.setSampleRate(kMixerRate);
    format.setChannelCount(kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
      qCInfo(lcSound) << "the audio device" << device.description()
                      << "cannot play 44.1 kHz stereo: effects, voice and music are skipped";
      return false;
    }
    thread.setObjectName(QStringLiteral("welka-audio"));
    // The thread must run before the blocking call below, or that call would never return.
    thread.start();
    anchor = new QObject;
    anchor->moveToThread(&thread);
    bool started = false;
    // BlockingQueuedConnection runs the lambda on the audio thread and waits for it, so capturing
    // device, format and started by reference stays valid.
    QMetaObject::invokeMethod(
        anchor,
        [&] {
          mixer = new Mixer;
          mixer->open(QIODevice::ReadOnly);
          sink = new QAudioSink(device, format);
          sink->setBufferSize(qsizetype(format.bytesForDuration(qint64(kBufferSeconds * 1e6))));
          QObject::connect(sink, &QAudioSink::stateChanged, sink, [this](QAudio::State) {
            const QAudio::Error error = sink->error();
            // Underruns are not treated as failures; the exchange makes only the first real error
            // log and release waiters.
            if (error != QAudio::NoError && error != QAudio::UnderrunError && !failed.exchange(true)) {
              qCInfo(lcSound) << "the audio device failed (" << error
                              << "): effects, voice and music are skipped";
              mixer->ReleaseAll();
            }
          });
          sink->start(mixer);
          started = sink->error() == QAudio::NoError;
        },
        Qt::BlockingQueuedConnection);
    if (!started)
      qCInfo(lcSound) << "the audio device" << device.description()
                      << "did not start: effects, voice and music are skipped";
    return started;
  }

  void Stop() {
    // Nothing to undo when Start returned before creating the thread's anchor.
    if (!anchor) return;
    // The sink and mixer were created on the audio thread and are deleted there; ReleaseAll frees
    // waiters before the mixer goes.
    QMetaObject::invokeMethod(
        anchor,
        [this] {
          if (sink) sink->stop();
          delete sink;
          sink = nullptr;
          if (mixer) mixer->ReleaseAll();
          delete mixer;
          mixer = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    // The anchor is deleted only after the thread has stopped, so no queued work can still reach
    // it.
    delete anchor;
    anchor = nullptr;
  }
};

SystemAudioOutput::SystemAudioOutput() : impl_(std::make_unique<Impl>()) {}

SystemAudioOutput::~SystemAudioOutput() { impl_->Stop(); }

bool SystemAudioOutput::Available() {
  if (impl_->state == Impl::State::Unknown) {
    impl_->state = impl_->Start() ? Impl::State::Ready : Impl::State::Absent;
    // Tears down a thread that was started for a sink that failed to start.
    if (impl_->state == Impl::State::Absent) impl_->Stop();
  }
  return impl_->state == Impl::State::Ready && !impl_->failed;
}

void SystemAudioOutput::Play(std::shared_ptr<const PcmClip> clip, bool wait) {
  if (!clip || clip->samples.empty() || !Available()) return;
  auto completion = wait ? std::make_shared<Completion>() : nullptr;
  impl_->mixer->Add({clip, 0, completion, Clock::now()});
  if (!completion) return;
  // Never wait on the device for longer than the clip could take: a stalled sound server must
  // not hold up the game.
  const auto limit = std::chrono::duration<double>(ClipSeconds(*clip) + kBufferSeconds + 0.15);
  std::unique_lock<std::mutex> guard(completion->lock);
  completion->done.wait_for(guard, limit, [&] { return completion->finished; });
}

void SystemAudioOutput::SetMusic(std::shared_ptr<MusicSource> music) {
  // Clearing the music goes through even after a device failure; new music needs a working device.
  if (Available() || !music) {
    if (impl_->mixer) impl_->mixer->SetMusic(std::move(music));
  }
}

bool SystemAudioOutput::MusicPlaying() {
  // Available() is checked first, so mixer is not null when it is used.
  return Available() && impl_->mixer->MusicPlaying();
}

double SystemAudioOutput::LastStartDelay() const {
  return impl_->mixer ? impl_->mixer->LastStartDelay() : 0.0;
}

}  // namespace welka::ui
