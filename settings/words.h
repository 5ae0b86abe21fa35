// The word table: every text the user sees, in ten languages. The rows live in
// assets/text/words.tsv and are compiled in at build time; each row has a symbolic key that the
// code names as Word::Key (settings/word_keys.h is generated from the file).
//
//   button->setText(QString::fromUtf8(Tr(Word::StartDeal)));   // in the current language
//   Tr(Word::Mode, listMode)        // a row counted from a base row: the club-list header
//
// Texts are UTF-8. See docs/formats/words.md for adding a row.
#pragma once

#include <string_view>

#include "settings/word_keys.h"

namespace welka {

// Interface languages, in the order of the table's columns and of the options list.
inline constexpr int kLanguageCount = 10;
enum Language : int {
  kEnglish = 0,
  kRussian = 1,
  kGerman = 2,
  kFrench = 3,
  kSpanish = 4,
  kChinese = 5,
  kItalian = 6,
  kCzech = 7,
  kJapanese = 8,
  kKorean = 9,
};

// The interface language that Tr() uses, for the whole process. The settings file may carry
// indexes up to 20; any index outside 0..9 reads the English column.
void SetLanguage(int language);
int CurrentLanguage();

// Row `word` in the current language (or in `language`); a text missing in that language falls
// back to English.
std::string_view Tr(Word word);
std::string_view Tr(Word word, int offset);  // the row `offset` rows after `word`
std::string_view TrIn(Word word, int language);

// The three-letter code that language-dependent picture names end with: "Eng", "Rus", "Deu",
// "Fra", "Spa", "Chi", "Ita", "Cze", then "Eng" for Japanese and Korean.
std::string_view LanguageCode();
std::string_view LanguageCode(int language);

// The entry of the language list in the options ("English", "Русский", ...), in its own language.
std::string_view LanguageListEntry(int language);

// The key of a row as written in the table ("StartDeal"); for messages and tests.
std::string_view WordKey(Word word);

}  // namespace welka
