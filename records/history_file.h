// The game history: every finished game adds one line to a history file in the folder "History"
// of the data directory. Files hold at most 840 games, are numbered Welka_I0001.hst up to
// Welka_I9999.hst, and carry a check sum per line and three sums over the whole file.
//
// Format and edge cases: docs/formats/history-file.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/history_entry.h"

namespace welka {

inline constexpr int kHistoryEntriesPerFile = 840;
inline constexpr int kHistoryMaxFiles = 9999;
inline constexpr int kHistoryLineWidth = 114;
// Of a larger file only this many bytes are read: the lines that count (up to the total line)
// must lie within them (a full file is about 98 KB).
inline constexpr std::size_t kHistoryReadLimit = 64u << 20;

// A moment of local time, as written into history lines.
struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0;
};
LocalTime NowLocal();
// The short date of the history lines and lists: "dd.mm.yyyy".
std::string ShortDate(const LocalTime& t);

// "Welka_I0001.hst" for the player file "Welka.clb" and number 1.
std::string HistoryFileName(const std::filesystem::path& playerFile, int number);

// A, B and C of the first 99 characters of a line: the sum of all codes, of the codes at even
// positions and of the codes at positions divisible by 3 (positions from 1).
struct HistorySums {
  long long a = 0, b = 0, c = 0;
  void Add(const HistorySums& o) {
    a += o.a;
    b += o.b;
    c += o.c;
  }
};
HistorySums SumsOfColumns1To99(std::string_view line);

// One entry line of 114 characters (code page 1251): time, date, name, games, result, rating,
// kind, line check sum.
std::string BuildHistoryEntryLine(const HistoryEntry& entry, const LocalTime& when);
// The end line: "$", the byte 186, "}", "#" up to column 99, its line check sum.
std::string HistoryEndLine();
// The total line: the sums over all entry lines and the end line, 10 digits each.
std::string HistoryTotalLine(const HistorySums& total);

struct HistoryCheck {
  bool valid = false;
  int entries = 0;   // lines before the end line (0 when not valid)
  std::string date;  // modification date of the file, "dd.mm.yyyy" (CheckHistoryFile only)
};

// Validity of a history file's bytes: every line before the end line longer than 113
// characters, an end line ("$" and longer than 113) followed by a line longer than 29, and the
// sums over columns 1-99 of the entry lines and the end line equal to the total line. Those
// lines must be code page 1251 text (no byte 0x98); lines after the total line are not read.
// Lines end with CR LF; a file without any CR LF whose line ends were all turned into LF (an
// editor, a copy) is read by its LF — no file written with CR LF reads differently, and the sums
// do not count line ends.
HistoryCheck CheckHistoryBytes(std::string_view bytes);
HistoryCheck CheckHistoryFile(const std::filesystem::path& path);

struct HistoryAppendResult {
  bool ok = false;
  int fileNumber = 0;   // the file written (or meant to be written)
  std::string message;  // on failure: "Cann`t save history!" in the current language
  // When the file was damaged: where it was kept, and the notice to show the player once (in
  // the current language, naming the kept file). Empty otherwise.
  std::filesystem::path keptAside;
  std::string notice;
};

// Writes the entries into the current history file of `playerFile` in `folder`: the first file
// number that is missing or invalid (started anew) or valid with fewer than 840 entries
// (continued). Creates the folder when missing.
//
// A damaged (invalid) file is never overwritten: it is first renamed to
// "Welka_I0001.hst.damaged-2024-03-31" (a "-2", "-3" ... after the date when that name is taken),
// and the result carries the notice for the player. When it cannot be renamed, nothing is written.
//
// Continuing a file costs the same whatever its length: the new lines, the end line and the total
// line (the old sums plus those of the new lines) are written in place of the old end line, with
// the crash safety of RewriteTailInPlace; the file is read and checked whole only the first time
// this process meets it, or when anyone else has changed it since. A new file, or one whose line
// ends were turned into LF, is written whole and atomically. On failure the file reads as before
// and the message is returned for the caller to show.
HistoryAppendResult AppendHistory(const std::filesystem::path& folder,
                                  const std::filesystem::path& playerFile,
                                  const std::vector<HistoryEntry>& entries, const LocalTime& now);

// The list of the history dialog: files 1, 2, ... as long as each is valid.
struct HistoryListItem {
  int number = 0;
  std::string text;  // "File I0001 31.03.2024" (localised prefix, UTF-8)
};
std::vector<HistoryListItem> ListHistoryFiles(const std::filesystem::path& folder,
                                              const std::filesystem::path& playerFile);

// The file the dialog shows: the last listed file the first time (previous = 0), later the
// previous choice lowered to the last listed file; 0 when nothing is listed.
int ChooseCurrentHistoryFile(int previous, int listedCount);

// One grid row: time, date, name, games, result, rating (columns 1-5, 6-15, 16-66, 67-69,
// 70-79, 80-89, as UTF-8), and the kind from column 90.
struct HistoryRow {
  std::string cells[6];
  GameKind kind = GameKind::Local;
  std::string_view KindText() const;  // "Local", "Net", "Account", "Tourney" (localised)
};
// The entry rows of a file, up to its end line; empty when the file cannot be read.
std::vector<HistoryRow> ReadHistoryRows(const std::filesystem::path& path);

}  // namespace welka
