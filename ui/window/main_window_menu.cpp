// TForm1's main menu: placement of the club list and the menu buttons, and the return to it.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "records/player_file.h"
#include "ui/look/cards_button.h"
#include "ui/menu/menu_screen.h"
#include "ui/window/client_area.h"
#include "ui/window/main_window.h"
#include "ui/look/picture_box.h"
#include "ui/sound/sound.h"
#include "ui/table/table_screen.h"
#include "ui/look/text.h"

namespace welka::ui {

// Unless windowSize is 2, the window is centered in the screen's free area; e.g. an area 1920 wide
// with a window 1000 wide gives left + 460. The menu gets the current scale, fonts and background,
// then is laid out at step 0.
void TForm1::LayoutMainMenu() {
  if (settings_.windowSize != 2 && screen() != nullptr) {
    const QRect avail = screen()->availableGeometry();
    move(avail.left() + Rnd((avail.width() - width()) / 2.0),
         avail.top() + Rnd((avail.height() - height()) / 2.0));
  }
  timer1_.setInterval(20);
  SetGameMenuItems(false, false, false);
  image1_->hide();
  MenuLook look;
  look.scale = scale_;
  look.fonts = fonts_;
  look.background = &client_->Background();
  menu_->SetLook(look);
  menu_->LayoutMainMenu(0);
}

void TForm1::FillClubList() { menu_->FillClubList(); }

void TForm1::HideMainMenu() { menu_->HideMainMenu(); }

// The menu background is reloaded only when the table used a different design. menuMode_ is set
// last, after the layout and timer are ready.
void TForm1::ReturnToMenu() {
  table_->HideTable();
  if (settings_.tableDesign != settings_.menuDesign) LoadBackgroundFor(false);
  if (settings_.musicOn && sound_) sound_->MenuMusic(true);
  LayoutMainMenu();
  timer1_.setInterval(20);
  timer1_.start();
  SetGameMenuItems(false, false, false);
  menuMode_ = true;
}

}  // namespace welka::ui
