// The settings as the window's parts take them: font slots and pack choices, and what a pack
// loader that had to fall back writes back into the settings.
#pragma once

#include "settings/game_settings.h"
#include "ui/look/fonts.h"
#include "ui/look/packs.h"

namespace welka::ui {

inline FontSlots FontsOf(const GameSettings& s) {
  FontSlots f;
  for (int i = 0; i < 4; ++i) {
    f.names[i] = QString::fromStdString(s.fonts[i]);
    f.scales[i] = s.fontScales[i];
  }
  return f;
}

inline PackChoices ChoicesOf(const GameSettings& s) {
  PackChoices c;
  c.deck = s.deck;
  c.backSet = s.back;
  c.keepOneBack = s.keepOneBack;
  c.background = s.background;
  c.tint = s.tint;
  c.menuDesign = s.menuDesign;
  c.tableDesign = s.tableDesign;
  c.auxPackDesign = s.auxPackDesign;
  return c;
}

inline void CopyBack(const PackChoices& c, GameSettings& s) {
  s.deck = c.deck;
  s.back = c.backSet;
  s.background = c.background;
  s.tint = c.tint;
  s.menuDesign = c.menuDesign;
  s.tableDesign = c.tableDesign;
  s.auxPackDesign = c.auxPackDesign;
}

}  // namespace welka::ui
