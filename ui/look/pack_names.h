// The names of the card, back, background and graphics packs: which library holds what, and how
// a picture name is built from its pieces (suit prefix, rank part, deck code, size suffix). Shared
// by the pack loader and by the asset builder that makes the libraries, so that both spell every
// name the same way.
#pragma once

#include <string>
#include <string_view>

namespace welka::ui {

// The resource libraries, by their file names.
enum class PackLibrary { BuiltIn, CardsA, CardsB, CardsC, Backgrounds, Graphics };

// "QemCards06A.dll" ...; empty for the built-in set.
std::string_view LibraryFileName(PackLibrary library);

// One row of the deck table (decks 0..47).
struct DeckInfo {
  std::string_view name;  // the English list entry of the options
  PackLibrary library;
  std::string_view code;     // own code: court cards always, pips and aces unless borrowed
  std::string_view pipCode;  // code of the pip cards 2..10
  std::string_view aceCode;  // code of the aces
  bool narrow;
};

inline constexpr int kDeckCount = 48;
inline constexpr int kBackSetCount = 13;
inline constexpr int kBackgroundCount = 10;
inline constexpr int kTintCount = 7;

// The row of a deck; an unknown number gives the row of deck 0.
const DeckInfo& DeckAt(int deck);

// Code of the suit symbols of a deck (the pip code, except deck 11 which takes "Mod").
std::string_view SuitSymbolCode(int deck);

// The 13 ranks in loading order (2 .. 9, ten, jack, queen, king, ace) and the 4 suits in index
// order (hearts, diamonds, clubs, spades), as code page 1251 bytes.
inline constexpr char kRankOrder[13] = {'2', '3', '4', '5', '6', '7', '8', '9', '1',
                                        '\xC2', '\xC4', '\xCA', '\xD2'};
inline constexpr char kSuitOrder[4] = {'\xF7', '\xE1', '\xEA', '\xEF'};

// Slot 0..51 of a face in the tables (rank-major, suits in index order); -1 for a code that is
// not one of the 52 cards.
int FaceSlot(char rank, char suit);

// Slot of a face from its picture name ("Ch10", "Pi3QMedB"): the suit prefix and the rank part
// decide; -1 when they are not those of a card.
int FaceSlotOfName(std::string_view pictureName);

// Picture name of a face: "Ch10" (deck 0, size class 1), "Pi3QMedB" (deck 1, scaled class).
// Empty for a code that is not a card. Pips and aces take the deck's borrowed codes.
std::string FaceName(int deck, char rank, char suit, bool scaled);

// Suit symbol of suit index 0..3: "Cher" + code, plus "B" for the large one.
std::string SuitSymbolName(int deck, int suitIndex, bool large);

// Back sets: code by set 0..12 ("" for the built-in set), number of backs (7 or 10).
std::string_view BackSetCode(int backSet);
int BackCount(int backSet);

// Size suffix of a back: "" in size class 1, "B" scaled with a wide deck, "U" scaled narrow.
enum class BackSize { Class1, Wide, Narrow };
// "Ob03WeCar" + suffix; back is 1..10.
std::string BackName(int backSet, int back, BackSize size);

// Backgrounds: "Fon06B1", "Fon06B1B"; background 2 with tint 0 is "FonG" / "FonGB".
std::string BackgroundName(int background, int tint, bool large);
bool IsBuiltInBackground(int background, int tint);

}  // namespace welka::ui
