#include "records/player_file.h"

#include <cstdio>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "settings/words.h"

namespace welka {
namespace {

constexpr std::size_t kWidths[17] = {59, 59, 59, 59, 59, 26, 26, 26, 26, 26,
                                     26, 26, 26, 26, 26, 28, 28};

// The text is cut to width or padded with spaces, so the length is exactly width, and the
// replacements below keep that length.
std::string Fit(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  // A line of the file never holds a line break or a byte that is no character of the code
  // page: either would make the next start-up refuse the file.
  for (char& c : out)
    if (c == '\r' || c == '\n' || static_cast<unsigned char>(c) == kCp1251Unassigned) c = '?';
  return out;
}

// Six digits are enough, because a sum over fitted lines can be at most 583 × 255 = 148665.
std::string SixDigits(long v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06ld", v);
  return buf;
}

// The file's lines with every width made right and line 17 stamped with the sums.
PlayerFileLines Normalised(const PlayerFileLines& lines) {
  PlayerFileLines out;
  for (int i = 0; i < 16; ++i) out[i] = Fit(lines[i], kWidths[i]);
  // The sums are taken over the fitted lines rather than the given ones, because fitting changes
  // which characters are counted.
  const PlayerFileSums sums = ComputePlayerFileSums(out);
  out[16] = Fit(lines[16], 10) + SixDigits(sums.s1) + SixDigits(sums.s2) + SixDigits(sums.s3);
  return out;
}

std::string Quoted(const std::filesystem::path& path) { return " \"" + path.string() + "\""; }

}  // namespace

const char* ProblemName(PlayerFileProblem problem) {
  switch (problem) {
    case PlayerFileProblem::None: return nullptr;
    case PlayerFileProblem::Missing: return "missing";
    case PlayerFileProblem::Layout: return "layout";
    case PlayerFileProblem::Checksum: return "checksum";
    case PlayerFileProblem::Marker: return "marker";
  }
  return nullptr;
}

PlayerFileSums ComputePlayerFileSums(const PlayerFileLines& lines) {
  PlayerFileSums sums;
  long position = 0;
  for (int i = 0; i < 16; ++i) {
    for (const char c : lines[i]) {
      ++position;
      const long code = static_cast<unsigned char>(c);
      sums.s1 += code;
      if (position % 2 == 0) sums.s2 += code;
      if (position % 3 == 0) sums.s3 += code;
    }
  }
  return sums;
}

PlayerFileProblem CheckPlayerFileBytes(std::string_view bytes, PlayerFileLines* out) {
  // Layout. A byte without a character in code page 1251 makes the file no text of the page.
  if (bytes.find(static_cast<char>(kCp1251Unassigned)) != std::string_view::npos)
    return PlayerFileProblem::Layout;
  const std::vector<std::string_view> split = SplitCrLfLines(bytes);
  if (split.size() != 17) return PlayerFileProblem::Layout;
  PlayerFileLines lines;
  for (int i = 0; i < 17; ++i) {
    if (split[i].size() != kWidths[i]) return PlayerFileProblem::Layout;
    lines[i] = std::string(split[i]);
  }
  // The lines are handed out as soon as the layout passes, even when the sums or the marker then
  // fail.
  if (out) *out = lines;

  // Check sums: the three numbers of line 17 (columns 11-16, 17-22, 23-28) against lines 1-16.
  const PlayerFileSums sums = ComputePlayerFileSums(lines);
  const auto s1 = ParseDecimalField(std::string_view(lines[16]).substr(10, 6));
  const auto s2 = ParseDecimalField(std::string_view(lines[16]).substr(16, 6));
  const auto s3 = ParseDecimalField(std::string_view(lines[16]).substr(22, 6));
  if (!s1 || !s2 || !s3 || *s1 != sums.s1 || *s2 != sums.s2 || *s3 != sums.s3)
    return PlayerFileProblem::Checksum;

  // Marker of this game.
  if (static_cast<unsigned char>(lines[15][0]) != kPlayerFileMarker || lines[15][1] != '}')
    return PlayerFileProblem::Marker;
  return PlayerFileProblem::None;
}

PlayerFileCheck CheckPlayerFile(const std::filesystem::path& path) {
  PlayerFileCheck check;
  const FileBytes file = ReadFileBounded(path, kPlayerFileReadLimit);
  switch (file.status) {
    case ReadStatus::Missing:
    case ReadStatus::Unreadable:
      check.problem = PlayerFileProblem::Missing;
      break;
    // A file this large cannot be valid, so it is reported as a layout problem rather than as
    // missing.
    case ReadStatus::TooLarge:
      check.problem = PlayerFileProblem::Layout;
      break;
    case ReadStatus::Ok:
      check.problem = CheckPlayerFileBytes(file.bytes, &check.lines);
      break;
  }
  // A missing or unreadable file is never marked write-protected.
  check.writeProtected = check.problem != PlayerFileProblem::Missing && HasNoWriteBits(path);
  return check;
}

std::string PlayerFileErrorMessage(const PlayerFileCheck& check,
                                   const std::filesystem::path& path) {
  if (check.Valid()) return {};
  // Every problem other than Missing, including a sum or marker failure, gets the same
  // invalid-file text.
  const Word row = check.problem == PlayerFileProblem::Missing ? Word::CantFindTheFile
                                                                : Word::InvalidFile;
  return std::string(Tr(row)) + Quoted(path) + "!";
}

std::string WriteProtectionWarning(const std::filesystem::path& path) {
  return std::string(Tr(Word::FileWord)) + Quoted(path) + " " +
         std::string(Tr(Word::HasWrongAttributes)) + "\n\r" +
         std::string(Tr(Word::ProgramWillMisbehave));
}

bool ForcesRussian(const PlayerFileLines& lines) {
  return !lines[16].empty() && lines[16][0] == '1';
}

std::string DistributionLabel(const PlayerFileLines& lines) {
  return lines[16].size() >= 9 ? lines[16].substr(6, 3) : std::string();
}

std::string SerializePlayerFile(const PlayerFileLines& lines) {
  const PlayerFileLines fitted = Normalised(lines);
  return JoinCrLfLines(std::vector<std::string>(fitted.begin(), fitted.end()));
}

WriteResult WritePlayerFile(const std::filesystem::path& path, const PlayerFileLines& lines,
                            bool writeProtected) {
  WriteResult result;
  if (writeProtected) {
    // A protected file counts as success, because Ok() is true for SkippedProtected, and nothing
    // is written.
    result.outcome = WriteOutcome::SkippedProtected;
    return result;
  }
  const std::string bytes = SerializePlayerFile(lines);
  // Never write a file that the next start would refuse (a foreign marker in memory, say).
  const bool acceptable = CheckPlayerFileBytes(bytes) == PlayerFileProblem::None;
  if (!acceptable) result.reason = "the lines would not make a valid player file";
  // When the check fails, the || stops before ReplaceFileAtomically is called, so the file on disk
  // is not touched and the reason set above is kept.
  if (!acceptable || !ReplaceFileAtomically(path, bytes, &result.reason)) {
    result.outcome = WriteOutcome::Failed;
    result.message = std::string(Tr(Word::DiskWriteError));
    return result;
  }
  result.outcome = WriteOutcome::Written;
  return result;
}

PlayerFileLines InstalledPlayerFileLines() {
  struct Sample {
    const char* name;  // UTF-8, representable in code page 1251
    int score;
  };
  static constexpr Sample kTopTen[10] = {
      {"Anna", 420},  {"Пётр", 360},   {"Carlos", 310}, {"Marie", 270}, {"Иван", 230},
      {"Hans", 190},  {"Giulia", 150}, {"Jana", 110},   {"Ольга", 70},  {"Tom", 30},
  };
  PlayerFileLines lines;
  for (int i = 0; i < 5; ++i) lines[i] = kEmptyPlayerLine;
  for (int k = 0; k < 10; ++k) {
    // A name that code page 1251 cannot represent becomes "?", and each name is cut or padded to
    // 20 characters.
    std::string name = Utf8ToCp1251(kTopTen[k].name).value_or("?");
    name.resize(20, ' ');
    std::string score = std::to_string(kTopTen[k].score);
    lines[5 + k] = name + std::string(6 - score.size(), ' ') + score;
  }
  lines[15] = std::string(1, static_cast<char>(kPlayerFileMarker)) + "}" + "Welka 5.7f club ##########";
  // The first character "0" leaves the interface language alone, and Normalised keeps these 10
  // characters and appends the sums.
  lines[16] = "0-5.7-lnx-";
  return Normalised(lines);
}

}  // namespace welka
