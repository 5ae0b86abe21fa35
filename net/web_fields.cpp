/*
 * Implements the field check: FieldLimit gives each kind's length cap, the two byte tests work on
 * single code page 1251 bytes, and GradeField applies the length, character, Cyrillic and e-mail
 * rules in that order. Country codes are checked against a per-region highest index, and
 * ChatSafeText reuses the character set to rewrite chat text.
 */
#include "net/web_fields.h"

namespace welka::web {
namespace {

constexpr unsigned char kCapitalYo = 0xA8;  // Ё in code page 1251
constexpr unsigned char kSmallYo = 0xB8;    // ё

bool CyrillicAllowed(FieldKind kind) {
  return kind == FieldKind::City || kind == FieldKind::PassportNick ||
         kind == FieldKind::PassportCity;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int FieldLimit(FieldKind kind) {
  switch (kind) {
    case FieldKind::Nick:
    case FieldKind::Password:
    case FieldKind::PassportNick: return 12;
    case FieldKind::City:
    case FieldKind::PassportCity: return 15;
    case FieldKind::EMail: return 30;
  }
  // Reached only for a value outside the enum; a limit of 0 makes GradeField reject every value of
  // that kind.
  return 0;
}

// Bytes 0xC0 to 0xFF are the code page's main Cyrillic block; Ё and ё lie outside it and are added
// by hand.
bool IsCyrillicLetter(unsigned char c) { return c >= 0xC0 || c == kCapitalYo || c == kSmallYo; }

bool IsAllowedFieldChar(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '!': case '(': case ')': case ',': case '-': case '.': case '_': case '@': return true;
    default: return IsCyrillicLetter(c);
  }
}

FieldGrade GradeField(FieldKind kind, std::string_view value) {
  const auto length = static_cast<int>(value.size());
  if (length <= 1 || length > FieldLimit(kind)) return FieldGrade::Invalid;
  if (kind == FieldKind::Password && length < 4) return FieldGrade::Invalid;
  bool cyrillic = false;
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsAllowedFieldChar(c)) return FieldGrade::Invalid;
    cyrillic = cyrillic || IsCyrillicLetter(c);
  }
  if (cyrillic && !CyrillicAllowed(kind)) return FieldGrade::Invalid;
  if (kind == FieldKind::EMail) {
    const std::size_t at = value.find('@');
    // Only the first at sign is checked: "a@b" passes, while "@ab" and "ab@" fail; later at signs
    // are simply allowed characters.
    if (at == std::string_view::npos || at == 0 || at + 1 >= value.size())
      return FieldGrade::Invalid;
  }
  return cyrillic ? FieldGrade::Acceptable : FieldGrade::Good;
}

int HighestCountryIndex(int region) {
  static constexpr int kHighest[] = {48, 51, 35, 14, 23, 54};
  return region >= 1 && region <= 6 ? kHighest[region - 1] : -1;
}

bool IsCountryCode(std::string_view code) {
  if (code.size() != 5 || code[1] != '-' || !IsDigit(code[0])) return false;
  for (std::size_t i = 2; i < 5; ++i)
    if (!IsDigit(code[i])) return false;
  const int index = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
  // "1-048" gives 48 <= 48 and passes, "1-049" fails; a region digit 0, 7, 8 or 9 gets -1, which
  // no index reaches.
  return index <= HighestCountryIndex(code[0] - '0');
}

std::string ChatSafeText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (!IsAllowedFieldChar(static_cast<unsigned char>(c))) c = '_';
  return out;
}

}  // namespace welka::web
