#include "settings/text_cipher.h"

#include <gtest/gtest.h>

#include "settings/game_settings.h"

namespace welka {
namespace {

TEST(TextCipher, RoundTrip) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  const std::string cases[] = {"",      "h",     "ht",  "htt", "http", "http:",
                               "http://welka.example/records.php",
                               "\xC2\xE5\xF0\xE0 #1", everyByte, std::string(1000, '\0')};
  for (const std::string& plain : cases) {
    const std::string text = EncipherText(plain);
    // Four characters per three bytes; a last group of two bytes takes three, of one byte two.
    const std::size_t n = plain.size();
    EXPECT_EQ(text.size(), n / 3 * 4 + (n % 3 == 0 ? 0 : n % 3 + 1)) << plain;
    for (const char c : text) EXPECT_NE(kCipherAlphabet.find(c), std::string_view::npos);
    EXPECT_EQ(DecipherText(text), plain);
  }
}

TEST(TextCipher, KeyRunsOverTheText) {
  // Equal bytes encipher differently as the key moves on; one changed byte changes the rest.
  const std::string a = EncipherText(std::string(12, 'a'));
  EXPECT_NE(a.substr(0, 4), a.substr(4, 4));
  EXPECT_NE(EncipherText("http://a.example/x").substr(8), EncipherText("http://b.example/x").substr(8));
}

TEST(TextCipher, RefusesForeignCharacters) {
  EXPECT_EQ(DecipherText("ab#c"), std::nullopt);
  EXPECT_EQ(DecipherText("ab c"), std::nullopt);
  EXPECT_EQ(DecipherText("\xC0\xC1"), std::nullopt);
  // A lone last character carries no whole byte and is dropped.
  EXPECT_EQ(DecipherText(EncipherText("abc") + "k"), "abc");
}

TEST(TextCipher, BuiltInAddressesAreKeptEnciphered) {
  EXPECT_EQ(DecipherText(kBuiltInRecordsStored), "http://welka.example/records.php");
  EXPECT_EQ(DecipherText(kBuiltInStatsStored), "http://welka.example/stats.php");
  EXPECT_EQ(BuiltInAccountAddress(), "http://welka.example/account.php");
  EXPECT_EQ(ServiceConfigurationAddress(), "http://welka.example/config.txt");
  EXPECT_EQ(std::string(kBuiltInRecordsStored).find("welka"), std::string::npos);
}

}  // namespace
}  // namespace welka
