/*
 * Checks the translation table through Tr, TrIn, SetLanguage and the language-code helpers: the
 * Russian column, one word in several other languages, rows reached as an offset from a base row,
 * that no row is blank in any language, and the short language codes. SetLanguage changes state
 * that Tr and LanguageCode read, so the fixture puts English back after each test and the tests do
 * not depend on their order.
 */
#include "settings/words.h"

#include <gtest/gtest.h>

namespace welka {
namespace {

class WordsTest : public ::testing::Test {
 protected:
  // Runs after every test of the fixture, so a test that switches to Russian or to an out-of-range
  // number cannot pass that language on to the next test.
  ~WordsTest() override { SetLanguage(kEnglish); }
};

TEST_F(WordsTest, RussianColumnHoldsTheGameTexts) {
  SetLanguage(kRussian);
  const struct {
    Word word;
    const char* text;
  } cases[] = {
      {Word::StartDeal, "Начало Кона"},          {Word::ScoreGame, "Подвести итог кона"},
      {Word::NextDeal, "Следующий Раунд"},       {Word::ExitToMenu, "Выход в меню"},
      {Word::DiskWriteError, "Ошибка записи на диск!"}, {Word::InvalidFile, "Неверный файл"},
      {Word::GameInformation, "Информация об игре"},    {Word::TopTen, "Чемпионы"},
      {Word::Portuguese, "Португальская"},       {Word::RepeatPassword, "И ещё раз для проверки..."},
  };
  // WordKey names the row in a failure message, so a wrong text points straight at its entry.
  for (const auto& c : cases) EXPECT_EQ(Tr(c.word), c.text) << WordKey(c.word);
}

TEST_F(WordsTest, LanguagesAndFallback) {
  EXPECT_EQ(TrIn(Word::Cancel, kGerman), "Abbrechen");
  EXPECT_EQ(TrIn(Word::Cancel, kJapanese), "キャンセル");
  EXPECT_EQ(TrIn(Word::Cancel, kKorean), "취소");
  EXPECT_EQ(TrIn(Word::Cancel, kChinese), "取消");
  // Numbers below zero and at or past the ten codes listed in LanguageCodes must all fall back to
  // the English text and the Eng code.
  for (const int outside : {-1, 10, 20, 1000}) {
    SetLanguage(outside);
    EXPECT_EQ(Tr(Word::Cancel), "Cancel") << outside;
    EXPECT_EQ(LanguageCode(), "Eng");
  }
  EXPECT_EQ(TrIn(Word::FontsWarning, kEnglish),
            "Attention!\n\rThese installations should be changed only in case of incorrect map "
            "of fonts!");
}

TEST_F(WordsTest, RowsCountedFromABaseRow) {
  SetLanguage(kEnglish);
  // The second argument counts rows on from the base row: Tr(Word::Mode, 2) is two rows after
  // Mode, and Tr(Word::Deck00, 47) is forty-seven rows after Deck00.
  EXPECT_EQ(Tr(Word::Mode, 1), " The members of club    Games    Score ");
  EXPECT_EQ(Tr(Word::Mode, 2), " The members of club    Games   Rating ");
  EXPECT_EQ(Tr(Word::Deck00, 47), "Czech");
  EXPECT_EQ(Tr(Word::Back00, 12), "Russian");
  EXPECT_EQ(Tr(Word::WindowSmall, 4), "Large window");
  EXPECT_EQ(Tr(Word::Tint0, 6), "Violet");
  EXPECT_EQ(Tr(Word::Portuguese, 2), "German");
  EXPECT_EQ(Tr(Word::HistoryTime, 6), "Game type");
  EXPECT_EQ(Tr(Word::Mode, kWordCount), "");  // beyond the table: nothing, never a stray read
}

TEST_F(WordsTest, EveryRowHasEveryLanguage) {
  // A row added with one blank column fails here, and the message names its key and the language
  // number.
  for (int row = 0; row < kWordCount; ++row)
    for (int lang = 0; lang < kLanguageCount; ++lang)
      EXPECT_FALSE(TrIn(static_cast<Word>(row), lang).empty())
          << WordKey(static_cast<Word>(row)) << " " << lang;
}

TEST_F(WordsTest, LanguageCodes) {
  const char* codes[] = {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
  for (int lang = 0; lang < kLanguageCount; ++lang) EXPECT_EQ(LanguageCode(lang), codes[lang]);
  // LanguageListEntry gives the name shown in the language list, written in that language, where
  // LanguageCode gives the short code; the last two slots use Eng.
  EXPECT_EQ(LanguageListEntry(7), "Čeština");
}

}  // namespace
}  // namespace welka
