#include "ui/options/options_rules.h"

#include <algorithm>

namespace welka::ui {
namespace {

// The client size of the fixed window sizes, and the screen each needs (the window's frame and
// the task bar take the rest).
struct FixedSize {
  int size;
  QSize client;
  QSize screen;
};
constexpr FixedSize kFixedSizes[] = {{1, {760, 500}, {0, 0}},
                                     {3, {990, 650}, {990, 670}},
                                     {4, {1290, 850}, {1290, 870}},
                                     {5, {1520, 1000}, {1520, 1020}}};

// Flags of the languages in list order (English ... Korean).
constexpr const char* kLanguageFlags[10] = {"gb", "ru", "de", "fr", "es",
                                            "cn", "it", "cz", "jp", "kr"};
constexpr const char* kLargeFlagNames[10] = {"FlagOEng", "FlagORus", "FlagODeu", "FlagOFra",
                                             "FlagOSpa", "FlagOChi", "FlagOIta", "FlagOCze",
                                             "FlagOJap", "FlagOKor"};

// Where each deck's pattern or name comes from (decks 0..47).
constexpr const char* kDeckOrigins[48] = {
    "ru", "fr", "us", "eg", "de", "ie", "de", "gb",  // Classical-1 .. Crown
    "gb", "de", "fr", "us", "gb", "br", "gb", "gb",  // English Pattern .. Shakespeare
    "gb", "gb", "gb", "ru", "us", "jp", "de", "fr",  // Big Ben .. Medieval-2
    "nl", "us", "gr", "ru", "us", "de", "de", "de",  // Doods .. Skat - French suits
    "ru", "ru", "ru", "ru", "ru", "ru", "mx", "ru",  // White palekh .. Bast
    "fr", "es", "es", "es", "es", "cn", "it", "cz",  // French .. Czech
};

}  // namespace

std::vector<int> OfferedWindowSizes(QSize screen, int current) {
  std::vector<int> sizes;
  for (int size = 1; size <= 5; ++size) {
    bool fits = true;
    for (const FixedSize& f : kFixedSizes) {
      if (f.size == size)
        fits = screen.width() >= f.screen.width() && screen.height() >= f.screen.height();
    }
    if (fits || size == current) sizes.push_back(size);
  }
  return sizes;
}

QString WindowSizeHint(int windowSize, QSize screen) {
  QSize client = screen;
  for (const FixedSize& f : kFixedSizes)
    if (f.size == windowSize) client = f.client;
  return QStringLiteral("%1 x %2").arg(client.width()).arg(client.height());
}

bool RandomBackSet(int backSet) { return backSet >= 8 && backSet <= 11; }

BackMode BackModeFor(int backSet, bool keepOneBack) {
  if (RandomBackSet(backSet)) return BackMode::Random;
  return keepOneBack ? BackMode::AlwaysOne : BackMode::ToChangeDecks;
}

int AuxDesignListIndex(const GameSettings& s) {
  if (s.auxPackDesign) return 3;
  switch (s.auxDesign) {
    case 1: return 1;
    case 3: return 2;
    default: return 0;
  }
}

void SetAuxDesignFromList(GameSettings& s, int index) {
  s.auxPackDesign = index == 3;
  if (index == 1) s.auxDesign = 1;
  else if (index == 2) s.auxDesign = 3;
  else if (index == 0) s.auxDesign = 2;
  // The pack design keeps the gray design underneath for when the pack goes missing.
}

bool DesignsNeedGraphicsPack(const GameSettings& s) {
  return s.menuDesign == 1 || s.tableDesign == 1 || s.auxPackDesign || s.auxDesign == 1 ||
         s.auxDesign == 3;
}

void ResetDesigns(GameSettings& s) {
  s.menuDesign = 0;
  s.tableDesign = 0;
  s.auxDesign = 2;
  s.auxPackDesign = false;
}

QString LanguageFlagCode(int language) {
  return QLatin1String(kLanguageFlags[std::clamp(language, 0, 9)]);
}

QString DeckOriginFlagCode(int deck) {
  return QLatin1String(kDeckOrigins[std::clamp(deck, 0, 47)]);
}

QImage FlagIcon(const QString& countryCode) {
  return QImage(QStringLiteral(":/builtin/Flag14_%1.png").arg(countryCode));
}

QString LargeFlagName(int language) {
  return QLatin1String(kLargeFlagNames[std::clamp(language, 0, 9)]);
}

QImage LargeFlag(int language) {
  return QImage(QStringLiteral(":/builtin/%1.png").arg(LargeFlagName(language)));
}

}  // namespace welka::ui
