/*
 * Tests the fixed-column history file: how entry, end and total lines are built, which byte
 * layouts CheckHistoryBytes accepts or rejects, and how AppendHistory numbers, continues and rolls
 * over files on disk. Helpers Entry, ValidLines, WithTotal and Joined build a valid file as lines,
 * which single cases then damage before checking. The disk tests go through AppendHistory and then
 * confirm the result with CheckHistoryFile, ListHistoryFiles and ReadHistoryRows, including
 * damaged files kept aside, crashes mid-append and edits made between appends. Every line uses the
 * fixed time kWhen, so dates in lines and in kept-aside names are predictable.
 */
#include "records/history_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "base/file_io.h"
#include "support/scratch_dir.h"
#include "settings/words.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// Every line built in these tests carries this time, so the expected "09:05" and "31.03.2024"
// columns and the date in kept-aside file names are fixed.
const LocalTime kWhen{2024, 3, 31, 9, 5};

// Kind defaults to Local, which column 89 writes as 'L'.
HistoryEntry Entry(std::string name, int result, double rating, GameKind kind = GameKind::Local) {
  HistoryEntry e;
  e.HName = std::move(name);
  e.HRes = result;
  e.HRei = rating;
  e.Ac = kind;
  return e;
}

TEST(HistoryFile, EntryLineColumns) {
  const std::string line = BuildHistoryEntryLine(Entry("Vera", -40, 1.456), kWhen);
  // 114 = 5 time + 10 date + 51 name + 3 + 10 result + 10 rating + 10 kind + 15 sums; the slices
  // below check each column in turn.
  ASSERT_EQ(line.size(), 114u);
  EXPECT_EQ(line.substr(0, 5), "09:05");
  EXPECT_EQ(line.substr(5, 10), "31.03.2024");
  EXPECT_EQ(line.substr(15, 51), "Vera" + std::string(47, ' '));
  EXPECT_EQ(line.substr(66, 3), "  1");
  EXPECT_EQ(line.substr(69, 10), "       -40");
  // The rating 1.456 is rounded to two decimals and written with a comma, right-aligned in 10
  // columns.
  EXPECT_EQ(line.substr(79, 10), "      1,46");
  // The kind letter is padded with '#' to fill its 10 columns.
  EXPECT_EQ(line.substr(89, 10), "L#########");
  const HistorySums s = SumsOfColumns1To99(line);
  char sums[32];
  // The last 15 columns are the line's own three sums over columns 1 to 99, each zero-padded to 5
  // digits.
  std::snprintf(sums, sizeof sums, "%05lld%05lld%05lld", s.a, s.b, s.c);
  EXPECT_EQ(line.substr(99), sums);

  // A name of exactly 51 characters fills the column; a longer one (55 here) is cut to its first
  // 51.
  const std::string full(51, 'n');
  EXPECT_EQ(BuildHistoryEntryLine(Entry(full, 0, 0), kWhen).substr(15, 51), full);
  EXPECT_EQ(BuildHistoryEntryLine(Entry(full + "/cut", 0, 0), kWhen).substr(15, 51), full);
  // GameKind values 0 to 3 map to these letters in column 89.
  const char kinds[] = {'L', 'A', 'T', 'N'};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(BuildHistoryEntryLine(Entry("x", 0, 0, static_cast<GameKind>(k)), kWhen)[89],
              kinds[k]);
}

TEST(HistoryFile, EndAndTotalLines) {
  const std::string end = HistoryEndLine();
  ASSERT_EQ(end.size(), 114u);
  // The end line is as long as an entry line: a 3-byte start, 96 '#' up to column 99, then its
  // sums.
  EXPECT_EQ(end.substr(0, 3), "$\xBA}");
  EXPECT_EQ(end.substr(3, 96), std::string(96, '#'));
  // The total line is the three running sums, each zero-padded to 10 digits: 12 becomes
  // 0000000012, 3 becomes 0000000003, and 4567890123 already fills its 10.
  EXPECT_EQ(HistoryTotalLine({12, 3, 4567890123}), "000000001200000000034567890123");
}

// The lines up to the end line, followed by their total line.
std::vector<std::string> WithTotal(std::vector<std::string> lines) {
  HistorySums total;
  // The end line is summed too, so the total covers every line up to and including it.
  for (const auto& l : lines) total.Add(SumsOfColumns1To99(l));
  lines.push_back(HistoryTotalLine(total));
  return lines;
}

// A valid file of `n` entries, as lines (without the line ends).
std::vector<std::string> ValidLines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back(BuildHistoryEntryLine(Entry("P" + std::to_string(i), 10 * i, 0.5), kWhen));
  lines.push_back(HistoryEndLine());
  return WithTotal(lines);
}

// One byte layout for CheckHistoryBytes, with the validity and entry count expected; a rejected
// file is expected to report 0 entries.
struct ValidityCase {
  const char* what;
  std::function<std::string()> bytes;
  bool valid;
  int entries;
};

class HistoryValidityTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(HistoryValidityTest, Check) {
  // The bytes are built lazily, inside the test, so the million-line-end case is only built when
  // it runs.
  const HistoryCheck check = CheckHistoryBytes(GetParam().bytes());
  EXPECT_EQ(check.valid, GetParam().valid) << GetParam().what;
  EXPECT_EQ(check.entries, GetParam().entries) << GetParam().what;
}

// Each line, the last included, is followed by CR LF, which is why dropping the last two bytes
// gives "no CR LF after the total line".
std::string Joined(std::vector<std::string> lines) { return JoinCrLfLines(lines); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryValidityTest,
    ::testing::Values(
        ValidityCase{"valid", [] { return Joined(ValidLines(3)); }, true, 3},
        ValidityCase{"no entries", [] { return Joined(ValidLines(0)); }, true, 0},
        ValidityCase{"lines after the total line are not read",
                     [] { return Joined(ValidLines(2)) + "junk\r\n\x01\x02"; }, true, 2},
        ValidityCase{"bytes without a character (0x98) after the total line are not read",
                     [] { return Joined(ValidLines(2)) + "\x98\xFF\x98\r\n"; }, true, 2},
        ValidityCase{"no CR LF after the total line",
                     [] {
                       std::string b = Joined(ValidLines(2));
                       // Drops only the final CR LF, leaving the total line unterminated.
                       return b.substr(0, b.size() - 2);
                     },
                     true, 2},
        ValidityCase{"a million line ends after the total line",
                     [] {
                       std::string b = Joined(ValidLines(1));
                       // Two million bytes past the total line; the check is expected to stop at
                       // the total line and still count 1 entry.
                       for (int i = 0; i < 1000000; ++i) b += "\r\n";
                       return b;
                     },
                     true, 1},
        ValidityCase{"entry lines longer than 114",
                     [] {
                       auto l = ValidLines(2);
                       l[0] += "tail";  // beyond column 99: not in the sums
                       return Joined(l);
                     },
                     true, 2},
        ValidityCase{"one character of an entry changed",
                     [] {
                       auto l = ValidLines(2);
                       // Column 20 is inside the name, which is summed, so the total no longer
                       // matches and the whole file is rejected.
                       l[1][20] = 'Z';
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"a line checksum changed (column 100+)",
                     [] {
                       auto l = ValidLines(2);
                       // Column 105 lies in the line's own sums, outside columns 1 to 99 that feed
                       // the total, so the file stays valid with 2 entries.
                       l[1][105] = l[1][105] == '9' ? '8' : '9';
                       return Joined(l);
                     },
                     true, 2},
        ValidityCase{"no end line",
                     [] {
                       auto l = ValidLines(2);
                       // The last line is the total, so end() - 2 is the end line.
                       l.erase(l.end() - 2);
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"an entry line of 113 characters",
                     [] {
                       auto l = ValidLines(2);
                       l[0].pop_back();
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"no total line",
                     [] {
                       auto l = ValidLines(2);
                       l.pop_back();
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"a total line of 29 characters",
                     [] {
                       auto l = ValidLines(2);
                       l.back().pop_back();
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"total line off by one",
                     [] {
                       auto l = ValidLines(2);
                       // Changes the total's last digit by one, wrapping '9' to '8' so the
                       // character stays a digit.
                       l.back()[29] = static_cast<char>(l.back()[29] == '9' ? '8' : l.back()[29] + 1);
                       return Joined(l);
                     },
                     false, 0},
        ValidityCase{"every line end turned into LF",
                     [] {
                       std::string b;
                       // All line ends LF is accepted, while a mix of LF and CR LF (the next case)
                       // is rejected.
                       for (const auto& l : ValidLines(2)) b += l + "\n";
                       return b;
                     },
                     true, 2},
        ValidityCase{"some line ends turned into LF, some not",
                     [] {
                       const auto l = ValidLines(2);
                       // Four lines here: two entries, the end line and the total line.
                       return l[0] + "\n" + l[1] + "\r\n" + l[2] + "\r\n" + l[3] + "\r\n";
                     },
                     false, 0},
        ValidityCase{"a byte without a character (0x98)",
                     [] {
                       auto l = ValidLines(1);
                       l[0][20] = static_cast<char>(0x98);
                       l.pop_back();  // sums made right again, so that only the byte is wrong
                       return Joined(WithTotal(l));
                     },
                     false, 0},
        ValidityCase{"empty", [] { return std::string(); }, false, 0},
        ValidityCase{"binary garbage", [] { return std::string(5000, '\xFF'); }, false, 0}),
    [](const ::testing::TestParamInfo<ValidityCase>& info) {
      // gtest parameter names allow only letters, digits and '_', so every other character of the
      // description becomes '_'.
      std::string name;
      for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// A file holds 840 games: 1 + 838 + 1 fill file 1, and the 841st opens file 2.
TEST(HistoryFile, AppendStartsContinuesAndRollsOverAt840) {
  ScratchDir dir;
  const auto folder = dir / "History";
  const std::filesystem::path player = "Welka.clb";
  // Before any append the folder does not exist yet, and the list is empty.
  EXPECT_TRUE(ListHistoryFiles(folder, player).empty());

  HistoryAppendResult r = AppendHistory(folder, player, {Entry("A", 20, 4)}, kWhen);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.fileNumber, 1);
  // The file name comes from the player file's stem plus _I and a four-digit number.
  const auto first = folder / "Welka_I0001.hst";
  EXPECT_EQ(CheckHistoryFile(first).entries, 1);

  std::vector<HistoryEntry> many(838, Entry("B", -10, 1));
  ASSERT_TRUE(AppendHistory(folder, player, many, kWhen).ok);
  ASSERT_TRUE(AppendHistory(folder, player, {Entry("C", 10, 2)}, kWhen).ok);
  EXPECT_EQ(CheckHistoryFile(first).entries, 840);

  r = AppendHistory(folder, player, {Entry("D", 40, 3)}, kWhen);  // the 841st game
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.fileNumber, 2);
  EXPECT_EQ(CheckHistoryFile(folder / "Welka_I0002.hst").entries, 1);
  const auto list = ListHistoryFiles(folder, player);
  ASSERT_EQ(list.size(), 2u);
  // Each listed file carries a text that starts with its number, and its number as an int.
  EXPECT_EQ(list[0].text.substr(0, 11), "File I0001 ");
  EXPECT_EQ(list[1].number, 2);

  // A damaged first file hides itself and every later one; the next game starts a new file 1
  // (the damaged one is kept aside, see below).
  std::string bytes = ReadBytes(first);
  // Byte 30 is in the padding of the first entry's name column, so the total stops matching.
  bytes[30] = bytes[30] == 'A' ? 'Z' : 'A';
  WriteBytes(first, bytes);
  EXPECT_TRUE(ListHistoryFiles(folder, player).empty());
  r = AppendHistory(folder, player, {Entry("E", 20, 5)}, kWhen);
  // Because file 1 reads as damaged, the new game goes into a fresh file 1, not into file 3.
  EXPECT_EQ(r.fileNumber, 1);
  EXPECT_EQ(CheckHistoryFile(first).entries, 1);
  // The fresh file 1 and file 2 are listed again once file 1 checks as valid.
  EXPECT_EQ(ListHistoryFiles(folder, player).size(), 2u);
}

// A damaged file is never overwritten: it is kept aside under a name that says so, the next game
// starts a new file, and the player is told once.
TEST(HistoryFile, ADamagedFileIsKeptAside) {
  // The language is global, and the notice below is compared in English.
  SetLanguage(kEnglish);
  ScratchDir dir;
  const auto folder = dir / "History";
  const std::filesystem::path player = "Welka.clb";
  const auto file = folder / "Welka_I0001.hst";
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"one byte of a name changed", [](std::string& b) { b[20] = b[20] == 'P' ? 'Q' : 'P'; }},
      {"one digit of the total line changed",
       [](std::string& b) { b[b.size() - 3] = b[b.size() - 3] == '1' ? '2' : '1'; }},
      {"cut off in the middle", [](std::string& b) { b.resize(b.size() / 2); }},
      {"an entry line lost its line end", [](std::string& b) { b.erase(114, 2); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    std::vector<HistoryEntry> games;
    // 600 games make the file large enough that the truncation and single-byte changes fall well
    // inside it.
    for (int i = 0; i < 600; ++i) games.push_back(Entry("P" + std::to_string(i), i, 1));
    // The kept-aside copies from earlier rounds stay in the folder; only the live file is removed.
    std::filesystem::remove(file);
    ASSERT_TRUE(AppendHistory(folder, player, games, kWhen).ok);
    std::string bytes = ReadBytes(file);
    c.damage(bytes);
    WriteBytes(file, bytes);

    const HistoryAppendResult r = AppendHistory(folder, player, {Entry("Next", 10, 1)}, kWhen);
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.fileNumber, 1) << c.what;
    // Names carry kWhen's date; the first copy has no suffix, the second gets "-2", the third "-3"
    // and so on, since earlier copies still exist.
    const std::string aside =
        "Welka_I0001.hst.damaged-2024-03-31" + (n == 0 ? std::string() : "-" + std::to_string(n + 1));
    EXPECT_EQ(r.keptAside, folder / aside) << c.what;
    EXPECT_EQ(ReadBytes(folder / aside), bytes) << c.what;  // the 600 games, as they were
    EXPECT_EQ(r.notice, "The history file was damaged. A new file has been started; the damaged "
                        "one is kept as \"" + aside + "\"")
        << c.what;
    // The new file holds only the game "Next".
    EXPECT_EQ(CheckHistoryFile(file).entries, 1) << c.what;
    // Said once: the next game goes on in the new file.
    const HistoryAppendResult next = AppendHistory(folder, player, {Entry("Then", 10, 1)}, kWhen);
    EXPECT_TRUE(next.notice.empty()) << c.what;
    EXPECT_TRUE(next.keptAside.empty()) << c.what;
    EXPECT_EQ(CheckHistoryFile(file).entries, 2) << c.what;
    ++n;
  }
}

// An editor that turns every CR LF into LF leaves a file that can only be read one way: it stays
// valid, and the next game continues it (written back with CR LF).
TEST(HistoryFile, AFileWithItsLineEndsTurnedIntoLfIsContinued) {
  ScratchDir dir;
  std::vector<HistoryEntry> games;
  for (int i = 0; i < 600; ++i) games.push_back(Entry("P" + std::to_string(i), i, 1));
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", games, kWhen).ok);
  const auto file = dir / "Welka_I0001.hst";
  std::string lf = ReadBytes(file);
  // Removes the CR of each CR LF, turning every line end into LF.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  WriteBytes(file, lf);
  EXPECT_EQ(CheckHistoryFile(file).entries, 600);
  // ReadHistoryRows returns one row per entry, 600 here, with the end and total lines not counted.
  EXPECT_EQ(ReadHistoryRows(file).size(), 600u);
  EXPECT_EQ(ListHistoryFiles(dir.Path(), "Welka.clb").size(), 1u);

  const HistoryAppendResult r = AppendHistory(dir.Path(), "Welka.clb", {Entry("Next", 1, 1)}, kWhen);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.keptAside.empty());
  games.push_back(Entry("Next", 1, 1));
  ScratchDir whole;
  // The same 601 games written in one call give the reference bytes, which the continued file must
  // match exactly.
  ASSERT_TRUE(AppendHistory(whole.Path(), "Welka.clb", games, kWhen).ok);
  EXPECT_EQ(ReadBytes(file), ReadBytes(whole / "Welka_I0001.hst"));  // CR LF again, 601 games
}

// Appending in place gives exactly the file that writing it whole gives, and keeps what an older
// file holds beyond the columns that count.
TEST(HistoryFile, AppendingInPlaceWritesWhatAWholeRewriteWould) {
  ScratchDir dir;
  const auto folder = dir / "one-by-one";
  std::vector<HistoryEntry> games;
  for (int i = 0; i < 30; ++i) {
    // Results, ratings and all four kinds vary, so every column differs from line to line.
    games.push_back(Entry("P" + std::to_string(i), 10 * i - 100, 0.5 * i, static_cast<GameKind>(i % 4)));
    ASSERT_TRUE(AppendHistory(folder, "Welka.clb", {games.back()}, kWhen).ok) << i;
  }
  ScratchDir whole;
  ASSERT_TRUE(AppendHistory(whole.Path(), "Welka.clb", games, kWhen).ok);
  EXPECT_EQ(ReadBytes(folder / "Welka_I0001.hst"), ReadBytes(whole / "Welka_I0001.hst"));

  // A file written elsewhere: lines longer than 114 characters, an end line of its own, bytes
  // after the total line.
  auto lines = ValidLines(3);
  lines[0] += "beyond the columns";
  // Column 50 is summed, which is why the total is rebuilt below.
  lines[3][50] = 'x';  // the end line: "$" first is all it needs
  lines[3] += "####";
  // Drops the old total so WithTotal can add one that matches the edited lines.
  lines.pop_back();
  const auto file = dir / "Welka_I0001.hst";
  WriteBytes(file, Joined(WithTotal(lines)) + "trailing bytes\r\n");
  ASSERT_EQ(CheckHistoryFile(file).entries, 3);
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("Next", 1, 1)}, kWhen).ok);
  EXPECT_EQ(CheckHistoryFile(file).entries, 4);
  const std::string bytes = ReadBytes(file);
  // The first line keeps its extra text past column 114.
  EXPECT_EQ(bytes.substr(0, lines[0].size()), lines[0]);
  // The bytes after the old total line are not carried into the rewritten file.
  EXPECT_EQ(bytes.find("trailing bytes"), std::string::npos);
}

// A game's append rewrites only the end of the file, so a crash in the middle of it must not cost
// the games before: at any byte, the file holds the old games or the old games and the new one
// (an append cut off in the middle is finished by the next one, or at start-up).
TEST(HistoryFile, ACrashDuringAnAppendLosesNoGame) {
  ScratchDir dir;
  const auto file = dir / "Welka_I0001.hst";
  std::vector<HistoryEntry> games;
  for (int i = 0; i < 50; ++i) games.push_back(Entry("P" + std::to_string(i), i, 1));
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", games, kWhen).ok);
  const std::string before = ReadBytes(file);
  // Fault points 0, 37, ..., 888 are passed to ScopedWriteFailure, 25 rounds, each starting from
  // the same 50-game file.
  for (std::size_t failAfter = 0; failAfter < 900; failAfter += 37) {
    WriteBytes(file, before);
    {
      ScopedWriteFailure crash(failAfter, /*abandonTemporary=*/true);
      // Its result is not checked: depending on the fault point, "New" may or may not have been
      // written.
      AppendHistory(dir.Path(), "Welka.clb", {Entry("New", 1, 1)}, kWhen);
    }
    // The next game's append (or the next start) finishes what was cut off.
    ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("Next", 1, 1)}, kWhen).ok);
    const HistoryCheck check = CheckHistoryFile(file);
    EXPECT_TRUE(check.valid) << failAfter;
    // 50 old games plus "Next" make 51; 52 when "New" also got through.
    EXPECT_TRUE(check.entries == 51 || check.entries == 52) << failAfter << ": " << check.entries;
    // Each entry line is 114 bytes plus CR LF, so 50 * 116 bytes is the 50 old games, which must
    // be byte-identical.
    EXPECT_EQ(ReadBytes(file).substr(0, 50 * 116), before.substr(0, 50 * 116)) << failAfter;
  }
}

// The knowledge that spares an append from reading the file never hides a change made by someone
// else: an edited file is checked again.
TEST(HistoryFile, AnAppendSeesAChangeMadeMeanwhile) {
  ScratchDir dir;
  const auto file = dir / "Welka_I0001.hst";
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("A", 1, 1), Entry("B", 2, 1)}, kWhen).ok);
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("C", 3, 1)}, kWhen).ok);
  // Edited as an editor saves: a new file under the old name.
  std::string bytes = ReadBytes(file);
  // Byte 17 lies in the first entry's name, so the edited file fails its total.
  bytes[17] = 'Z';
  WriteBytes(dir / "edited", bytes);
  // Renaming replaces the file under the same name, as an editor's save does, rather than changing
  // it in place.
  std::filesystem::rename(dir / "edited", file);
  const HistoryAppendResult r = AppendHistory(dir.Path(), "Welka.clb", {Entry("D", 4, 1)}, kWhen);
  // The edit is noticed: the damaged file is kept aside and "D" starts a new file with 1 entry.
  EXPECT_FALSE(r.keptAside.empty());
  EXPECT_EQ(CheckHistoryFile(file).entries, 1);

  // Lines removed in place, the end and total lines moved: checked again too.
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("E", 5, 1)}, kWhen).ok);
  // Overwrites in place with a valid one-entry file; "F" then makes 2, not a continuation of the
  // earlier count.
  WriteBytes(file, Joined(ValidLines(1)));
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {Entry("F", 6, 1)}, kWhen).ok);
  EXPECT_EQ(CheckHistoryFile(file).entries, 2);
}

TEST(HistoryFile, WhatIsNoFileIsLeftAlone) {
  SetLanguage(kEnglish);
  ScratchDir dir;
  // A folder sits where the history file should be.
  std::filesystem::create_directory(dir / "Welka_I0001.hst");
  const HistoryAppendResult r = AppendHistory(dir.Path(), "Welka.clb", {Entry("A", 1, 1)}, kWhen);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Cann`t save history!");
  // The folder is neither removed nor replaced.
  EXPECT_TRUE(std::filesystem::is_directory(dir / "Welka_I0001.hst"));
}

TEST(HistoryFile, AFailedSaveReportsAndKeepsTheFile) {
  ScratchDir dir;
  const auto folder = dir / "History";
  ASSERT_TRUE(AppendHistory(folder, "Welka.clb", {Entry("A", 20, 4)}, kWhen).ok);
  const auto path = folder / "Welka_I0001.hst";
  const std::string before = ReadBytes(path);
  {
    // The write fails after 150 bytes, which is more than one entry line, so the append has
    // already started.
    ScopedWriteFailure fault(150);
    const HistoryAppendResult r = AppendHistory(folder, "Welka.clb", {Entry("B", 20, 4)}, kWhen);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Cann`t save history!");
  }
  // The failed append leaves file 1 exactly as it was.
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(CheckHistoryFile(path).entries, 1);
}

TEST(HistoryFile, GridRowsAndTheCurrentFile) {
  ScratchDir dir;
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.net",
                            {Entry("A/B/C/D", -40, -1.5, GameKind::Network),
                             Entry("\xC2\xE5\xF0\xE0", 20, 4, GameKind::Tournament)},
                            kWhen)
                  .ok);
  const auto rows = ReadHistoryRows(dir / "Welka_I0001.hst");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].cells[0], "09:05");
  EXPECT_EQ(rows[0].cells[1], "31.03.2024");
  // Names are copied whole into the grid, "/" included, padded to the column.
  EXPECT_EQ(rows[0].cells[2].substr(0, 8), "A/B/C/D ");
  EXPECT_EQ(rows[0].cells[4], "       -40");
  // -1.5 becomes "-1,50": two decimals with a comma, right-aligned in 10 columns.
  EXPECT_EQ(rows[0].cells[5], "     -1,50");
  EXPECT_EQ(rows[0].kind, GameKind::Network);
  EXPECT_EQ(rows[0].KindText(), "Net");
  // The four stored bytes become eight in UTF-8, so the first 8 bytes are the whole name.
  EXPECT_EQ(rows[1].cells[2].substr(0, 8), "Вера");  // UTF-8 for the grid
  EXPECT_EQ(rows[1].KindText(), "Tourney");

  // A first argument from 1 to the second is kept; 0 or a value past the second gives the second,
  // and a second of 0 gives 0.
  EXPECT_EQ(ChooseCurrentHistoryFile(0, 3), 3);
  EXPECT_EQ(ChooseCurrentHistoryFile(2, 3), 2);
  EXPECT_EQ(ChooseCurrentHistoryFile(5, 3), 3);
  EXPECT_EQ(ChooseCurrentHistoryFile(2, 0), 0);
}

}  // namespace
}  // namespace welka
