// TForm1: the game's one window. It shows the title, the main menu and the card table; every
// other function is a modal dialog over it. It owns the game (core Game), the settings record,
// the picture packs and the sound, runs the turn loop on Timer1, and is the game's window onto
// the records and dialogs (GameServices).
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "ai/cascade_player.h"
#include "core/game.h"
#include "records/player_lines.h"
#include "settings/data_dir.h"
#include "settings/game_settings.h"
#include "ui/dialogs/dialog_design.h"
#include "ui/look/fonts.h"
#include "ui/dialogs/form_history.h"
#include "ui/options/options_host.h"
#include "ui/look/packs.h"
#include "ui/look/scaling.h"

class QMenu;
class QAction;

namespace welka::ui {

class CardFlights;
class GameRecorder;
class CardPacks;
class ClientArea;
class MenuScreen;
class TitleAnimation;
class PictureBox;
class ProgramCursors;
class SoundOutput;
class MusicWatchdog;
class TableScreen;
class TQemCardsButton;

struct StartOptions {
  // The folder of the executable (packs and installed files); default: the application's folder.
  QString exeDir;
  // The data directory; default: resolved from exeDir (portable, or $XDG_DATA_HOME/Welka).
  std::optional<std::filesystem::path> dataDir;
  // The sound; default: the system's audio.
  std::shared_ptr<SoundOutput> sound;
  // Reproducible deals (tests, screenshots): seeded once instead of from the clock at every deal.
  std::optional<std::uint64_t> seed;
};

class TForm1 : public QMainWindow, private GameServices, private OptionsHost {
  Q_OBJECT

 public:
  explicit TForm1(StartOptions options = {});
  ~TForm1() override;

  // --- For tests and tools: what the window shows ----------------------------------------------
  const GameState& State() const { return game_.State(); }
  const GameSettings& Settings() const { return settings_; }
  GameSettings& Settings() override { return settings_; }
  GameSettings& MutableSettings() { return settings_; }
  bool OnTitle() const { return captionAnim_; }
  bool OnMenu() const { return menuMode_; }
  bool StartupFailed() const { return startupFailed_; }
  TableScreen& Table() { return *table_; }
  // Button1..Button11 of the window (7 and 8 are the table's action buttons).
  TQemCardsButton* MenuButton(int k) const;
  MenuScreen& Menu() { return *menu_; }
  QWidget* Client() const;
  const DataDirectory& Data() const { return data_; }
  GameRecorder& Recorder() { return *recorder_; }
  QMenu* Popup() const { return popup_; }
  QAction* PopupAction(const char* name) const;

  // The window's commands, as the buttons and menu items call them.
  void LeaveTitle();
  void MenuPlayer(int k);  // Button1..Button5
  void MenuGuest();        // Button6
  void PressButton7();
  void PressButton8();
  void ClickUserCard(QPoint pointInHand, Qt::MouseButton button);
  void Timer1Tick();
  void QuitToMenu();       // popup Quit
  void ShowGeneralScore(); // popup GenCount
  void RenameDuringGame(); // popup ChangeName
  void ShowHelp();
  // The rules page of a language (which may not exist).
  QString HelpPage(int language) const;
  void ShowAbout();
  void ApplyWindowSize() override;
  void ApplyLanguage() override;
  void ShowNotice(const QStringList& lines) override;
  void ShowOptions();   // Button10
  void ShowSpeed();     // popup MSpeed
  void ShowHistory();   // BHistory
  void ShowTopTen();    // Button9
  // The dialogs' context: designs, packs, sound, salute.
  DialogContext Dialogs();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Start-up.
  void CreateControls();
  void CreatePopupMenu();
  void Hand4Events();
  void FirstPaint();
  bool CheckPlayerFiles();
  void LoadPacks();
  // The background of the table's or the menu's design.
  void LoadBackgroundFor(bool table);
  void DrawTitle();
  // Main menu.
  void LayoutMainMenu();
  void HideMainMenu();
  void FillClubList();
  void ReturnToMenu();
  // Game.
  void StartNewGame(int slot, const std::string& guestName, const std::string& passwordField);
  void SetGameMenuItems(bool genCount, bool quit, bool changeName);
  void UpdateHandCursor(QPoint pointInHand);
  void TypedOnTable(const QString& text);
  void PlayEffect(std::string_view name) override;
  bool Ask(const QString& text);
  void ShowError(const QString& text);
  std::filesystem::path PlayerFilePath() const;
  PlayerFileLines ReadLines() const;
  void FlyCard(int seat, int fromSlot, const Card& card);
  void FlyTrick(int winner);
  // The salute at a clicked button (when "salute on buttons" is on).
  void SaluteButton(QWidget* button);
  void ComingSoon();
  void RepaintBackground();

  // --- OptionsHost ---------------------------------------------------------------------------
  CardPacks& Packs() override { return *packs_; }
  PackPlaces LibraryPlaces() override;
  ProgramCursors& Cursors() override { return *cursors_; }
  QSize ScreenSize() override;
  void ApplySound() override;
  void ApplyMusic() override;
  void ApplyAnimations() override;
  void ApplyCursor() override;
  void ApplyButtonLook() override;
  void ApplyNetMode() override;
  void OpenPassport() override;
  bool ReloadDeck() override;
  bool ReloadBacks() override;
  bool ReloadBackground() override;
  void ApplyFonts() override;
  void ApplyDesigns() override;
  void ReloadRadioList() override;
  void PlaySalute() override;

  // --- GameServices --------------------------------------------------------------------------
  std::string PlayerLine(int slot) override;
  PlayerStanding AccountStanding() override;
  PlayerStanding TournamentStanding() override;
  void ShowGameInfo(const TCount& info) override;
  std::optional<double> SendAccountResult(int gameScore) override;
  void AppendHistory(const HistoryEntry& entry) override;
  void PostStatistics(const GameStatistics& stats) override;
  std::optional<std::array<std::string, 17>> ReadPlayerFile() override;
  void WritePlayerFile(const std::array<std::string, 17>& lines) override;
  void ShowEndOfCycle(int place, int score) override;
  void OfferWorldTopTen(int score) override;
  void CloseNetwork() override;
  void ShowMainMenu() override;
  void HideTable() override;

  StartOptions options_;
  DataDirectory data_;
  GameSettings settings_;
  WindowScale scale_;
  FontSlots fonts_;
  ClientArea* client_ = nullptr;
  std::unique_ptr<CardPacks> packs_;
  std::shared_ptr<SoundOutput> sound_;
  std::unique_ptr<MusicWatchdog> watchdog_;
  std::unique_ptr<ProgramCursors> cursors_;
  std::unique_ptr<TableScreen> table_;
  std::unique_ptr<MenuScreen> menu_;
  std::unique_ptr<CardFlights> flights_;
  std::unique_ptr<TitleAnimation> title_;
  std::unique_ptr<GameRecorder> recorder_;  // games saved as animations
  HistoryViewState historyState_;
  CascadePlayer computer_;
  Game game_;

  PictureBox* image1_ = nullptr;  // the title picture
  QMenu* popup_ = nullptr;
  QTimer timer1_;

  bool captionAnim_ = true;
  bool menuMode_ = false;
  bool firstPaintDone_ = false;
  bool startupFailed_ = false;
  bool closing_ = false;
  std::array<bool, 2> fileProtected_{};  // Welka.clb, Welka.net
  QString typed_;                        // the hidden open-hands code being typed
  int titleTick_ = 0;
};

}  // namespace welka::ui
