// welka-voicegen DIR ESPEAK-NG: has espeak-ng say the 52 card names in the ten languages into
// DIR/wav/<name>.wav and writes "QemCVoice3.qrc" (for the voice library) and "voice-lines.txt"
// (what each sample says). Run at build time.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "tools/soundgen/files.h"
#include "tools/soundgen/voice.h"

namespace {

bool WriteText(const std::string& path, const std::string& text) {
  return welka::soundgen::WriteFileAtomically(path,
                                              std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: welka-voicegen DIR ESPEAK-NG\n");
    return 2;
  }
  const std::string dir = argv[1];
  const std::string wavDir = dir + "/wav";
  std::error_code ec;
  std::filesystem::create_directories(wavDir, ec);
  const auto lines = welka::soundgen::CardVoiceLines();
  const int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  const int failures = welka::soundgen::SynthesiseVoices(lines, argv[2], wavDir, jobs);
  if (failures > 0) {
    std::fprintf(stderr, "welka-voicegen: %d voice samples failed\n", failures);
    return 1;
  }
  std::string qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
  std::string index;
  for (const auto& line : lines) {
    qrc += "    <file alias=\"" + line.name + "\">wav/" + line.name + ".wav</file>\n";
    index += line.name + "\t" + line.voice + "\t" + line.text + "\n";
  }
  qrc += "  </qresource>\n</RCC>\n";
  if (!WriteText(dir + "/QemCVoice3.qrc", qrc) || !WriteText(dir + "/voice-lines.txt", index)) {
    std::fprintf(stderr, "welka-voicegen: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
