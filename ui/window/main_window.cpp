// TForm1: creation, start-up, the title, closing, and the window's services to the game.
#include "ui/window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include "records/history_file.h"
#include "records/player_file.h"
#include "settings/settings_file.h"
#include "settings/words.h"
#include "ui/look/cards_button.h"
#include "ui/look/cursors.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/table/card_flight.h"
#include "ui/window/client_area.h"
#include "ui/look/settings_bridge.h"
#include "ui/dialogs/form_about.h"
#include "ui/table/game_recorder.h"
#include "ui/dialogs/form_end_game.h"
#include "ui/dialogs/form_top_ten.h"
#include "ui/menu/intro.h"
#include "ui/menu/menu_screen.h"
#include "ui/table/salute.h"
#include "ui/dialogs/form_count.h"
#include "ui/dialogs/form_link.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/sound/sound.h"
#include "ui/table/table_screen.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

// An empty exeDir in the options means the application's own directory.
QString ExeDirOf(const StartOptions& o) {
  return o.exeDir.isEmpty() ? QCoreApplication::applicationDirPath() : o.exeDir;
}

// An explicit data directory is used as given; otherwise it is resolved from the executable's
// directory, and a location that is not portable is seeded with the local and net player files
// found there.
DataDirectory ResolveData(const StartOptions& o) {
  if (o.dataDir) return DataDirectory(*o.dataDir);
  const std::filesystem::path exeDir = ExeDirOf(o).toStdString();
  DataDirectory data = DataDirectory::Resolve(exeDir);
  if (!data.Portable())
    data.Seed({exeDir / std::string(kLocalPlayerFile), exeDir / std::string(kNetPlayerFile)});
  return data;
}

}  // namespace

// Members are initialised in their declaration order, and data_, packs_, table_ and game_ each
// read members set before them, so that order must hold. The table starts with an empty TableHost
// because the real host's lambdas need this window and the game, and it is filled in below.
TForm1::TForm1(StartOptions options)
    : options_(std::move(options)),
      data_(ResolveData(options_)),
      client_(new ClientArea(this)),
      packs_(std::make_unique<CardPacks>(
          PackPlaces{ExeDirOf(options_), QString::fromStdString(data_.Parent().string())},
          [this](const QStringList& lines) { ShowNotice(lines); })),
      sound_(options_.sound),
      table_(std::make_unique<TableScreen>(client_, *packs_, TableHost{})),
      game_(*table_, *this) {
  // The table must know the game before the first deal.
  table_->Attach(game_);
  TableHost host;
  host.playEffect = [this](std::string_view name) { PlayEffect(name); };
  host.flyCardToTable = [this](int seat, int fromSlot, const Card& card) {
    FlyCard(seat, fromSlot, card);
  };
  host.flyTrickAway = [this](int winner) { FlyTrick(winner); };
  // At each deal: menu music off, and the card back is chosen from the current settings.
  host.dealStarted = [this] {
    if (sound_) sound_->MenuMusic(false);
    PackChoices choices = ChoicesOf(settings_);
    packs_->ChooseBackForDeal(choices);
  };
  host.setTimer1 = [this](int ms, bool enabled) {
    timer1_.setInterval(ms);
    if (enabled) timer1_.start();
    else timer1_.stop();
  };
  host.setGameMenu = [this](bool g, bool q, bool c) { SetGameMenuItems(g, q, c); };
  // Repaints, then runs a nested event loop for ms milliseconds that defers user input, so
  // painting and timers go on while clicks and keys wait.
  host.pauseWithRepaint = [this](int ms) {
    repaint();
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  };
  table_->SetHost(std::move(host));
  game_.SetComputerPlayer(&computer_);
  if (options_.seed) game_.SetSeed(*options_.seed);

  // A sound object passed in the options is kept; otherwise one is made that reads its data from
  // the executable's directory.
  if (!sound_) {
    SoundPaths paths;
    paths.dataDir = ExeDirOf(options_);
    auto sound = std::make_shared<Sound>(paths);
    sound_ = sound;
  }
  cursors_ = std::make_unique<ProgramCursors>(true, this);
  flights_ = std::make_unique<CardFlights>(client_);
  title_ = std::make_unique<TitleAnimation>(CurrentTitleTexts());
  recorder_ = std::make_unique<GameRecorder>(
      [this]() -> QImage {
        // With gifSource 2 the recorder grabs the whole screen (window id 0); otherwise it grabs
        // only this window.
        if (settings_.gifSource == 2 && screen() != nullptr) return screen()->grabWindow(0).toImage();
        return grab().toImage();
      },
      this);

  // The window as created: caption, a 760 x 500 client at 0,0, the title picture over it, and
  // everything of the menu and the table hidden.
  setWindowTitle(TrQ(Word::GameName));
  setCentralWidget(client_);
  // Design size until FirstPaint applies the saved window size.
  client_->setFixedSize(kDesignWidth, kDesignHeight);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  move(0, 0);
  CreateControls();
  CreatePopupMenu();
  captionAnim_ = true;
  // The window starts on the title animation, not in the menu.
  menuMode_ = false;

  timer1_.setInterval(20);
  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Tick);
  // The watchdog is given a check that holds only while music is on and the title or the menu is
  // showing.
  watchdog_ = std::make_unique<MusicWatchdog>(
      *sound_, [this] { return settings_.musicOn && (captionAnim_ || menuMode_); }, this);
}

TForm1::~TForm1() {
  // Stopped first so no tick reaches a window being destroyed.
  timer1_.stop();
}

QWidget* TForm1::Client() const { return client_; }

void TForm1::CreateControls() {
  image1_ = new PictureBox(client_, QStringLiteral("Image1"));
  image1_->setGeometry(0, 0, kDesignWidth, kDesignHeight);
  // Image1 covers the client and carries the title picture; a click on it leaves the title.
  image1_->onClick = [this] { LeaveTitle(); };

  MenuCommands commands;
  commands.player = [this](int k) { MenuPlayer(k); };
  commands.guest = [this] { MenuGuest(); };
  commands.topTen = [this] { ShowTopTen(); };
  commands.history = [this] { ShowHistory(); };
  commands.options = [this] { ShowOptions(); };
  commands.exit = [this] { close(); };
  // Commands of parts that reach the online service: until it can be reached they say so, as
  // the game does whenever the service is down.
  const auto notice = [this](QStringList lines) {
    // Each built command plays WOPENFO and shows its own copy of the lines.
    return [this, lines] {
      PlayEffect("WOPENFO");
      ShowNotice(lines);
    };
  };
  const auto unavailable = notice({TrQ(Word::ServiceUnavailable)});
  commands.account = notice({TrQ(Word::ComingSoon)});
  commands.tournament = notice({TrQ(Word::AccountNeeded)});
  commands.worldTopTen = unavailable;
  commands.statistics = unavailable;
  // The advertising icon and the mouse button given to the radio command are ignored.
  commands.advertising = [notice](AdvIcon) {
    notice({TrQ(Word::MoreGames), TrQ(Word::PlayOurGames)})();
  };
  commands.news = unavailable;
  commands.chat = unavailable;
  commands.radio = [notice](Qt::MouseButton) {
    notice({TrQ(Word::CantFind) + QStringLiteral("QemRadio.rad + QemRadio02.dll")})();
  };
  commands.help = [this] { ShowHelp(); };
  MenuHost host;
  host.readPlayerFile = [this] { return ReadLines(); };
  host.cursors = cursors_.get();
  menu_ = std::make_unique<MenuScreen>(client_, settings_, std::move(commands), std::move(host));

  // The salute plays before the press is handled.
  connect(table_->Button7(), &QPushButton::clicked, this, [this] {
    SaluteButton(table_->Button7());
    PressButton7();
  });
  connect(table_->Button8(), &QPushButton::clicked, this, &TForm1::PressButton8);
  Hand4Events();
}

TQemCardsButton* TForm1::MenuButton(int k) const {
  if (k == 7) return table_->Button7();
  if (k == 8) return table_->Button8();
  return menu_->Button(k);
}

void TForm1::ComingSoon() { ShowNotice({TrQ(Word::ComingSoon)}); }

void TForm1::Hand4Events() {
  PictureBox* hand4 = table_->Hand(kUserSeat);
  // Only the user's hand tracks the cursor and takes clicks for play.
  hand4->onMove = [this](QMouseEvent* e) { UpdateHandCursor(e->position().toPoint()); };
  hand4->onLeave = [this] { cursors_->Set(table_->Hand(kUserSeat), CursorShape::Arrow); };
  hand4->onRelease = [this](QMouseEvent* e) { ClickUserCard(e->position().toPoint(), e->button()); };
  for (int seat = 1; seat <= 3; ++seat) {
    table_->Hand(seat)->onRelease = [this, seat](QMouseEvent* e) {
      if (e->button() != Qt::RightButton) return;
      const PlayState st = game_.State().State;
      // Other seats' cards are spoken on a right click only once the deal is scored or the game is
      // over.
      if (st != PlayState::GameOver && st != PlayState::DealScored) return;
      const Card card = table_->CardAt(seat, e->position().toPoint());
      if (!card.IsEmpty()) sound_->SayCard(card, false);
    };
  }
  table_->Centre()->onRelease = [this](QMouseEvent* e) {
    // Table cards are spoken only while a game is running.
    if (e->button() != Qt::RightButton || !game_.State().Running) return;
    const Card card = table_->TableCardAt(e->position().toPoint());
    if (!card.IsEmpty()) sound_->SayCard(card, false);
  };
}

void TForm1::CreatePopupMenu() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  auto add = [this](const char* name, auto handler) {
    // Actions start without text; ApplyLanguage labels them later by object name, and PopupAction
    // finds them by that name.
    QAction* a = popup_->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  add("GenCount", [this] { ShowGeneralScore(); });
  add("Quit", [this] { QuitToMenu(); });
  add("ChangeName", [this] { RenameDuringGame(); });
  popup_->addSeparator();
  add("MSpeed", [this] { ShowSpeed(); });
  add("MRadio", [this] {
    PlayEffect("WOPENFO");
    ShowNotice({TrQ(Word::CantFind) + QStringLiteral("QemRadio.rad + QemRadio02.dll")});
  });
  add("MChat", [this] {
    PlayEffect("WOPENFO");
    ShowNotice({TrQ(Word::ServiceUnavailable)});
  });
  popup_->addSeparator();
  add("Help", [this] { ShowHelp(); });
  add("About", [this] { ShowAbout(); });
  // Game items stay off until the core enables them; radio and chat stay off until LeaveTitle
  // turns them on.
  SetGameMenuItems(false, false, false);
  PopupAction("MRadio")->setEnabled(false);
  PopupAction("MChat")->setEnabled(false);
  ApplyLanguage();
}

QAction* TForm1::PopupAction(const char* name) const {
  // Returns null for a name that was never added; SetGameMenuItems and LeaveTitle use the result
  // directly, so the names they pass must match those in CreatePopupMenu.
  return popup_->findChild<QAction*>(QString::fromLatin1(name));
}

void TForm1::SetGameMenuItems(bool genCount, bool quit, bool changeName) {
  PopupAction("GenCount")->setEnabled(genCount);
  PopupAction("Quit")->setEnabled(quit);
  PopupAction("ChangeName")->setEnabled(changeName);
}

void TForm1::ApplyLanguage() {
  SetLanguage(settings_.language);
  if (sound_) sound_->SetLanguage(settings_.language);
  packs_->SetFileNotFoundText(TrQ(Word::CantFindTheFile));
  setWindowTitle(TrQ(Word::GameName));
  // menu_ and title_ are tested so the call also works before they exist.
  if (menu_) menu_->Relabel();
  if (title_) title_->SetTexts(CurrentTitleTexts());
  const std::pair<const char*, Word> items[] = {
      {"GenCount", Word::GeneralScore}, {"Quit", Word::ExitToMenu},
      {"ChangeName", Word::ChangeName}, {"MSpeed", Word::Speed},
      {"Help", Word::Help},             {"About", Word::About},
      {"MRadio", Word::Radio},          {"MChat", Word::Chat}};
  // Actions that are not found are skipped.
  for (const auto& [name, word] : items)
    if (QAction* a = PopupAction(name)) a->setText(TrQ(word));
  table_->RelabelButton7();
}

// --- Start-up ---------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only on the first show: the title is drawn, and FirstPaint is queued with a zero timer so it
  // runs from the event loop after the window is shown.
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    DrawTitle();
    QTimer::singleShot(0, this, &TForm1::FirstPaint);
  }
}

void TForm1::FirstPaint() {
  // Until this point settings_ holds its defaults.
  settings_ = LoadSettings(data_.SettingsFile());
  DialogFrame::SetHouseContext(Dialogs());
  ApplyLanguage();
  // A bad player file closes the window from the event loop; startupFailed_ makes closeEvent skip
  // its question, the settings save and the game abandonment.
  if (!CheckPlayerFiles()) {
    startupFailed_ = true;
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  fonts_ = FontsOf(settings_);
  sound_->SetSoundOn(settings_.soundOn);
  cursors_->SetOwnCursor(settings_.ownCursor);
  cursors_->Set(this, CursorShape::Arrow);  // the window's own arrow (or the system's)
  ApplyWindowSize();
  ApplyLanguage();
  // Every button of the window (the table's action buttons too) in the saved button look.
  ui::ApplyButtonLook(this, settings_.newButtons);
  DrawTitle();
  // Start-up goes on even when the menu music file cannot be made.
  if (!sound_->PrepareMenuMusic()) ShowErrorBox(this, TrQ(Word::CantCreateMusicFile));
  if (settings_.musicOn) sound_->MenuMusic(true);
  timer1_.setInterval(20);
  // The 20 ms ticks drive the title animation.
  timer1_.start();
}

bool TForm1::CheckPlayerFiles() {
  // The local file is checked first, then the net file; the first invalid one stops start-up. Only
  // the local file can force Russian, and each file's write protection is kept (index 0 local, 1
  // net) for WritePlayerFile.
  for (const bool net : {false, true}) {
    const std::filesystem::path path = data_.PlayerFile(net);
    const PlayerFileCheck check = CheckPlayerFile(path);
    if (!check.Valid()) {
      ShowErrorBox(this, QString::fromStdString(PlayerFileErrorMessage(check, path)));
      return false;
    }
    if (!net && ForcesRussian(check.lines)) {
      settings_.language = kRussian;
      ApplyLanguage();
    }
    fileProtected_[net ? 1 : 0] = check.writeProtected;
    if (check.writeProtected)
      ShowErrorBox(this, QString::fromStdString(WriteProtectionWarning(path)));
  }
  return true;
}

void TForm1::ApplyWindowSize() {
  QSize full;
  // Size 2 takes the screen's size and goes full screen; for other sizes full is passed as an
  // empty size.
  if (settings_.windowSize == 2 && screen() != nullptr) full = screen()->geometry().size();
  scale_ = ScaleForWindowSize(settings_.windowSize, full);
  const QSize client(scale_.clientWidth, scale_.clientHeight);
  if (settings_.windowSize == 2) {
    client_->setFixedSize(client);
    showFullScreen();
  } else {
    if (isFullScreen()) showNormal();
    client_->setFixedSize(client);
    setFixedSize(client);
  }
  // The packs are sized and loaded before the table, title picture and menu take the new scale.
  packs_->SetWindow(scale_);
  LoadPacks();
  table_->SetLook(scale_, fonts_, &client_->Background());
  image1_->setGeometry(0, 0, client.width(), client.height());
  if (menuMode_) LayoutMainMenu();
  if (table_->Visible()) table_->RedrawAll();
  if (captionAnim_) DrawTitle();
}

void TForm1::LoadPacks() {
  PackChoices choices = ChoicesOf(settings_);
  packs_->LoadCardDeck(choices);
  // The table's background design while the table is showing, otherwise the menu's; the choices
  // are then copied back into settings_.
  packs_->LoadBackground(choices, table_->Visible() ? choices.tableDesign : choices.menuDesign);
  CopyBack(choices, settings_);
  client_->SetBackground(packs_->Background());
}

void TForm1::LoadBackgroundFor(bool table) {
  PackChoices choices = ChoicesOf(settings_);
  packs_->LoadBackground(choices, table ? choices.tableDesign : choices.menuDesign);
  CopyBack(choices, settings_);
  RepaintBackground();
}

void TForm1::RepaintBackground() {
  client_->SetBackground(packs_->Background());
  // Background first, then the design, then SetLook with a pointer to the client's background.
  table_->SetTableDesign(settings_.tableDesign);
  table_->SetLook(scale_, fonts_, &client_->Background());
}

// The title animation, one frame per tick of Timer1 until the menu opens.
void TForm1::DrawTitle() {
  // One frame of the intro for the current titleTick_.
  image1_->SetPicture(QPixmap::fromImage(title_->PlayIntro(titleTick_, client_->size())));
  image1_->show();
  image1_->raise();
}

void TForm1::LeaveTitle() {
  // Ignored before FirstPaint has run, after a failed start, or once the title has been left.
  if (!captionAnim_ || startupFailed_ || !firstPaintDone_) return;
  captionAnim_ = false;
  image1_->hide();
  PopupAction("MRadio")->setEnabled(true);
  PopupAction("MChat")->setEnabled(true);
  LayoutMainMenu();
  menuMode_ = true;
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
  // Any key released on the title leaves it and is not passed on.
  if (captionAnim_) {
    LeaveTitle();
    return;
  }
  QMainWindow::keyReleaseEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Typed text reaches the table only while a game runs; the event still goes to the base class.
  if (game_.State().Running && !event->text().isEmpty()) TypedOnTable(event->text());
  QMainWindow::keyPressEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
  // The popup menu is detached over the hands and the table centre.
  QWidget* under = client_->childAt(client_->mapFromGlobal(event->globalPos()));
  for (int seat = 1; seat <= kSeats; ++seat)
    if (under == table_->Hand(seat)) return;
  if (under == table_->Centre()) return;
  popup_->popup(event->globalPos());
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The question is asked only after a good start, with a game running and no close already under
  // way; answering no ignores the event and the window stays open.
  if (!startupFailed_ && game_.State().Running && !closing_) {
    PlayEffect("WOPENFO");
    if (!Ask(TrQ(Word::AskQuitGame) + QLatin1Char(' ') + TrQ(Word::AllDataLost))) {
      event->ignore();
      return;
    }
  }
  // ShowMainMenu reads closing_ and does not go back to the menu while the window closes.
  closing_ = true;
  timer1_.stop();
  recorder_->Finish();
  if (sound_) sound_->MenuMusic(false);
  if (sound_) sound_->DeleteMenuMusicFile();
  if (!startupFailed_) {
    // Settings are saved, and a running game abandoned, only after a successful start.
    const SettingsWriteResult written = SaveSettings(data_.SettingsFile(), settings_, true);
    if (!written.written) ShowErrorBox(this, QString::fromStdString(written.message));
    if (game_.State().Running) game_.AbandonGame();
  }
  event->accept();
}

// --- Messages ---------------------------------------------------------------------------------

void TForm1::PlayEffect(std::string_view name) {
  // EffectWaits decides from the name whether the effect waits; nothing plays without a sound
  // object.
  if (sound_) sound_->PlayEffect(name, EffectWaits(name));
}

bool TForm1::Ask(const QString& text) { return AskYesNo(this, TrQ(Word::GameName), text); }

void TForm1::ShowError(const QString& text) { ShowErrorBox(this, text); }

void TForm1::ShowNotice(const QStringList& lines) {
  TFormLink notice(this, lines);
  notice.exec();
}

QString TForm1::HelpPage(int language) const {
  // Pages by language index; a language without a page of its own reads the English one.
  static const char* const kPage[kLanguageCount] = {"en", "ru", "de", "fr", "es",
                                                   "zh", "it", "cs", "ja", "ko"};
  // An index out of range reads page 0: language 3 gives help/rules-fr.html, and 42 gives
  // help/rules-en.html, both in the executable's directory.
  const int i = language >= 0 && language < kLanguageCount ? language : 0;
  return QDir(ExeDirOf(options_)).absoluteFilePath(QStringLiteral("help/rules-%1.html").arg(QLatin1String(kPage[i])));
}

DialogContext TForm1::Dialogs() {
  // A fresh context each call; its salute plays at the mouse cursor.
  DialogContext ctx;
  ctx.settings = &settings_;
  ctx.places = LibraryPlaces();
  ctx.sound = sound_.get();
  ctx.salute = [this] {
    ui::PlaySalute(client_, *packs_, client_->mapFromGlobal(QCursor::pos()));
  };
  return ctx;
}

void TForm1::SaluteButton(QWidget* button) {
  // Plays only when the saluteButtons setting is on.
  if (settings_.saluteButtons) ui::PlaySalute(client_, *packs_, SaluteCentre(client_, button));
}

void TForm1::ShowHistory() {
  SaluteButton(menu_->HistoryButton());
  PlayEffect("WOPENFO");
  // Set on every opening, so the dialog loads the history each time.
  historyState_.loadOnShow = true;
  TFHistory dialog(this, Dialogs(), historyState_, data_.HistoryDir(), PlayerFilePath());
  dialog.exec();
}

void TForm1::ShowTopTen() {
  SaluteButton(menu_->Button(9));
  PlayEffect("WOPENFO");
  TFormTopTen dialog(this, Dialogs(), ReadLines(), settings_.netMode);
  dialog.exec();
}

void TForm1::ShowHelp() {
  PlayEffect("WOPENFO");
  QString page = HelpPage(settings_.language);
  // When the page for the language is absent the user is told, and the English page opens without
  // being checked.
  if (!QFileInfo::exists(page)) {
    ShowInfoBox(this, TrQ(Word::Help), TrQ(Word::HelpNotTranslated));
    page = HelpPage(kEnglish);
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TForm1::ShowAbout() {
  PlayEffect("WOPENFO");
  TFormAbout about(this);
  about.exec();
}

// --- GameServices -----------------------------------------------------------------------------

std::filesystem::path TForm1::PlayerFilePath() const { return data_.PlayerFile(settings_.netMode); }

PlayerFileLines TForm1::ReadLines() const {
  // Returns the lines whatever the check found; ReadPlayerFile returns nothing for an invalid
  // file.
  const PlayerFileCheck check = CheckPlayerFile(PlayerFilePath());
  return check.lines;
}

std::string TForm1::PlayerLine(int slot) {
  // Slots 1 to 5 are the first five lines; any other slot gives an empty string.
  if (slot < 1 || slot > 5) return {};
  return ReadLines()[slot - 1];
}

// Both standings are the default value.
PlayerStanding TForm1::AccountStanding() { return {}; }
PlayerStanding TForm1::TournamentStanding() { return {}; }

void TForm1::ShowGameInfo(const TCount& info) {
  // The kind of game is how it was played: a local game is one even with "Multiplayer" ticked.
  const CountShowing showing{1, game_.GetSession().Network() ? PlayKind::Network : PlayKind::Local};
  TFormCount dialog(this, Dialogs(), info, FromCp1251(game_.State().PlayerName), showing);
  dialog.exec();
}

// Returns no result for any argument.
std::optional<double> TForm1::SendAccountResult(int) { return std::nullopt; }

void TForm1::AppendHistory(const HistoryEntry& entry) {
  // One entry, stamped with the current local time.
  const HistoryAppendResult r =
      welka::AppendHistory(data_.HistoryDir(), PlayerFilePath(), {entry}, NowLocal());
  if (!r.ok) ShowError(QString::fromStdString(r.message));
}

void TForm1::PostStatistics(const GameStatistics&) {}

std::optional<std::array<std::string, 17>> TForm1::ReadPlayerFile() {
  const PlayerFileCheck check = CheckPlayerFile(PlayerFilePath());
  if (!check.Valid()) return std::nullopt;
  return check.lines;
}

void TForm1::WritePlayerFile(const std::array<std::string, 17>& lines) {
  const WriteResult r =
      welka::WritePlayerFile(PlayerFilePath(), lines, fileProtected_[settings_.netMode ? 1 : 0]);
  if (!r.Ok()) ShowError(QString::fromStdString(r.message));
}

void TForm1::ShowEndOfCycle(int place, int score) {
  EndOfCycle result;
  result.place = place;
  result.score = score;
  // The account state is always 1 here.
  result.accountState = 1;
  result.kind = game_.GetSession().Network() ? PlayKind::Network : PlayKind::Local;
  TFormEndGame dialog(this, Dialogs(), result);
  dialog.exec();
}

void TForm1::OfferWorldTopTen(int) {}
void TForm1::CloseNetwork() {}
void TForm1::ShowMainMenu() {
  // The recording is finished whether or not the menu opens.
  recorder_->Finish();
  // A game left because the window closes: the music has stopped and stays stopped.
  if (closing_) return;
  ReturnToMenu();
}
void TForm1::HideTable() {
  // Timer1 goes back to 20 ms ticks while the table is hidden.
  timer1_.setInterval(20);
  table_->HideTable();
}

}  // namespace welka::ui
