// TForm1 as the options dialog's host: every option acts on the running window at once.
#include <QCoreApplication>
#include <QScreen>

#include "ui/look/cards_button.h"
#include "ui/window/client_area.h"
#include "ui/look/cursors.h"
#include "ui/options/form_options.h"
#include "ui/dialogs/form_speed.h"
#include "ui/window/main_window.h"
#include "ui/menu/menu_screen.h"
#include "ui/table/salute.h"
#include "ui/look/settings_bridge.h"
#include "ui/sound/sound.h"
#include "ui/table/table_screen.h"
#include "ui/look/text.h"

namespace welka::ui {

void TForm1::ShowOptions() {
  SaluteButton(menu_->Button(10));
  PlayEffect("WOPENFO");
  TFormOptions dialog(this, *this);
  dialog.exec();
  // The options may have changed designs, packs or sound, so the dialogs' shared context is built
  // again.
  DialogFrame::SetHouseContext(Dialogs());
}

void TForm1::ShowSpeed() {
  PlayEffect("WOPENFO");
  TFormSpeed dialog(this, settings_, SpeedPreviewCard(*packs_));
  dialog.exec();
}

PackPlaces TForm1::LibraryPlaces() {
  // Packs installed with the game lie beside the executable; downloaded ones go to the parent of
  // the data directory, where the loader looks second.
  return PackPlaces{options_.exeDir.isEmpty() ? QCoreApplication::applicationDirPath() : options_.exeDir,
                    QString::fromStdString(data_.Parent().string())};
}

// Falls back to 1920x1080 when the window has no screen.
QSize TForm1::ScreenSize() { return screen() != nullptr ? screen()->geometry().size() : QSize(1920, 1080); }

void TForm1::ApplySound() { sound_->SetSoundOn(settings_.soundOn); }

// Music plays only on the title or the menu, never during a game.
void TForm1::ApplyMusic() { sound_->MenuMusic(settings_.musicOn && (captionAnim_ || menuMode_)); }

void TForm1::ApplyAnimations() {
  // These apply-methods lay the menu out again only while it is on screen. During a game the
  // change shows up on the next return to the menu.
  if (menuMode_) LayoutMainMenu();
}

void TForm1::ApplyCursor() { cursors_->SetOwnCursor(settings_.ownCursor); }

void TForm1::ApplyButtonLook() {
  ui::ApplyButtonLook(this, settings_.newButtons);
  if (menuMode_) LayoutMainMenu();
}

void TForm1::ApplyNetMode() {
  if (menuMode_) LayoutMainMenu();
}

void TForm1::OpenPassport() { ComingSoon(); }

// The loader may change the choices, so they are copied back into the settings. The table is
// redrawn only if it is visible, and the result is the load's success.
bool TForm1::ReloadDeck() {
  PackChoices c = ChoicesOf(settings_);
  const bool ok = packs_->LoadCardDeck(c);
  CopyBack(c, settings_);
  if (table_->Visible()) table_->RedrawAll();
  return ok;
}

bool TForm1::ReloadBacks() {
  PackChoices c = ChoicesOf(settings_);
  const bool ok = packs_->LoadCardBacks(c);
  CopyBack(c, settings_);
  if (table_->Visible()) table_->RedrawAll();
  return ok;
}

bool TForm1::ReloadBackground() {
  PackChoices c = ChoicesOf(settings_);
  // Loads the background of whichever screen is showing, the table's design or the menu's.
  const bool ok = packs_->LoadBackground(c, table_->Visible() ? c.tableDesign : c.menuDesign);
  CopyBack(c, settings_);
  RepaintBackground();
  if (menuMode_) LayoutMainMenu();
  if (table_->Visible()) table_->RedrawAll();
  return ok;
}

void TForm1::ApplyFonts() {
  // The fonts are rebuilt from the settings and handed to the table before any redraw.
  fonts_ = FontsOf(settings_);
  table_->SetLook(scale_, fonts_, &client_->Background());
  if (menuMode_) LayoutMainMenu();
  if (table_->Visible()) table_->RedrawAll();
}

void TForm1::ApplyDesigns() {
  LoadBackgroundFor(table_->Visible());
  DialogFrame::SetHouseContext(Dialogs());
  if (menuMode_) LayoutMainMenu();
}

void TForm1::ReloadRadioList() {}

void TForm1::PlaySalute() {
  // The salute plays at the mouse pointer, mapped into the client area's coordinates.
  ui::PlaySalute(client_, *packs_, client_->mapFromGlobal(QCursor::pos()));
}

}  // namespace welka::ui
