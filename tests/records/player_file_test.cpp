/*
 * Tests the 17-line player file: five player lines of 59 characters, ten top-ten lines of 26, a
 * marker line and a check line whose first 10 characters are kept and whose last 18 are three
 * six-digit position sums. SampleLines starts from the installed lines with one real player;
 * Resummed and Edited change the lines and then rewrite the sums or leave them stale, so each
 * fault reaches the check as intended. CheckPlayerFileBytes is expected to classify each layout as
 * None, Layout, Checksum or Marker, and CheckPlayerFile adds missing paths, folders, oversized
 * files and write protection. The WritePlayerFile tests require that a failed or refused write
 * leaves the old file byte-identical.
 */
#include "records/player_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "base/file_io.h"
#include "support/scratch_dir.h"
#include "settings/words.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

std::vector<std::string> LinesOf(const PlayerFileLines& lines) {
  return std::vector<std::string>(lines.begin(), lines.end());
}

// The installed file's lines with one club member, so that the tests touch real player lines.
PlayerFileLines SampleLines() {
  // The installed lines are valid as they stand; only the first player line is replaced.
  PlayerFileLines lines = InstalledPlayerFileLines();
  lines[0] = BuildPlayerLine("\xC2\xE5\xF0\xE0", 1.45, 10, -20, MakePasswordField("pw"));  // "Вера"
  return lines;
}

// Line 17 with the sums of lines 1-16 written in by hand (SerializePlayerFile would also fit the
// lines, which mends some of the faults under test).
PlayerFileLines Resummed(PlayerFileLines lines) {
  const PlayerFileSums s = ComputePlayerFileSums(lines);
  char sums[32];
  // Three sums of six digits each after the kept 10-character prefix make the 28-character check
  // line.
  std::snprintf(sums, sizeof sums, "%06ld%06ld%06ld", s.s1, s.s2, s.s3);
  lines[16] = lines[16].substr(0, 10) + sums;
  return lines;
}

// The file's bytes after editing the lines; with `resum` the check line gets fresh sums.
std::string Bytes(PlayerFileLines lines, bool resum) {
  // Without resum, stale sums turn content edits into Checksum faults; with it, only layout faults
  // remain.
  return JoinCrLfLines(LinesOf(resum ? Resummed(lines) : lines));
}

TEST(PlayerFile, InstalledFileIsValidAndByteExact) {
  const PlayerFileLines lines = InstalledPlayerFileLines();
  const std::string bytes = SerializePlayerFile(lines);
  // 5 player lines of 59 + CR LF, 10 top-ten lines of 26 + CR LF, and 2 lines of 28 + CR LF give
  // 305 + 280 + 60 = 645 bytes.
  EXPECT_EQ(bytes.size(), 5u * 61 + 10 * 28 + 2 * 30);
  EXPECT_EQ(CheckPlayerFileBytes(bytes), PlayerFileProblem::None);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(lines[i], kEmptyPlayerLine);
  EXPECT_EQ(static_cast<unsigned char>(lines[15][0]), 186);
  EXPECT_EQ(lines[15][1], '}');
  EXPECT_FALSE(ForcesRussian(lines));
  EXPECT_EQ(DistributionLabel(lines), "lnx");
}

TEST(PlayerFile, ChecksumsCountPositionsAcrossLines) {
  PlayerFileLines lines;
  // Emptied lines add no positions, so only the characters placed below count.
  for (auto& l : lines) l.clear();
  lines[0] = "A";    // position 1
  lines[1] = "BC";   // positions 2, 3
  lines[15] = "DE";  // positions 4, 5
  const PlayerFileSums s = ComputePlayerFileSums(lines);
  EXPECT_EQ(s.s1, 'A' + 'B' + 'C' + 'D' + 'E');
  EXPECT_EQ(s.s2, 'B' + 'D');
  EXPECT_EQ(s.s3, 'C');
}

struct LayoutCase {
  const char* what;
  std::function<std::string()> bytes;
  PlayerFileProblem expected;
};

class PlayerFileBytesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PlayerFileBytesTest, Check) {
  EXPECT_EQ(CheckPlayerFileBytes(GetParam().bytes()), GetParam().expected) << GetParam().what;
}

std::string Edited(const std::function<void(PlayerFileLines&)>& edit, bool resum = true) {
  PlayerFileLines lines = SampleLines();
  edit(lines);
  return Bytes(lines, resum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFileBytesTest,
    ::testing::Values(
        LayoutCase{"valid", [] { return Bytes(SampleLines(), true); }, PlayerFileProblem::None},
        LayoutCase{"no CR LF after the last line",
                   [] {
                     std::string b = Bytes(SampleLines(), true);
                     return b.substr(0, b.size() - 2);
                   },
                   PlayerFileProblem::None},
        LayoutCase{"an empty 18th line",
                   [] { return Bytes(SampleLines(), true) + "\r\n"; }, PlayerFileProblem::Layout},
        LayoutCase{"an 18th line",
                   [] { return Bytes(SampleLines(), true) + "x\r\n"; }, PlayerFileProblem::Layout},
        LayoutCase{"16 lines",
                   [] {
                     auto v = LinesOf(SampleLines());
                     v.pop_back();
                     return JoinCrLfLines(v);
                   },
                   PlayerFileProblem::Layout},
        LayoutCase{"LF-only line ends",
                   [] {
                     std::string b;
                     for (const auto& l : LinesOf(SampleLines())) b += l + "\n";
                     return b;
                   },
                   PlayerFileProblem::Layout},
        LayoutCase{"one line ended by LF only",
                   [] {
                     std::string b = Bytes(SampleLines(), true);
                     // Removes the CR of the first CR LF, leaving one line ended by LF alone.
                     return b.erase(b.find("\r\n"), 1);
                   },
                   PlayerFileProblem::Layout},
        LayoutCase{"a top-ten line of 25 characters",
                   [] { return Edited([](PlayerFileLines& l) { l[9].pop_back(); }); },
                   PlayerFileProblem::Layout},
        LayoutCase{"a player line of 60 characters",
                   [] { return Edited([](PlayerFileLines& l) { l[2] += ' '; }, false); },
                   PlayerFileProblem::Layout},
        LayoutCase{"a byte without a character (0x98) in a name",
                   [] {
                     PlayerFileLines l = SampleLines();
                     l[6][3] = static_cast<char>(0x98);
                     // The sums are fitted to the edited line, so only the byte itself can cause
                     // the Layout result.
                     return JoinCrLfLines(LinesOf(Resummed(l)));
                   },
                   PlayerFileProblem::Layout},
        LayoutCase{"empty file", [] { return std::string(); }, PlayerFileProblem::Layout},
        LayoutCase{"binary garbage",
                   [] {
                     std::string g;
                     // 700 bytes, more than a valid file, so size alone does not reject them.
                     for (int i = 0; i < 700; ++i) g += static_cast<char>((i * 37 + 11) % 256);
                     return g;
                   },
                   PlayerFileProblem::Layout},
        LayoutCase{"one score digit changed, sums not updated",
                   [] {
                     // Index 25 is the last character of a 26-character top-ten line; the stale
                     // sums yield Checksum rather than Layout.
                     return Edited([](PlayerFileLines& l) { l[5][25] = '9'; }, false);
                   },
                   PlayerFileProblem::Checksum},
        LayoutCase{"sums that are not numbers",
                   [] {
                     // Non-digit sums are expected to count as Checksum, not as a Layout fault.
                     return Edited([](PlayerFileLines& l) { l[16].replace(10, 6, "abcdef"); },
                                   false);
                   },
                   PlayerFileProblem::Checksum},
        LayoutCase{"the marker of another game of the family",
                   [] {
                     return Edited(
                         [](PlayerFileLines& l) { l[15][0] = static_cast<char>(187); });
                   },
                   PlayerFileProblem::Marker},
        LayoutCase{"marker byte without its brace",
                   [] { return Edited([](PlayerFileLines& l) { l[15][1] = '{'; }); },
                   PlayerFileProblem::Marker}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
      std::string name;
      for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(PlayerFile, CheckOfFilesOnDisk) {
  ScratchDir dir;
  EXPECT_EQ(CheckPlayerFile(dir / "Welka.clb").problem, PlayerFileProblem::Missing);
  EXPECT_EQ(CheckPlayerFile(dir.Path()).problem, PlayerFileProblem::Missing);  // a folder

  // A 10 MiB file is rejected as Layout, not read as a player file.
  WriteBytes(dir / "big.clb", std::string(10 << 20, 'x'));
  EXPECT_EQ(CheckPlayerFile(dir / "big.clb").problem, PlayerFileProblem::Layout);

  WriteBytes(dir / "Welka.clb", SerializePlayerFile(SampleLines()));
  const PlayerFileCheck ok = CheckPlayerFile(dir / "Welka.clb");
  ASSERT_TRUE(ok.Valid());
  // Lines are kept in their stored bytes, not converted to UTF-8.
  EXPECT_EQ(ok.lines[0].substr(0, 4), "\xC2\xE5\xF0\xE0");  // "Вера" in code page 1251
  EXPECT_FALSE(ok.writeProtected);
}

TEST(PlayerFile, WriteProtectionFollowsThePermissionBitsEvenForRoot) {
  ScratchDir dir;
  const auto path = dir / "Welka.clb";
  WriteBytes(path, SerializePlayerFile(SampleLines()));
  const std::string before = ReadBytes(path);
  namespace fs = std::filesystem;
  // Removing every write bit must mark the file protected even when the tests run as root, who
  // could still write it.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const PlayerFileCheck check = CheckPlayerFile(path);
  EXPECT_TRUE(check.Valid());
  EXPECT_TRUE(check.writeProtected);

  PlayerFileLines changed = check.lines;
  RemovePlayerLine(changed, 1);
  // A protected file is skipped, not written, and that counts as Ok.
  const WriteResult result = WritePlayerFile(path, changed, check.writeProtected);
  EXPECT_EQ(result.outcome, WriteOutcome::SkippedProtected);
  EXPECT_TRUE(result.Ok());
  EXPECT_EQ(ReadBytes(path), before);

  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_FALSE(CheckPlayerFile(path).writeProtected);
}

TEST(PlayerFile, RewriteKeepsTheCheckLinePrefixAndPassesTheCheck) {
  ScratchDir dir;
  const auto path = dir / "Welka.clb";
  PlayerFileLines lines = SampleLines();
  // The check line's 10-character prefix is arbitrary and is carried through a rewrite; with it,
  // the label becomes "idd".
  lines[16].replace(0, 10, "1xxxxxidd#");
  WriteBytes(path, SerializePlayerFile(lines));

  PlayerFileCheck check = CheckPlayerFile(path);
  ASSERT_TRUE(check.Valid());
  EXPECT_TRUE(ForcesRussian(check.lines));
  EXPECT_EQ(DistributionLabel(check.lines), "idd");
  InsertPlayerLine(check.lines, BuildPlayerLine("Guest", 4.0, 1, 20, MakePasswordField("")));
  // WritePlayerFile refits the sums, so the inserted line needs no manual summing.
  ASSERT_EQ(WritePlayerFile(path, check.lines, false).outcome, WriteOutcome::Written);

  const PlayerFileCheck again = CheckPlayerFile(path);
  ASSERT_TRUE(again.Valid());
  EXPECT_EQ(again.lines[0].substr(0, 5), "Guest");  // rating 4 > 1.45
  EXPECT_EQ(again.lines[16].substr(0, 10), "1xxxxxidd#");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(again.lines[i], check.lines[i]) << i;
}

TEST(PlayerFile, AFailedRewriteLeavesTheOldFileByteIdentical) {
  SetLanguage(kRussian);
  ScratchDir dir;
  const auto path = dir / "Welka.clb";
  WriteBytes(path, SerializePlayerFile(SampleLines()));
  const std::string before = ReadBytes(path);
  PlayerFileLines changed = SampleLines();
  RemovePlayerLine(changed, 1);

  // Faults at the first byte, in the middle and at the last byte of the old size.
  for (const std::size_t failAfter : {std::size_t{0}, std::size_t{100}, before.size() - 1}) {
    ScopedWriteFailure fault(failAfter);
    const WriteResult result = WritePlayerFile(path, changed, false);
    EXPECT_EQ(result.outcome, WriteOutcome::Failed);
    EXPECT_EQ(result.message, "Ошибка записи на диск!");
    // A failed write leaves the old bytes in place.
    EXPECT_EQ(ReadBytes(path), before) << failAfter;
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"Welka.clb"});  // no temporary file left
  }
  {
    // A crash in the middle of the write leaves a temporary file beside the untouched one.
    ScopedWriteFailure crash(200, /*abandonTemporary=*/true);
    EXPECT_FALSE(WritePlayerFile(path, changed, false).Ok());
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(CheckPlayerFile(path).Valid());
  EXPECT_EQ(WritePlayerFile(path, changed, false).outcome, WriteOutcome::Written);
  EXPECT_TRUE(CheckPlayerFile(path).Valid());
  // The language is global; it is set back for later tests that compare English text.
  SetLanguage(kEnglish);
}

TEST(PlayerFile, NeverWritesAFileTheStartWouldRefuse) {
  ScratchDir dir;
  const auto path = dir / "Welka.clb";
  PlayerFileLines lines = SampleLines();
  lines[15][0] = 'X';  // the marker lost in memory
  EXPECT_EQ(WritePlayerFile(path, lines, false).outcome, WriteOutcome::Failed);
  // A file with a broken marker is refused before anything reaches the disk.
  EXPECT_FALSE(std::filesystem::exists(path));

  // Over-long fields, line breaks and 0x98 in a name are fitted so that the file stays valid.
  lines = SampleLines();
  // The name holds CR LF, a 0x98 byte and is far longer than its field, yet the written file must
  // still pass the check.
  lines[1] = std::string("Bad\r\nName\x98") + std::string(80, 'z');
  ASSERT_EQ(WritePlayerFile(path, lines, false).outcome, WriteOutcome::Written);
  EXPECT_TRUE(CheckPlayerFile(path).Valid());
}

TEST(PlayerFile, StartUpMessagesNameThePath) {
  SetLanguage(kRussian);
  PlayerFileCheck missing;
  missing.problem = PlayerFileProblem::Missing;
  PlayerFileCheck damaged;
  damaged.problem = PlayerFileProblem::Checksum;
  EXPECT_EQ(PlayerFileErrorMessage(missing, "/g/Welka.clb"), "Не могу найти файл \"/g/Welka.clb\"!");
  EXPECT_EQ(PlayerFileErrorMessage(damaged, "/g/Welka.clb"), "Неверный файл \"/g/Welka.clb\"!");
  EXPECT_EQ(WriteProtectionWarning("/g/Welka.net"),
            "Файл \"/g/Welka.net\" имеет неверные атрибуты!\n\rРабота программы будет некорректной!");
  SetLanguage(kEnglish);
  EXPECT_EQ(PlayerFileErrorMessage(missing, "W.clb"), "Can`t find the file \"W.clb\"!");
}

}  // namespace
}  // namespace welka
