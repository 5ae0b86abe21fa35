// Names of the card voice samples: suit prefix, rank part, "Voice" and a language code, so that
// "Kr10VoiceKor" is the ten of clubs said in Korean. Standard library only: the build tool that
// makes the voice library uses the same names.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/types.h"

namespace welka::ui {

// Suits in index order 1..4 (hearts, diamonds, clubs, spades).
inline constexpr std::array<std::string_view, 4> kVoiceSuitPrefixes = {"Ch", "Bu", "Kr", "Pi"};
// Ranks 2..10, jack, queen, king, ace.
inline constexpr std::array<std::string_view, 13> kVoiceRankParts = {
    "02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};
// Interface languages 0..9: English, Russian, German, French, Spanish, Chinese, Italian, Czech,
// Japanese, Korean (Japanese and Korean have voices of their own).
inline constexpr std::array<std::string_view, 10> kVoiceLanguageCodes = {
    "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze", "Jap", "Kor"};

// Rank index 0..12 of a rank character of code page 1251; -1 for anything else.
constexpr int VoiceRankIndex(char rank) {
  if (rank >= '2' && rank <= '9') return rank - '2';
  switch (rank) {
    case rank::kTen:
      return 8;
    case rank::kJack:
      return 9;
    case rank::kQueen:
      return 10;
    case rank::kKing:
      return 11;
    case rank::kAce:
      return 12;
    default:
      return -1;
  }
}

// The sample name for suit index 1..4, rank index 0..12 and a language; a language outside 0..9
// speaks English.
inline std::string VoiceSampleName(int suitIndex, int rankIndex, int language) {
  const std::size_t lang = (language >= 0 && language < 10) ? std::size_t(language) : 0;
  std::string name(kVoiceSuitPrefixes[std::size_t(suitIndex - 1)]);
  name += kVoiceRankParts[std::size_t(rankIndex)];
  name += "Voice";
  name += kVoiceLanguageCodes[lang];
  return name;
}

// The sample name of a card code (rank, suit); nullopt for an empty slot or a damaged code.
inline std::optional<std::string> VoiceSampleName(char rank, char suit, int language) {
  const int s = SuitIndex(suit);
  const int r = VoiceRankIndex(rank);
  if (s == 0 || r < 0) return std::nullopt;
  return VoiceSampleName(s, r, language);
}

}  // namespace welka::ui
