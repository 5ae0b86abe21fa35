// The tool's JSON reader: strict, bounded, and never crashing on hostile input.
#include <gtest/gtest.h>

#include "app/tool/json.h"

namespace welka::json {
namespace {

TEST(Json, ReadsAndWritesADocument) {
  const auto r = Parse(R"( {"a":[1,-2,3.5,true,null],"b":"Тч\n\u0041\ud83d\ude00","c":{}} )");
  ASSERT_TRUE(r.value) << r.error;
  const Value& v = *r.value;
  EXPECT_EQ(v.Find("a")->AsArray()[1].AsInt(), -2);
  EXPECT_DOUBLE_EQ(v.Find("a")->AsArray()[2].AsDouble(), 3.5);
  EXPECT_EQ(v.Find("b")->AsString(), "Тч\nA\xF0\x9F\x98\x80");
  EXPECT_EQ(Write(v), R"({"a":[1,-2,3.5,true,null],"b":"Тч\nA😀","c":{}})");
}

TEST(Json, RefusesMalformedInputWithAMessage) {
  const char* bad[] = {
      "",          "{",          "[1,]",        "{\"a\":1,}",     "{\"a\" 1}",     "01",
      "1.",        "-",          "\"abc",       "\"\\x\"",        "\"\\ud800\"",   "tru",
      "[1] [2]",   "{\"a\":1,\"a\":2}",         "\"\x01\"",       "\"\xC3\x28\"",  "1e400",
      "{\"a\":[1,2}", "nul",
  };
  for (const char* text : bad) {
    const auto r = Parse(text);
    EXPECT_FALSE(r.value) << text;
    EXPECT_FALSE(r.error.empty()) << text;
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const auto r = Parse(deep);
  EXPECT_FALSE(r.value);
  EXPECT_NE(r.error.find("deep"), std::string::npos);
}

// Duplicate names are found by a hashed look-up: an object of very many members (a hostile
// input) is read in one pass, where comparing every pair would run for minutes.
TEST(Json, ManyMembersAreReadAndADuplicateAmongThemIsFound) {
  constexpr int kMembers = 300000;
  std::string text = "{";
  for (int i = 0; i < kMembers; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  const std::string unique = text.substr(0, text.size() - 1) + "}";
  const auto r = Parse(unique);
  ASSERT_TRUE(r.value) << r.error;
  EXPECT_EQ(r.value->AsObject().size(), static_cast<std::size_t>(kMembers));
  EXPECT_EQ(r.value->Find("k299999")->AsInt(), 299999);
  const auto twice = Parse(text + "\"k7\":0}");
  EXPECT_FALSE(twice.value);
  EXPECT_NE(twice.error.find("duplicate member \"k7\""), std::string::npos) << twice.error;
}

// Millions of tiny values (a few bytes each in the text, far more in memory) are refused.
TEST(Json, ADocumentOfMillionsOfValuesIsRefused) {
  std::string text = "[";
  for (int i = 0; i < 3000000; ++i) text += "[],";
  text += "[]]";
  const auto r = Parse(text);
  EXPECT_FALSE(r.value);
  EXPECT_NE(r.error.find("too many values"), std::string::npos) << r.error;
}

TEST(Json, HugeIntegersBecomeRealNumbers) {
  const auto r = Parse("123456789012345678901234567890");
  ASSERT_TRUE(r.value);
  EXPECT_FALSE(r.value->IsInt());
  EXPECT_TRUE(r.value->IsNumber());
}

}  // namespace
}  // namespace welka::json
