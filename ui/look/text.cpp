/*
 * Converts code page 1251 text to Qt strings and back through UTF-8 std::string.
 */
#include "ui/look/text.h"

#include "base/cp1251.h"

namespace welka::ui {

QString FromCp1251(std::string_view bytes) {
  return QString::fromStdString(Cp1251ToUtf8Lenient(bytes));
}

std::optional<std::string> ToCp1251(const QString& text) {
  return Utf8ToCp1251(text.toStdString());
}

}  // namespace welka::ui
