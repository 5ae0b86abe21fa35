// The lines of the player file: five club members (59 characters each), the local top ten
// (26 characters each), the marker line and the check line. All text is code page 1251.
// These functions work on the lines in memory; reading, checking and writing the file itself is
// records/player_file.h.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace welka {

// Lines 1..17 of the player file, lines[0] being line 1.
using PlayerFileLines = std::array<std::string, 17>;

inline constexpr int kPlayerLineWidth = 59;
inline constexpr int kTopTenLineWidth = 26;
inline constexpr int kMarkerLineWidth = 28;
inline constexpr int kCheckLineWidth = 28;

// An unused club slot: 37 "#", a blank, 21 "#".
extern const std::string kEmptyPlayerLine;

// The fields of a member line (columns 1-20 name, 21-30 rating, 31-37 games, 39-44 score,
// 45-59 password field). Unreadable numbers read as 0.
struct PlayerLineFields {
  std::string name;           // 20 characters as stored
  double rating = 0;
  int games = 0;
  int score = 0;
  std::string passwordField;  // 15 characters as stored
  bool empty = true;          // "#" at character 33
};

PlayerLineFields ParsePlayerLine(std::string_view line);
bool IsEmptyPlayerLine(std::string_view line);

// "  0,000000": six decimals, comma, right-aligned to 10 characters.
std::string FormatLineRating(double rating);

// Builds a member line: name padded to 20, rating (10), games (7), a blank, score (6), password
// field (15). A text that is too long is cut and a number is kept to what its columns can show
// (games -999999..9999999, score -99999..999999, rating as FormatLineRating), so that the line
// keeps its 59 columns and every number reads back as the nearest one it can hold.
std::string BuildPlayerLine(std::string_view name, double rating, int games, int score,
                            std::string_view passwordField);

// The 15-character password field: the password padded with blanks to 5 characters, each
// character written as the three digits of its code plus 234.
std::string MakePasswordField(std::string_view password);

// Line k (1..5) is removed; the lines below move up and line 5 becomes empty.
void RemovePlayerLine(PlayerFileLines& lines, int k);

// The line goes before the first of lines 1..5 whose rating is not higher than its own, or which
// is empty; the lines below move down and the old line 5 drops out. When all five rate higher,
// the new line is the one that drops out.
void InsertPlayerLine(PlayerFileLines& lines, const std::string& line);

// The cycle score of the line (columns 39-44) enters the top ten (lines 6..15) before the first
// entry whose score is not higher; returns the place 1..10, or 0 when it stays outside.
int EnterTopTen(PlayerFileLines& lines, const std::string& line);

// Decimal number with surrounding blanks; nullopt when it is not one.
std::optional<long long> ParseDecimalField(std::string_view text);

}  // namespace welka
