#include "records/player_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace welka {

// 37 + 1 + 21 = 59 characters, a member line's width, with '#' at character 33, which is what
// IsEmptyPlayerLine tests.
const std::string kEmptyPlayerLine = std::string(37, '#') + " " + std::string(21, '#');

namespace {

// `first` counts from 1; a line that ends before it gives an empty field, and substr gives a
// shorter field when the line ends inside it.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
  if (line.size() < first) return {};
  return line.substr(first - 1, width);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string PadRight(std::string_view s, std::size_t width) {
  // Cut to `width` first, then filled with blanks, so the result always has exactly `width`
  // characters.
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view s, std::size_t width) {
  // A text too long keeps its last characters: "12345" in 3 columns becomes "345".
  if (s.size() >= width) return std::string(s.substr(s.size() - width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

// A rating as stored ("  1,450000"); a dot is accepted too. nullopt when unreadable.
std::optional<double> ParseRating(std::string_view text) {
  std::string t(Trim(text));
  // from_chars reads only '.', so a stored comma is turned into one first.
  for (char& c : t)
    if (c == ',') c = '.';
  if (t.empty()) return std::nullopt;
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole field must be read: "1,5x" is refused, and so are "inf" and "nan", which from_chars
  // accepts.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number right-aligned in `width` columns, kept to what they can show (a number cut to
// its last digits would read as another number: 10000000 games as "0000000").
std::string FittedNumber(long long v, std::size_t width) {
  long long most = 1;
  for (std::size_t i = 0; i < width; ++i) most *= 10;
  most -= 1;                           // 9999999 for 7 columns
  const long long least = -(most / 10);  // -999999 for 7 columns: one column for the sign
  // Example for 7 columns: 10000000 is written "9999999" and -5000000 is written "-999999".
  return PadLeft(std::to_string(std::clamp(v, least, most)), width);
}

int ScoreOfTopTenLine(std::string_view line) {
  // A top-ten line holds its score in columns 21-26, after the 20-character name; an unreadable
  // score counts as 0.
  return static_cast<int>(ParseDecimalField(Columns(line, 21, 6)).value_or(0));
}

}  // namespace

std::optional<long long> ParseDecimalField(std::string_view text) {
  const std::string_view t = Trim(text);
  if (t.empty()) return std::nullopt;
  long long v = 0;
  const char* begin = t.data();
  // from_chars takes a leading '-' but not '+', so '+' is stepped over here: " +42 " reads 42,
  // while "4 2" and an out-of-range number give nullopt.
  if (*begin == '+') {
    ++begin;
    if (begin != t.data() + t.size() && *begin == '-') return std::nullopt;  // "+-5" is no number
  }
  const auto [end, ec] = std::from_chars(begin, t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return v;
}

// Character 33 is index 32; a line shorter than 33 characters, "" included, counts as empty.
bool IsEmptyPlayerLine(std::string_view line) { return line.size() < 33 || line[32] == '#'; }

PlayerLineFields ParsePlayerLine(std::string_view line) {
  PlayerLineFields f;
  // Name and password field are padded, so even a short line gives 20 and 15 characters; column 38
  // is the blank that BuildPlayerLine writes.
  f.name = PadRight(Columns(line, 1, 20), 20);
  f.rating = ParseRating(Columns(line, 21, 10)).value_or(0);
  f.games = static_cast<int>(ParseDecimalField(Columns(line, 31, 7)).value_or(0));
  f.score = static_cast<int>(ParseDecimalField(Columns(line, 39, 6)).value_or(0));
  f.passwordField = PadRight(Columns(line, 45, 15), 15);
  f.empty = IsEmptyPlayerLine(line);
  return f;
}

std::string FormatLineRating(double rating) {
  // The field holds 10 characters: keep the number inside what they can show.
  if (!std::isfinite(rating)) rating = 0;
  // 999.999999 is written "999,999999" and -99.999999 is written "-99,999999", both exactly 10
  // characters.
  if (rating > 999.999999) rating = 999.999999;
  if (rating < -99.999999) rating = -99.999999;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", rating);
  std::string s(buf);
  if (s == "-0.000000") s.erase(0, 1);  // a rating that rounds to zero is written "0,000000"
  for (char& c : s)
    if (c == '.') c = ',';
  return PadLeft(s, 10);
}

std::string BuildPlayerLine(std::string_view name, double rating, int games, int score,
                            std::string_view passwordField) {
  // 20 + 10 + 7 + 1 + 6 + 15 = 59 columns; the blank is column 38.
  std::string line = PadRight(name, 20);
  line += FormatLineRating(rating);
  line += FittedNumber(games, 7);
  line += ' ';
  line += FittedNumber(score, 6);
  line += PadRight(passwordField, 15);
  return line;
}

std::string MakePasswordField(std::string_view password) {
  // Example: "ab" becomes "ab   "; 'a' (97) is written "331" and a blank (32) "266". Codes 0..255
  // give 234..489, always three digits, so five characters make 15.
  const std::string padded = PadRight(password, 5);
  std::string field;
  for (const char c : padded) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", static_cast<unsigned char>(c) + 234);
    field += buf;
  }
  return field;
}

void RemovePlayerLine(PlayerFileLines& lines, int k) {
  // A k outside 1..5 leaves the lines untouched.
  if (k < 1 || k > 5) return;
  for (int i = k; i < 5; ++i) lines[i - 1] = lines[i];
  lines[4] = kEmptyPlayerLine;
}

void InsertPlayerLine(PlayerFileLines& lines, const std::string& line) {
  const double own = ParsePlayerLine(line).rating;
  for (int i = 1; i <= 5; ++i) {
    const std::string& at = lines[i - 1];
    // With "<=" a new line goes above an old one of the same rating.
    if (IsEmptyPlayerLine(at) || ParsePlayerLine(at).rating <= own) {
      for (int j = 5; j > i; --j) lines[j - 1] = lines[j - 2];
      lines[i - 1] = line;
      return;
    }
  }
}

int EnterTopTen(PlayerFileLines& lines, const std::string& line) {
  const int score = static_cast<int>(ParseDecimalField(Columns(line, 39, 6)).value_or(0));
  for (int k = 6; k <= 15; ++k) {
    // The first entry whose score is not higher takes the new line's place; ties go above the old
    // entry.
    if (ScoreOfTopTenLine(lines[k - 1]) <= score) {
      for (int j = 15; j > k; --j) lines[j - 1] = lines[j - 2];
      lines[k - 1] = PadRight(Columns(line, 1, 20), 20) + PadLeft(Columns(line, 39, 6), 6);
      return k - 5;
    }
  }
  return 0;
}

}  // namespace welka
