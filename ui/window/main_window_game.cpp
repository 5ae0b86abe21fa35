// TForm1 during a game: starting one, the turn loop, the action buttons, the user's cards, and
// the popup menu's game commands.
#include <QMouseEvent>

#include "core/rules.h"
#include "records/player_file.h"
#include "records/player_lines.h"
#include "records/rating.h"
#include "ui/table/card_flight.h"
#include "ui/look/cards_button.h"
#include "ui/table/game_recorder.h"
#include "ui/menu/menu_screen.h"
#include "ui/look/packs.h"
#include "ui/table/salute.h"
#include "ui/look/cursors.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/form_count.h"
#include "ui/dialogs/form_password.h"
#include "ui/window/client_area.h"
#include "ui/window/main_window.h"
#include "ui/look/picture_box.h"
#include "ui/sound/sound.h"
#include "ui/table/table_screen.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

// The hidden open-hands code, typed on the table during a game.
constexpr const char* kOpenHandsCode = "24680";

// Forces the string to exactly 20 characters, padding with spaces or cutting off the rest, to fit
// the 20-character name field of a player line; e.g. "Ann" becomes "Ann" followed by 17 spaces.
std::string Pad20(std::string s) {
  s.resize(20, ' ');
  return s;
}

}  // namespace

// Works only from the menu and for slots 1 to 5. The game starts only if the member's password
// dialog is accepted, and the guest name and password are left empty because slot k already has
// its club line.
void TForm1::MenuPlayer(int k) {
  if (!menuMode_ || k < 1 || k > 5) return;
  const std::string line = PlayerLine(k);
  if (IsEmptyPlayerLine(line)) return;  // an empty club slot does nothing, silently
  SaluteButton(menu_->Button(k));
  PlayEffect("WOPENFO");
  const PlayerLineFields fields = ParsePlayerLine(line);
  TFormPassword dialog(this, TFormPassword::Mode::Member, fields.name, fields.passwordField);
  if (dialog.exec() != QDialog::Accepted) return;
  StartNewGame(k, {}, {});
}

void TForm1::MenuGuest() {
  if (!menuMode_) return;
  SaluteButton(menu_->Button(6));
  PlayEffect("WOPENFO");
  // A name of at most 4 characters in local-network mode, 20 otherwise.
  const int maxName = settings_.netMode ? 4 : 20;
  // If the offered name has no Cp1251 form, the dialog falls back to "Mr.X".
  const QString offered = OfferedGuestName(QString::fromStdString(settings_.playerName), maxName);
  TFormPassword dialog(this, TFormPassword::Mode::Guest, ToCp1251(offered).value_or("Mr.X"), {},
                       maxName);
  if (dialog.exec() != QDialog::Accepted) return;
  // The accepted name is kept in the settings, so it is offered again next time.
  settings_.playerName = FromCp1251(dialog.Name()).toStdString();
  StartNewGame(6, Pad20(dialog.Name()), dialog.PasswordField());
}

// menuMode_ is cleared first so that Timer1Tick stops stepping the menu animation. typed_ is
// cleared so a partly typed open-hands code from the last game cannot finish in this one. Session,
// options and slot are set before Deal so the deal uses them.
void TForm1::StartNewGame(int slot, const std::string& guestName, const std::string& passwordField) {
  menuMode_ = false;
  HideMainMenu();
  typed_.clear();
  Session session;
  session.mode = PlayMode::Local;
  game_.SetSession(session);
  game_.SetOptions({static_cast<GameVariant>(settings_.variant), settings_.openCardsAtEnd});
  game_.SetPlayerSlot(slot);
  if (slot == 6) game_.SetGuest(guestName, passwordField);
  // When both screens share one design, the background already loaded for the menu is reused.
  if (settings_.tableDesign != settings_.menuDesign) LoadBackgroundFor(true);
  table_->SetTableDesign(settings_.tableDesign);
  game_.Deal(false);
  if (settings_.saveGif) {
    const QString folder = QString::fromStdString((data_.Dir() / "Games").string());
    recorder_->Start(folder, settings_.gifDelay);
  }
}

// The title animation steps while captionAnim_ is set. The menu steps only after the title has
// ended. The game is ticked only while it is running.
void TForm1::Timer1Tick() {
  if (captionAnim_) {
    ++titleTick_;
    DrawTitle();
  }
  if (menuMode_ && !captionAnim_) menu_->LayoutMainMenu(1);
  if (!game_.State().Running) return;
  game_.Tick();
}

void TForm1::PressButton7() {
  if (!game_.State().Running) return;
  // The end of a deal is one of the moments an animation of the game keeps.
  if (game_.State().State == PlayState::LastTrick && recorder_->Recording()) {
    table_->RedrawAll();
    recorder_->Capture();
  }
  game_.PressButton7();
}

void TForm1::PressButton8() {
  // Does nothing until the game has been scored.
  if (game_.State().GameScored) game_.LeaveFinishedGame();
}

void TForm1::ClickUserCard(QPoint point, Qt::MouseButton button) {
  const GameState& g = game_.State();
  // A right click only names the card under the pointer, in any phase of a running game. A left
  // click plays a card only in the trick phase on the user's turn.
  if (button == Qt::RightButton) {
    if (!g.Running) return;
    const Card card = table_->CardAt(kUserSeat, point);
    if (!card.IsEmpty()) sound_->SayCard(card, false);
    return;
  }
  if (button != Qt::LeftButton) return;
  if (!g.Running || g.State != PlayState::Tricks || g.Turn != kUserSeat) return;
  const int slot = table_->UserSlotAt(point);
  // Slot 0 means the point is not over a card.
  if (slot == 0) return;
  // The salute plays when the user leads (TrickPos 1) or the card is legal. The point is mapped
  // from the hand's coordinates to the client's coordinates.
  if (settings_.saluteCards && (g.TrickPos == 1 || IsLegal(g, kUserSeat, slot)))
    ui::PlaySalute(client_, *packs_, table_->Hand(kUserSeat)->mapTo(client_, point));
  game_.ClickOwnCard(slot);
  // The hand has changed, so the cursor is worked out again for the same point.
  UpdateHandCursor(point);
}

void TForm1::UpdateHandCursor(QPoint point) {
  const GameState& g = game_.State();
  bool legal = false;
  if (g.Running && g.State == PlayState::Tricks && g.Turn == kUserSeat) {
    const int slot = table_->UserSlotAt(point);
    legal = slot > 0 && IsLegal(g, kUserSeat, slot);
  }
  // The hand cursor shows only over a legal card during the user's trick turn; in every other case
  // the arrow shows.
  cursors_->Set(table_->Hand(kUserSeat), legal ? CursorShape::Hand : CursorShape::Arrow);
}

void TForm1::TypedOnTable(const QString& text) {
  // Only the last 5 characters are kept, so "1324680" leaves "24680" and matches.
  typed_ = (typed_ + text).right(5);
  if (typed_ != QLatin1String(kOpenHandsCode)) return;
  typed_.clear();
  game_.ToggleOpenHands();
  table_->SetOpenHands(game_.State().OpenHands);
  // Redraws the hands of the seats numbered below kUserSeat so they follow the new open or closed
  // state.
  for (int seat = 1; seat < kUserSeat; ++seat) table_->DrawHand(seat, false);
}

void TForm1::QuitToMenu() {
  PlayEffect("WOPENFO");
  // The sound plays even when the command is refused. Leaving a running game needs the user to
  // confirm that all data will be lost.
  if (captionAnim_ || menuMode_ || !game_.State().Running) return;
  if (!Ask(TrQ(Word::AskExitToMenu) + QLatin1Char('\n') + TrQ(Word::AllDataLost))) return;
  game_.AbandonGame();
}

void TForm1::ShowGeneralScore() {
  PlayEffect("WOPENFO");
  TFormCount dialog(this, game_.GameInfo(), FromCp1251(game_.State().PlayerName));
  dialog.exec();
}

void TForm1::RenameDuringGame() {
  const GameState& g = game_.State();
  if (!g.Running) return;
  PlayEffect("WOPENFO");
  TFormPassword dialog(this, TFormPassword::Mode::Guest, g.PlayerName);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::string name = Pad20(dialog.Name());
  int slot = g.PlayerSlot;
  // For a club member, the stored line is padded to full width, the name is written at 0..19 and
  // the password field at 44. The line is then removed and inserted again, and the new slot is
  // found by comparing lines. Guests, or a file that cannot be read, change only the game.
  if (slot >= 1 && slot <= 5) {
    if (auto lines = ReadPlayerFile()) {
      std::string line = (*lines)[slot - 1];
      line.resize(kPlayerLineWidth, ' ');
      line.replace(0, 20, name);
      line.replace(44, 15, dialog.PasswordField());
      RemovePlayerLine(*lines, slot);
      InsertPlayerLine(*lines, line);
      for (int k = 1; k <= 5; ++k)
        if ((*lines)[k - 1] == line) slot = k;
      WritePlayerFile(*lines);
    }
  }
  game_.Rename(name, dialog.PasswordField(), slot);
  table_->DrawNamePlates();
  ShowInfoBox(this, TrQ(Word::ChangeName),
              TrQ(Word::NameChanged) + QLatin1Char('\n') + TrQ(Word::NewNameLabel) +
                  FromCp1251(dialog.Name()));
}

void TForm1::FlyCard(int seat, int fromSlot, const Card& card) {
  // When flying cards are off, nothing is animated.
  if (!settings_.flyingCards) return;
  FlyCardToTable(*flights_, *table_, seat, fromSlot, card, settings_.speed);
}

void TForm1::FlyTrick(int winner) {
  // Depends on the same flyingCards setting as FlyCard.
  if (!settings_.flyingCards) return;
  FlyTrickOff(*flights_, *table_, game_.State(), winner, settings_.speed, packs_->Background());
}

}  // namespace welka::ui
