/*
 * Resolves word-table rows to UTF-8 text through the generated arrays kWordTexts and kWordKeys.
 * The language is one process-wide atomic index that SetLanguage stores unchecked and each Tr call
 * reads again. Every lookup passes the index through ColumnOf, so any out-of-range language reads
 * column 0, and TrIn falls back to English when a cell is null.
 */
#include "settings/words.h"

#include <atomic>

namespace welka {
namespace words_detail {
extern const char* const kWordKeys[kWordCount];
extern const char* const kWordTexts[kWordCount][10];
}  // namespace words_detail

namespace {

// The one piece of process-wide state of the engine: the interface language, read at each lookup
// so that no caller keeps a translated text across a change of language.
std::atomic<int> gLanguage{kEnglish};

int ColumnOf(int language) { return language >= 0 && language < kLanguageCount ? language : 0; }

}  // namespace

// Relaxed ordering is enough because only the index itself is shared; SetLanguage(15) stores 15
// and CurrentLanguage returns 15, and only the lookups clamp it.
void SetLanguage(int language) { gLanguage.store(language, std::memory_order_relaxed); }

int CurrentLanguage() { return gLanguage.load(std::memory_order_relaxed); }

std::string_view TrIn(Word word, int language) {
  const int row = static_cast<int>(word);
  if (row < 0 || row >= kWordCount) return {};
  const char* text = words_detail::kWordTexts[row][ColumnOf(language)];
  // The generator writes nullptr for an empty cell but refuses a row whose English text is empty,
  // so column 0 is never null here.
  if (text == nullptr) text = words_detail::kWordTexts[row][0];
  return text;
}

std::string_view Tr(Word word) { return TrIn(word, CurrentLanguage()); }

std::string_view Tr(Word word, int offset) {
  // The offset is added without a check; a row past the end, say the last row plus 2, gets TrIn's
  // empty view.
  return TrIn(static_cast<Word>(static_cast<int>(word) + offset), CurrentLanguage());
}

std::string_view LanguageCode(int language) {
  static constexpr std::string_view kCodes[kLanguageCount] = {
      "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Eng", "Eng"};
  return kCodes[ColumnOf(language)];
}

std::string_view LanguageCode() { return LanguageCode(CurrentLanguage()); }

std::string_view LanguageListEntry(int language) {
  static constexpr std::string_view kEntries[kLanguageCount] = {
      "English",  "Русский",  "Deutsche", "Français", "Español",
      "中文",     "Italiano", "Čeština",  "日本",     "한국인"};
  return kEntries[ColumnOf(language)];
}

std::string_view WordKey(Word word) {
  const int row = static_cast<int>(word);
  if (row < 0 || row >= kWordCount) return {};
  return words_detail::kWordKeys[row];
}

}  // namespace welka
