/*
 * Builds every picture name of the packs from small fixed tables. The deck table gives each deck's
 * library and its three codes, and the suit, rank, back and tint tables give the other pieces,
 * which Join glues in a fixed order. An unknown deck number reads as deck 0, while bad ranks,
 * suits, backs or backgrounds give an empty name or slot -1. FaceSlot and FaceSlotOfName both
 * number faces rank-major, so a face found by card code and one found by picture name land in the
 * same slot.
 */
#include "ui/look/pack_names.h"

#include <array>

namespace welka::ui {

namespace {

using L = PackLibrary;

// Pip and ace codes equal to the own code unless the deck borrows them.
constexpr std::array<DeckInfo, kDeckCount> kDecks{{
    {"Classical-1", L::BuiltIn, "", "", "", false},
    {"Medieval-1", L::CardsA, "Med", "Med", "Med", false},
    {"Modern", L::CardsA, "Mod", "Mod", "Mod", false},
    {"Ancient Egypt", L::CardsA, "Anc", "Anc", "Anc", false},
    {"Baronesse", L::CardsA, "Bar", "Bar", "Bar", false},
    {"Celtic", L::CardsA, "Cel", "Cel", "Cel", false},
    {"Corona", L::CardsA, "Cor", "Mod", "Cor", false},
    {"Crown", L::CardsA, "Cro", "Mod", "Mod", false},
    {"English Pattern", L::CardsA, "Eng", "Eng", "Eng", false},
    {"Frankfurt", L::CardsA, "Fra", "Fra", "Fra", false},
    {"Historical costumes", L::CardsA, "His", "Mod", "Mod", false},
    {"Native Americans", L::CardsA, "Nat", "Nat", "Nat", false},
    {"Old Garden Roses", L::CardsA, "Old", "Old", "Old", false},
    {"Parrots", L::CardsA, "Par", "Mod", "Mod", false},
    {"Royal", L::CardsA, "Roy", "Roy", "Roy", false},
    {"Shakespeare", L::CardsA, "Sha", "Sha", "Sha", false},
    {"Big Ben", L::CardsA, "Big", "Big", "Big", false},
    {"Four Reigns of English History", L::CardsA, "004", "004", "004", false},
    {"Large Print London", L::CardsA, "Lon", "Lon", "Lon", false},
    {"Classical-2", L::CardsA, "Cl2", "Sea", "Sea", false},
    {"Hearts", L::CardsA, "Hea", "Sea", "Sea", false},
    {"Seasons", L::CardsA, "Sea", "Sea", "Sea", false},
    {"Rhine Style", L::CardsA, "Rhi", "Rhi", "Rhi", false},
    {"Medieval-2", L::CardsA, "Me2", "Me2", "Me2", false},
    {"Doods", L::CardsA, "Doo", "Doo", "Doo", false},
    {"Playboy", L::CardsA, "Boy", "Rhi", "Boy", false},
    {"Epic", L::CardsA, "Epi", "Epi", "Epi", false},
    {"USSR", L::CardsA, "USR", "Big", "USR", false},
    {"Plastic", L::CardsA, "Pla", "Pla", "Pla", true},
    {"Skat - German suits", L::CardsA, "SkN", "SkN", "SkN", true},
    {"Skat - Tournament suits", L::CardsA, "SkT", "SkT", "SkT", true},
    {"Skat - French suits", L::CardsA, "SkF", "SkF", "SkF", true},
    {"White palekh", L::CardsB, "Bel", "Bel", "Bel", true},
    {"Diana", L::CardsB, "Dia", "Dia", "Dia", true},
    {"Princely", L::CardsB, "Kny", "Kny", "Kny", true},
    {"For solitaires", L::CardsB, "Pas", "Pas", "Pas", true},
    {"Satin", L::CardsB, "Rus", "Rus", "Rus", true},
    {"Slavic", L::CardsB, "Sla", "Sla", "Sla", true},
    {"Maya", L::CardsB, "May", "May", "May", true},
    {"Bast", L::CardsB, "Lub", "Lub", "Lub", true},
    {"French", L::CardsC, "Fra", "Fra", "Fra", false},
    {"Spanish 1", L::CardsC, "Mus", "Mus", "Mus", true},
    {"Spanish 2", L::CardsC, "BS1", "BS1", "BS1", true},
    {"Spanish 3", L::CardsC, "BS2", "BS2", "BS2", true},
    {"Spanish 4", L::CardsC, "BS3", "BS3", "BS3", true},
    {"Chinese", L::CardsC, "Chi", "Chi", "Chi", false},
    {"Italian", L::CardsC, "BIt", "BIt", "BIt", true},
    {"Czech", L::CardsC, "Cze", "Cze", "Cze", true},
}};

// Indexed by back set 0..12. Set 0 has an empty code, so its back names carry no set part.
constexpr std::array<std::string_view, kBackSetCount> kBackCodes{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

// Monday to Sunday, then the three extra backs of the ten-back sets.
constexpr std::array<std::string_view, 10> kBackNames{
    "Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr",
    "Ob06Su", "Ob07Su", "Ob08XX", "Ob09XX", "Ob10XX"};

// Indexed by tint 0..kTintCount-1 and appended after the two-digit background number.
constexpr std::array<std::string_view, kTintCount> kTintCodes{"Gr", "Re", "Or", "Ye",
                                                               "B1", "B2", "Fi"};

// Both tables are indexed by suit index, in the order of kSuitOrder.
constexpr std::array<std::string_view, 4> kSuitPrefixes{"Ch", "Bu", "Kr", "Pi"};
constexpr std::array<std::string_view, 4> kSymbolNames{"Cher", "Bubi", "Kres", "Piki"};
// One entry per rank in the order of kRankOrder. Each entry is two characters, which
// FaceSlotOfName relies on when it compares characters 2 and 3 of a name.
constexpr std::array<std::string_view, 13> kRankParts{"02", "03", "04", "05", "06", "07", "08",
                                                      "09", "10", "2J", "3Q", "4K", "5A"};

// Gives the position of a rank byte in kRankOrder: 0 for the two up to 12 for the ace, or -1 when
// the byte is absent.
int RankIndex(char rank) {
  for (int i = 0; i < 13; ++i) {
    if (kRankOrder[i] == rank) return i;
  }
  return -1;
}

int SuitIdx(char suit) {
  for (int i = 0; i < 4; ++i) {
    if (kSuitOrder[i] == suit) return i;
  }
  return -1;
}

// Each piece is copied once after a single reservation. The empty defaults let callers join only
// two or three pieces.
std::string Join(std::string_view a, std::string_view b, std::string_view c = {},
                 std::string_view d = {}) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size() + d.size());
  out.append(a).append(b).append(c).append(d);
  return out;
}

}  // namespace

std::string_view LibraryFileName(PackLibrary library) {
  switch (library) {
    case L::CardsA: return "QemCards06A.dll";
    case L::CardsB: return "QemCards06B.dll";
    case L::CardsC: return "QemCards06C.dll";
    case L::Backgrounds: return "QemBackG03.dll";
    case L::Graphics: return "QemCGraph1.dll";
    case L::BuiltIn: break;
  }
  return {};
}

const DeckInfo& DeckAt(int deck) {
  // Out-of-range numbers fall back to deck 0, so callers always get a valid row.
  if (deck < 0 || deck >= kDeckCount) deck = 0;
  return kDecks[static_cast<std::size_t>(deck)];
}

// Deck 11 takes "Mod" although its pip code differs.
std::string_view SuitSymbolCode(int deck) { return deck == 11 ? "Mod" : DeckAt(deck).pipCode; }

int FaceSlot(char rank, char suit) {
  const int r = RankIndex(rank);
  const int s = SuitIdx(suit);
  // Example: rank index 12 with suit index 3 gives slot 12 * 4 + 3 = 51, the last slot.
  return r < 0 || s < 0 ? -1 : r * 4 + s;
}

int FaceSlotOfName(std::string_view pictureName) {
  // A name shorter than four characters cannot hold both prefix and rank part. Anything after
  // them, such as deck code or "B", is ignored. Example: "Pi3QMedB" matches prefix index 3 and
  // rank part "3Q" at index 10, giving slot 10 * 4 + 3 = 43.
  if (pictureName.size() < 4) return -1;
  for (int s = 0; s < 4; ++s) {
    if (pictureName.substr(0, 2) != kSuitPrefixes[static_cast<std::size_t>(s)]) continue;
    for (int r = 0; r < 13; ++r) {
      if (pictureName.substr(2, 2) == kRankParts[static_cast<std::size_t>(r)]) return r * 4 + s;
    }
  }
  return -1;
}

std::string FaceName(int deck, char rank, char suit, bool scaled) {
  const int r = RankIndex(rank);
  const int s = SuitIdx(suit);
  if (r < 0 || s < 0) return {};
  const DeckInfo& info = DeckAt(deck);
  std::string_view code = info.code;  // court cards
  // Rank indices 0..8 (two to ten) take the pip code and 12 (the ace) the ace code, while 9..11
  // keep the own code. Example: deck 6 has codes "Cor", "Mod", "Cor", so it names its suit-0 two
  // "Ch02Mod" and its suit-0 jack "Ch2JCor", plus "B" when scaled.
  if (r <= 8) code = info.pipCode;
  if (r == 12) code = info.aceCode;
  return Join(kSuitPrefixes[static_cast<std::size_t>(s)], kRankParts[static_cast<std::size_t>(r)],
              code, scaled ? "B" : "");
}

std::string SuitSymbolName(int deck, int suitIndex, bool large) {
  if (suitIndex < 0 || suitIndex > 3) return {};
  return Join(kSymbolNames[static_cast<std::size_t>(suitIndex)], SuitSymbolCode(deck),
              large ? "B" : "");
}

std::string_view BackSetCode(int backSet) {
  if (backSet < 0 || backSet >= kBackSetCount) return {};
  return kBackCodes[static_cast<std::size_t>(backSet)];
}

// Sets 8..11 hold ten backs; every other number, including out-of-range sets, counts seven.
int BackCount(int backSet) { return backSet >= 8 && backSet <= 11 ? 10 : 7; }

std::string BackName(int backSet, int back, BackSize size) {
  if (back < 1 || back > BackCount(backSet)) return {};
  std::string_view suffix;
  if (size == BackSize::Wide) suffix = "B";
  if (size == BackSize::Narrow) suffix = "U";
  // The back number is 1-based and picks kBackNames[back - 1]. Example: BackName(3, 3, Wide) gives
  // "Ob03We" + "Car" + "B" = "Ob03WeCarB".
  return Join(kBackNames[static_cast<std::size_t>(back - 1)], BackSetCode(backSet), suffix);
}

// Background 2 without tint is the only one not read from the background library.
bool IsBuiltInBackground(int background, int tint) { return background == 2 && tint == 0; }

std::string BackgroundName(int background, int tint, bool large) {
  if (background < 1 || background > kBackgroundCount || tint < 0 || tint >= kTintCount) return {};
  if (IsBuiltInBackground(background, tint)) return large ? "FonGB" : "FonG";
  // Two decimal digits of the background number, so 6 gives "06" and 10 gives "10". With tint 4
  // and large set, the name becomes "Fon06B1B".
  const char digits[3] = {static_cast<char>('0' + background / 10),
                          static_cast<char>('0' + background % 10), '\0'};
  return Join("Fon", digits, kTintCodes[static_cast<std::size_t>(tint)], large ? "B" : "");
}

}  // namespace welka::ui
