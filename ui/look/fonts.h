// Fonts of the game: the four font slots of the settings (large "decor", small "serif",
// special 1 "fixed", special 2 "conew"), the free fonts that stand in for the slot names, and the
// fonts the main window gives its buttons.
//
// API:
//   FontSlots fonts;                                     // names and scales from the settings
//   QFont f = SlotFont(fonts, FontKey::Serif, ScaleSize(sc, 18), /*bold=*/true);
//        -> the slot's font with cell height ScaledFontHeight(h, slot scale)
//   QFont g = FontForCellHeight("Courier New", 14);      // a named font, no slot scale
//   QFont b = WindowFont(WindowFontRole::MenuButton, sc, fonts);   // what ApplyFonts sets
//   QStringList FamiliesFor("Comic Sans MS")             // the families tried, in order
//
// Heights are cell heights in pixels (ascent + descent, the height of a line of text), the way
// the window designs give them; the pixel size of the font is derived from the font's metrics.
// Every family list ends in fonts that cover Cyrillic and Chinese, Japanese and Korean, so that
// no language of the word table shows missing glyphs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <array>

#include "ui/look/scaling.h"

namespace welka::ui {

enum class FontKey { Decor = 0, Serif = 1, Fixed = 2, Conew = 3 };

struct FontSlots {
  // Large, small, special 1, special 2 (the order of the settings file).
  std::array<QString, 4> names{QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Sans MS"),
                               QStringLiteral("FixedSys"), QStringLiteral("Courier New")};
  std::array<int, 4> scales{100, 100, 100, 100};  // percent, 50..150

  const QString& Name(FontKey key) const { return names[static_cast<int>(key)]; }
  int Scale(FontKey key) const { return scales[static_cast<int>(key)]; }
};

// The families that stand for a font name: the free font that replaces it, then fallbacks for
// the scripts it lacks. Unknown names are tried as they are, before the fallbacks.
QStringList FamiliesFor(const QString& slotName);

// A font of the named slot font whose lines are `cellHeight` pixels high.
QFont FontForCellHeight(const QString& slotName, int cellHeight, bool bold = false);

// The font of a slot for a design height (already scaled by the window where the text asks for
// it): cell height ScaledFontHeight(height, slot scale).
QFont SlotFont(const FontSlots& fonts, FontKey key, double height, bool bold = false);

// The buttons of the main window and of the network waiting dialog.
enum class WindowFontRole {
  MenuButton,        // Button6, Button9, Button10, Button11, BMode, BHistory, Button7
  ResultButton,      // Button8: as MenuButton, bold
  ClubList,          // Button1..Button5 and Panel1..Panel4
  WaitDialogButton,  // buttons of the network waiting dialog
  WaitDialogLabel,   // labels of the network waiting dialog
};
QFont WindowFont(WindowFontRole role, const WindowScale& sc, const FontSlots& fonts);

}  // namespace welka::ui
