// TForm1's main menu: placement of the club list and the menu buttons, and the return to it.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "records/player_file.h"
#include "ui/cards_button.h"
#include "ui/club_list.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/sound.h"
#include "ui/table_screen.h"
#include "ui/text.h"

namespace welka::ui {

// R is the row height in pixels. Lefts, tops and widths are design units scaled by kx and ky,
// while heights are given in pixels. Pixel offsets are divided by ky so that place can multiply
// them back.
void TForm1::LayoutMainMenu() {
  const WindowScale& sc = scale_;
  const int R = ScaleSize(sc, 30);
  // Outside full screen the window is centred on the screen's available area.
  if (settings_.windowSize != 2 && screen() != nullptr) {
    const QRect avail = screen()->availableGeometry();
    move(avail.left() + Rnd((avail.width() - width()) / 2.0),
         avail.top() + Rnd((avail.height() - height()) / 2.0));
  }
  timer1_.setInterval(20);
  SetGameMenuItems(false, false, false);
  image1_->hide();

  // Design 0: navy club lines with aqua text, red command buttons with white text, a blue header.
  auto style = [](TQemCardsButton* b, TQemCardsButton::TColorSB scheme, QColor text) {
    b->SetColorSB(scheme);
    b->SetFontColor(text);
    b->SetLightFont(true);
    b->SetColorMouse(Qt::yellow);
    b->SetGrayDis(false);
  };
  for (int k : {1, 2, 3, 4, 5, 6}) style(menuButtons_[k], TQemCardsButton::DNavy, Qt::cyan);
  for (auto* b : {menuButtons_[9], menuButtons_[10], menuButtons_[11], bHistory_, bMode_})
    style(b, TQemCardsButton::DRed, Qt::white);
  style(panel4_, TQemCardsButton::DBlue, Qt::white);

  auto place = [&](QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(Rnd(sc.kx * left), Rnd(sc.ky * top), Rnd(sc.kx * width), Rnd(height));
    w->show();
    w->raise();
  };
  // The header sits one row plus a scaled 10-pixel gap above row 1. Rows 1 to 5 follow at R apart,
  // and button 6 sits the same gap below row 5.
  place(panel4_, 180, 265 - (R + ScaleSize(sc, 10)) / sc.ky, 400, R);
  for (int k = 1; k <= 5; ++k) place(menuButtons_[k], 180, 265 + (k - 1) * R / sc.ky, 400, R);
  place(menuButtons_[6], 280, 265 + (5 * R + ScaleSize(sc, 10)) / sc.ky, 200, R);
  place(menuButtons_[9], 40, 225, 100, R);
  place(bHistory_, 40, 255, 100, R);
  place(menuButtons_[10], 620, 225, 100, R);
  place(bMode_, 620, 255, 100, R);
  place(menuButtons_[11], 330, 465, 100, R);

  const QFont big = WindowFont(WindowFontRole::MenuButton, sc, fonts_);
  for (auto* b : {menuButtons_[6], menuButtons_[9], menuButtons_[10], menuButtons_[11], bHistory_,
                  bMode_})
    b->setFont(big);
  const QFont list = WindowFont(WindowFontRole::ClubList, sc, fonts_);
  for (int k = 1; k <= 5; ++k) {
    menuButtons_[k]->setFont(list);
    menuButtons_[k]->SetMargin(ScaleSize(sc, 8));
  }
  panel4_->setFont(list);
  panel4_->SetMargin(ScaleSize(sc, 8));
  panel4_->setText(TrQ(Word::Mode, settings_.listMode));
  menuButtons_[6]->setText(TrQ(Word::NewPlayer));
  FillClubList();
}

void TForm1::FillClubList() {
  const PlayerFileLines lines = ReadLines();
  // Lines are measured in the fixed font at height 11 and kept under 361 pixels.
  const QFont measure = SlotFont(fonts_, FontKey::Fixed, 11, false);
  const QFontMetrics metrics(measure);
  const auto width = [&metrics](const QString& t) { return metrics.horizontalAdvance(t); };
  for (int k = 1; k <= 5; ++k) {
    const QString text = FitClubLine(ClubListText(lines[k - 1], settings_.listMode), 361, width);
    menuButtons_[k]->setText(text);
  }
}

void TForm1::HideMainMenu() {
  // Buttons 7 and 8 are left alone because the table shows and hides them.
  for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11}) menuButtons_[k]->hide();
  for (auto* b : {bHistory_, bMode_, panel4_}) b->hide();
}

void TForm1::ReturnToMenu() {
  table_->HideTable();
  // The background is reloaded only when the menu's design differs from the table's.
  if (settings_.tableDesign != settings_.menuDesign) LoadBackgroundFor(false);
  if (settings_.musicOn && sound_) sound_->MenuMusic(true);
  LayoutMainMenu();
  timer1_.setInterval(20);
  timer1_.start();
  SetGameMenuItems(false, false, false);
  menuMode_ = true;
}

}  // namespace welka::ui
