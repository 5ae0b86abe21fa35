// The auxiliary-window designs of the dialogs: "gray concise" (1), "gray aristocratic" (2, the
// default), "gray with red ribbons" (3) and the pack design ("Purple", from the graphics pack).
//
// How a dialog uses it:
//   DialogContext ctx{&settings, places, sound, salute};   // TForm1 owns all four
//   DialogLook look = ResolveLook(ctx, kEndGameArt, TrQ(Word::EndOfGame).toUpper());
//   // look.design is what to draw; when the pack design was asked but its picture is missing,
//   // look.packFellBack is set and ResolveLook has switched the settings to design 2.
//
// Pictures: design 1 takes the localised header ("EndGame" + language code) and design 3 the
// ribbon ("GLenta380x120") and its title ("GFormEndG" + language code) from "QemCGraph1.dll";
// design 2 takes the strip ("GCap550") from the game's own pictures and writes the caption in
// capitals on it. A design 1 or 3 whose pictures cannot be loaded is drawn as design 2 for that
// showing (the settings stay: the options dialog is where designs are switched). The pack design
// needs the dialog's background ("GFormEndG") and its animated icon strip ("GIcon48WT").
//
// StepDialogIcon is the animation step of the pack design's 48 x 48 icon (Timer48).
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>

#include "settings/game_settings.h"
#include "ui/look/resources.h"

namespace welka::ui {

class SoundOutput;

enum class AuxDesign { Concise = 1, Aristocratic = 2, Ribbons = 3, Pack = 4 };

// What a dialog needs from the window that opens it.
struct DialogContext {
  GameSettings* settings = nullptr;  // designs, GIF animations, language; a pack fallback writes
  PackPlaces places;                 // where "QemCGraph1.dll" is looked for
  SoundOutput* sound = nullptr;      // the dialogs' sounds (none when null)
  std::function<void()> salute;      // the click picture at the pointer (Salute on buttons)

  bool GifAnimations() const { return settings == nullptr || settings->gifAnimations; }
  int Language() const;
  // Calls `salute` when Salute on buttons is on.
  void SaluteOnButton() const;
  void PlayEffect(const char* name) const;
};

// The pictures one dialog uses in each design (names without extension; null where none).
struct DialogArt {
  const char* conciseHeader;     // design 1, + language code ("CountInfo" -> "CountInfoEng")
  const char* strip;             // design 2 ("GCap300")
  const char* ribbon;            // design 3 ("GLenta200x100")
  const char* ribbonTitle;       // design 3, drawn at (-5, -7) of the ribbon
  bool ribbonTitleLocalised;     // + language code
  const char* packBackground;    // the pack design's background ("GFormCount")
  const char* packIcon;          // its animated 48 x 48 icon strip ("GIcon48COunt")
  int iconIntervalMs;            // Timer48
};

inline constexpr DialogArt kCountArt{"CountInfo", "GCap300", "GLenta200x100", "GFormCountL",
                                     false, "GFormCount", "GIcon48COunt", 50};
inline constexpr DialogArt kEndGameArt{"EndGame", "GCap550", "GLenta380x120", "GFormEndG",
                                       true, "GFormEndG", "GIcon48WT", 60};
inline constexpr DialogArt kHistoryArt{"History", "GCap610", "GLenta590x116", "GFormHistory",
                                       true, "GFormHistory", "GIcon48History", 100};
// Dialogs with no header of their own (top ten, notices, questions): the design's colours only;
// the pack design paints a piece of the pack's "BGLilu" with a gold frame.
inline constexpr DialogArt kPlainArt{nullptr, nullptr, nullptr, nullptr, false, nullptr, nullptr, 0};

inline constexpr int kIconFrames = 10;  // frames of every 48 x 48 icon strip

struct DialogLook {
  AuxDesign design = AuxDesign::Aristocratic;
  bool packFellBack = false;  // the pack design was asked for and could not be drawn
  QImage header;              // design 1: the localised picture; 2: the strip; 3: the ribbon
  QImage ribbonTitle;         // design 3
  QString caption;            // design 2: the caption drawn on the strip (capitals)
  QImage packBackground;      // pack design (a "BGLilu" piece for dialogs without their own)
  QImage packIcon;            // pack design; null when the dialog has none
  int iconIntervalMs = 60;
  QColor packText{255, 216, 96};  // "GTextColor" of the pack

  bool Pack() const { return design == AuxDesign::Pack; }
  // The height of the header band above the content (0 in the pack design and for plain dialogs).
  int HeaderHeight() const;
};

// Chooses and loads the look for one showing. `caption` is written on the design-2 strip.
// The pack design without its background picture falls back to design 2 and switches
// ctx.settings to it (auxPackDesign off, auxDesign 2). `packSize` is the size of the pack
// background for dialogs without one of their own (kPlainArt).
DialogLook ResolveLook(const DialogContext& ctx, const DialogArt& art, const QString& caption,
                       QSize packSize = {});

// The design the settings ask for (pack design over the numbered ones; an unknown number is 2).
AuxDesign RequestedDesign(const GameSettings& settings);

// One step of the pack design's animated icon: `*counter` goes up by one and back to 1 after
// `frameCount`; the result is the 48 x 48 bitmap of the background at (-at.x, -at.y) with frame
// `*counter` of the strip (its piece at (-(k - 1) * 48, 0)) over it.
QImage StepDialogIcon(const QImage& background, QPoint at, const QImage& strip, int frameCount,
                      int* counter);

}  // namespace welka::ui
