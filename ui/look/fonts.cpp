#include "ui/look/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

#include "settings/words.h"

namespace welka::ui {
namespace {

// Cyrillic, Greek and Latin beyond the Comic face, then Chinese, Japanese and Korean.
const QStringList kProportionalFallbacks{QStringLiteral("DejaVu Sans"),
                                         QStringLiteral("WenQuanYi Micro Hei")};
const QStringList kFixedFallbacks{QStringLiteral("DejaVu Sans Mono"),
                                  QStringLiteral("WenQuanYi Micro Hei Mono")};

struct Replacement {
  const char* name;     // the font name as the settings give it
  const char* family;   // the free font used instead
  bool fixedPitch;
};

const Replacement kReplacements[] = {
    {"Comic Sans MS", "Comic Neue", false},
    {"FixedSys", "DejaVu Sans Mono", true},
    {"Courier New", "Liberation Mono", true},
    {"Courier", "Liberation Mono", true},
    {"Arial", "Liberation Sans", false},
    {"Times New Roman", "Liberation Serif", false},
    {"Tahoma", "DejaVu Sans", false},
    {"Verdana", "DejaVu Sans", false},
};

// Cell height (ascent + descent) per pixel of font size, by primary family.
double CellPerPixel(const QFont& font) {
  static QHash<QString, double> cache;
  const QString key = font.families().value(0) + (font.bold() ? "/b" : "");
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QFont probe = font;
  probe.setPixelSize(100);
  const QFontMetricsF m(probe);
  const double ratio = m.height() > 0 ? m.height() / 100.0 : 1.15;
  cache.insert(key, ratio);
  return ratio;
}

}  // namespace

QStringList FamiliesFor(const QString& slotName) {
  for (const Replacement& r : kReplacements) {
    if (slotName.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) {
      QStringList families{QString::fromLatin1(r.family)};
      for (const QString& f : r.fixedPitch ? kFixedFallbacks : kProportionalFallbacks)
        if (!families.contains(f)) families << f;
      // The Comic face has no Cyrillic and no Chinese, Japanese or Korean: a text in those
      // scripts would mix two faces glyph by glyph (Latin digits and punctuation in one, the
      // letters in the other). The face that has the script then goes first.
      if (!r.fixedPitch && QLatin1String(r.family) == QLatin1String("Comic Neue")) {
        const int language = CurrentLanguage();
        const int lead = language == kRussian ? 1 : (language == kChinese || language == kJapanese ||
                                                     language == kKorean) ? 2 : 0;
        if (lead > 0) families.move(lead, 0);
      }
      return families;
    }
  }
  const bool fixed = QFontDatabase::isFixedPitch(slotName);
  QStringList families{slotName};
  families << (fixed ? kFixedFallbacks : kProportionalFallbacks);
  return families;
}

QFont FontForCellHeight(const QString& slotName, int cellHeight, bool bold) {
  QFont font;
  font.setFamilies(FamiliesFor(slotName));
  font.setBold(bold);
  font.setStyleHint(QFontDatabase::isFixedPitch(font.families().first()) ? QFont::TypeWriter
                                                                          : QFont::AnyStyle);
  font.setPixelSize(std::max(1, Rnd(std::max(1, cellHeight) / CellPerPixel(font))));
  return font;
}

QFont SlotFont(const FontSlots& fonts, FontKey key, double height, bool bold) {
  return FontForCellHeight(fonts.Name(key), ScaledFontHeight(height, fonts.Scale(key)), bold);
}

QFont WindowFont(WindowFontRole role, const WindowScale& sc, const FontSlots& fonts) {
  const bool small = sc.windowSize == 1;
  switch (role) {
    case WindowFontRole::MenuButton:
    case WindowFontRole::ResultButton: {
      const double h = ScaledFontHeight(20, fonts.Scale(FontKey::Decor)) * sc.s * (small ? 1 : 0.9);
      return FontForCellHeight(fonts.Name(FontKey::Decor), Rnd(h),
                               role == WindowFontRole::ResultButton);
    }
    case WindowFontRole::ClubList:
      if (small) return SlotFont(fonts, FontKey::Fixed, 11);
      return SlotFont(fonts, FontKey::Conew, Rnd(16 * sc.s), /*bold=*/true);
    case WindowFontRole::WaitDialogButton: return SlotFont(fonts, FontKey::Decor, 20);
    case WindowFontRole::WaitDialogLabel: return SlotFont(fonts, FontKey::Serif, 16);
  }
  return {};
}

}  // namespace welka::ui
