/*
 * Builds and drives the main menu's widgets on the client window. The constructor creates every
 * control as a child of the client and hides them. LayoutMainMenu with phase 0 then computes the
 * geometry and styles, places, labels and paints everything; calls with any other phase run once
 * per 20 ms tick to step the flames, animations, desk clock and counter. Pictures are painted over
 * a copy of the window background at each control's rectangle, or over grey when there is none, so
 * SetLook should provide the background before a layout. Setters such as SetAccount,
 * SetRadioContent and DrawNewsIndicators always store their state but repaint only while the menu
 * is visible; phase 0 repaints from that stored state.
 */
#include "ui/menu/menu_screen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "settings/words.h"
#include "ui/look/balloon.h"
#include "ui/look/cards_button.h"
#include "ui/menu/club_list.h"
#include "ui/look/cursors.h"
#include "ui/look/animation.h"
#include "ui/look/picture_box.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

// The still frame of the menu animations when GIF animations are off.
constexpr int kStillFrame = 33;
// Club list lines are fitted under this width (top-ten lines under kTopTenWidth), measured in
// the fixed font at height 11.
constexpr int kClubLineWidth = 361;
constexpr int kTopTenWidth = 251;

// Listed in SideIcon order, so one enum value indexes the names, the pictures and
// geometry.sideIcon alike.
const char* const kSideIconNames[kSideIconCount] = {
    "ImageAdvL1", "ImageAdvL2", "ImHp", "ImTR", "ImageAdvL3",
    "ImageAdvR1", "ImageAdvR2", "ImageAdvR3", "ImAc"};
// The Ac entry is replaced in DrawSideIcons by a picture from kAccountPictures.
const char* const kSideIconPictures[kSideIconCount] = {
    "AdvGiftR", "Android", "Help48", "Tourney48", "GooglePlay",
    "AdvGiftG", "Earth48", "Stats", "AccOff48"};
// Indexed by the account mode 1..3 after clamping; slot 0 is never read.
const char* const kAccountPictures[4] = {"AccOff48", "AccOff48", "AccOn48", "AccGame48"};

// The game's name in balloon texts is the English one whatever the language.
QString EnglishGameName() {
  const std::string_view t = TrIn(Word::GameName, kEnglish);
  // The view is converted using its length, not by reading up to a terminating zero.
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Takes width bytes starting at 1-based column first, pads them with spaces and decodes them from
// CP1251. A line that ends before the column gives only spaces: a 3-byte line read from column 21
// gives six spaces.
QString Columns(const std::string& line, std::size_t first, std::size_t width) {
  if (line.size() < first) return QString(static_cast<qsizetype>(width), QLatin1Char(' '));
  std::string piece = line.substr(first - 1, width);
  piece.resize(width, ' ');
  return FromCp1251(piece);
}

// The account's line, built like a player file line.
QString AccountLineText(const AccountRecord& r, int listMode) {
  // The nick is cut or padded to 20 characters. List mode 2 adds games played (7 wide) and the
  // rounded rating (6 wide); any other mode adds games in the cycle (3 wide) and the score (6
  // wide).
  const QString nick = r.nick.leftJustified(20, QLatin1Char(' '), true);
  if (listMode == 2)
    return nick + QStringLiteral("  ") +
           QString::number(r.gamesPlayed).rightJustified(7, QLatin1Char(' ')) +
           QStringLiteral("  ") +
           QString::number(Rnd(r.rating)).rightJustified(6, QLatin1Char(' '));
  return nick + QStringLiteral("    ") +
         QString::number(r.gamesInCycle).rightJustified(3, QLatin1Char(' ')) +
         QStringLiteral("    ") + QString::number(r.score).rightJustified(6, QLatin1Char(' '));
}

void Style(TQemCardsButton* b, TQemCardsButton::TColorSB scheme, const QColor& text, int light) {
  // Only the scheme, text colour and light level vary between buttons; the mouse colour is always
  // yellow and SetGrayDis is always off.
  b->SetColorSB(scheme);
  b->SetFontColor(text);
  b->SetKLightSB(light);
  b->SetLightFont(true);
  b->SetColorMouse(Qt::yellow);
  b->SetGrayDis(false);
}

}  // namespace

MenuScreen::MenuScreen(QWidget* client, GameSettings& settings, MenuCommands commands,
                       MenuHost host)
    : QObject(client), client_(client), settings_(settings), commands_(std::move(commands)),
      host_(std::move(host)) {
  // The scale is that of window size 1 until SetLook supplies another. The controls are hidden at
  // once, so nothing shows before LayoutMainMenu(0).
  look_.scale = ScaleForWindowSize(1);
  CreateControls();
  HideMainMenu();
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::CreateControls() {
  auto picture = [this](const QString& name) { return new PictureBox(client_, name); };
  // Pictures first (they lie under the buttons), in the order they overlap.
  title_ = picture(QStringLiteral("ImTitle"));
  caption_ = picture(QStringLiteral("ImCaption"));
  caption_->onClick = [this] { AdvanceCaptionStyle(); };
  SetHandCursor(caption_);
  badge_ = picture(QStringLiteral("ImElite"));
  gif1_ = new GifAnimation(client_, QStringLiteral("RxGIFAn1"), GifAnimation::kMenu);
  gif2_ = new GifAnimation(client_, QStringLiteral("RxGIFAn2"), GifAnimation::kMenu);
  candleLeft_ = picture(QStringLiteral("ImageSvLeft"));
  candleRight_ = picture(QStringLiteral("ImageSvRight"));
  for (int c = 0; c < 2; ++c) {
    flames_[c] = picture(c == 0 ? QStringLiteral("FlamesL") : QStringLiteral("FlamesR"));
    // The flame strips lie over the candles; because they ignore the mouse, clicks reach whatever
    // lies beneath them.
    flames_[c]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  clock1_ = picture(QStringLiteral("ImClock1"));
  clock2_ = picture(QStringLiteral("ImClock2"));
  for (int i = 0; i < kSideIconCount; ++i) {
    sideIcons_[i] = picture(QString::fromLatin1(kSideIconNames[i]));
    SetHandCursor(sideIcons_[i]);
    // The filter opens each icon's balloon when the mouse enters it (see eventFilter).
    sideIcons_[i]->installEventFilter(this);
  }
  auto click = [this](int i, std::function<void()> f) { sideIcons_[i]->onClick = std::move(f); };
  // adv builds a click handler that passes the icon to the advertising command. call runs a
  // command only when one was given, so an empty MenuCommands entry makes a click do nothing.
  auto adv = [this](AdvIcon icon) {
    return [this, icon] {
      if (commands_.advertising) commands_.advertising(icon);
    };
  };
  auto call = [](const std::function<void()>& f) {
    if (f) f();
  };
  click(int(SideIcon::AdvL1), adv(AdvIcon::MoreGames));
  click(int(SideIcon::AdvL2), adv(AdvIcon::Android));
  click(int(SideIcon::AdvL3), adv(AdvIcon::GooglePlay));
  click(int(SideIcon::AdvR1), adv(AdvIcon::Support));
  click(int(SideIcon::Hp), [this, call] { call(commands_.help); });
  click(int(SideIcon::TR), [this, call] { call(commands_.tournament); });
  click(int(SideIcon::AdvR2), [this, call] { call(commands_.worldTopTen); });
  click(int(SideIcon::AdvR3), [this, call] { call(commands_.statistics); });
  click(int(SideIcon::Ac), [this, call] { call(commands_.account); });

  news_ = picture(QStringLiteral("ImNews"));
  newsSiren_ = new GifAnimation(client_, QStringLiteral("RxGIFAnNews"), GifAnimation::kMenu);
  chatSiren_ = new GifAnimation(client_, QStringLiteral("RxGIFAnChat"), GifAnimation::kMenu);
  newsSiren_->onClick = [this, call] { call(commands_.news); };
  chatSiren_->onClick = [this, call] { call(commands_.chat); };
  SetHandCursor(newsSiren_);
  SetHandCursor(chatSiren_);
  radio_ = picture(QStringLiteral("ImRadio"));
  // The radio takes presses rather than clicks, so it can pass on which mouse button was used.
  radio_->onPress = [this](QMouseEvent* e) {
    if (commands_.radio) commands_.radio(e->button());
  };
  SetHandCursor(radio_);
  for (int i = 0; i < 3; ++i) media_[i] = picture(QStringLiteral("MediaButton%1").arg(i + 1));

  auto button = [this](const QString& name) {
    auto* b = new TQemCardsButton(client_);
    b->setObjectName(name);
    // Buttons never take keyboard focus, so focus stays where it was when one is clicked.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  for (int k = 1; k <= 4; ++k) {
    panels_[k] = button(QStringLiteral("Panel%1").arg(k));
    // Panels are buttons used as labels; mouse events pass through them.
    panels_[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Numbers 7 and 8 are skipped: no Button7 or Button8 is created.
  for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11}) buttons_[k] = button(QStringLiteral("Button%1").arg(k));
  bHistory_ = button(QStringLiteral("BHistory"));
  bMode_ = button(QStringLiteral("BMode"));
  // Rows 1..5 of the club list report their row number to the player command.
  for (int k = 1; k <= 5; ++k)
    connect(buttons_[k], &QPushButton::clicked, this, [this, k] {
      if (commands_.player) commands_.player(k);
    });
  // wire binds a member pointer, so the command is read from commands_ when the button is clicked;
  // an empty command does nothing.
  auto wire = [this](QPushButton* b, std::function<void()> MenuCommands::*member) {
    connect(b, &QPushButton::clicked, this, [this, member] {
      if (commands_.*member) (commands_.*member)();
    });
  };
  wire(buttons_[6], &MenuCommands::guest);
  wire(buttons_[9], &MenuCommands::topTen);
  wire(buttons_[10], &MenuCommands::options);
  wire(buttons_[11], &MenuCommands::exit);
  wire(bHistory_, &MenuCommands::history);
  // BMode switches the list mode here first and reports the change afterwards through modeChanged.
  connect(bMode_, &QPushButton::clicked, this, &MenuScreen::SwitchListMode);
  // Button 9's filter opens the games-in-cycle balloon.
  buttons_[9]->installEventFilter(this);
}

void MenuScreen::SetHandCursor(QWidget* w) {
  // The host's cursor set takes precedence when one is given; otherwise Qt's pointing hand is
  // used.
  if (host_.cursors != nullptr) host_.cursors->Set(w, CursorShape::Hand);
  else w->setCursor(Qt::PointingHandCursor);
}

QDateTime MenuScreen::Now() const {
  // The host may supply the time through host_.now; without it the system clock is read.
  return host_.now ? host_.now() : QDateTime::currentDateTime();
}

void MenuScreen::SetLook(const MenuLook& look) { look_ = look; }

QWidget* MenuScreen::Control(const QString& objectName) const {
  // Only direct children of the client are searched.
  return client_->findChild<QWidget*>(objectName, Qt::FindDirectChildrenOnly);
}

HintBalloon* MenuScreen::Balloon() const { return balloon_.data(); }

TQemCardsButton* MenuScreen::Button(int k) const {
  // Numbers outside 1..11 give null.
  return k >= 1 && k <= 11 ? buttons_[k] : nullptr;
}

// --- Phase 0 and 1 ------------------------------------------------------------------------------

void MenuScreen::LayoutMainMenu(int phase) {
  // The clock is only read where it is shown: reading it consults the time zone every tick.
  LayoutMainMenu(phase, phase == 0 || geometry_.clocks ? Now() : QDateTime());
}

// The main timer's interval on the menu.
constexpr int kTickMs = 20;

void MenuScreen::LayoutMainMenu(int phase, const QDateTime& now) {
  // Any non-zero phase is a tick. It does nothing while the menu is hidden and repaints only what
  // changes with time.
  if (phase != 0) {
    if (!visible_) return;
    DrawFlames();
    for (GifAnimation* a : {gif1_, gif2_, newsSiren_, chatSiren_}) a->Advance(kTickMs);
    if (geometry_.clocks) {
      DrawDeskClock(now.time());
      // The counter changes set once a minute, during second 1. counterFlag_ makes the roughly 50
      // ticks of that second draw it only once, and the first tick of any other second clears the
      // flag.
      if (now.time().second() == 1) {
        if (!counterFlag_) {
          DrawStatsCounter(CounterSetForMinute(now.time().minute()));
          counterFlag_ = true;
        }
      } else {
        counterFlag_ = false;
      }
    }
    return;
  }
  // Phase 0 rebuilds everything. Geometry comes first because every later step reads geometry_;
  // RaiseButtons comes last so the buttons stand above the pictures painted in between.
  geometry_ = LayoutMainMenuGeometry(look_.scale, calendarShown_);
  visible_ = true;
  StyleButtons();
  PlaceControls();
  ApplyTexts();
  FillClubList();
  DrawCaption();
  DrawClubBadge();
  DrawPictures();
  DrawCandles();
  DrawFlames();
  // Forgetting the last state makes DrawDeskClock repaint the clock instead of skipping it.
  clockState_ = -1;
  if (geometry_.clocks) {
    DrawDeskClock(now.time());
    DrawStatsCounter(CounterSetForMinute(now.time().minute()));
    // When the layout runs during second 1, the flag keeps the next tick from drawing the counter
    // a second time.
    counterFlag_ = now.time().second() == 1;
  }
  clock1_->setVisible(geometry_.clocks);
  clock2_->setVisible(geometry_.clocks);
  DrawSideIcons();
  DrawNewsIndicators(newsWaiting_, chatWaiting_);
  DrawRadio();
  DrawMediaButtons(mediaActive_, mediaPlaying_, mediaVolume_);
  RaiseButtons();
}

void MenuScreen::HideMainMenu() {
  // Closes the balloon and stops the four animations, then hides only those children of the client
  // that this screen created. Other widgets on the client keep their state.
  visible_ = false;
  if (balloon_) balloon_->Close();
  gif1_->Stop();
  gif2_->Stop();
  newsSiren_->Stop();
  chatSiren_->Stop();
  for (QObject* child : client_->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w == nullptr) continue;
    const bool mine = w == title_ || w == caption_ || w == badge_ || w == gif1_ || w == gif2_ ||
                      w == candleLeft_ || w == candleRight_ || w == clock1_ || w == clock2_ ||
                      w == news_ || w == newsSiren_ || w == chatSiren_ || w == radio_ ||
                      w == bHistory_ || w == bMode_ ||
                      std::find(flames_.begin(), flames_.end(), w) != flames_.end() ||
                      std::find(sideIcons_.begin(), sideIcons_.end(), w) != sideIcons_.end() ||
                      std::find(media_.begin(), media_.end(), w) != media_.end() ||
                      std::find(panels_.begin(), panels_.end(), w) != panels_.end() ||
                      std::find(buttons_.begin(), buttons_.end(), w) != buttons_.end();
    if (mine) w->hide();
  }
}

void MenuScreen::StyleButtons() {
  using B = TQemCardsButton;
  // menuDesign 1 gives every button and panel the DCards scheme with look_.packTextColour.
  // Otherwise the list buttons are navy with cyan text, the other buttons red with white text, and
  // the panels blue with white text.
  const bool pack = settings_.menuDesign == 1;
  const QColor packText = look_.packTextColour;
  for (int k : {1, 2, 3, 4, 5, 6})
    Style(buttons_[k], pack ? B::DCards : B::DNavy, pack ? packText : QColor(Qt::cyan), 0);
  for (auto* b : {buttons_[9], buttons_[10], buttons_[11], bHistory_, bMode_})
    Style(b, pack ? B::DCards : B::DRed, pack ? packText : QColor(Qt::white), 0);
  for (int k = 1; k <= 4; ++k)
    Style(panels_[k], pack ? B::DCards : B::DBlue,
          pack ? QColor(0x80, 0x32, 0x32) : QColor(Qt::white), pack ? 50 : 0);
  // Walks the client's children and applies the newButtons setting only to this screen's own
  // buttons and panels.
  for (QObject* child : client_->children())
    if (auto* b = qobject_cast<TQemCardsButton*>(child);
        b != nullptr && (std::find(buttons_.begin(), buttons_.end(), b) != buttons_.end() ||
                         std::find(panels_.begin(), panels_.end(), b) != panels_.end() ||
                         b == bHistory_ || b == bMode_))
      b->SetNata(settings_.newButtons);
}

void MenuScreen::PlaceControls() {
  const MainMenuGeometry& g = geometry_;
  title_->setGeometry(g.title);
  for (int k = 1; k <= 4; ++k) panels_[k]->setGeometry(g.panel[k]);
  for (int k = 1; k <= 6; ++k) buttons_[k]->setGeometry(g.button[k]);
  buttons_[9]->setGeometry(g.button9);
  bHistory_->setGeometry(g.bHistory);
  buttons_[10]->setGeometry(g.button10);
  bMode_->setGeometry(g.bMode);
  buttons_[11]->setGeometry(g.button11);
  caption_->setGeometry(g.caption);
  badge_->setGeometry(g.badge);
  gif1_->setGeometry(g.gif1);
  gif2_->setGeometry(g.gif2);
  candleLeft_->setGeometry(g.candleLeft);
  candleRight_->setGeometry(g.candleRight);
  // Each flame strip takes kFlameStrip's place inside its candle, shifted to the candle's
  // top-left.
  flames_[0]->setGeometry(kFlameStrip.translated(g.candleLeft.topLeft()));
  flames_[1]->setGeometry(kFlameStrip.translated(g.candleRight.topLeft()));
  clock1_->setGeometry(g.clock1);
  clock2_->setGeometry(g.clock2);
  for (int i = 0; i < kSideIconCount; ++i) sideIcons_[i]->setGeometry(g.sideIcon[i]);
  news_->setGeometry(g.news);
  newsSiren_->setGeometry(g.newsSiren);
  chatSiren_->setGeometry(g.chatSiren);
  radio_->setGeometry(g.radio);
  for (int i = 0; i < 3; ++i) media_[i]->setGeometry(g.media[i]);

  // The six command buttons share the menu button font. The five list rows and four panels use the
  // club list font with a scaled 8-pixel margin.
  const QFont big = WindowFont(WindowFontRole::MenuButton, look_.scale, look_.fonts);
  for (auto* b : {buttons_[6], buttons_[9], buttons_[10], buttons_[11], bHistory_, bMode_})
    b->setFont(big);
  const QFont list = WindowFont(WindowFontRole::ClubList, look_.scale, look_.fonts);
  const int margin = ScaleSize(look_.scale, 8);
  for (int k = 1; k <= 5; ++k) {
    buttons_[k]->setFont(list);
    buttons_[k]->SetMargin(margin);
  }
  for (int k = 1; k <= 4; ++k) {
    panels_[k]->setFont(list);
    panels_[k]->SetMargin(margin);
  }
  // On the menu: the title emblem, not the top-three panels.
  for (int k = 1; k <= 3; ++k) panels_[k]->hide();
  // Side icons, clocks, news, radio and media buttons are left out of this list; their Draw
  // methods decide whether they show.
  for (QWidget* w : std::initializer_list<QWidget*>{title_, panels_[4], buttons_[1], buttons_[2],
                                                    buttons_[3], buttons_[4], buttons_[5],
                                                    buttons_[6], buttons_[9], bHistory_,
                                                    buttons_[10], bMode_, buttons_[11], caption_,
                                                    badge_, gif1_, gif2_, candleLeft_, candleRight_})
    w->show();
  for (auto* f : flames_) f->show();
}

void MenuScreen::ApplyTexts() {
  // Panel 4 names the current mode, 1 or 2; any list mode other than 2 counts as 1.
  panels_[4]->setText(TrQ(Word::Mode, settings_.listMode == 2 ? 2 : 1));
  buttons_[6]->setText(TrQ(Word::NewPlayer));
  buttons_[9]->setText(TrQ(Word::TopTen));
  buttons_[10]->setText(TrQ(Word::Options));
  buttons_[11]->setText(TrQ(Word::Exit));
  bHistory_->setText(TrQ(Word::History));
  bMode_->setText(TrQ(Word::Mode));
  // The store icon's hint quotes the English game name and follows it with Word::OnGooglePlay in
  // the current language.
  const QString gooPlay = QLatin1Char('"') + EnglishGameName() + QStringLiteral("\" ") +
                          TrQ(Word::OnGooglePlay);
  sideIcons_[int(SideIcon::AdvL3)]->setToolTip(gooPlay);
  newsSiren_->setToolTip(TrQ(Word::QemNews));
  chatSiren_->setToolTip(TrQ(Word::QemChat));
}

void MenuScreen::RaiseButtons() {
  for (int k = 1; k <= 4; ++k) panels_[k]->raise();
  for (int k : {1, 2, 3, 4, 5, 6, 9, 10, 11}) buttons_[k]->raise();
  bHistory_->raise();
  bMode_->raise();
  // The balloon is raised last, so raising the buttons never covers it.
  if (balloon_) balloon_->raise();
}

void MenuScreen::Relabel() {
  // Texts are updated even while hidden. The caption and badge, whose pictures are chosen by
  // language code, are repainted only while shown.
  ApplyTexts();
  if (!visible_) return;
  DrawCaption();
  DrawClubBadge();
}

// --- Club list --------------------------------------------------------------------------------

bool MenuScreen::AccountLineWanted() const {
  // The account's own line replaces row 5 only in account modes 2 and 3, and never in net mode.
  return (accountMode_ == 2 || accountMode_ == 3) && !settings_.netMode;
}

void MenuScreen::FillClubList() {
  PlayerFileLines lines;
  // Without a reader, lines keeps the default value of PlayerFileLines.
  if (host_.readPlayerFile) lines = host_.readPlayerFile();
  // Lines are measured in the fixed font at height 11, and FitClubLine fits them to the fixed
  // widths.
  const QFontMetrics metrics(SlotFont(look_.fonts, FontKey::Fixed, 11, false));
  const auto width = [&metrics](const QString& t) { return metrics.horizontalAdvance(t); };
  const int mode = settings_.listMode == 2 ? 2 : 1;
  for (int k = 1; k <= 4; ++k)
    buttons_[k]->setText(FitClubLine(ClubListText(lines[k - 1], mode), kClubLineWidth, width));
  // Line 5: the file's line, or the signed-in account's record (red) in account modes 2 and 3.
  std::optional<AccountRecord> account;
  if (AccountLineWanted() && host_.readAccountRecord) account = host_.readAccountRecord();
  const bool pack = settings_.menuDesign == 1;
  if (account) {
    buttons_[5]->setText(FitClubLine(AccountLineText(*account, mode), kClubLineWidth, width));
    // The red or navy scheme shows whether row 5 holds the account. In the pack design the row
    // keeps the scheme StyleButtons gave it.
    if (!pack) buttons_[5]->SetColorSB(TQemCardsButton::DRed);
  } else {
    buttons_[5]->setText(FitClubLine(ClubListText(lines[4], mode), kClubLineWidth, width));
    if (!pack) buttons_[5]->SetColorSB(TQemCardsButton::DNavy);
  }
  // The first three of the top ten, for the panels that stand in for the title elsewhere.
  for (int k = 1; k <= 3; ++k) {
    const std::string& line = lines[4 + k];
    panels_[k]->setText(FitClubLine(Columns(line, 1, 20) + QStringLiteral("  ") + Columns(line, 21, 6),
                                    kTopTenWidth, width));
  }
  panels_[4]->setText(TrQ(Word::Mode, mode));
}

void MenuScreen::SwitchListMode() {
  // Any mode other than 2 becomes 2, and 2 becomes 1. The list is refilled before the host is told
  // of the change.
  settings_.listMode = settings_.listMode == 2 ? 1 : 2;
  FillClubList();
  if (commands_.modeChanged) commands_.modeChanged(settings_.listMode);
}

// --- Pictures ---------------------------------------------------------------------------------

QImage MenuScreen::PieceImage(const QRect& r) const {
  // The copy is taken at r in the background's own coordinates. Without a background the piece is
  // plain grey (192, 192, 192).
  if (look_.background != nullptr && !look_.background->isNull())
    return look_.background->copy(r).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage grey(r.size(), QImage::Format_ARGB32_Premultiplied);
  grey.fill(QColor(192, 192, 192));
  return grey;
}

QPixmap MenuScreen::Piece(const QRect& r) const { return QPixmap::fromImage(PieceImage(r)); }

// The background piece of r with a picture scaled into it, keeping its proportions, centred.
QPixmap MenuScreen::WithPicture(const QRect& r, const QImage& picture) const {
  QImage canvas = PieceImage(r);
  if (!picture.isNull()) {
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // KeepAspectRatio enlarges as well as shrinks: a 32 x 32 picture in a 64 x 48 place becomes 48
    // x 48 at (8, 0). A picture that already matches the fitted size is drawn unscaled.
    const QSize fit = picture.size().scaled(r.size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((r.width() - fit.width()) / 2, (r.height() - fit.height()) / 2), fit);
    if (fit == picture.size()) p.drawImage(target.topLeft(), picture);
    else p.drawImage(target, picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return QPixmap::fromImage(canvas);
}

void MenuScreen::DrawCaption() {
  // The caption picture is "Cap" followed by the language code, recoloured in the current caption
  // style.
  const QString name = QStringLiteral("Cap") + QString::fromLatin1(LanguageCode().data(),
                                                                   qsizetype(LanguageCode().size()));
  caption_->SetPicture(WithPicture(geometry_.caption,
                                   RecolourCaption(MenuPicture(name), settings_.captionStyle)));
}

void MenuScreen::DrawClubBadge() {
  const QString code = QString::fromLatin1(LanguageCode().data(), qsizetype(LanguageCode().size()));
  // Net mode chooses "Net__" instead of "Elite", again followed by the language code.
  const QString name = (settings_.netMode ? QStringLiteral("Net__") : QStringLiteral("Elite")) + code;
  badge_->SetPicture(WithPicture(geometry_.badge,
                                 RecolourCaption(MenuPicture(name), settings_.captionStyle)));
}

void MenuScreen::AdvanceCaptionStyle() {
  // The new style is saved in the settings first, so both pictures are redrawn in it before the
  // host is told.
  settings_.captionStyle = NextCaptionStyle(settings_.captionStyle);
  DrawCaption();
  DrawClubBadge();
  if (commands_.captionClicked) commands_.captionClicked(settings_.captionStyle);
}

void MenuScreen::DrawPictures() {
  title_->SetPicture(WithPicture(geometry_.title, MenuPicture(QStringLiteral("GTitle"))));
  // Each animation gets its background piece before Start. With GIF animations off, it shows frame
  // kStillFrame.
  gif1_->SetBackgroundPiece(Piece(geometry_.gif1));
  gif2_->SetBackgroundPiece(Piece(geometry_.gif2));
  gif1_->Start(QStringLiteral("GifMenu1"), settings_.gifAnimations, kStillFrame);
  gif2_->Start(QStringLiteral("GifMenu2"), settings_.gifAnimations, kStillFrame);
}

void MenuScreen::DrawCandles() {
  const std::array<PictureBox*, 2> boxes{candleLeft_, candleRight_};
  const std::array<QRect, 2> rects{geometry_.candleLeft, geometry_.candleRight};
  const std::array<const char*, 2> names{"GSvLeft", "GSvRight"};
  // The six flame frames are loaded once per call and shared by both candles.
  std::array<QImage, kFlameFrames> frames;
  for (int f = 0; f < kFlameFrames; ++f)
    frames[f] = KeyedOut(MenuPicture(QStringLiteral("GFlame%1").arg(f)));
  for (int c = 0; c < 2; ++c) {
    // Each candle is painted whole over its background piece; the strips later cover only its
    // flame part.
    QImage canvas = PieceImage(rects[c]);
    {
      QPainter p(&canvas);
      p.drawImage(0, 0, MenuPicture(QString::fromLatin1(names[c])));
    }
    boxes[c]->SetPicture(QPixmap::fromImage(canvas));
    // The clean piece under the spots, then at each step the frames of the three spots.
    const QImage clean = canvas.copy(kFlameStrip);
    for (int step = 0; step < kFlameFrames; ++step) {
      QImage strip = clean;
      QPainter p(&strip);
      for (int s = 0; s < 3; ++s)
        p.drawImage(kFlameSpots[s] - kFlameStrip.topLeft(), frames[FlameFrame(step, c * 3 + s)]);
      p.end();
      flameStrips_[c][step] = QPixmap::fromImage(strip);
    }
  }
  // -1 marks that no frame has been shown since the strips were rebuilt.
  flameShown_.fill(-1);
}

void MenuScreen::DrawFlames() {
  // flameShown_ records the frame each spot shows at the step being drawn.
  for (int spot = 0; spot < 6; ++spot) flameShown_[spot] = FlameFrame(flameStep_, spot);
  // Both strips are painted in one pass and reach the screen in one flush.
  QRegion changed;
  for (int c = 0; c < 2; ++c) {
    flames_[c]->SetPictureQuietly(flameStrips_[c][flameStep_]);
    // A hidden strip still gets its picture but adds nothing to the repainted region.
    if (flames_[c]->isVisible()) changed += flames_[c]->geometry();
  }
  if (!changed.isEmpty()) client_->repaint(changed);
  // The step cycles through 0..5 and advances after drawing.
  flameStep_ = (flameStep_ + 1) % kFlameFrames;
}

void MenuScreen::DrawDeskClock(const QTime& time) {
  if (!geometry_.clocks) return;
  const int state = DeskClockState(time);
  if (state == clockState_) return;  // the picture would not change
  clockState_ = state;
  // clockDraws_ counts only the real repaints.
  ++clockDraws_;
  clock1_->SetPicture(
      QPixmap::fromImage(DrawDeskClockPanel(time, PieceImage(geometry_.clock1))));
}

void MenuScreen::DrawStatsCounter(int set) {
  // counterSet_ and counterFace_ keep what the panel shows; counterDraws_ counts every draw.
  counterSet_ = set;
  ++counterDraws_;
  std::optional<CounterReading> reading;
  // Without a source the reading stays nullopt, and the face shows the no-connection hint.
  if (counterSource_) reading = counterSource_(set);
  counterFace_ = CounterFaceFor(set, reading);
  clock2_->SetPicture(
      QPixmap::fromImage(DrawCounterPanel(set, counterFace_, PieceImage(geometry_.clock2))));
  // The hint built by CounterFaceFor becomes the panel's tooltip.
  clock2_->setToolTip(counterFace_.hint);
}

void MenuScreen::DrawSideIcons() {
  // The store icon needs both a scale of at least 1.3 and a known store link.
  const bool storeIcon = look_.scale.s >= 1.3 && storeLinkKnown_;
  for (int i = 0; i < kSideIconCount; ++i) {
    QString name = QString::fromLatin1(kSideIconPictures[i]);
    // Account mode 1 shows AccOff48, mode 2 AccOn48 and mode 3 AccGame48.
    if (i == int(SideIcon::Ac)) name = QString::fromLatin1(kAccountPictures[std::clamp(accountMode_, 1, 3)]);
    sideIcons_[i]->SetPicture(WithPicture(geometry_.sideIcon[i], MenuPicture(name)));
    // Every icon stays hidden while the menu is not visible.
    sideIcons_[i]->setVisible(visible_ && (i != int(SideIcon::AdvL3) || storeIcon));
  }
}

void MenuScreen::DrawNewsIndicators(bool newsWaiting, bool chatWaiting) {
  // The flags are kept even while hidden, so the next phase-0 layout shows them.
  newsWaiting_ = newsWaiting;
  chatWaiting_ = chatWaiting;
  if (!visible_) return;
  const MainMenuGeometry& g = geometry_;
  // Small windows have no news shelf. Each siren appears over the plain background only while
  // something is waiting; otherwise it is cleared and hidden.
  if (!g.newsPanel) {
    news_->hide();
    auto indicator = [this](GifAnimation* a, const QRect& r, const char* name, bool waiting) {
      if (!waiting) {
        a->Clear();
        a->hide();
        return;
      }
      a->SetBackgroundPiece(Piece(r));
      a->Start(QString::fromLatin1(name), true, 0);
      a->show();
    };
    indicator(newsSiren_, g.newsSiren, "GSirenaB", newsWaiting);
    indicator(chatSiren_, g.chatSiren, "GSirenaR", chatWaiting);
    return;
  }
  // Large windows paint a shelf holding the news and chat pictures. Both sirens always show on it,
  // and waiting is passed to Start, so whether a siren animates follows its flag.
  QImage shelf = PieceImage(g.news);
  {
    QPainter p(&shelf);
    p.drawImage(0, 71, MenuPicture(QStringLiteral("GPolkaNw")));
    p.drawImage(30, 20, MenuPicture(QStringLiteral("GNews072")));
    p.drawImage(107, 22, MenuPicture(QStringLiteral("GChat072")));
  }
  news_->SetPicture(QPixmap::fromImage(shelf));
  news_->show();
  auto indicator = [&](GifAnimation* a, const QRect& r, const char* name, bool waiting) {
    // The siren's background is cut from the shelf at its offset in the panel, (50, 55, 30, 33)
    // for the news siren, so it matches the shelf under it.
    a->SetBackgroundPiece(QPixmap::fromImage(shelf.copy(r.translated(-g.news.topLeft()))));
    a->Start(QString::fromLatin1(name), waiting, 0);
    a->show();
    a->raise();
  };
  indicator(newsSiren_, g.newsSiren, "GSirenaB", newsWaiting);
  indicator(chatSiren_, g.chatSiren, "GSirenaR", chatWaiting);
}

void MenuScreen::DrawRadio() {
  // Shown on large windows once the radio has given its picture (an empty shelf says nothing).
  if (!geometry_.newsPanel || radioContent_.isNull()) {
    radio_->hide();
    return;
  }
  QImage canvas = PieceImage(geometry_.radio);
  {
    QPainter p(&canvas);
    p.drawImage(0, 71, MenuPicture(QStringLiteral("GPolkaNw")));
    if (!radioContent_.isNull()) p.drawImage(37, 6, radioContent_);
  }
  radio_->SetPicture(QPixmap::fromImage(canvas));
  radio_->show();
}

void MenuScreen::SetRadioContent(const QImage& picture) {
  // The content is always stored; phase 0 draws it through DrawRadio as well.
  radioContent_ = picture;
  if (visible_) DrawRadio();
}

void MenuScreen::DrawMediaButtons(bool active, bool playing, int volume) {
  mediaActive_ = active;
  mediaPlaying_ = playing;
  mediaVolume_ = volume;
  // The media buttons need active media and a scale of at least 1.5.
  const bool shown = visible_ && active && look_.scale.s >= 1.5;
  for (auto* m : media_) m->setVisible(shown);
  if (!shown) return;
  media_[0]->SetPicture(WithPicture(geometry_.media[0],
                                    MenuPicture(playing ? QStringLiteral("MP_Pause")
                                                        : QStringLiteral("MP_Play"))));
  media_[1]->SetPicture(WithPicture(geometry_.media[1], MenuPicture(QStringLiteral("MP_Next"))));
  QImage volumeButton = PieceImage(geometry_.media[2]);
  {
    QPainter p(&volumeButton);
    p.drawImage(0, 0, MenuPicture(QStringLiteral("MP_Volume")));
    p.setPen(Qt::yellow);
    p.setFont(SlotFont(look_.fonts, FontKey::Decor, 14, true));
    // The volume number is centred in the button's right part, x 24 to 52.
    p.drawText(QRect(24, 0, 28, 48), Qt::AlignCenter, QString::number(volume));
  }
  media_[2]->SetPicture(QPixmap::fromImage(volumeButton));
}

// Only the next LayoutMainMenu(0) reads this, when it places the candles.
void MenuScreen::SetCalendarShown(bool shown) { calendarShown_ = shown; }

void MenuScreen::SetAccount(int accountMode, const QString& nick) {
  // Modes outside 1..3 are clamped.
  accountMode_ = std::clamp(accountMode, 1, 3);
  accountNick_ = nick;
  if (!visible_) return;
  DrawSideIcons();
  FillClubList();
}

void MenuScreen::SetStoreLinkKnown(bool known) {
  storeLinkKnown_ = known;
  if (visible_) DrawSideIcons();
}

// --- Balloons ---------------------------------------------------------------------------------

void MenuScreen::ShowHintBalloon(const QString& title, const QString& text, QWidget* control,
                                 int arrowPosition) {
  if (balloon_) balloon_->Close();
  // The control's tooltip is cleared before the balloon opens.
  control->setToolTip(QString());
  balloon_ = HintBalloon::Show(control, title, text, arrowPosition,
                               HintBalloon::BalloonFont(look_.fonts.Name(FontKey::Decor)));
}

void MenuScreen::ShowSideIconBalloon(int icon) {
  QString title, text;
  // Arrow 3 is used for the left-column icons and Button9, arrow 2 for the right-column icons;
  // HintBalloon receives the number as it is.
  int arrow = 3;
  switch (static_cast<SideIcon>(icon)) {
    case SideIcon::AdvL1:
      title = TrQ(Word::MoreGames);
      text = TrQ(Word::PlayOurGames);
      break;
    case SideIcon::AdvL2:
      title = TrQ(Word::Download);
      text = QLatin1Char('"') + EnglishGameName() + QStringLiteral(".apk\"");
      break;
    case SideIcon::Hp:
      title = TrQ(Word::Help);
      text = TrQ(Word::OnlineHelp);
      break;
    case SideIcon::TR:
      title = TrQ(Word::OnlineTournament);
      text = TrQ(Word::TakeThePlaceOf);
      break;
    case SideIcon::AdvL3: return;  // an ordinary hint
    case SideIcon::AdvR1:
      title = TrQ(Word::SupportUs);
      text = TrQ(Word::ThanksForSupport);
      arrow = 2;
      break;
    case SideIcon::AdvR2:
      title = TrQ(Word::WorldTop10);
      text = TrQ(Word::WindowsAndroidAccount);
      arrow = 2;
      break;
    case SideIcon::AdvR3:
      title = TrQ(Word::Statistics);
      text = TrQ(Word::WorldStatistics);
      arrow = 2;
      break;
    case SideIcon::Ac:
      // The title follows the account mode. The text offers signing in and creating an account in
      // mode 1 and shows the nick in modes 2 and 3.
      title = accountMode_ == 3 ? TrQ(Word::RatingGameOn)
              : accountMode_ == 2 ? TrQ(Word::LoggedIn)
                                  : TrQ(Word::NotLoggedIn);
      text = accountMode_ == 1
                 ? TrQ(Word::LoginToAccount) + QStringLiteral(" / ") + TrQ(Word::CreateAccount)
                 : accountNick_;
      arrow = 2;
      break;
  }
  ShowHintBalloon(title, text, sideIcons_[icon], arrow);
}

bool MenuScreen::eventFilter(QObject* watched, QEvent* event) {
  // Balloons open only on Enter and only while the menu is shown. The event always goes on to the
  // base filter, so the watched widget still receives it.
  if (event->type() == QEvent::Enter && visible_) {
    if (watched == buttons_[9]) {
      ShowHintBalloon(TrQ(Word::GamesInCycle) + QLatin1Char(':'), QStringLiteral("30"),
                      buttons_[9], 3);
    } else {
      for (int i = 0; i < kSideIconCount; ++i)
        if (watched == sideIcons_[i]) ShowSideIconBalloon(i);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace welka::ui
