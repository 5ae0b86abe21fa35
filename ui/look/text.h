// Word-table texts as Qt strings.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "settings/words.h"

namespace welka::ui {

inline QString TrQ(Word word) {
  const std::string_view t = Tr(word);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

inline QString TrQ(Word word, int offset) {
  const std::string_view t = Tr(word, offset);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Code page 1251 text of the engine (names in the player file) as a Qt string, and back; a
// character that code page 1251 cannot hold gives nullopt.
QString FromCp1251(std::string_view bytes);
std::optional<std::string> ToCp1251(const QString& text);

}  // namespace welka::ui
