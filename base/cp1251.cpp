/*
 * Maps code page 1251 bytes to Unicode code points and back, and converts whole strings between
 * that page and UTF-8. Bytes below 0x80 pass through unchanged in both directions, while upper
 * bytes go through a 128-entry table. DecodeUtf8 reads one sequence at a time and every UTF-8
 * reader steps through text with it: the strict forms give up at the first failure, and the
 * lenient forms put in a replacement character.
 */
#include "base/cp1251.h"

#include <array>

namespace welka {
namespace {

// Upper half of code page 1251 (bytes 0x80..0xFF); 0 marks the unassigned byte.
constexpr std::array<char16_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

}  // namespace

// Table entries fit in char16_t, so any code point returned here is below 0x10000.
std::optional<char32_t> Cp1251ToCodePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  const char16_t cp = kHigh[byte - 0x80];
  if (cp == 0) return std::nullopt;
  return cp;
}

std::optional<unsigned char> CodePointToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  // Cyrillic letters А..я are contiguous at 0xC0..0xFF; try them before the table scan.
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<unsigned char>(cp - 0x0410 + 0xC0);
  // The index of the matching entry plus 0x80 gives the byte.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// Writes 1 to 4 bytes, chosen by the size of the code point; for example U+0411 is below 0x800 and
// becomes 0xC0|0x10 = 0xD0, then 0x80|0x11 = 0x91.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The lead byte fixes the length and the payload bits; each continuation byte then adds six more
// bits.
std::optional<Utf8Step> DecodeUtf8(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto b0 = static_cast<unsigned char>(text[0]);
  if (b0 < 0x80) return Utf8Step{b0, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    // A continuation byte (0x80..0xBF) or 0xF8..0xFF cannot start a sequence.
    return std::nullopt;
  }
  // A sequence cut short at the end of the text fails instead of reading past it.
  if (text.size() < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum refuses overlong forms: C0 80 decodes to 0, which is below 0x80. Values above
  // 0x10FFFF and UTF-16 surrogate halves are refused as well.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Step{cp, length};
}

// Empty text counts as valid; otherwise each sequence in turn must decode.
bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const auto step = DecodeUtf8(text);
    if (!step) return false;
    text.remove_prefix(step->length);
  }
  return true;
}

std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // The reserve is only a hint: characters at U+0800 and above take three bytes, so the string may
  // grow past it.
  out.reserve(cp1251.size() * 2);
  for (const char c : cp1251) {
    const auto cp = Cp1251ToCodePoint(static_cast<unsigned char>(c));
    // The first unassigned byte fails the whole string, with no partial result.
    if (!cp) return std::nullopt;
    AppendUtf8(out, *cp);
  }
  return out;
}

std::string Cp1251ToUtf8Lenient(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  // Never fails: the unassigned byte becomes U+FFFD, written as EF BF BD.
  for (const char c : cp1251)
    AppendUtf8(out, Cp1251ToCodePoint(static_cast<unsigned char>(c)).value_or(U'\uFFFD'));
  return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  // Each decoded character gives one output byte, so the input size is enough room.
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto step = DecodeUtf8(utf8);
    if (!step) return std::nullopt;
    const auto byte = CodePointToCp1251(step->cp);
    if (!byte) return std::nullopt;
    out += static_cast<char>(*byte);
    utf8.remove_prefix(step->length);
  }
  return out;
}

std::string Utf8ToCp1251Lenient(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto step = DecodeUtf8(utf8);
    // A malformed sequence uses up one byte and gives one '?', and decoding starts again at the
    // next byte; for example a lone 0xD0 followed by 'A' gives "?A".
    if (!step) {
      out += '?';
      utf8.remove_prefix(1);
      continue;
    }
    // A well-formed character that the page lacks also becomes a single '?'.
    out += static_cast<char>(CodePointToCp1251(step->cp).value_or('?'));
    utf8.remove_prefix(step->length);
  }
  return out;
}

}  // namespace welka
