// The rules behind the options dialog's lists, kept apart from the widgets so that they can be
// read and tested on their own: which window sizes a screen offers, the back-set modification
// choices, the order of the auxiliary-window designs, and the flags drawn beside list entries.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

#include "settings/game_settings.h"

namespace welka::ui {

// Window sizes 1..5 offered on a screen: sizes 3, 4 and 5 need a screen of at least 990 x 670,
// 1290 x 870 and 1520 x 1020. The size in force is always listed, so the list shows the truth.
std::vector<int> OfferedWindowSizes(QSize screen, int current);
// The hint of the window-size list: the client size, "760 x 500" ... ("W x H" of the screen for
// full screen).
QString WindowSizeHint(int windowSize, QSize screen);

// "Modification" of the back sets: 0 "To change decks", 1 "Always one", 2 "Random".
enum class BackMode { ToChangeDecks = 0, AlwaysOne = 1, Random = 2 };
// Sets 8 to 11 hold ten backs and are always random; the others offer the first two.
bool RandomBackSet(int backSet);
BackMode BackModeFor(int backSet, bool keepOneBack);
// keepOneBack for a chosen mode.
inline bool KeepsOneBack(BackMode mode) { return mode == BackMode::AlwaysOne; }

// The auxiliary-window design list: "Gray aristocratic" (design 2), "Gray concise" (1),
// "Gray with red ribbons" (3), "Purple" (the pack design).
int AuxDesignListIndex(const GameSettings& s);
void SetAuxDesignFromList(GameSettings& s, int index);
// Design choices that draw on the graphics pack "QemCGraph1.dll".
bool DesignsNeedGraphicsPack(const GameSettings& s);
// The designs without the graphics pack: menu and table 0, auxiliary windows 2, no pack design.
void ResetDesigns(GameSettings& s);

// Flags: the two-letter country code of a language's flag and of a deck's origin, the 14 x 12
// list icon of a country code, and the large flag "FlagO..." of a language (68 x 100, a flag on
// its pole). Pictures come from the game's own resources; a code without a picture gives a
// null image.
QString LanguageFlagCode(int language);
QString DeckOriginFlagCode(int deck);
QImage FlagIcon(const QString& countryCode);
QString LargeFlagName(int language);  // "FlagOEng", ..., "FlagOJap", "FlagOKor"
QImage LargeFlag(int language);

}  // namespace welka::ui
