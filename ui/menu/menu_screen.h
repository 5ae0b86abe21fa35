// MenuScreen: the main menu of the game's window, the screen between games. It owns its
// controls on the window's client widget (the caption and club badge, the title emblem, the
// club list with its header, the menu buttons, two animations, two candelabra with flickering
// flames, two columns of side icons with hint balloons, the news and chat indicators and, on
// large windows, the desk clock and the statistics counter), lays them out for the window size,
// paints them over the window's background picture and reports the player's commands through
// callbacks. The list mode and the caption colour style live in the settings it is given.
//
// Use from the main window:
//
//   MenuScreen menu(client, settings, commands, host);     // controls created hidden
//   menu.SetLook({scale, fonts, &backgroundImage, packTextColour});   // after size/pack changes
//   menu.LayoutMainMenu(0);     // builds and shows the menu (start-up, after a game, on a new
//                               // window size, background or design)
//   menu.LayoutMainMenu(1);     // every Timer1 tick (20 ms) while the menu is shown: flames,
//                               // desk clock, the counter once a minute
//   menu.HideMainMenu();        // when a game starts
//   menu.Relabel();             // after a language change (texts, caption, badge, header)
//   menu.SetCounterSource(...); // where the statistics counter reads its values
//
// The menu switches the club list view itself (BMode: list mode 1 <-> 2, the list redrawn from
// the player file) and advances the caption colour style on a click on the caption; the
// callbacks modeChanged and captionClicked tell the window afterwards (for a sound).
#pragma once

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "records/player_lines.h"
#include "settings/game_settings.h"
#include "ui/look/fonts.h"
#include "ui/menu/menu_counter.h"
#include "ui/menu/menu_layout.h"
#include "ui/look/scaling.h"

class QWidget;

namespace welka::ui {

class HintBalloon;
class GifAnimation;
class PictureBox;
class ProgramCursors;
class TQemCardsButton;

// The window's look that the menu draws with.
struct MenuLook {
  WindowScale scale;
  FontSlots fonts;
  const QImage* background = nullptr;     // the client-sized background the window paints
  QColor packTextColour{0xFF, 0xD8, 0x60};  // "GTextColor" of the graphics pack (design 1)
};

// The advertising icons.
enum class AdvIcon { MoreGames, Android, GooglePlay, Support };

// The commands of the menu's controls. Any may be left empty.
struct MenuCommands {
  std::function<void(int k)> player;              // Button1..Button5
  std::function<void()> guest;                    // Button6
  std::function<void()> topTen;                   // Button9
  std::function<void()> history;                  // BHistory
  std::function<void()> options;                  // Button10
  std::function<void(int listMode)> modeChanged;  // BMode (the list is already redrawn)
  std::function<void()> exit;                     // Button11
  std::function<void(int style)> captionClicked;  // ImCaption (already recoloured)
  std::function<void()> account;                  // ImAc
  std::function<void()> tournament;               // ImTR
  std::function<void()> worldTopTen;              // ImageAdvR2
  std::function<void()> statistics;               // ImageAdvR3
  std::function<void(AdvIcon)> advertising;      // ImageAdvL1, ImageAdvL2, ImageAdvL3, ImageAdvR1
  std::function<void()> help;                     // ImHp
  std::function<void()> news;                     // RxGIFAnNews
  std::function<void()> chat;                     // RxGIFAnChat
  std::function<void(Qt::MouseButton)> radio;     // ImRadio pressed
};

// The signed-in account's game record, for list line 5 in account modes 2 and 3.
struct AccountRecord {
  QString nick;
  int gamesInCycle = 0;
  int score = 0;
  int gamesPlayed = 0;
  double rating = 0;
};

// What the menu asks of the window.
struct MenuHost {
  // The lines of the player file of the current mode ("Welka.clb" or "Welka.net").
  std::function<PlayerFileLines()> readPlayerFile;
  // The account's record (account modes 2 and 3 without network play); nullopt on failure.
  std::function<std::optional<AccountRecord>()> readAccountRecord;
  // The program's cursors (hand cursor over icons); without them Qt's hand cursor is used.
  ProgramCursors* cursors = nullptr;
  // The clock; default: the current local time.
  std::function<QDateTime()> now;
};

class MenuScreen : public QObject {
  Q_OBJECT

 public:
  MenuScreen(QWidget* client, GameSettings& settings, MenuCommands commands, MenuHost host = {});
  ~MenuScreen() override;

  void SetCommands(MenuCommands commands) { commands_ = std::move(commands); }
  void SetLook(const MenuLook& look);
  void SetCounterSource(CounterSource source) { counterSource_ = std::move(source); }

  // Phase 0 builds and shows the menu; phase 1 is one tick of the main timer.
  void LayoutMainMenu(int phase);
  void LayoutMainMenu(int phase, const QDateTime& now);
  void HideMainMenu();
  bool Visible() const { return visible_; }

  // Painters and state changes (each repaints what it affects when the menu is shown).
  void FillClubList();
  void DrawCaption();
  void DrawClubBadge();
  void AdvanceCaptionStyle();
  void SwitchListMode();
  void Relabel();
  void SetCalendarShown(bool shown);  // moves the candles at the next LayoutMainMenu(0)
  void SetAccount(int accountMode, const QString& nick);
  void SetStoreLinkKnown(bool known);
  void DrawNewsIndicators(bool newsWaiting, bool chatWaiting);
  void DrawStatsCounter(int set);
  void DrawDeskClock(const QTime& time);
  // The online music player's buttons: shown while it is active on windows with S >= 1.5.
  void DrawMediaButtons(bool active, bool playing, int volume);
  // The radio's own picture, drawn on the radio shelf at (37, 6); the radio picture is shown on
  // large windows once it has been given.
  void SetRadioContent(const QImage& picture);
  void ShowHintBalloon(const QString& title, const QString& text, QWidget* control,
                       int arrowPosition);

  // --- For the window and for tests ------------------------------------------------------------
  const MainMenuGeometry& Geometry() const { return geometry_; }
  // A control by its form name ("Button3", "ImCaption", "RxGIFAn1", "ImageAdvR2", ...).
  QWidget* Control(const QString& objectName) const;
  TQemCardsButton* Button(int k) const;  // Button1..Button6, Button9..Button11
  TQemCardsButton* HistoryButton() const { return bHistory_; }
  TQemCardsButton* ModeButton() const { return bMode_; }
  TQemCardsButton* Panel(int k) const { return panels_[k]; }  // Panel1..Panel4
  int FlameStep() const { return flameStep_; }
  // The frames the six flame spots show now (-1 before the first tick).
  const std::array<int, 6>& FlameFramesShown() const { return flameShown_; }
  int CounterSetShown() const { return counterSet_; }
  int CounterDraws() const { return counterDraws_; }
  const CounterFace& CounterFaceShown() const { return counterFace_; }
  int DeskClockDraws() const { return clockDraws_; }
  HintBalloon* Balloon() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void StyleButtons();
  void PlaceControls();
  void ApplyTexts();
  void DrawPictures();
  void DrawCandles();
  void DrawFlames();
  void DrawSideIcons();
  void DrawRadio();
  void RaiseButtons();
  void ShowSideIconBalloon(int icon);
  QPixmap Piece(const QRect& r) const;
  QImage PieceImage(const QRect& r) const;
  QPixmap WithPicture(const QRect& r, const QImage& picture) const;
  void SetHandCursor(QWidget* w);
  QDateTime Now() const;
  QString ClubLine5(const PlayerFileLines& lines, bool* accountLine) const;
  bool AccountLineWanted() const;

  QWidget* client_;
  GameSettings& settings_;
  MenuCommands commands_;
  MenuHost host_;
  MenuLook look_;
  CounterSource counterSource_;
  MainMenuGeometry geometry_;
  bool visible_ = false;
  bool calendarShown_ = false;
  int accountMode_ = 1;
  QString accountNick_;
  bool storeLinkKnown_ = false;
  bool newsWaiting_ = false;
  bool chatWaiting_ = false;
  bool mediaActive_ = false;
  bool mediaPlaying_ = false;
  int mediaVolume_ = 0;
  QImage radioContent_;

  std::array<TQemCardsButton*, 12> buttons_{};  // Button1..Button11 (7 and 8 unused)
  TQemCardsButton* bHistory_ = nullptr;
  TQemCardsButton* bMode_ = nullptr;
  std::array<TQemCardsButton*, 5> panels_{};  // Panel1..Panel4
  PictureBox* title_ = nullptr;
  PictureBox* caption_ = nullptr;
  PictureBox* badge_ = nullptr;
  GifAnimation* gif1_ = nullptr;
  GifAnimation* gif2_ = nullptr;
  PictureBox* candleLeft_ = nullptr;
  PictureBox* candleRight_ = nullptr;
  std::array<PictureBox*, 2> flames_{};  // the flames of the left and the right candelabrum
  PictureBox* clock1_ = nullptr;
  PictureBox* clock2_ = nullptr;
  std::array<PictureBox*, kSideIconCount> sideIcons_{};
  PictureBox* news_ = nullptr;
  GifAnimation* newsSiren_ = nullptr;
  GifAnimation* chatSiren_ = nullptr;
  PictureBox* radio_ = nullptr;
  std::array<PictureBox*, 3> media_{};

  // The three flames of a candelabrum at each step, composed over what lies under them (one
  // picture per candelabrum and step, so that a tick repaints two small controls).
  std::array<std::array<QPixmap, kFlameFrames>, 2> flameStrips_{};
  std::array<int, 6> flameShown_{-1, -1, -1, -1, -1, -1};
  int flameStep_ = 0;
  int clockState_ = -1;
  int clockDraws_ = 0;
  int counterSet_ = 0;
  int counterDraws_ = 0;
  bool counterFlag_ = false;
  CounterFace counterFace_;
  QPointer<HintBalloon> balloon_;
};

}  // namespace welka::ui
