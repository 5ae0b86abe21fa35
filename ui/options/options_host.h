// OptionsHost: what the options dialog (TFormOptions) and the speed dialog need from the window
// that opens them. The dialogs change GameSettings in place and then ask the host to apply the
// change to the running program; the host never has to look at the dialog.
//
// Every Apply*/Reload* call comes right after the dialog has written the new value into
// Settings(). A Reload* that has to fall back (missing library) resets the settings to what is in
// force (CardPacks does that on its PackChoices; the host copies them back), shows the notice
// itself and returns false; the dialog then puts its lists back to Settings().
//
// TForm1 implements it; the tests use a recording fake (tests/ui/options_fake_host.h).
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <string_view>

#include "settings/game_settings.h"
#include "ui/look/resources.h"

namespace welka::ui {

class CardPacks;
class ProgramCursors;

class OptionsHost {
 public:
  virtual ~OptionsHost() = default;

  // --- What the dialogs read ---------------------------------------------------------------
  // The one settings record of the run; the dialogs write it directly.
  virtual GameSettings& Settings() = 0;
  // The loaded packs: graphics-pack pictures of the dialog design and the speed dialog's card.
  virtual CardPacks& Packs() = 0;
  // Where the libraries are looked for: the program's directory, then `parentDir`. Downloaded
  // libraries are written into `parentDir`, so it must be a directory the player can write to
  // and one the pack loader searches (the data directory's parent).
  virtual PackPlaces LibraryPlaces() = 0;
  // The program's cursors; the dialog registers its own widgets so the "Red mouse cursor" switch
  // and the wait cursor reach them.
  virtual ProgramCursors& Cursors() = 0;
  // The size of the whole screen the window is on (the window-size list leaves out what does
  // not fit on it).
  virtual QSize ScreenSize() = 0;

  // --- General tab ---------------------------------------------------------------------------
  // Settings().windowSize changed: set the client size and factors, rebuild the background,
  // re-lay out the main menu, reload deck and backs (they depend on the size class).
  virtual void ApplyWindowSize() = 0;
  // Settings().language changed: SetLanguage, relabel the main window (caption, menu buttons,
  // club-list header, popup items), redraw the caption and club badge pictures, and the calendar
  // line when the main menu is shown. The dialog relabels itself afterwards.
  virtual void ApplyLanguage() = 0;
  // Settings().soundOn changed: the sound output's Sound switch.
  virtual void ApplySound() = 0;
  // Settings().musicOn changed: start (when the title or menu is shown) or stop the menu tune.
  virtual void ApplyMusic() = 0;
  // Settings().gifAnimations changed: start or freeze the main menu's animations.
  virtual void ApplyAnimations() = 0;
  // Settings().ownCursor changed: ProgramCursors::SetOwnCursor (the dialog's cursors follow,
  // they are registered with the same object).
  virtual void ApplyCursor() = 0;
  // Settings().newButtons changed: the New button look on every TQemCardsButton of the main
  // window (and of the network waiting dialog), and the club-list header colours.
  virtual void ApplyButtonLook() = 0;
  // Settings().netMode changed: redraw the club badge and reload the club list from the network
  // player file "Welka.net" (or back from "Welka.clb").
  virtual void ApplyNetMode() = 0;
  // Button4 "Passport": the player's passport dialog (the world top ten's personal data).
  virtual void OpenPassport() = 0;

  // --- Packs ---------------------------------------------------------------------------------
  // Settings().deck changed: LoadCardDeck (and through it the backs), copy the choices back,
  // repaint what shows cards. False when the deck fell back to 0.
  virtual bool ReloadDeck() = 0;
  // Settings().back changed: LoadCardBacks, copy back. False when the set fell back to 0 (and
  // the deck too, when the set was 0 and a narrow deck needed the missing library).
  virtual bool ReloadBacks() = 0;
  // Settings().background or tint changed: LoadBackground for the design of the screen shown,
  // copy back, repaint the window and all menu pictures. False when it fell back to 2 / 0.
  virtual bool ReloadBackground() = 0;
  // Settings().fonts or fontScales changed: ApplyFonts of the main window.
  virtual void ApplyFonts() = 0;
  // Settings().menuDesign, tableDesign, auxDesign or auxPackDesign changed: reload the
  // background for the shown screen's design, re-lay out the main menu in its colours, copy the
  // choices back (a missing graphics pack resets the designs).
  virtual void ApplyDesigns() = 0;
  // Settings().radioFromServer changed, or a library was downloaded: InitRadio again.
  virtual void ReloadRadioList() = 0;

  // --- Feedback ------------------------------------------------------------------------------
  // The "Attention" notice (TFormLink) with up to three lines.
  virtual void ShowNotice(const QStringList& lines) = 0;
  // A sound effect by resource name, when Sound is on.
  virtual void PlayEffect(std::string_view name) = 0;
  // The salute at the mouse pointer (the dialog calls it on closing when Salute on buttons is
  // on); nothing when the graphics pack is missing.
  virtual void PlaySalute() = 0;
};

}  // namespace welka::ui
