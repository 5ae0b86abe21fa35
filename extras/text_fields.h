// Small text helpers of the extras' data files (the holiday table, the station list, the
// playlist): fields split by a separator and lines of a text with CR LF or LF endings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace welka {

// The parts of `text` between the separators ("a#b#" gives "a", "b", "").
std::vector<std::string_view> SplitOn(std::string_view text, char sep);

// The lines of a text ended by LF or CR LF (a final line ending starts no empty line); a UTF-8
// byte order mark in front is dropped.
std::vector<std::string_view> TextLines(std::string_view text);

// Without blanks and tabs at both ends.
std::string_view Trimmed(std::string_view text);

// The text as UTF-8: valid UTF-8 as it is, anything else read as code page 1251 (older files).
std::string AsUtf8(std::string_view bytes);

}  // namespace welka
