#include "records/history_file.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>

#include <sys/stat.h>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "records/player_lines.h"
#include "records/rating.h"
#include "settings/words.h"

namespace welka {
namespace {

namespace fs = std::filesystem;

constexpr unsigned char kMarker = 186;  // game identifier 86 + 100

std::string PadLeft(std::string_view s, std::size_t width) {
  if (s.size() >= width) return std::string(s.substr(0, width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string PadRight(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// A whole number right-aligned in `width` columns, kept to what the columns can show.
std::string RightNumber(long long v, std::size_t width) {
  long long hi = 1;
  for (std::size_t i = 0; i < width; ++i) hi *= 10;
  hi -= 1;                 // 999 for 3 columns
  const long long lo = -(hi / 10);  // -99 for 3 columns
  if (v > hi) v = hi;
  if (v < lo) v = lo;
  return PadLeft(std::to_string(v), width);
}

std::string Digits(long long v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  return buf;
}

std::string LineChecksum(std::string_view first99) {
  const HistorySums s = SumsOfColumns1To99(first99);
  return Digits(s.a, 5) + Digits(s.b, 5) + Digits(s.c, 5);
}

char KindLetter(GameKind kind) {
  switch (kind) {
    case GameKind::Local: return 'L';
    case GameKind::Account: return 'A';
    case GameKind::Tournament: return 'T';
    case GameKind::Network: return 'N';
  }
  return 'L';
}

std::string TwoDigits(int v) { return Digits(v, 2); }

LocalTime LocalTimeOf(std::time_t t) {
  std::tm tm{};
#if defined(_WIN32)
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::string FileDate(const fs::path& path) {
  std::error_code ec;
  const auto ftime = fs::last_write_time(path, ec);
  if (ec) return {};
  const auto sys = std::chrono::file_clock::to_sys(ftime);
  return ShortDate(LocalTimeOf(std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys))));
}

// A history file's bytes: the whole file, or the first kHistoryReadLimit bytes of a larger one.
FileBytes ReadHistoryBytes(const fs::path& path) {
  FileBytes file = ReadFileBounded(path, kHistoryReadLimit);
  if (file.status == ReadStatus::TooLarge) file.status = ReadStatus::Ok;
  return file;
}

// What a check learns of a file, and what continuing it needs.
struct HistoryFacts {
  HistoryCheck check;
  HistorySums total;             // of the entry lines and the end line
  HistorySums endLineSums;       // of the end line alone
  std::size_t endLineOffset = 0; // where the end line starts
  std::string endAndTotal;       // the bytes of the end line and the total line, line ends and all
  bool crLf = true;              // lines ended by CR LF (else LF: rewritten whole)
};

HistoryFacts ScanHistoryBytes(std::string_view bytes) {
  HistoryFacts facts;
  const std::string_view lineBreak = LineBreakOf(bytes);
  std::size_t pos = 0;
  std::string_view line;
  int entries = 0;
  HistorySums total;
  for (;; ++entries) {
    const std::size_t start = pos;
    if (!NextLine(bytes, pos, line, lineBreak)) return {};  // no end line
    if (line.size() <= 113) return {};  // too short for an entry and for the end line
    const HistorySums sums = SumsOfColumns1To99(line);
    total.Add(sums);
    if (line[0] == '$') {  // the end line
      facts.endLineOffset = start;
      facts.endLineSums = sums;
      break;
    }
  }
  std::string_view totals;
  if (!NextLine(bytes, pos, totals, lineBreak) || totals.size() <= 29) return {};
  const auto a = ParseDecimalField(totals.substr(0, 10));
  const auto b = ParseDecimalField(totals.substr(10, 10));
  const auto c = ParseDecimalField(totals.substr(20, 10));
  if (!a || !b || !c || *a != total.a || *b != total.b || *c != total.c) return {};
  // A byte without a character in code page 1251 makes the lines read no text of the page.
  if (bytes.substr(0, pos).find(static_cast<char>(kCp1251Unassigned)) != std::string_view::npos)
    return {};
  facts.check.valid = true;
  facts.check.entries = entries;
  facts.total = total;
  facts.endAndTotal = std::string(bytes.substr(facts.endLineOffset, pos - facts.endLineOffset));
  facts.crLf = lineBreak == "\r\n";
  return facts;
}

// The identity of a file's present contents: a change by anyone changes one of these.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0, changed = 0;  // nanoseconds
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const auto ns = [](const timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; };
  return FileIdentity{st.st_dev, st.st_ino, st.st_size, ns(st.st_mtim), ns(st.st_ctim)};
}

// True when the file still holds `expected` at `offset`.
bool HoldsAt(const fs::path& path, std::size_t offset, const std::string& expected) {
  std::ifstream in(path, std::ios::binary);
  std::string found(expected.size(), '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(found.data(), static_cast<std::streamsize>(found.size()));
  return in && found == expected;
}

// What this process knows of valid history files it has read or written, as long as nobody
// else changes them: the reason a game's append need not read the whole file again. Knowing a
// file is only a shortcut: a file whose identity changed, or whose end line and total line are
// not where they were, is read and checked again.
class KnownHistoryFiles {
 public:
  std::optional<HistoryFacts> Find(const fs::path& path) {
    const auto identity = IdentityOf(path);
    if (!identity) return std::nullopt;
    std::optional<HistoryFacts> facts;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      const auto it = known_.find(path.string());
      if (it == known_.end() || !(it->second.identity == *identity)) return std::nullopt;
      facts = it->second.facts;
    }
    if (!HoldsAt(path, facts->endLineOffset, facts->endAndTotal)) return std::nullopt;
    return facts;
  }
  void Remember(const fs::path& path, const HistoryFacts& facts) {
    const auto identity = IdentityOf(path);
    const std::lock_guard<std::mutex> lock(mutex_);
    if (identity && facts.check.valid) {
      known_[path.string()] = {*identity, facts};
    } else {
      known_.erase(path.string());
    }
  }

 private:
  struct Known {
    FileIdentity identity;
    HistoryFacts facts;
  };
  std::mutex mutex_;
  std::map<std::string, Known> known_;
};

KnownHistoryFiles& Known() {
  static KnownHistoryFiles known;
  return known;
}

// The state of history file j for an append.
struct HistorySlot {
  ReadStatus status = ReadStatus::Missing;
  HistoryFacts facts;
  std::string bytes;  // read only when the file was not known
};

HistorySlot LookAt(const fs::path& path) {
  HistorySlot slot;
  if (const auto known = Known().Find(path)) {
    slot.status = ReadStatus::Ok;
    slot.facts = *known;
    return slot;
  }
  FinishInterruptedTailWrite(path);  // an append cut off in the middle: completed first
  FileBytes file = ReadHistoryBytes(path);
  slot.status = file.status;
  if (file.status == ReadStatus::Ok) {
    slot.facts = ScanHistoryBytes(file.bytes);
    slot.bytes = std::move(file.bytes);
    Known().Remember(path, slot.facts);
  }
  return slot;
}

// Renames a damaged file to NAME.damaged-DATE (-2, -3 ... when taken); the new name, or nullopt.
std::optional<fs::path> KeepAside(const fs::path& path, const LocalTime& now) {
  const std::string date =
      Digits(now.year, 4) + "-" + TwoDigits(now.month) + "-" + TwoDigits(now.day);
  for (int n = 1; n <= 999; ++n) {
    fs::path aside = path;
    aside += ".damaged-" + date + (n == 1 ? std::string() : "-" + std::to_string(n));
    if (RenameWithoutReplacing(path, aside)) return aside;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(aside, ec))) return std::nullopt;  // not a name clash
  }
  return std::nullopt;
}

}  // namespace

LocalTime NowLocal() { return LocalTimeOf(std::time(nullptr)); }

std::string ShortDate(const LocalTime& t) {
  return TwoDigits(t.day) + "." + TwoDigits(t.month) + "." + Digits(t.year, 4);
}

std::string HistoryFileName(const fs::path& playerFile, int number) {
  return playerFile.stem().string() + "_I" + Digits(number, 4) + ".hst";
}

HistorySums SumsOfColumns1To99(std::string_view line) {
  HistorySums s;
  const std::size_t n = line.size() < 99 ? line.size() : 99;
  for (std::size_t i = 0; i < n; ++i) {
    const long long code = static_cast<unsigned char>(line[i]);
    const std::size_t position = i + 1;
    s.a += code;
    if (position % 2 == 0) s.b += code;
    if (position % 3 == 0) s.c += code;
  }
  return s;
}

std::string BuildHistoryEntryLine(const HistoryEntry& entry, const LocalTime& when) {
  std::string name = PadRight(entry.HName, 51);
  for (char& c : name)
    if (c == '\r' || c == '\n' || static_cast<unsigned char>(c) == kCp1251Unassigned) c = '?';
  std::string line = PadLeft(TwoDigits(when.hour) + ":" + TwoDigits(when.minute), 5);
  line += PadLeft(ShortDate(when), 10);
  line += name;
  line += RightNumber(entry.HKon, 3);
  line += RightNumber(entry.HRes, 10);
  double rating = entry.HRei;
  if (rating > 9999999.99) rating = 9999999.99;  // what 10 columns with two decimals can show
  if (rating < -999999.99) rating = -999999.99;
  line += PadLeft(FormatRating(10, rating), 10);
  line += KindLetter(entry.Ac);
  line += std::string(9, '#');
  line += LineChecksum(line);
  return line;
}

std::string HistoryEndLine() {
  std::string line = "$";
  line += static_cast<char>(kMarker);
  line += "}";
  line.resize(99, '#');
  line += LineChecksum(line);
  return line;
}

std::string HistoryTotalLine(const HistorySums& total) {
  return Digits(total.a, 10) + Digits(total.b, 10) + Digits(total.c, 10);
}

HistoryCheck CheckHistoryBytes(std::string_view bytes) { return ScanHistoryBytes(bytes).check; }

HistoryCheck CheckHistoryFile(const fs::path& path) {
  const FileBytes file = ReadHistoryBytes(path);
  if (file.status != ReadStatus::Ok) return {};
  HistoryCheck check = CheckHistoryBytes(file.bytes);
  if (check.valid) check.date = FileDate(path);
  return check;
}

HistoryAppendResult AppendHistory(const fs::path& folder, const fs::path& playerFile,
                                  const std::vector<HistoryEntry>& entries,
                                  const LocalTime& now) {
  HistoryAppendResult result;
  const auto fail = [&result] {
    result.ok = false;
    result.message = std::string(Tr(Word::CantSaveHistory));
    return result;
  };
  std::error_code ec;
  fs::create_directories(folder, ec);

  HistorySlot slot;
  for (int j = 1; j <= kHistoryMaxFiles && result.fileNumber == 0; ++j) {
    slot = LookAt(folder / HistoryFileName(playerFile, j));
    // Missing or damaged: started anew; valid with room: continued.
    if (!slot.facts.check.valid || slot.facts.check.entries < kHistoryEntriesPerFile)
      result.fileNumber = j;
  }
  if (result.fileNumber == 0) return fail();
  const fs::path path = folder / HistoryFileName(playerFile, result.fileNumber);
  // A file that is there but cannot be read is not ours to replace.
  if (slot.status == ReadStatus::Unreadable) return fail();

  std::vector<std::string> newLines;
  HistorySums added;
  for (const HistoryEntry& entry : entries) {
    newLines.push_back(BuildHistoryEntryLine(entry, now));
    added.Add(SumsOfColumns1To99(newLines.back()));
  }
  newLines.push_back(HistoryEndLine());
  const HistorySums endSums = SumsOfColumns1To99(newLines.back());

  HistoryFacts after;
  after.check.valid = true;
  after.check.entries = static_cast<int>(entries.size());
  after.endLineSums = endSums;
  if (slot.facts.check.valid && slot.facts.crLf) {
    // Continued in place: the old sums without the old end line, plus the new lines.
    HistorySums total = slot.facts.total;
    total.a -= slot.facts.endLineSums.a;
    total.b -= slot.facts.endLineSums.b;
    total.c -= slot.facts.endLineSums.c;
    total.Add(added);
    total.Add(endSums);
    newLines.push_back(HistoryTotalLine(total));
    const std::string tail = JoinCrLfLines(newLines);
    if (RewriteTailInPlace(path, slot.facts.endLineOffset, tail) != TailWrite::Written)
      return fail();
    after.check.entries += slot.facts.check.entries;
    after.total = total;
    after.endAndTotal = JoinCrLfLines({newLines[newLines.size() - 2], newLines.back()});
    after.endLineOffset = slot.facts.endLineOffset + tail.size() - after.endAndTotal.size();
  } else {
    std::vector<std::string> lines;
    if (slot.facts.check.valid) {
      // Line ends turned into LF: the entry lines are kept, and the file is written anew with CR
      // LF.
      std::size_t pos = 0;
      std::string_view line;
      for (int i = 0; i < slot.facts.check.entries && NextLine(slot.bytes, pos, line, "\n"); ++i)
        lines.emplace_back(line);
      after.check.entries += slot.facts.check.entries;
    } else if (slot.status == ReadStatus::Ok) {
      // Damaged: kept aside whole, never overwritten.
      const auto aside = KeepAside(path, now);
      if (!aside) return fail();
      result.keptAside = *aside;
      result.notice = std::string(Tr(Word::HistoryKeptAside)) + " \"" +
                      aside->filename().string() + "\"";
    }
    lines.insert(lines.end(), newLines.begin(), newLines.end());
    for (const std::string& line : lines) after.total.Add(SumsOfColumns1To99(line));
    lines.push_back(HistoryTotalLine(after.total));
    const std::string bytes = JoinCrLfLines(lines);
    if (!ReplaceFileAtomically(path, bytes)) return fail();
    after.endAndTotal = JoinCrLfLines({lines[lines.size() - 2], lines.back()});
    after.endLineOffset = bytes.size() - after.endAndTotal.size();
  }
  Known().Remember(path, after);
  result.ok = true;
  return result;
}

std::vector<HistoryListItem> ListHistoryFiles(const fs::path& folder, const fs::path& playerFile) {
  std::vector<HistoryListItem> items;
  for (int j = 1; j <= kHistoryMaxFiles; ++j) {
    const HistoryCheck check = CheckHistoryFile(folder / HistoryFileName(playerFile, j));
    if (!check.valid) break;
    items.push_back({j, std::string(Tr(Word::HistoryFileItem)) + Digits(j, 4) + " " + check.date});
  }
  return items;
}

int ChooseCurrentHistoryFile(int previous, int listedCount) {
  if (listedCount <= 0) return 0;
  if (previous <= 0 || previous > listedCount) return listedCount;
  return previous;
}

std::string_view HistoryRow::KindText() const {
  switch (kind) {
    case GameKind::Local: return Tr(Word::KindLocal);
    case GameKind::Network: return Tr(Word::KindNet);
    case GameKind::Account: return Tr(Word::KindAccount);
    case GameKind::Tournament: return Tr(Word::KindTourney);
  }
  return Tr(Word::KindLocal);
}

std::vector<HistoryRow> ReadHistoryRows(const fs::path& path) {
  std::vector<HistoryRow> rows;
  const FileBytes file = ReadHistoryBytes(path);
  if (file.status != ReadStatus::Ok) return rows;
  static constexpr std::size_t kFirst[6] = {1, 6, 16, 67, 70, 80};
  static constexpr std::size_t kWidth[6] = {5, 10, 51, 3, 10, 10};
  const std::string_view lineBreak = LineBreakOf(file.bytes);
  std::size_t pos = 0;
  std::string_view line;
  while (NextLine(file.bytes, pos, line, lineBreak)) {
    if (line.empty() || line[0] == '$') break;
    HistoryRow row;
    for (int k = 0; k < 6; ++k) {
      const std::string_view cell =
          line.size() >= kFirst[k] ? line.substr(kFirst[k] - 1, kWidth[k]) : std::string_view();
      row.cells[k] = Cp1251ToUtf8Lenient(cell);
    }
    const char letter = line.size() >= 90 ? line[89] : 'L';
    row.kind = letter == 'N'   ? GameKind::Network
               : letter == 'A' ? GameKind::Account
               : letter == 'T' ? GameKind::Tournament
                               : GameKind::Local;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace welka
