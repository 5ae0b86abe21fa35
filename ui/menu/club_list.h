// The lines of the main menu's club list, built from the player file's member lines, and their
// fitting into the list's width.
#pragma once

#include <QString>
#include <functional>
#include <string>

namespace welka::ui {

// The text of member line `line` (code page 1251, 59 columns) in list mode 1 (name, games in the
// cycle, score) or 2 (name, games, rating).
QString ClubListText(const std::string& line, int listMode);

// Shortens a line that is `maxWidth` pixels wide or more: the character at position 20 and then
// those before it are removed one by one (never below position 5) until it is narrower; when a
// removed character was neither a blank nor "#", the three characters before the cut become
// "...". `width` measures a text in pixels.
QString FitClubLine(const QString& text, int maxWidth, const std::function<int(const QString&)>& width);

}  // namespace welka::ui
