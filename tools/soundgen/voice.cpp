/*
 * Builds the spoken card names for ten languages and turns each into a trimmed, levelled IMA ADPCM
 * WAV file with the espeak-ng program. CardVoiceLines fills each language's pattern with its rank
 * and suit words, giving one line per card named by ui::VoiceSampleName. SynthesiseVoices shares
 * these lines out among a pool of threads. Each thread runs espeak-ng into a temporary .raw.wav,
 * decodes it, tidies the samples with Tidy and writes the final file. The temporary file is
 * removed whether or not these steps succeed.
 */
#include "tools/soundgen/voice.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "tools/soundgen/files.h"
#include "ui/sound/voice_names.h"
#include "ui/sound/wav_codec.h"

// Declared here so that posix_spawn can pass this process's environment on to espeak-ng.
extern char** environ;

namespace welka::soundgen {
namespace {

using ui::DecodeWav;
using ui::PcmClip;

using Ranks = std::array<const char*, 13>;  // 2..10, jack, queen, king, ace
using Suits = std::array<const char*, 4>;   // hearts, diamonds, clubs, spades

// One interface language: the espeak-ng voice, the thirteen rank words and four suit words in the
// order of the aliases above, and the pattern that joins them.
struct Language {
  const char* voice;
  Ranks ranks;
  Suits suits;
  // How a card is said: {r} the rank, {s} the suit, {e} the ending of a Czech suit adjective.
  const char* pattern;
};

// Czech: the suit is an adjective that agrees with the rank: kluk and král are masculine, eso is
// neuter, the numbers and dáma feminine.
const char* CzechEnding(int rankIndex) {
  if (rankIndex == 9 || rankIndex == 11) return "\xC3\xBD";  // ý
  if (rankIndex == 12) return "\xC3\xA9";                    // é
  return "\xC3\xA1";                                         // á
}

// Replaces only the first occurrence of each placeholder, and a key missing from the pattern
// changes nothing, so {e} matters only for Czech. suit runs 1..4 and rank 0..12; for English, suit
// 1 and rank 9 give "Jack of hearts".
std::string Say(const Language& l, int suit, int rank) {
  std::string text = l.pattern;
  auto put = [&text](const std::string& key, const std::string& value) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.replace(at, key.size(), value);
  };
  put("{r}", l.ranks[std::size_t(rank)]);
  put("{s}", l.suits[std::size_t(suit - 1)]);
  put("{e}", CzechEnding(rank));
  return text;
}

// Mandarin is written in pinyin with tone numbers, which espeak-ng's cmn-latn-pinyin voice reads
// (红桃 方块 梅花 黑桃; 二 .. 十, 勾 圈 凯 尖 as card players say them).
const std::array<Language, 10> kLanguages = {{
    {"en",
     {"Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Jack", "Queen",
      "King", "Ace"},
     {"hearts", "diamonds", "clubs", "spades"},
     "{r} of {s}"},
    {"ru",
     {"Двойка", "Тройка", "Четвёрка", "Пятёрка", "Шестёрка", "Семёрка", "Восьмёрка", "Девятка",
      "Десятка", "Валет", "Дама", "Король", "Туз"},
     {"червей", "бубен", "треф", "пик"},
     "{r} {s}"},
    {"de",
     {"Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun", "Zehn", "Bube", "Dame",
      "König", "Ass"},
     {"Herz", "Karo", "Kreuz", "Pik"},
     "{s}-{r}"},
    {"fr",
     {"Deux", "Trois", "Quatre", "Cinq", "Six", "Sept", "Huit", "Neuf", "Dix", "Valet", "Dame",
      "Roi", "As"},
     {"cœur", "carreau", "trèfle", "pique"},
     "{r} de {s}"},
    {"es",
     {"Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Jota", "Reina",
      "Rey", "As"},
     {"corazones", "diamantes", "tréboles", "picas"},
     "{r} de {s}"},
    {"cmn-latn-pinyin",
     {"er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3", "shi2", "gou1", "quan1", "kai3",
      "jian1"},
     {"hong2 tao2", "fang1 kuai4", "mei2 hua1", "hei1 tao2"},
     "{s} {r}"},
    {"it",
     {"Due", "Tre", "Quattro", "Cinque", "Sei", "Sette", "Otto", "Nove", "Dieci", "Fante", "Donna",
      "Re", "Asso"},
     {"cuori", "quadri", "fiori", "picche"},
     "{r} di {s}"},
    {"cs",
     {"dvojka", "trojka", "čtyřka", "pětka", "šestka", "sedmička", "osmička", "devítka", "desítka",
      "kluk", "dáma", "král", "eso"},
     {"Srdcov", "Károv", "Křížov", "Pikov"},
     "{s}{e} {r}"},
    {"ja",
     {"に", "さん", "よん", "ご", "ろく", "なな", "はち", "きゅう", "じゅう", "ジャック",
      "クイーン", "キング", "エース"},
     {"ハート", "ダイヤ", "クラブ", "スペード"},
     "{s}の{r}"},
    {"ko",
     {"투", "쓰리", "포", "파이브", "식스", "세븐", "에이트", "나인", "텐", "잭", "퀸", "킹",
      "에이스"},
     {"하트", "다이아몬드", "클로버", "스페이드"},
     "{s} {r}"},
}};

bool RunEspeak(const std::string& espeak, const VoiceLine& line, const std::string& out) {
  // -w writes a WAV file instead of playing the sound. The text is passed as a single argument
  // without a shell, so it needs no quoting.
  std::vector<std::string> args = {espeak, "-v", line.voice, "-s", "160", "-w", out, line.text};
  std::vector<char*> argv;
  // argv points into args, so args must live until the spawn returns; data() gives the non-const
  // char* that posix_spawn requires.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn does not search PATH, unlike posix_spawnp, so espeak must be a path to the
  // program.
  if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Cuts the silence espeak-ng leaves around the words, keeps a short breath at either end, fades
// the edges and brings the peak to a common level.
void Tidy(PcmClip& clip) {
  auto& s = clip.samples;
  // Starting at 1 keeps the gain below finite even when every sample is zero.
  int peak = 1;
  for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  // Samples under 1/60 of the peak count as silence; with a peak of 6000, anything under 100 is
  // cut. The peak sample always passes, so the trimmed clip is never empty.
  const int floor = peak / 60;
  std::size_t first = 0, last = s.size();
  while (first < s.size() && std::abs(int(s[first])) < floor) ++first;
  while (last > first && std::abs(int(s[last - 1])) < floor) --last;
  // At 22050 Hz, lead is 220 samples (10 ms) and tail is 882 (40 ms). Both are clamped to the
  // clip's bounds.
  const std::size_t lead = std::size_t(clip.rate) / 100, tail = std::size_t(clip.rate) / 25;
  first = first > lead ? first - lead : 0;
  last = std::min(s.size(), last + tail);
  s = std::vector<std::int16_t>(s.begin() + std::ptrdiff_t(first),
                                s.begin() + std::ptrdiff_t(last));
  // Brings the peak to 85% of full scale: a peak of 16384 gives a gain of about 1.70.
  const double gain = 0.85 * 32767.0 / peak;
  // The fade is 110 samples (5 ms) at 22050 Hz, capped at half the clip so that the fade-in and
  // fade-out never overlap.
  const std::size_t fade = std::min(s.size() / 2, std::size_t(clip.rate) / 200);
  for (std::size_t i = 0; i < s.size(); ++i) {
    double v = s[i] * gain;
    if (i < fade) v *= double(i) / double(fade);
    if (s.size() - 1 - i < fade) v *= double(s.size() - 1 - i) / double(fade);
    s[i] = std::int16_t(std::lround(std::clamp(v, -32767.0, 32767.0)));
  }
}

}  // namespace

// Lines come in order of language, then suit, then rank. The language index passed to
// VoiceSampleName is the entry's position in kLanguages, so reordering that table renames the
// samples.
std::vector<VoiceLine> CardVoiceLines() {
  std::vector<VoiceLine> lines;
  for (std::size_t lang = 0; lang < kLanguages.size(); ++lang) {
    const Language& l = kLanguages[lang];
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 0; rank < 13; ++rank)
        lines.push_back({ui::VoiceSampleName(suit, rank, int(lang)), l.voice, Say(l, suit, rank)});
  }
  return lines;
}

int SynthesiseVoices(const std::vector<VoiceLine>& lines, const std::string& espeak,
                     const std::string& dir, int jobs) {
  // Each next++ gives exactly one thread a line index, so no line is spoken twice, and a thread
  // stops once its index passes the end.
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex errorLock;
  auto worker = [&] {
    for (std::size_t i = next++; i < lines.size(); i = next++) {
      const VoiceLine& line = lines[i];
      const std::string raw = dir + "/" + line.name + ".raw.wav";
      const std::string out = dir + "/" + line.name + ".wav";
      std::vector<std::uint8_t> bytes;
      PcmClip clip;
      // This message stays when spawning or reading fails; DecodeWav receives it and may replace
      // it.
      std::string error = "espeak-ng failed";
      bool ok = RunEspeak(espeak, line, raw) && ReadFileBytes(raw, bytes) &&
                DecodeWav(bytes, clip, error) && !clip.samples.empty();
      if (ok) {
        Tidy(clip);
        ok = WriteFileAtomically(out, ui::EncodeImaAdpcmWav(clip));
        error = "cannot write " + out;
      }
      std::remove(raw.c_str());
      if (!ok) {
        ++failures;
        // Keeps the messages of concurrent threads from interleaving on stderr.
        std::lock_guard<std::mutex> lock(errorLock);
        std::fprintf(stderr, "voice %s (%s): %s\n", line.name.c_str(), line.text.c_str(),
                     error.c_str());
      }
    }
  };
  std::vector<std::thread> pool;
  // A jobs value of zero or below still starts one thread.
  for (int j = 0; j < std::max(1, jobs); ++j) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  return failures;
}

}  // namespace welka::soundgen
