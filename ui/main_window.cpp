// TForm1: creation, start-up, the title, closing, and the window's services to the game.
#include "ui/main_window.h"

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
#include "ui/cards_button.h"
#include "ui/cursors.h"
#include "ui/dialog_frame.h"
#include "ui/form_about.h"
#include "ui/form_count.h"
#include "ui/form_link.h"
#include "ui/packs.h"
#include "ui/picture_box.h"
#include "ui/sound.h"
#include "ui/table_screen.h"
#include "ui/text.h"

namespace welka::ui {

// The client area: paints the current background picture; every control paints its own piece.
class ClientArea : public QWidget {
 public:
  // WA_OpaquePaintEvent tells Qt that paintEvent covers every pixel it is asked for, so Qt skips
  // erasing the area first; paintEvent below always fills or draws the whole damaged rectangle.
  explicit ClientArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Client"));
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  // Storing the picture and calling update() schedules one repaint; callers that also need the
  // table repainted go through RepaintBackground.
  void SetBackground(const QImage& picture) {
    background_ = picture;
    update();
  }
  // Returns the member itself, so the pointer TableScreen receives in SetLook keeps pointing at
  // whatever picture SetBackground stores later.
  const QImage& Background() const { return background_; }

 protected:
  // Source and target rectangles are the same, so the picture is copied 1:1 from the client's
  // top-left corner, not scaled. With no picture yet, the area is filled with the same silver grey
  // the constructor gives the window palette.
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    if (background_.isNull()) p.fillRect(event->rect(), QColor(192, 192, 192));
    else p.drawImage(event->rect(), background_, event->rect());
  }

 private:
  QImage background_;
};

namespace {

// An empty exeDir in the start options means the directory of the running application.
QString ExeDirOf(const StartOptions& o) {
  return o.exeDir.isEmpty() ? QCoreApplication::applicationDirPath() : o.exeDir;
}

// An explicit dataDir is used as it stands and nothing is seeded. Otherwise the directory is
// resolved from the executable's directory, and a non-portable result is handed the paths of the
// local and net player files that lie beside the executable.
DataDirectory ResolveData(const StartOptions& o) {
  if (o.dataDir) return DataDirectory(*o.dataDir);
  const std::filesystem::path exeDir = ExeDirOf(o).toStdString();
  DataDirectory data = DataDirectory::Resolve(exeDir);
  if (!data.Portable())
    data.Seed({exeDir / std::string(kLocalPlayerFile), exeDir / std::string(kNetPlayerFile)});
  return data;
}

// Copies four font slots, converting each name from std::string; fonts and fontScales must each
// hold at least four entries.
FontSlots FontsOf(const GameSettings& s) {
  FontSlots f;
  for (int i = 0; i < 4; ++i) {
    f.names[i] = QString::fromStdString(s.fonts[i]);
    f.scales[i] = s.fontScales[i];
  }
  return f;
}

// The pack loaders work on this copy; CopyBack then stores whatever they leave in it back into the
// settings.
PackChoices ChoicesOf(const GameSettings& s) {
  PackChoices c;
  c.deck = s.deck;
  c.backSet = s.back;
  c.keepOneBack = s.keepOneBack;
  c.background = s.background;
  c.tint = s.tint;
  c.menuDesign = s.menuDesign;
  c.tableDesign = s.tableDesign;
  c.auxPackDesign = s.auxPackDesign;
  return c;
}

// keepOneBack is read by ChoicesOf but is never written back here.
void CopyBack(const PackChoices& c, GameSettings& s) {
  s.deck = c.deck;
  s.back = c.backSet;
  s.background = c.background;
  s.tint = c.tint;
  s.menuDesign = c.menuDesign;
  s.tableDesign = c.tableDesign;
  s.auxPackDesign = c.auxPackDesign;
}

}  // namespace

// data_ and packs_ read options_, so options_ must already hold the moved options. The table is
// first built with an empty TableHost, because the real callbacks capture this and reach game_,
// which is constructed after the table.
TForm1::TForm1(StartOptions options)
    : options_(std::move(options)),
      data_(ResolveData(options_)),
      client_(new ClientArea(this)),
      packs_(std::make_unique<CardPacks>(
          PackPlaces{ExeDirOf(options_),
                     QDir::cleanPath(QDir(ExeDirOf(options_)).absoluteFilePath(QStringLiteral("..")))},
          [this](const QStringList& lines) { ShowNotice(lines); })),
      sound_(options_.sound),
      table_(std::make_unique<TableScreen>(client_, *packs_, TableHost{})),
      game_(*table_, *this) {
  // Attach and SetHost run in the body because the table and the game each need the other.
  table_->Attach(game_);
  TableHost host;
  host.playEffect = [this](std::string_view name) { PlayEffect(name); };
  host.flyCardToTable = [this](int seat, int fromSlot, const Card& card) {
    FlyCard(seat, fromSlot, card);
  };
  host.flyTrickAway = [this](int winner) { FlyTrick(winner); };
  // At each deal the menu music stops and a card back is chosen from a copy of the settings; that
  // copy is not written back.
  host.dealStarted = [this] {
    if (sound_) sound_->MenuMusic(false);
    PackChoices choices = ChoicesOf(settings_);
    packs_->ChooseBackForDeal(choices);
  };
  // The interval is always set. The flag only decides whether the timer runs.
  host.setTimer1 = [this](int ms, bool enabled) {
    timer1_.setInterval(ms);
    if (enabled) timer1_.start();
    else timer1_.stop();
  };
  host.setGameMenu = [this](bool g, bool q, bool c) { SetGameMenuItems(g, q, c); };
  // repaint() paints at once, then a local event loop runs for ms milliseconds. Timers and
  // painting go on during it, but user input is held back until the loop ends.
  host.pauseWithRepaint = [this](int ms) {
    repaint();
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  };
  table_->SetHost(std::move(host));
  game_.SetComputerPlayer(&computer_);
  if (options_.seed) game_.SetSeed(*options_.seed);

  // When the start options bring no sound object, one is built on the executable's directory. From
  // here on sound_ is always set, and later code such as FirstPaint and SayCard uses it without a
  // test.
  if (!sound_) {
    SoundPaths paths;
    paths.dataDir = ExeDirOf(options_);
    auto sound = std::make_shared<Sound>(paths);
    sound_ = sound;
  }
  cursors_ = std::make_unique<ProgramCursors>(true, this);

  // The window as created: caption, a 760 x 500 client at 0,0, the title picture over it, and
  // everything of the menu and the table hidden.
  setWindowTitle(TrQ(Word::GameName));
  // The client stays at the design size until FirstPaint calls ApplyWindowSize.
  setCentralWidget(client_);
  client_->setFixedSize(kDesignWidth, kDesignHeight);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  move(0, 0);
  CreateControls();
  CreatePopupMenu();
  // captionAnim_ is true while the title shows and menuMode_ while the main menu shows.
  // LeaveTitle, ReturnToMenu and the watchdog read them.
  captionAnim_ = true;
  menuMode_ = false;

  // The timer is only connected here; FirstPaint starts it.
  timer1_.setInterval(20);
  connect(&timer1_, &QTimer::timeout, this, &TForm1::Timer1Tick);
  // The watchdog's condition is true only when music is switched on and either the title or the
  // menu is shown.
  watchdog_ = std::make_unique<MusicWatchdog>(
      *sound_, [this] { return settings_.musicOn && (captionAnim_ || menuMode_); }, this);
}

// The timer stops before any member is destroyed, so Timer1Tick cannot run on a half-destroyed
// window.
TForm1::~TForm1() {
  timer1_.stop();
}

QWidget* TForm1::Client() const { return client_; }

// Image1 covers the whole client and shows the title picture; a click on it leaves the title.
void TForm1::CreateControls() {
  image1_ = new PictureBox(client_, QStringLiteral("Image1"));
  image1_->setGeometry(0, 0, kDesignWidth, kDesignHeight);
  image1_->onClick = [this] { LeaveTitle(); };

  // menuButtons_ is indexed 1 to 11, so it needs at least twelve places. Buttons 7 and 8 are
  // created and owned by the table.
  for (int k = 1; k <= 11; ++k) {
    if (k == 7 || k == 8) continue;  // Button7 and Button8 belong to the table
    auto* b = new TQemCardsButton(client_);
    b->setObjectName(QStringLiteral("Button%1").arg(k));
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    menuButtons_[k] = b;
  }
  menuButtons_[7] = table_->Button7();
  menuButtons_[8] = table_->Button8();
  // Buttons 1 to 5 are the club list lines and pass their row number to MenuPlayer. Button 11
  // closes the window, which runs closeEvent.
  for (int k = 1; k <= 5; ++k)
    connect(menuButtons_[k], &QPushButton::clicked, this, [this, k] { MenuPlayer(k); });
  connect(menuButtons_[6], &QPushButton::clicked, this, &TForm1::MenuGuest);
  connect(menuButtons_[11], &QPushButton::clicked, this, &QWidget::close);
  connect(table_->Button7(), &QPushButton::clicked, this, &TForm1::PressButton7);
  connect(table_->Button8(), &QPushButton::clicked, this, &TForm1::PressButton8);
  // Buttons 9 and 10 only play the effect and show the ComingSoon notice.
  for (int k : {9, 10}) {
    connect(menuButtons_[k], &QPushButton::clicked, this, [this] {
      PlayEffect("WOPENFO");
      ShowNotice({TrQ(Word::ComingSoon)});
    });
  }

  bHistory_ = new TQemCardsButton(client_);
  bHistory_->setObjectName(QStringLiteral("BHistory"));
  bMode_ = new TQemCardsButton(client_);
  bMode_->setObjectName(QStringLiteral("BMode"));
  connect(bHistory_, &QPushButton::clicked, this, [this] {
    PlayEffect("WOPENFO");
    ShowNotice({TrQ(Word::ComingSoon)});
  });
  connect(bMode_, &QPushButton::clicked, this, [this] {
    // Toggles between modes 1 and 2; any other stored value becomes 1. LayoutMainMenu then
    // relabels the header and refills the list in the new mode.
    settings_.listMode = settings_.listMode == 1 ? 2 : 1;
    LayoutMainMenu();
  });
  panel4_ = new TQemCardsButton(client_);
  panel4_->setObjectName(QStringLiteral("Panel4"));
  // Panel4 is the list header; mouse events pass through it to whatever lies underneath.
  panel4_->setAttribute(Qt::WA_TransparentForMouseEvents);
  panel4_->setFocusPolicy(Qt::NoFocus);
  for (auto* b : {bHistory_, bMode_, panel4_}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
  }

  Hand4Events();
}

// Right-clicks on the other three hands speak a card only in the GameOver and DealScored states.
// On the table centre they speak a card only while a game runs. The user's hand gets cursor
// tracking and card clicks.
void TForm1::Hand4Events() {
  PictureBox* hand4 = table_->Hand(kUserSeat);
  hand4->onMove = [this](QMouseEvent* e) { UpdateHandCursor(e->position().toPoint()); };
  hand4->onLeave = [this] { cursors_->Set(table_->Hand(kUserSeat), CursorShape::Arrow); };
  hand4->onRelease = [this](QMouseEvent* e) { ClickUserCard(e->position().toPoint(), e->button()); };
  for (int seat = 1; seat <= 3; ++seat) {
    table_->Hand(seat)->onRelease = [this, seat](QMouseEvent* e) {
      if (e->button() != Qt::RightButton) return;
      const PlayState st = game_.State().State;
      if (st != PlayState::GameOver && st != PlayState::DealScored) return;
      const Card card = table_->CardAt(seat, e->position().toPoint());
      if (!card.IsEmpty()) sound_->SayCard(card, false);
    };
  }
  table_->Centre()->onRelease = [this](QMouseEvent* e) {
    if (e->button() != Qt::RightButton || !game_.State().Running) return;
    const Card card = table_->TableCardAt(e->position().toPoint());
    if (!card.IsEmpty()) sound_->SayCard(card, false);
  };
}

// Actions are found later by their object names (see PopupAction), so the names here must match
// those in SetGameMenuItems and ApplyLanguage. The texts stay empty until ApplyLanguage fills
// them.
void TForm1::CreatePopupMenu() {
  popup_ = new QMenu(this);
  popup_->setObjectName(QStringLiteral("PopupMenu1"));
  auto add = [this](const char* name, auto handler) {
    QAction* a = popup_->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  add("GenCount", [this] { ShowGeneralScore(); });
  add("Quit", [this] { QuitToMenu(); });
  add("ChangeName", [this] { RenameDuringGame(); });
  popup_->addSeparator();
  add("MSpeed", [this] {
    PlayEffect("WOPENFO");
    ShowNotice({TrQ(Word::ComingSoon)});
  });
  add("MRadio", [this] { ShowNotice({TrQ(Word::ComingSoon)}); });
  add("MChat", [this] { ShowNotice({TrQ(Word::ComingSoon)}); });
  popup_->addSeparator();
  add("Help", [this] { ShowHelp(); });
  add("About", [this] { ShowAbout(); });
  // The game items start disabled. Radio and Chat stay disabled until LeaveTitle enables them.
  SetGameMenuItems(false, false, false);
  PopupAction("MRadio")->setEnabled(false);
  PopupAction("MChat")->setEnabled(false);
  ApplyLanguage();
}

// The actions are the menu's children, so findChild finds them by name. An unknown name gives
// null, which ApplyLanguage tests for.
QAction* TForm1::PopupAction(const char* name) const {
  return popup_->findChild<QAction*>(QString::fromLatin1(name));
}

void TForm1::SetGameMenuItems(bool genCount, bool quit, bool changeName) {
  PopupAction("GenCount")->setEnabled(genCount);
  PopupAction("Quit")->setEnabled(quit);
  PopupAction("ChangeName")->setEnabled(changeName);
}

// The global language is set first because every TrQ call below reads it. The button labels are
// skipped while button 6 does not exist. Buttons 1 to 5 are not relabelled here, since their text
// comes from FillClubList.
void TForm1::ApplyLanguage() {
  SetLanguage(settings_.language);
  if (sound_) sound_->SetLanguage(settings_.language);
  packs_->SetFileNotFoundText(TrQ(Word::CantFindTheFile));
  setWindowTitle(TrQ(Word::GameName));
  if (menuButtons_[6]) {
    menuButtons_[6]->setText(TrQ(Word::NewPlayer));
    menuButtons_[9]->setText(TrQ(Word::TopTen));
    menuButtons_[10]->setText(TrQ(Word::Options));
    menuButtons_[11]->setText(TrQ(Word::Exit));
    bMode_->setText(TrQ(Word::Mode));
    bHistory_->setText(TrQ(Word::History));
    panel4_->setText(TrQ(Word::Mode, settings_.listMode));
  }
  const std::pair<const char*, Word> items[] = {
      {"GenCount", Word::GeneralScore}, {"Quit", Word::ExitToMenu},
      {"ChangeName", Word::ChangeName}, {"MSpeed", Word::Speed},
      {"Help", Word::Help},             {"About", Word::About},
      {"MRadio", Word::Radio},          {"MChat", Word::Chat}};
  for (const auto& [name, word] : items)
    if (QAction* a = PopupAction(name)) a->setText(TrQ(word));
  table_->RelabelButton7();
}

// --- Start-up ---------------------------------------------------------------------------------

void TForm1::showEvent(QShowEvent* event) {
  // Only the first show draws the title and queues FirstPaint with a zero delay. This way the
  // window appears with its title before settings are loaded and files are checked.
  QMainWindow::showEvent(event);
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    DrawTitle();
    QTimer::singleShot(0, this, &TForm1::FirstPaint);
  }
}

void TForm1::FirstPaint() {
  // Settings are loaded and the language applied before the file checks, so their error boxes use
  // the chosen language.
  settings_ = LoadSettings(data_.SettingsFile());
  ApplyLanguage();
  // On a failed check the close is queued instead of called. Because startupFailed_ is set,
  // closeEvent neither asks nor saves the settings.
  if (!CheckPlayerFiles()) {
    startupFailed_ = true;
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  fonts_ = FontsOf(settings_);
  sound_->SetSoundOn(settings_.soundOn);
  cursors_->SetOwnCursor(settings_.ownCursor);
  // ApplyLanguage runs again after the resize, and the title is redrawn at its final size and
  // language.
  ApplyWindowSize();
  ApplyLanguage();
  DrawTitle();
  // A failure to prepare the menu music only shows an error; start-up goes on.
  if (!sound_->PrepareMenuMusic()) ShowErrorBox(this, TrQ(Word::CantCreateMusicFile));
  if (settings_.musicOn) sound_->MenuMusic(true);
  timer1_.setInterval(20);
  timer1_.start();
}

// The local file (false) is checked before the net file (true), and the first invalid file ends
// the check with false. Only the local file's lines can force the Russian language.
bool TForm1::CheckPlayerFiles() {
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
    // The write protection is remembered per file (0 local, 1 net) for WritePlayerFile. It only
    // brings a warning, not a failure.
    fileProtected_[net ? 1 : 0] = check.writeProtected;
    if (check.writeProtected)
      ShowErrorBox(this, QString::fromStdString(WriteProtectionWarning(path)));
  }
  return true;
}

// Window size 2 means full screen and passes the screen's full size to the scale; other sizes pass
// an empty QSize. The scale must be computed before the packs are set up and loaded, before the
// table gets its look and before the title, menu or table is redrawn.
void TForm1::ApplyWindowSize() {
  QSize full;
  if (settings_.windowSize == 2 && screen() != nullptr) full = screen()->geometry().size();
  scale_ = ScaleForWindowSize(settings_.windowSize, full);
  const QSize client(scale_.clientWidth, scale_.clientHeight);
  if (settings_.windowSize == 2) {
    client_->setFixedSize(client);
    showFullScreen();
  } else {
    // Full-screen mode is left before the fixed size is set.
    if (isFullScreen()) showNormal();
    client_->setFixedSize(client);
    setFixedSize(client);
  }
  packs_->SetWindow(scale_);
  LoadPacks();
  table_->SetLook(scale_, fonts_, &client_->Background());
  image1_->setGeometry(0, 0, client.width(), client.height());
  if (menuMode_) LayoutMainMenu();
  if (table_->Visible()) table_->RedrawAll();
  if (captionAnim_) DrawTitle();
}

// The background design follows what is shown: tableDesign while the table is visible, menuDesign
// otherwise.
void TForm1::LoadPacks() {
  PackChoices choices = ChoicesOf(settings_);
  packs_->LoadCardDeck(choices);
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

// The table gets its look again so that it paints over the new background.
void TForm1::RepaintBackground() {
  client_->SetBackground(packs_->Background());
  table_->SetLook(scale_, fonts_, &client_->Background());
}

// The title: two bevelled silver panels on black with the game's name, letter by letter in
// changing colours, and the version.
void TForm1::DrawTitle() {
  // Everything is drawn in design units and scaled to the client. A client twice the design size
  // gives a scale of 2 on both axes.
  const QSize size = client_->size();
  QImage canvas(size, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  QPainter p(&canvas);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size.width() / double(kDesignWidth), size.height() / double(kDesignHeight));
  // Each of the two passes draws a raised edge (white top and left, black bottom and right) on the
  // border and a sunken one 5 pixels inside it. The passes make both edges 2 pixels thick.
  auto bevel = [&p](QRect r) {
    p.fillRect(r, QColor(192, 192, 192));
    for (int i = 0; i < 2; ++i) {
      const QRect o = r.adjusted(i, i, -i, -i);
      p.setPen(Qt::white);
      p.drawLine(o.topLeft(), o.topRight());
      p.drawLine(o.topLeft(), o.bottomLeft());
      p.setPen(Qt::black);
      p.drawLine(o.bottomLeft(), o.bottomRight());
      p.drawLine(o.topRight(), o.bottomRight());
      const QRect in = r.adjusted(5 + i, 5 + i, -5 - i, -5 - i);
      p.setPen(Qt::black);
      p.drawLine(in.topLeft(), in.topRight());
      p.drawLine(in.topLeft(), in.bottomLeft());
      p.setPen(Qt::white);
      p.drawLine(in.bottomLeft(), in.bottomRight());
      p.drawLine(in.topRight(), in.bottomRight());
    }
  };
  bevel(QRect(QPoint(130, 50), QPoint(630, 450)));
  bevel(QRect(QPoint(230, 150), QPoint(530, 350)));

  // At most ten letters are drawn, one for each of the ten colours.
  const QString name = TrQ(Word::GameName).toUpper().left(10);
  QFont letterFont(QStringLiteral("DejaVu Sans"));
  letterFont.setPixelSize(44);
  letterFont.setBold(true);
  p.setFont(letterFont);
  static const QColor kColours[10] = {QColor(128, 0, 128), Qt::cyan,        QColor(255, 128, 64),
                                      QColor(0, 0, 128),   Qt::red,         QColor(0, 128, 0),
                                      Qt::yellow,          Qt::blue,        QColor(128, 0, 0),
                                      Qt::green};
  const int n = name.size();
  const int step = titleTick_ / 10;
  // Letters stand 26 apart, and start = 368 - 13 * (n - 1) centres them on 368. With n = 5, start
  // is 316 and the letters stand at 316, 342, 368, 394 and 420.
  int start = 368 - 13 * (n - 1);
  int shift = 0;
  std::vector<int> xs;
  for (int k = 0; k < n; ++k) {
    const QChar c = name[k];
    int own = 0;
    // A wide letter keeps its own place but moves the letters after it 8 right and the whole row 5
    // left. Q does the same with 6 and 4.
    if (c == u'W' || c == u'M' || c == u'\u041C' || c == u'\u0416' || c == u'\u042E') {
      xs.push_back(shift);
      shift += 8;
      start -= 5;
      continue;
    }
    if (c == u'Q') {
      xs.push_back(shift);
      shift += 6;
      start -= 4;
      continue;
    }
    if (c == u'I' || c == u'\u00CD' || c == u'-') {
      own = 3;
      shift += c == u'-' ? -10 : -12;
      start += 6;
    }
    xs.push_back(shift + own);
  }
  for (int k = 0; k < n; ++k) {
    // The colours move one place every 10 ticks. Adding 10 before the second modulo keeps a
    // negative difference in range: k = 0 and step = 3 give -3, then 7.
    p.setPen(kColours[((k - step) % 10 + 10) % 10]);
    // The baseline is 175 + 44 - 8 = 211 design units.
    p.drawText(QPoint(start + 26 * k + xs[k], 175 + 44 - 8), QString(name[k]));
  }
  QFont small(QStringLiteral("Comic Neue"));
  small.setPixelSize(24);
  small.setBold(true);
  p.setFont(small);
  p.setPen(Qt::red);
  // The three lines are centred in 300-unit boxes that start at x 230 inside the inner panel.
  p.drawText(QRect(230, 228, 300, 28), Qt::AlignCenter, QStringLiteral("December 12, 2026"));
  p.setPen(Qt::blue);
  p.drawText(QRect(230, 253, 300, 28), Qt::AlignCenter, QStringLiteral("Welka team"));
  p.setPen(QColor(0, 100, 100));
  p.drawText(QRect(230, 303, 300, 28), Qt::AlignCenter, QStringLiteral("V 5.7f"));
  p.end();
  // Image1 is shown and raised so the title covers every other control.
  image1_->SetPicture(QPixmap::fromImage(canvas));
  image1_->show();
  image1_->raise();
}

void TForm1::LeaveTitle() {
  // A click or key is ignored unless the title is up, start-up has not failed and the first show
  // has already queued FirstPaint.
  if (!captionAnim_ || startupFailed_ || !firstPaintDone_) return;
  captionAnim_ = false;
  image1_->hide();
  PopupAction("MRadio")->setEnabled(true);
  PopupAction("MChat")->setEnabled(true);
  LayoutMainMenu();
  menuMode_ = true;
}

// While the title shows, any key release leaves it and is consumed.
void TForm1::keyReleaseEvent(QKeyEvent* event) {
  if (captionAnim_) {
    LeaveTitle();
    return;
  }
  QMainWindow::keyReleaseEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Typed text goes to the table only while a game runs; the key is still passed on to
  // QMainWindow.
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
  // The question is asked only once. closing_ makes later close calls skip it, and a "no" ignores
  // the event and keeps the window open.
  if (!startupFailed_ && game_.State().Running && !closing_) {
    PlayEffect("WOPENFO");
    if (!Ask(TrQ(Word::AskQuitGame) + QLatin1Char(' ') + TrQ(Word::AllDataLost))) {
      event->ignore();
      return;
    }
  }
  closing_ = true;
  timer1_.stop();
  if (sound_) sound_->MenuMusic(false);
  if (sound_) sound_->DeleteMenuMusicFile();
  // Settings are saved, and a running game abandoned after the save, only when start-up succeeded.
  if (!startupFailed_) {
    const SettingsWriteResult written = SaveSettings(data_.SettingsFile(), settings_, true);
    if (!written.written) ShowErrorBox(this, QString::fromStdString(written.message));
    if (game_.State().Running) game_.AbandonGame();
  }
  event->accept();
}

// --- Messages ---------------------------------------------------------------------------------

void TForm1::PlayEffect(std::string_view name) {
  // EffectWaits(name) decides whether the effect is played so that the call waits for it.
  if (sound_) sound_->PlayEffect(name, EffectWaits(name));
}

bool TForm1::Ask(const QString& text) { return AskYesNo(this, TrQ(Word::GameName), text); }

void TForm1::ShowError(const QString& text) { ShowErrorBox(this, text); }

void TForm1::ShowNotice(const QStringList& lines) {
  // The notice is modal; the call returns when it is closed.
  TFormLink notice(this, lines);
  notice.exec();
}

QString TForm1::HelpPage(int language) const {
  // Pages by language index; a language without a page of its own reads the English one.
  static const char* const kPage[kLanguageCount] = {"en", "ru", "de", "fr", "es",
                                                   "zh", "it", "cs", "ja", "ko"};
  // An index out of range falls back to index 0. Language 3 gives help/rules-fr.html under the
  // executable's directory.
  const int i = language >= 0 && language < kLanguageCount ? language : 0;
  return QDir(ExeDirOf(options_)).absoluteFilePath(QStringLiteral("help/rules-%1.html").arg(QLatin1String(kPage[i])));
}

void TForm1::ShowHelp() {
  PlayEffect("WOPENFO");
  QString page = HelpPage(settings_.language);
  // When the page is missing, the user is told before the English page is opened with the system's
  // handler.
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

// Returns the check's lines whether or not the file is valid. ReadPlayerFile is the variant that
// gives nothing for an invalid file.
PlayerFileLines TForm1::ReadLines() const {
  const PlayerFileCheck check = CheckPlayerFile(PlayerFilePath());
  return check.lines;
}

std::string TForm1::PlayerLine(int slot) {
  if (slot < 1 || slot > 5) return {};
  return ReadLines()[slot - 1];
}

PlayerStanding TForm1::AccountStanding() { return {}; }
PlayerStanding TForm1::TournamentStanding() { return {}; }

void TForm1::ShowGameInfo(const TCount& info) {
  // The player name is held in code page 1251 and converted for the dialog.
  TFormCount dialog(this, info, FromCp1251(game_.State().PlayerName));
  dialog.exec();
}

std::optional<double> TForm1::SendAccountResult(int) { return std::nullopt; }

void TForm1::AppendHistory(const HistoryEntry& entry) {
  // The entry is sent as a one-element list, stamped with the current local time; a failure is
  // only reported.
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
  // The protection flag passed is the one recorded at start-up for the same file.
  const WriteResult r =
      welka::WritePlayerFile(PlayerFilePath(), lines, fileProtected_[settings_.netMode ? 1 : 0]);
  if (!r.Ok()) ShowError(QString::fromStdString(r.message));
}

void TForm1::ShowEndOfCycle(int place, int score) {
  // The place line is added only when place is above 0. Score 120 with place 0 gives only the
  // result line.
  ShowInfoBox(this, TrQ(Word::EndOfGame),
              TrQ(Word::ResultLabel) + QString::number(score) +
                  (place > 0 ? QStringLiteral("\n") + TrQ(Word::PlaceLabel) + QString::number(place)
                             : QString()));
}

void TForm1::OfferWorldTopTen(int) {}
void TForm1::CloseNetwork() {}
void TForm1::ShowMainMenu() { ReturnToMenu(); }
// The timer goes back to 20 ms before the table is hidden.
void TForm1::HideTable() {
  timer1_.setInterval(20);
  table_->HideTable();
}

}  // namespace welka::ui
