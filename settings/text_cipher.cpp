#include "settings/text_cipher.h"

#include <array>

namespace welka {
namespace {

constexpr bool AlphabetIsSound() {
  if (kCipherAlphabet.size() != 64) return false;
  for (std::size_t i = 0; i < kCipherAlphabet.size(); ++i) {
    const char c = kCipherAlphabet[i];
    if (c <= ' ' || c > '~' || c == '#') return false;  // printable, and never the field end "#"
    for (std::size_t j = i + 1; j < kCipherAlphabet.size(); ++j)
      if (kCipherAlphabet[j] == c) return false;
  }
  return true;
}
static_assert(AlphabetIsSound(), "the cipher alphabet needs 64 distinct printable symbols");

constexpr std::array<int, 256> MakeIndex() {
  std::array<int, 256> index{};
  for (int& v : index) v = -1;
  for (std::size_t i = 0; i < kCipherAlphabet.size(); ++i)
    index[static_cast<unsigned char>(kCipherAlphabet[i])] = static_cast<int>(i);
  return index;
}
constexpr std::array<int, 256> kIndex = MakeIndex();

std::uint16_t NextKey(std::uint16_t key, unsigned char cipherByte) {
  // In 32 unsigned bits: (255 + 65535) * 40693 does not fit an int.
  const std::uint32_t sum = static_cast<std::uint32_t>(cipherByte) + key;
  return static_cast<std::uint16_t>(sum * kCipherMultiplier + kCipherIncrement);
}

}  // namespace

std::string EncipherText(std::string_view plain) {
  // Stage two, inverted: the key follows the enciphered bytes, as deciphering sees them.
  std::string bytes;
  bytes.reserve(plain.size());
  std::uint16_t key = kCipherStartKey;
  for (const char ch : plain) {
    const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (key >> 8));
    bytes += static_cast<char>(c);
    key = NextKey(key, c);
  }
  // Stage one, inverted: three bytes to four characters, lowest bits first.
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < n; ++k)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
    for (std::size_t k = 0; k < n + 1; ++k) text += kCipherAlphabet[(v >> (6 * k)) & 63];
  }
  return text;
}

std::optional<std::string> DecipherText(std::string_view enciphered) {
  // Stage one: four characters to three bytes, a final group of three to two, of two to one.
  std::string bytes;
  for (std::size_t i = 0; i < enciphered.size(); i += 4) {
    const std::size_t n = enciphered.size() - i < 4 ? enciphered.size() - i : 4;
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const int d = kIndex[static_cast<unsigned char>(enciphered[i + k])];
      if (d < 0) return std::nullopt;
      v |= static_cast<std::uint32_t>(d) << (6 * k);
    }
    for (std::size_t k = 0; k + 1 < n; ++k) bytes += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  // Stage two.
  std::string plain;
  plain.reserve(bytes.size());
  std::uint16_t key = kCipherStartKey;
  for (const char ch : bytes) {
    const auto in = static_cast<unsigned char>(ch);
    plain += static_cast<char>(in ^ (key >> 8));
    key = NextKey(key, in);
  }
  return plain;
}

}  // namespace welka
