// The text cipher of the service addresses kept in the settings file (lines 26 and 31) and built
// into the program. Enciphered text is printable: every character comes from a 64-symbol
// alphabet and carries 6 bits.
//
// Deciphering has two stages. Stage one turns each group of four characters into three bytes
// (the first character holds the lowest 6 bits; a final group of three characters gives two
// bytes, of two characters one byte, a lone last character nothing). Stage two runs a 16-bit key
// over the bytes: out = in XOR (key >> 8), then key = (in + key) * kMultiplier + kIncrement.
// Enciphering is the exact inverse. See docs/formats/settings-file.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace welka {

inline constexpr std::string_view kCipherAlphabet =
    "kQ7xTm2RbW9fLz0NcV4pHs8JgY1dEa6UoK3rFi5XwS_BhCeM-vAnGtPjZyDlIquO";
inline constexpr std::uint16_t kCipherStartKey = 0x5A3C;
inline constexpr std::uint16_t kCipherMultiplier = 40693;
inline constexpr std::uint16_t kCipherIncrement = 27541;

// Bytes (code page 1251 text) to their printable enciphered form.
std::string EncipherText(std::string_view plain);

// The enciphered form back to bytes; nullopt when a character is not in the alphabet.
std::optional<std::string> DecipherText(std::string_view enciphered);

}  // namespace welka
