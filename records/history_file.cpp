#include "records/history_file.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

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

HistoryCheck CheckHistoryBytes(std::string_view bytes) {
  HistoryCheck invalid;
  std::size_t pos = 0;
  std::string_view line;
  int entries = 0;
  HistorySums total;
  for (;; ++entries) {
    if (!NextCrLfLine(bytes, pos, line)) return invalid;  // no end line
    if (line.size() <= 113) return invalid;  // too short for an entry and for the end line
    total.Add(SumsOfColumns1To99(line));
    if (line[0] == '$') break;  // the end line
  }
  std::string_view totals;
  if (!NextCrLfLine(bytes, pos, totals) || totals.size() <= 29) return invalid;
  const auto a = ParseDecimalField(totals.substr(0, 10));
  const auto b = ParseDecimalField(totals.substr(10, 10));
  const auto c = ParseDecimalField(totals.substr(20, 10));
  if (!a || !b || !c || *a != total.a || *b != total.b || *c != total.c) return invalid;
  // A byte without a character in code page 1251 makes the lines read no text of the page.
  if (bytes.substr(0, pos).find(static_cast<char>(kCp1251Unassigned)) != std::string_view::npos)
    return invalid;
  HistoryCheck ok;
  ok.valid = true;
  ok.entries = entries;
  return ok;
}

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
  std::vector<std::string> lines;
  for (int j = 1; j <= kHistoryMaxFiles && result.fileNumber == 0; ++j) {
    const fs::path path = folder / HistoryFileName(playerFile, j);
    const FileBytes file = ReadHistoryBytes(path);
    const HistoryCheck check =
        file.status == ReadStatus::Ok ? CheckHistoryBytes(file.bytes) : HistoryCheck{};
    if (!check.valid) {
      result.fileNumber = j;  // missing or damaged: started anew
    } else if (check.entries < kHistoryEntriesPerFile) {
      result.fileNumber = j;  // continued
      // Its entry lines: the lines before the end line.
      for (const std::string_view line :
           SplitCrLfLines(file.bytes, static_cast<std::size_t>(check.entries)))
        lines.emplace_back(line);
    }
  }
  if (result.fileNumber == 0) {
    result.message = std::string(Tr(Word::CantSaveHistory));
    return result;
  }

  for (const HistoryEntry& entry : entries) lines.push_back(BuildHistoryEntryLine(entry, now));
  lines.push_back(HistoryEndLine());
  HistorySums total;
  for (const std::string& line : lines) total.Add(SumsOfColumns1To99(line));
  lines.push_back(HistoryTotalLine(total));

  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !ReplaceFileAtomically(folder / HistoryFileName(playerFile, result.fileNumber),
                                   JoinCrLfLines(lines))) {
    result.message = std::string(Tr(Word::CantSaveHistory));
    return result;
  }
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
  std::size_t pos = 0;
  std::string_view line;
  while (NextCrLfLine(file.bytes, pos, line)) {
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
