// The player file ("Welka.clb" for games with the computer, "Welka.net" for local-network games):
// 17 fixed-width lines in code page 1251 ended by CR LF, with three check sums in line 17. Reading,
// the start-up check, the rewrite with new check sums, and the file as installed with the game.
// The line operations (remove, insert, top ten) are in records/player_lines.h.
//
// Format and edge cases: docs/formats/player-file.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "records/player_lines.h"

namespace welka {

// Line 16 starts with the game's marker: the byte 186 (game identifier 86 + 100), then "}".
inline constexpr unsigned char kPlayerFileMarker = 186;
// No valid player file is larger (17 lines of at most 59 characters and their CR LF).
inline constexpr std::size_t kPlayerFileReadLimit = 64 * 1024;

enum class PlayerFileProblem { None, Missing, Layout, Checksum, Marker };

// "missing", "layout", "checksum", "marker"; nullptr for None.
const char* ProblemName(PlayerFileProblem problem);

// S1: sum of the character codes of lines 1 to 16 joined without line ends (583 characters,
// numbered from 1); S2: the codes at even positions; S3: at positions divisible by 3.
struct PlayerFileSums {
  long s1 = 0, s2 = 0, s3 = 0;
};
PlayerFileSums ComputePlayerFileSums(const PlayerFileLines& lines);

// Checks the bytes of a player file: layout (exactly 17 lines of the widths 59 x5, 26 x10, 28,
// 28, only code page 1251 characters), then the check sums of line 17, then the marker of line
// 16. On a passed layout check `lines` (when given) receives the 17 lines.
PlayerFileProblem CheckPlayerFileBytes(std::string_view bytes, PlayerFileLines* lines = nullptr);

struct PlayerFileCheck {
  PlayerFileProblem problem = PlayerFileProblem::Missing;
  // No write bit set for anyone: the file is never rewritten (results are not stored).
  bool writeProtected = false;
  PlayerFileLines lines{};  // the file's lines when its layout passed
  bool Valid() const { return problem == PlayerFileProblem::None; }
};

// The start-up check of one player file.
PlayerFileCheck CheckPlayerFile(const std::filesystem::path& path);

// The start-up message for a failed check ("Не могу найти файл \"path\"!" for a missing file,
// "Неверный файл \"path\"!" otherwise), in the current language, UTF-8; empty when valid.
std::string PlayerFileErrorMessage(const PlayerFileCheck& check, const std::filesystem::path& path);
// The warning for a write-protected file ("Файл \"path\" имеет неверные атрибуты!" ...).
std::string WriteProtectionWarning(const std::filesystem::path& path);

// Facts the start-up reads from line 17 of a file whose layout passed: the interface turns
// Russian when its first character is "1"; characters 7 to 9 are the distribution label.
bool ForcesRussian(const PlayerFileLines& lines);
std::string DistributionLabel(const PlayerFileLines& lines);

// The file's bytes: lines 1 to 16 fitted to their widths, line 17 keeping its first 10
// characters and carrying the check sums recomputed over lines 1 to 16; CR LF after each line.
std::string SerializePlayerFile(const PlayerFileLines& lines);

enum class WriteOutcome { Written, SkippedProtected, Failed };
struct WriteResult {
  WriteOutcome outcome = WriteOutcome::Failed;
  std::string message;  // for Failed: "Ошибка записи на диск!" in the current language
  std::string reason;   // for Failed: what went wrong, for logs and the tool (not localised)
  bool Ok() const { return outcome != WriteOutcome::Failed; }
};

// Rewrites the file with new check sums, unless it is write-protected. The rewrite is atomic: on
// failure the previous file stays byte for byte as it was and the result carries the message
// that the caller shows.
WriteResult WritePlayerFile(const std::filesystem::path& path, const PlayerFileLines& lines,
                            bool writeProtected);

// The player file as installed with the game: five empty club slots, a top ten of sample
// players, the marker line and a check line with the sums.
PlayerFileLines InstalledPlayerFileLines();

}  // namespace welka
