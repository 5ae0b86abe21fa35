// Conversion between code page 1251 (the byte form of card codes, player files, settings and
// history) and UTF-8 (the form of everything that leaves the engine as JSON or UTF-8 text).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace welka {

// The byte 0x98 has no character in code page 1251.
inline constexpr unsigned char kCp1251Unassigned = 0x98;

// Unicode code point of a code page 1251 byte; nullopt for the unassigned byte 0x98.
std::optional<char32_t> Cp1251ToCodePoint(unsigned char byte);

// Code page 1251 byte of a Unicode code point; nullopt when the page has no such character.
std::optional<unsigned char> CodePointToCp1251(char32_t cp);

// Whole strings. The strict forms fail on a byte or character that the other side cannot hold
// (and on malformed UTF-8); the lenient form writes U+FFFD for the unassigned byte.
std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251);
std::string Cp1251ToUtf8Lenient(std::string_view cp1251);
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
// UTF-8 to code page 1251 where a character the page lacks, or a malformed byte, becomes "?".
std::string Utf8ToCp1251Lenient(std::string_view utf8);

// Decodes one UTF-8 sequence at the front of text; returns the code point and the number of bytes
// used, or nullopt for a malformed, overlong or surrogate sequence.
struct Utf8Step {
  char32_t cp;
  std::size_t length;
};
std::optional<Utf8Step> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);
bool IsValidUtf8(std::string_view text);

}  // namespace welka
