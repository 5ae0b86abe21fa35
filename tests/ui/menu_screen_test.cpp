// The main menu screen: placement at every window size, the club list (both list modes and the
// fitting of long lines), the caption colour styles, the candle flames, the desk clock and the
// statistics counter, the side-icon balloons, the indicators and the commands. With
// WELKA_SCREENSHOTS naming a folder it also saves the menu at window sizes 1 and 5 in English,
// Russian and Chinese (menu-<size>-<lang>.png).
#include <QDir>
#include <QPainter>
#include <QtTest>
#include <memory>

#include "records/player_lines.h"
#include "settings/words.h"
#include "ui/look/balloon.h"
#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/menu/menu_screen.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/look/text.h"

using namespace welka;
using namespace welka::ui;

namespace {

// The window's client area: paints the background; the menu's controls paint their pieces.
class Client : public QWidget {
 public:
  // Sized to the client area, because paintEvent copies it at the same coordinates it paints to.
  QImage background;
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    // Only the damaged rectangle is copied, from the same place in the image, so the image must be
    // at least as large as the widget.
    p.drawImage(e->rect(), background, e->rect());
  }
};

// Size 1 uses the built-in "FonG" picture and every other size "FonGB". It is stretched to the
// exact client size, ignoring aspect ratio, so each widget's position in the client matches its
// pixel position in this image.
QImage TableBackground(const WindowScale& sc) {
  CardPacks packs({QString(), QString()}, [](const QStringList&) {});
  QImage img;
  packs.LoadPackPicture(sc.windowSize == 1 ? "FonG" : "FonGB", PackLibrary::BuiltIn, &img);
  return img.scaled(sc.clientWidth, sc.clientHeight, Qt::IgnoreAspectRatio,
                    Qt::SmoothTransformation);
}

// Every window size is scaled against a 1920 x 1080 screen, so the full-screen rows (size 2) in
// placement_data assume that screen.
WindowScale Scale(int size) { return ScaleForWindowSize(size, QSize(1920, 1080)); }

// Pads or cuts the name to exactly 20 columns, then right-aligns the score in 6. For example,
// "Mr.X" with 300 gives "Mr.X", 16 blanks, then 3 blanks and "300".
std::string TopTenLine(const std::string& name, int score) {
  std::string n = name;
  n.resize(20, ' ');
  std::string s = std::to_string(score);
  return n + std::string(6 - s.size(), ' ') + s;
}

PlayerFileLines SampleLines() {
  PlayerFileLines lines;
  lines.fill(kEmptyPlayerLine);
  lines[0] = BuildPlayerLine("Alexandra", 12.346, 47, 230, MakePasswordField(""));
  lines[1] = BuildPlayerLine("Ivan Petrov", -3.5, 31, -40, MakePasswordField(""));
  lines[2] = BuildPlayerLine("Mr.X", 0, 5, 10, MakePasswordField(""));
  lines[5] = TopTenLine("Alexandra", 980);
  lines[6] = TopTenLine("Ivan Petrov", 720);
  lines[7] = TopTenLine("Mr.X", 300);
  return lines;
}

// One menu on its own client area.
struct Menu {
  // The tests change these settings after construction (listMode, captionStyle, menuDesign,
  // gifAnimations) and read back what the screen stored, so this object must outlive the screen.
  GameSettings settings;
  Client client;
  PlayerFileLines lines = SampleLines();
  QStringList calls;
  // Declared after settings, client, lines and calls, so it is destroyed first, while the widgets
  // and the captured state its callbacks use still exist.
  std::unique_ptr<MenuScreen> screen;
  // A fixed moment passed both to host.now and to Build, so the clock, counter and flame results
  // do not depend on when the test runs.
  QDateTime now{QDate(2026, 3, 14), QTime(12, 34, 30, 700)};

  // Sizes the client for the requested window size, wires every command to record a label in
  // calls, and gives the screen a player file that is read on demand. The calendar flag is set
  // before SetLook and the first layout, so the candles are placed for it from the start.
  explicit Menu(int size, FontSlots fonts = {}, bool calendar = false) {
    const WindowScale sc = Scale(size);
    client.setFixedSize(sc.clientWidth, sc.clientHeight);
    client.background = TableBackground(sc);
    MenuCommands c;
    // Builds a callback that records a fixed label. Commands that take an argument format it
    // instead; for example, a left click on the radio records "radio 1" because Qt::LeftButton is
    // 1.
    auto log = [this](QString what) { return [this, what] { calls << what; }; };
    c.player = [this](int k) { calls << QStringLiteral("player %1").arg(k); };
    c.guest = log("guest");
    c.topTen = log("topTen");
    c.history = log("history");
    c.options = log("options");
    c.modeChanged = [this](int m) { calls << QStringLiteral("mode %1").arg(m); };
    c.exit = log("exit");
    c.captionClicked = [this](int s) { calls << QStringLiteral("caption %1").arg(s); };
    c.account = log("account");
    c.tournament = log("tournament");
    c.worldTopTen = log("worldTopTen");
    c.statistics = log("statistics");
    c.advertising = [this](AdvIcon i) { calls << QStringLiteral("adv %1").arg(int(i)); };
    c.help = log("help");
    c.news = log("news");
    c.chat = log("chat");
    c.radio = [this](Qt::MouseButton b) { calls << QStringLiteral("radio %1").arg(int(b)); };
    MenuHost host;
    // Returns the current contents of lines on every call, so a test that edits m.lines sees the
    // change the next time the screen reads the file.
    host.readPlayerFile = [this] { return lines; };
    host.now = [this] { return now; };
    screen = std::make_unique<MenuScreen>(&client, settings, c, host);
    screen->SetCalendarShown(calendar);
    // The colour passed here is the one the cards design is expected to use as its font colour in
    // buttonColoursFollowTheDesign.
    screen->SetLook({sc, fonts, &client.background, QColor(0xFF, 0xD8, 0x60)});
    client.show();
  }
  // Phase 0 is a full layout that draws flame step 0. Later calls with phase 1 act as timer ticks.
  void Build() { screen->LayoutMainMenu(0, now); }
  // Looks a control up by its object name. placement checks the result for null before using it.
  QWidget* Control(const char* name) const { return screen->Control(QString::fromLatin1(name)); }
  QString Text(int k) const { return screen->Button(k)->text(); }
};

// Prefers the picture a PictureBox or GifAnimation holds, which is independent of whether the
// widget has been painted, and grabs the rendered widget only for other controls.
const QImage PictureOf(QWidget* w) {
  if (auto* box = qobject_cast<PictureBox*>(w)) return box->Picture().toImage();
  if (auto* anim = qobject_cast<GifAnimation*>(w)) return anim->Picture().toImage();
  return w->grab().toImage();
}

}  // namespace

// initTestCase and cleanup reset the language to English, because several slots switch language
// and later slots compare English texts.
class MenuScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetLanguage(kEnglish); }
  void cleanup() { SetLanguage(kEnglish); }

  void placement_data();
  void placement();
  void clockPanelsOnlyOnLargeWindows_data();
  void clockPanelsOnlyOnLargeWindows();
  void candlesMoveForTheCalendarLine();
  void buttonColoursFollowTheDesign();
  void clubListInBothModes();
  void clubLineFitting();
  void captionStylesRecolour_data();
  void captionStylesRecolour();
  void clickingTheCaptionCyclesTheStyles();
  void flameTable();
  void flamesAdvanceOncePerTick();
  void counterCompaction_data();
  void counterCompaction();
  void counterPlaces();
  void counterFaces();
  void counterOnceAMinute();
  void deskClockBlinks();
  void balloonsOfTheSideIcons();
  void balloonReleasesItself();
  void indicators();
  void animationsStillWhenGifsAreOff();
  void commands();
  void hideStopsTheTicks();
  void languageRelabels();
  void screenshots();
};

// --- Placement ----------------------------------------------------------------------------------

void MenuScreenTest::placement_data() {
  // One row per window size and control, holding the exact geometry expected after a full layout.
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("expected");
  struct Row {
    int size;
    const char* control;
    QRect rect;
  };
  // Worked out by hand from the design (760 x 500) for sizes 1, 3 (x 1.3), 5 (x 2) and full
  // screen 1920 x 1080 (Kx 2.526, Ky = S = 2.16).
  const Row rows[] = {
      {1, "ImTitle", {230, 85, 300, 90}},       {1, "Panel4", {180, 225, 400, 30}},
      {1, "Button1", {180, 265, 400, 30}},      {1, "Button5", {180, 385, 400, 30}},
      {1, "Button6", {280, 425, 200, 30}},      {1, "Button9", {40, 225, 100, 30}},
      {1, "BHistory", {40, 255, 100, 30}},      {1, "Button10", {620, 225, 100, 30}},
      {1, "BMode", {620, 255, 100, 30}},        {1, "Button11", {330, 465, 100, 30}},
      {1, "ImCaption", {180, 12, 400, 70}},     {1, "ImElite", {205, 183, 350, 40}},
      {1, "RxGIFAn1", {7, 290, 160, 200}},      {1, "RxGIFAn2", {592, 290, 160, 200}},
      {1, "ImageSvLeft", {60, 30, 100, 200}},   {1, "ImageSvRight", {600, 30, 100, 200}},
      {1, "FlamesL", {76, 31, 70, 44}},        {1, "ImageAdvL1", {5, 5, 48, 48}},
      {1, "ImAc", {707, 164, 48, 48}},          {1, "RxGIFAnNews", {496, 441, 30, 33}},
      {1, "RxGIFAnChat", {536, 441, 30, 33}},
      {3, "ImTitle", {299, 111, 390, 117}},     {3, "Panel4", {234, 292, 520, 39}},
      {3, "Button1", {234, 344, 520, 39}},      {3, "Button5", {234, 500, 520, 39}},
      {3, "Button6", {364, 552, 260, 39}},      {3, "Button9", {52, 292, 130, 39}},
      {3, "BHistory", {52, 332, 130, 39}},      {3, "Button10", {806, 292, 130, 39}},
      {3, "BMode", {806, 332, 130, 39}},        {3, "Button11", {429, 604, 130, 39}},
      {3, "ImCaption", {234, 16, 520, 91}},     {3, "ImElite", {266, 238, 455, 52}},
      {3, "RxGIFAn1", {33, 407, 160, 200}},     {3, "RxGIFAn2", {794, 407, 160, 200}},
      {3, "ImageSvLeft", {93, 69, 100, 200}},   {3, "ImageSvRight", {795, 69, 100, 200}},
      {3, "ImageAdvR2", {937, 58, 48, 48}},
      {5, "ImTitle", {460, 170, 600, 180}},     {5, "Panel4", {360, 450, 800, 60}},
      {5, "Button1", {360, 530, 800, 60}},      {5, "Button5", {360, 770, 800, 60}},
      {5, "Button6", {560, 850, 400, 60}},      {5, "Button9", {80, 450, 200, 60}},
      {5, "BHistory", {80, 510, 200, 60}},      {5, "Button10", {1240, 450, 200, 60}},
      {5, "BMode", {1240, 510, 200, 60}},       {5, "Button11", {660, 930, 200, 60}},
      {5, "ImCaption", {360, 24, 800, 140}},    {5, "ImElite", {410, 366, 700, 80}},
      {5, "RxGIFAn1", {94, 680, 160, 200}},     {5, "RxGIFAn2", {1264, 680, 160, 200}},
      {5, "ImageSvLeft", {170, 160, 100, 200}}, {5, "ImageSvRight", {1250, 160, 100, 200}},
      {5, "ImClock1", {163, 350, 115, 64}},     {5, "ImClock2", {1243, 350, 115, 64}},
      {5, "ImNews", {1002, 852, 220, 125}},     {5, "RxGIFAnNews", {1052, 907, 30, 33}},
      {5, "RxGIFAnChat", {1142, 907, 30, 33}},  {5, "ImRadio", {297, 852, 220, 125}},
      {5, "ImageAdvR2", {1467, 58, 48, 48}},
      {2, "ImTitle", {581, 183, 758, 195}},     {2, "Panel4", {455, 485, 1011, 65}},
      {2, "Button1", {455, 572, 1011, 65}},     {2, "Button5", {455, 832, 1011, 65}},
      {2, "Button6", {707, 919, 505, 65}},      {2, "Button9", {101, 486, 253, 65}},
      {2, "BHistory", {101, 551, 253, 65}},     {2, "Button10", {1566, 486, 253, 65}},
      {2, "BMode", {1566, 551, 253, 65}},       {2, "Button11", {834, 1004, 253, 65}},
      {2, "ImCaption", {528, 26, 864, 151}},    {2, "ImElite", {582, 395, 756, 86}},
      {2, "RxGIFAn1", {140, 742, 160, 200}},    {2, "RxGIFAn2", {1618, 742, 160, 200}},
      {2, "ImageSvLeft", {228, 181, 100, 200}}, {2, "ImageSvRight", {1592, 181, 100, 200}},
      {2, "ImClock1", {221, 371, 115, 64}},     {2, "ImClock2", {1585, 371, 115, 64}},
      {2, "ImNews", {1305, 926, 220, 125}},     {2, "ImageAdvR2", {1867, 58, 48, 48}},
  };
  // Row names such as "size 5 Panel4" identify the failing control and size.
  for (const Row& r : rows)
    QTest::addRow("size %d %s", r.size, r.control) << r.size << QString::fromLatin1(r.control)
                                                   << r.rect;
}

// Each row builds a fresh menu, so one row's layout cannot affect another. For example, at size 5
// (x 2) the design rectangle of Panel4, (180, 225, 400, 30), becomes (360, 450, 800, 60). The
// animations and candles keep their 160 x 200 and 100 x 200 sizes; only their positions scale.
void MenuScreenTest::placement() {
  QFETCH(int, size);
  QFETCH(QString, control);
  QFETCH(QRect, expected);
  Menu m(size);
  m.Build();
  QWidget* w = m.screen->Control(control);
  QVERIFY2(w != nullptr, qPrintable(control));
  QCOMPARE(w->geometry(), expected);
}

// Windowed sizes 1 and 3 hide the clock panels and sizes 4 and 5 show them. Full screen (size 2)
// shows them on a 1920 x 1080 screen but not on 1366 x 768 or 1290 x 850.
void MenuScreenTest::clockPanelsOnlyOnLargeWindows_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<bool>("shown");
  QTest::newRow("small") << 1 << QSize() << false;
  QTest::newRow("medium 1") << 3 << QSize() << false;
  QTest::newRow("medium 2") << 4 << QSize() << true;
  QTest::newRow("large") << 5 << QSize() << true;
  QTest::newRow("full 1920x1080") << 2 << QSize(1920, 1080) << true;
  QTest::newRow("full 1366x768") << 2 << QSize(1366, 768) << false;
  QTest::newRow("full 1290x850") << 2 << QSize(1290, 850) << false;
}

void MenuScreenTest::clockPanelsOnlyOnLargeWindows() {
  QFETCH(int, size);
  QFETCH(QSize, screen);
  QFETCH(bool, shown);
  // The menu starts at size 1 and is then given the scale of the row's size and screen, with a
  // plain green background of the new client size instead of a pack picture.
  Menu m(1);
  const WindowScale sc = ScaleForWindowSize(size, screen);
  m.client.setFixedSize(sc.clientWidth, sc.clientHeight);
  m.client.background = QImage(sc.clientWidth, sc.clientHeight, QImage::Format_RGB32);
  m.client.background.fill(QColor(20, 90, 40));
  m.screen->SetLook({sc, {}, &m.client.background, Qt::yellow});
  m.Build();
  QCOMPARE(m.Control("ImClock1")->isVisible(), shown);
  QCOMPARE(m.Control("ImClock2")->isVisible(), shown);
  // Besides the panels' visibility, the desk clock and the counter must actually have drawn
  // exactly when the panels are shown.
  QCOMPARE(m.screen->DeskClockDraws() > 0, shown);
  QCOMPARE(m.screen->CounterDraws() > 0, shown);
  // The clock panels stand clear of the buttons under them.
  if (shown) {
    QVERIFY(!m.Control("ImClock1")->geometry().intersects(m.Control("Button9")->geometry()));
    QVERIFY(!m.Control("ImClock2")->geometry().intersects(m.Control("Button10")->geometry()));
  }
}

// Without the calendar line the candles stand at x 60 and 600; with it they move 20 pixels
// outward, to 40 and 620.
void MenuScreenTest::candlesMoveForTheCalendarLine() {
  for (const auto& [calendar, left, right] :
       {std::tuple{false, 60, 600}, std::tuple{true, 40, 620}}) {
    Menu m(1, {}, calendar);
    m.Build();
    QCOMPARE(m.Control("ImageSvLeft")->geometry(), QRect(left, 30, 100, 200));
    QCOMPARE(m.Control("ImageSvRight")->geometry(), QRect(right, 30, 100, 200));
    // The flames go with their candles.
    QCOMPARE(m.Control("FlamesR")->pos(), QPoint(right + 16, 31));
  }
  // At size 5: rnd(2 x 40) + rnd(1 x 50) = 130 with the calendar line.
  Menu big(5, {}, true);
  big.Build();
  QCOMPARE(big.Control("ImageSvLeft")->geometry().left(), 130);
  // The right candle mirrors the left one: 1290 at size 5 with the calendar line, against 1250
  // without it in placement_data.
  QCOMPARE(big.Control("ImageSvRight")->geometry().left(), 1290);
}

// The default design uses navy for buttons 3 and 6, red for the exit button and blue for panel 4.
// After menuDesign = 1 and a new layout, the listed buttons, the history button and panel 4 all
// use DCards. The mouse-over colour stays yellow in both designs.
void MenuScreenTest::buttonColoursFollowTheDesign() {
  using B = TQemCardsButton;
  Menu m(1);
  m.Build();
  QCOMPARE(m.screen->Button(3)->ColorSB(), B::DNavy);
  QCOMPARE(m.screen->Button(3)->FontColor(), QColor(Qt::cyan));
  QCOMPARE(m.screen->Button(6)->ColorSB(), B::DNavy);
  QCOMPARE(m.screen->Button(11)->ColorSB(), B::DRed);
  QCOMPARE(m.screen->ModeButton()->FontColor(), QColor(Qt::white));
  QCOMPARE(m.screen->Panel(4)->ColorSB(), B::DBlue);
  QCOMPARE(m.screen->Button(1)->ColorMouse(), QColor(Qt::yellow));
  m.settings.menuDesign = 1;
  m.Build();
  for (int k : {1, 5, 6, 9, 11}) {
    QCOMPARE(m.screen->Button(k)->ColorSB(), B::DCards);
    // The font colour here is the one handed to SetLook in Menu's constructor.
    QCOMPARE(m.screen->Button(k)->FontColor(), QColor(0xFF, 0xD8, 0x60));
  }
  QCOMPARE(m.screen->HistoryButton()->ColorSB(), B::DCards);
  QCOMPARE(m.screen->Panel(4)->ColorSB(), B::DCards);
  QCOMPARE(m.screen->Panel(4)->FontColor(), QColor(0x80, 0x32, 0x32));
  QCOMPARE(m.screen->Panel(4)->KLightSB(), 50);
  QCOMPARE(m.screen->Button(9)->ColorMouse(), QColor(Qt::yellow));
}

// --- Club list ----------------------------------------------------------------------------------

void MenuScreenTest::clubListInBothModes() {
  // The list starts in score mode. The expected games-of-cycle column equals games mod 30, the
  // cycle length shown by the top-ten balloon: 47 gives 17, 31 gives 1, and the Mr.Y line later
  // gives 6.
  Menu m(1);
  m.Build();
  QCOMPARE(m.screen->Panel(4)->text(), TrQ(Word::ClubHeaderScore));
  // Name (20 columns), 4 blanks, games of the cycle (3), 4 blanks, score (6).
  auto line = [](const char* name, const char* a, const char* b) {
    return QString::fromLatin1(name).leftJustified(20) + QStringLiteral("    ") +
           QString::fromLatin1(a) + QStringLiteral("    ") + QString::fromLatin1(b);
  };
  QCOMPARE(m.Text(1), line("Alexandra", " 17", "   230"));  // 47 games: 17 in this cycle
  QCOMPARE(m.Text(2), line("Ivan Petrov", "  1", "   -40"));
  // An empty line shows "###" for the games of the cycle.
  QCOMPARE(m.Text(4), QStringLiteral("####################    ###    ######"));
  // The top three stay hidden on the menu, filled.
  QCOMPARE(m.screen->Panel(1)->text(), QStringLiteral("Alexandra                980"));
  QVERIFY(!m.screen->Panel(1)->isVisible());
  QVERIFY(m.Control("ImTitle")->isVisible());

  // One click switches to rating mode, stores 2 in the settings, reports "mode 2" and changes the
  // header.
  QTest::mouseClick(m.screen->ModeButton(), Qt::LeftButton);
  QCOMPARE(m.settings.listMode, 2);
  QCOMPARE(m.calls, QStringList{QStringLiteral("mode 2")});
  QCOMPARE(m.screen->Panel(4)->text(), TrQ(Word::ClubHeaderRating));
  // Name, 2 blanks, games (7), 2 blanks, rating to the hundredth with a comma (6).
  auto rated = [](const char* name, const char* games, const char* rating) {
    return QString::fromLatin1(name).leftJustified(20) + QStringLiteral("  ") +
           QString::fromLatin1(games) + QStringLiteral("  ") + QString::fromLatin1(rating);
  };
  // Ratings are shown to the hundredth with a comma: 12.346 gives "12,35" and -3.5 gives "-3,50".
  QCOMPARE(m.Text(1), rated("Alexandra", "     47", " 12,35"));
  QCOMPARE(m.Text(2), rated("Ivan Petrov", "     31", " -3,50"));
  QCOMPARE(m.Text(3), rated("Mr.X", "      5", "  0,00"));
  // The player file is read again: a change shows at the next switch.
  m.lines[2] = BuildPlayerLine("Mr.Y", 1.0, 6, 11, MakePasswordField(""));
  QTest::mouseClick(m.screen->ModeButton(), Qt::LeftButton);
  QCOMPARE(m.settings.listMode, 1);
  QCOMPARE(m.Text(3), line("Mr.Y", "  6", "    11"));
}

// Font slot 2 is set to scale 180 so the fixed font at size 11 has an advance of 10 or 11 pixels,
// which the next check confirms. With that, 37 characters need at least 370 pixels, more than 361,
// while 32 need at most 352.
void MenuScreenTest::clubLineFitting() {
  // A fixed font whose characters are 10 or 11 pixels wide: a line of 37 characters is too wide
  // for the 361 pixels, 32 characters fit.
  FontSlots fonts;
  fonts.scales[2] = 180;
  const QFontMetrics fm(SlotFont(fonts, FontKey::Fixed, 11, false));
  const int advance = fm.horizontalAdvance(QLatin1Char('M'));
  QVERIFY2(advance >= 10 && advance <= 11, qPrintable(QString::number(advance)));
  Menu m(1, fonts);
  // A 20-character name fills its column with no padding, so this line can only be shortened
  // inside the name. The 10-character name in the next line has padding blanks that can go
  // instead.
  m.lines[0] = BuildPlayerLine("Maximilian Alexandro", 0, 12, 100, MakePasswordField(""));
  m.lines[1] = BuildPlayerLine("Maximilian", 0, 12, 100, MakePasswordField(""));
  m.Build();
  // The full name: characters of the name go, the last three before the cut become "...".
  const QString fitted = m.Text(1);
  QVERIFY2(fm.horizontalAdvance(fitted) < 361, qPrintable(fitted));
  // The name is kept up to "Maximilian Al" plus any following letters, then the dots, then the
  // games and the score.
  static const QRegularExpression cut(QStringLiteral("^Maximilian Al[a-z]*\\.\\.\\. +12 +100$"));
  QVERIFY2(cut.match(fitted).hasMatch(), qPrintable(fitted));
  QVERIFY(fitted.size() < 37 && fitted.size() >= 32);
  // A short name: only blanks go, no dots.
  const QString shortName = m.Text(2);
  QVERIFY2(fm.horizontalAdvance(shortName) < 361, qPrintable(shortName));
  QVERIFY2(!shortName.contains(QStringLiteral("...")), qPrintable(shortName));
  QVERIFY2(shortName.startsWith(QStringLiteral("Maximilian ")), qPrintable(shortName));
  // The 7 blanks between 12 and 100 (4 separator blanks plus 3 padding the score) survive, so the
  // blanks removed came from the name's padding.
  QVERIFY(shortName.endsWith(QStringLiteral("12       100")));
  QVERIFY(shortName.size() < 37);
}

// --- Caption styles -----------------------------------------------------------------------------

void MenuScreenTest::captionStylesRecolour_data() {
  // Every row starts from the pixel (200, 100, 50) except the row for a pixel that is not reddish,
  // which style 2 must leave untouched.
  QTest::addColumn<int>("style");
  QTest::addColumn<QRgb>("in");
  QTest::addColumn<QRgb>("out");
  const QRgb p = qRgb(200, 100, 50);
  QTest::newRow("1 none") << 1 << p << p;
  QTest::newRow("2 reddish") << 2 << p << qRgb(200, 101, 35);
  QTest::newRow("2 not reddish") << 2 << qRgb(100, 150, 50) << qRgb(100, 150, 50);
  QTest::newRow("3 green takes red") << 3 << p << qRgb(200, 200, 50);
  QTest::newRow("4 red and green swap") << 4 << p << qRgb(100, 200, 50);
  QTest::newRow("5 blue, red, red") << 5 << p << qRgb(50, 200, 200);
  QTest::newRow("6 red and blue swap") << 6 << p << qRgb(50, 100, 200);
  QTest::newRow("7 blue takes red") << 7 << p << qRgb(200, 100, 200);
}

void MenuScreenTest::captionStylesRecolour() {
  QFETCH(int, style);
  QFETCH(QRgb, in);
  QFETCH(QRgb, out);
  QCOMPARE(RecolourCaptionPixel(in, style), out);
  // Alpha is kept.
  QCOMPARE(qAlpha(RecolourCaptionPixel((in & 0x00ffffff) | 0x80000000, style)), 0x80);
}

// Picks a clearly red pixel in the caption and in the badge. Seven clicks must then step the style
// through 2 to 7 and back to 1, store each value in the settings and report it. Style 1 restores
// both pixels exactly; every other style changes them.
void MenuScreenTest::clickingTheCaptionCyclesTheStyles() {
  Menu m(1);
  m.Build();
  QWidget* caption = m.Control("ImCaption");
  QWidget* badge = m.Control("ImElite");
  // A point inside the red letters of the name and one on the badge's ribbon.
  auto reddest = [](const QImage& img) {
    QPoint best;
    int score = -1;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, y);
        const int s = c.red() - std::max(c.green(), c.blue());
        // The comparison is strict, so the first pixel in row order with the highest score wins.
        // Because score starts at -1, some pixel is chosen for any non-empty image.
        if (s > score) score = s, best = QPoint(x, y);
      }
    return best;
  };
  const QPoint letter = reddest(PictureOf(caption));
  const QPoint ribbon = reddest(PictureOf(badge));
  const QRgb letter1 = PictureOf(caption).pixel(letter);
  const QRgb ribbon1 = PictureOf(badge).pixel(ribbon);
  // Requires red to beat green by more than 60, so the style checks below act on a truly red pixel
  // and not on a near-grey one.
  QVERIFY(qRed(letter1) > qGreen(letter1) + 60);
  QVERIFY(qRed(ribbon1) > qGreen(ribbon1) + 60);
  QStringList expected;
  for (int style : {2, 3, 4, 5, 6, 7, 1}) {
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(m.settings.captionStyle, style);
    expected << QStringLiteral("caption %1").arg(style);
    const QRgb l = PictureOf(caption).pixel(letter);
    const QRgb r = PictureOf(badge).pixel(ribbon);
    if (style == 1) {
      QCOMPARE(l, letter1);
      QCOMPARE(r, ribbon1);
    } else {
      QVERIFY2(l != letter1, qPrintable(QString::number(style)));
      QVERIFY2(r != ribbon1, qPrintable(QString::number(style)));
    }
    // The dominant channel of a red pixel goes where the style sends red.
    if (style == 4) QVERIFY(qGreen(l) > qRed(l));
    if (style == 6) QVERIFY(qBlue(l) > qRed(l));
  }
  QCOMPARE(m.calls, expected);
}

// --- Flames -------------------------------------------------------------------------------------

void MenuScreenTest::flameTable() {
  // FlameFrame(step, spot) for 6 steps and 6 spots. Spots 0, 1 and 2 run step, step + 1 and step +
  // 2 mod 6; the other three follow their own orders. Step 6 repeats step 0.
  const int table[6][6] = {{0, 1, 2, 2, 0, 3}, {1, 2, 3, 1, 5, 0}, {2, 3, 4, 0, 1, 4},
                           {3, 4, 5, 5, 4, 1}, {4, 5, 0, 4, 2, 5}, {5, 0, 1, 3, 3, 2}};
  for (int step = 0; step < 6; ++step)
    for (int spot = 0; spot < 6; ++spot) QCOMPARE(FlameFrame(step, spot), table[step][spot]);
  QCOMPARE(FlameFrame(6, 4), FlameFrame(0, 4));
}

// Each phase-1 tick moves the flames one step: step 1 + 5 further ticks = 6, which wraps to step
// 0.
void MenuScreenTest::flamesAdvanceOncePerTick() {
  Menu m(1);
  m.Build();  // phase 0 draws step 0
  QCOMPARE(m.screen->FlameFramesShown(), (std::array<int, 6>{0, 1, 2, 2, 0, 3}));
  auto* flames = qobject_cast<PictureBox*>(m.Control("FlamesR"));
  // Spot R2 at (41, 1) of the candelabrum, (25, 0) of its flames.
  const QRect spotR2(25, 0, 20, 30);
  const QImage before = flames->Picture().toImage().copy(spotR2);
  m.screen->LayoutMainMenu(1, m.now);  // step 1
  QCOMPARE(m.screen->FlameFramesShown(), (std::array<int, 6>{1, 2, 3, 1, 5, 0}));
  QVERIFY(flames->Picture().toImage().copy(spotR2) != before);
  for (int i = 0; i < 5; ++i) m.screen->LayoutMainMenu(1, m.now);  // steps 2..5, then 0
  QCOMPARE(m.screen->FlameFramesShown(), (std::array<int, 6>{0, 1, 2, 2, 0, 3}));
  // A flame shows fire over the candle: a bright orange-yellow pixel in its lower half, and the
  // candle's own picture (background + brass + wax) where the frame is transparent.
  const QImage flame = flames->Picture().toImage().copy(spotR2);
  bool fire = false;
  // Only the lower half of the spot (rows 15 to 29) is searched for a fire-coloured pixel.
  for (int y = 15; y < 30 && !fire; ++y)
    for (int x = 0; x < 20; ++x) {
      const QColor c = flame.pixelColor(x, y);
      if (c.red() > 240 && c.green() > 120 && c.blue() < 160) fire = true;
    }
  QVERIFY(fire);
  const QImage candle = qobject_cast<PictureBox*>(m.Control("ImageSvRight"))->Picture().toImage();
  // Where the flame frame is transparent, the flames picture carries the candle's own pixel at the
  // same place on the candle, not a fill colour.
  QCOMPARE(flame.pixel(0, 0), candle.pixel(41, 1));
  QVERIFY((flame.pixel(0, 0) & 0xffffff) != 0x008000);
}

// --- Statistics counter and clock ---------------------------------------------------------------

void MenuScreenTest::counterCompaction_data() {
  // Values under 1000 stay as they are. Larger values keep only the whole thousands, millions or
  // billions, with K, M or G, and are cut rather than rounded: 1500 gives "1K" and 999999 gives
  // "999K".
  QTest::addColumn<qlonglong>("value");
  QTest::addColumn<QString>("digits");
  QTest::addColumn<QString>("letter");
  QTest::newRow("0") << 0LL << "0" << "";
  QTest::newRow("999") << 999LL << "999" << "";
  QTest::newRow("1000") << 1000LL << "1" << "K";
  QTest::newRow("1500") << 1500LL << "1" << "K";
  QTest::newRow("999999") << 999999LL << "999" << "K";
  QTest::newRow("1000000") << 1000000LL << "1" << "M";
  QTest::newRow("2500000") << 2500000LL << "2" << "M";
  QTest::newRow("999999999") << 999999999LL << "999" << "M";
  QTest::newRow("7000000000") << 7000000000LL << "7" << "G";
}

void MenuScreenTest::counterCompaction() {
  QFETCH(qlonglong, value);
  QFETCH(QString, digits);
  QFETCH(QString, letter);
  const CompactCount c = CompactCounterValue(value);
  QCOMPARE(c.digits, digits);
  QCOMPARE(c.letter, letter);
}

// Texts of 1 to 6 characters get places at y 15 with height 40. The pitch equals the width (20,
// 20, 20, 15, 12, 9), so the digits touch; for example, 2 digits sit at 38 and 58. Seven
// characters get no places.
void MenuScreenTest::counterPlaces() {
  const std::vector<std::vector<int>> xs = {
      {50}, {38, 58}, {29, 49, 69}, {27, 42, 57, 72}, {28, 40, 52, 64, 76}, {15, 24, 33, 42, 51, 60}};
  const int widths[6] = {20, 20, 20, 15, 12, 9};
  for (int len = 1; len <= 6; ++len) {
    const std::vector<QRect> places = CounterDigitPlaces(len);
    QCOMPARE(int(places.size()), len);
    for (int i = 0; i < len; ++i)
      QCOMPARE(places[i], QRect(xs[len - 1][i], 15, widths[len - 1], 40));
  }
  QVERIFY(CounterDigitPlaces(7).empty());
}

// Without a reading each set shows "00" and its label followed by "NO CONNECT". Set 1 turns 30 win
// margins and 10 lose margins into "25", and an empty reading into "0". Set 2 compacts 2500000 to
// "2" with "M". Set 4 shows the raw value -512 and names the nick in the hint. Set 5 treats the
// nick "#" as no best player.
void MenuScreenTest::counterFaces() {
  // Without a connection: "00" and the hint tells why.
  QCOMPARE(CounterFaceFor(1, std::nullopt).text, QStringLiteral("00"));
  QCOMPARE(CounterFaceFor(1, std::nullopt).hint,
           QStringLiteral("Dynamic IQ for Windows (percent): NO CONNECT"));
  QCOMPARE(CounterFaceFor(2, std::nullopt).hint,
           QStringLiteral("Games played with PC: NO CONNECT"));
  QCOMPARE(CounterFaceFor(3, std::nullopt).hint, QStringLiteral("Best Windows Player: NO CONNECT"));
  QCOMPARE(CounterFaceFor(6, std::nullopt).hint, QStringLiteral("Club members:  NO CONNECT"));
  // The failure text is the same in every language; the hint before it is translated.
  SetLanguage(kRussian);
  QCOMPARE(CounterFaceFor(2, std::nullopt).hint,
           TrQ(Word::GamesPlayedWithPc) + QStringLiteral(": NO CONNECT"));
  QCOMPARE(CounterFaceFor(4, std::nullopt).hint,
           TrQ(Word::BestAndroidPlayer) + QStringLiteral("NO CONNECT"));
  SetLanguage(kEnglish);
  CounterReading r;
  r.winMargins = 30;
  r.loseMargins = 10;
  QCOMPARE(CounterFaceFor(1, r).text, QStringLiteral("25"));
  QCOMPARE(CounterFaceFor(1, CounterReading{}).text, QStringLiteral("0"));
  r.value = 2'500'000;
  QCOMPARE(CounterFaceFor(2, r).text, QStringLiteral("2"));
  QCOMPARE(CounterFaceFor(2, r).letter, QStringLiteral("M"));
  r.value = -512;
  r.nick = QStringLiteral("Ace");
  QCOMPARE(CounterFaceFor(4, r).text, QStringLiteral("-512"));
  QCOMPARE(CounterFaceFor(4, r).hint, QStringLiteral("Best Android Player: Ace"));
  r.nick = QStringLiteral("#");
  QCOMPARE(CounterFaceFor(5, r).text, QStringLiteral("00"));
  QCOMPARE(CounterFaceFor(5, r).hint, TrQ(Word::BestAccountPlayer) + TrQ(Word::NoBestPlayer));

  // The panel: the digits of set 2 in their colour and the letter in aqua at (90, 25).
  Menu m(5);
  int asked = 0;
  m.screen->SetCounterSource([&](int set) -> std::optional<CounterReading> {
    ++asked;
    CounterReading v;
    v.value = set == 2 ? 2'500'000 : 7;
    return v;
  });
  m.Build();
  m.screen->DrawStatsCounter(2);
  QCOMPARE(m.Control("ImClock2")->toolTip(), QStringLiteral("Games played with PC"));
  const QImage panel = PictureOf(m.Control("ImClock2"));
  auto count = [&](QRect area, auto pred) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += pred(panel.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  QVERIFY(count(QRect(90, 25, 20, 20), [](QColor c) {
            return c.red() < 80 && c.green() > 200 && c.blue() > 200;
          }) > 5);
  // One digit at x 50: lit pixels there, none at the places of longer texts (x 15..45).
  QVERIFY(count(QRect(50, 15, 20, 40), [](QColor c) { return c.green() > 180 && c.blue() > 180; }) > 20);
  QCOMPARE(count(QRect(30, 18, 14, 34), [](QColor c) { return c.green() > 180 && c.blue() > 180; }), 0);
  // At least two requests: one from Build and one from the explicit DrawStatsCounter(2).
  QVERIFY(asked >= 2);
}

// The first layout asks at once for set (minute mod 7) + 1, so minute 34 gives 7. Ticks in second
// 0 of minute 35 ask nothing. The first tick in second 1 asks for (35 mod 7) + 1 = 1, and nothing
// more is asked until second 1 of minute 36 brings set 2. A small window, which has no counter,
// never asks.
void MenuScreenTest::counterOnceAMinute() {
  Menu m(5);
  QList<int> asked;
  m.screen->SetCounterSource([&](int set) -> std::optional<CounterReading> {
    asked << set;
    return std::nullopt;
  });
  auto at = [](int h, int min, int s, int ms) { return QDateTime(QDate(2026, 3, 14), QTime(h, min, s, ms)); };
  m.screen->LayoutMainMenu(0, at(12, 34, 30, 0));
  QCOMPARE(asked, QList<int>{7});  // (34 mod 7) + 1
  for (int ms = 0; ms < 1000; ms += 20) m.screen->LayoutMainMenu(1, at(12, 35, 0, ms));
  QCOMPARE(asked, QList<int>{7});
  m.screen->LayoutMainMenu(1, at(12, 35, 1, 0));
  QCOMPARE(asked, (QList<int>{7, 1}));  // (35 mod 7) + 1
  QCOMPARE(m.screen->CounterSetShown(), 1);
  // The source returned no reading, so the face for set 1 shows "00".
  QCOMPARE(m.screen->CounterFaceShown().text, QStringLiteral("00"));
  for (int ms = 20; ms < 1000; ms += 20) m.screen->LayoutMainMenu(1, at(12, 35, 1, ms));
  for (int s = 2; s < 60; ++s) m.screen->LayoutMainMenu(1, at(12, 35, s, 500));
  m.screen->LayoutMainMenu(1, at(12, 36, 0, 990));
  QCOMPARE(asked, (QList<int>{7, 1}));
  m.screen->LayoutMainMenu(1, at(12, 36, 1, 10));
  QCOMPARE(asked, (QList<int>{7, 1, 2}));
  // On a small window there is no counter and no request.
  Menu small(1);
  int smallAsked = 0;
  small.screen->SetCounterSource([&](int) -> std::optional<CounterReading> {
    ++smallAsked;
    return std::nullopt;
  });
  small.screen->LayoutMainMenu(0, at(12, 35, 1, 0));
  small.screen->LayoutMainMenu(1, at(12, 36, 1, 0));
  QCOMPARE(smallAsked, 0);
}

// At 400 ms into the second the colon is off; at 600 ms it is on and one more draw happens. At 620
// ms nothing has changed and no draw happens.
void MenuScreenTest::deskClockBlinks() {
  Menu m(5);
  m.screen->LayoutMainMenu(0, QDateTime(QDate(2026, 3, 14), QTime(9, 5, 1, 400)));
  const int first = m.screen->DeskClockDraws();
  const QImage noColon = PictureOf(m.Control("ImClock1"));
  m.screen->LayoutMainMenu(1, QDateTime(QDate(2026, 3, 14), QTime(9, 5, 1, 600)));
  QCOMPARE(m.screen->DeskClockDraws(), first + 1);
  const QImage colon = PictureOf(m.Control("ImClock1"));
  m.screen->LayoutMainMenu(1, QDateTime(QDate(2026, 3, 14), QTime(9, 5, 1, 620)));
  QCOMPARE(m.screen->DeskClockDraws(), first + 1);  // nothing changed: no repaint
  // The colon at (55, 24) is lit only after the half second; the hour tens (a 0) stay empty.
  auto lit = [](const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += img.pixelColor(x, y).blue() > 200 ? 1 : 0;
    return n;
  };
  QCOMPARE(lit(noColon, QRect(55, 24, 6, 18)), 0);
  QVERIFY(lit(colon, QRect(55, 24, 6, 18)) > 4);
  // Hour 9 is shown without a leading zero: the tens place at x 14 stays dark while the units
  // place at x 34 is lit.
  QCOMPARE(lit(colon, QRect(14, 15, 20, 40)), 0);
  QVERIFY(lit(colon, QRect(34, 15, 20, 40)) > 20);
}

// --- Balloons, indicators, animations -----------------------------------------------------------

void MenuScreenTest::balloonsOfTheSideIcons() {
  Menu m(1);
  m.Build();
  // The Enter event is sent straight to the icon, so the balloon opens without real mouse
  // movement.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(m.Control("ImageAdvR2"), &enter);
  HintBalloon* b = m.screen->Balloon();
  QVERIFY(b != nullptr);
  QCOMPARE(b->Title(), QStringLiteral("World Top 10"));
  QCOMPARE(b->Text(), QStringLiteral("Windows / Android / Account"));
  // The balloon must lie wholly inside the client area, and because it cannot open above the
  // top-right icon it opens below with arrow position 1.
  QVERIFY(m.client.rect().contains(b->geometry()));
  // The top icon of the right column has no room above: the balloon opens below it, on the
  // window, its arrow on the icon.
  QCOMPARE(b->ArrowPosition(), 1);
  QCOMPARE(b->ArrowTip(), QPoint(731, 106));
  // Opening a second balloon hides the first and later deletes it, so the QPointer becomes null;
  // QTRY_VERIFY waits for that deletion.
  QPointer<HintBalloon> first = b;
  QApplication::sendEvent(m.Control("ImageAdvL2"), &enter);
  QCOMPARE(m.screen->Balloon()->Title(), QStringLiteral("Download"));
  QCOMPARE(m.screen->Balloon()->Text(), QStringLiteral("\"Welka.apk\""));
  QVERIFY(m.client.rect().contains(m.screen->Balloon()->geometry()));
  QVERIFY(first->isHidden());
  QTRY_VERIFY(first.isNull());  // one balloon at a time
  QApplication::sendEvent(m.Control("ImAc"), &enter);
  QCOMPARE(m.screen->Balloon()->Title(), QStringLiteral("You are not logged in to your account!"));
  QCOMPARE(m.screen->Balloon()->Text(), QStringLiteral("Login to account / Create an account"));
  // After an account login the same icon's balloon changes its title and shows the nick as its
  // text.
  m.screen->SetAccount(2, QStringLiteral("Ace"));
  QApplication::sendEvent(m.Control("ImAc"), &enter);
  QCOMPARE(m.screen->Balloon()->Title(), QStringLiteral("You are logged in to your account!"));
  QCOMPARE(m.screen->Balloon()->Text(), QStringLiteral("Ace"));
  // The top-ten button: "Games in cycle:" / "30", arrow towards the bottom left, above it.
  QApplication::sendEvent(m.screen->Button(9), &enter);
  QCOMPARE(m.screen->Balloon()->Title(), QStringLiteral("Games in cycle:"));
  QCOMPARE(m.screen->Balloon()->Text(), QStringLiteral("30"));
  QCOMPARE(m.screen->Balloon()->ArrowPosition(), 3);
  // With arrow position 3 the balloon opens above the top-ten button, ending before the button's
  // top edge.
  QVERIFY(m.screen->Balloon()->geometry().bottom() < m.screen->Button(9)->geometry().top());
  // The store icon is hidden without a link and on small windows; its hint is ordinary.
  QVERIFY(!m.Control("ImageAdvL3")->isVisible());
  QCOMPARE(m.Control("ImageAdvL3")->toolTip(), QStringLiteral("\"Welka\" on Google Play!"));
  // The icons have the hand cursor.
  QCOMPARE(m.Control("ImageAdvR3")->cursor().shape(), Qt::PointingHandCursor);
}

// A bare balloon on a 400 x 300 area: it is parented to the control's parent, opens above the
// control with its tip at the middle of the control's top edge (150 + 24, 150), and deletes itself
// within 2 seconds.
void MenuScreenTest::balloonReleasesItself() {
  QWidget area;
  area.resize(400, 300);
  QWidget control(&area);
  control.setGeometry(150, 150, 48, 48);
  area.show();
  QPointer<HintBalloon> b = HintBalloon::Show(&control, "Title", "Text", 3, QFont(), 100);
  QVERIFY(!b.isNull());
  QCOMPARE(b->parentWidget(), &area);
  QVERIFY(b->geometry().bottom() < control.geometry().top());
  QCOMPARE(b->ArrowTip(), QPoint(174, 150));
  QTRY_VERIFY_WITH_TIMEOUT(b.isNull(), 2000);
}

// On a small window the news and chat indicators and the news picture start hidden.
// DrawNewsIndicators(true, false) shows and starts only the news siren. On a large window the chat
// indicator is shown but stands still until chat is flagged.
void MenuScreenTest::indicators() {
  Menu small(1);
  small.Build();
  QVERIFY(!small.Control("RxGIFAnNews")->isVisible());
  QVERIFY(!small.Control("ImNews")->isVisible());
  small.screen->DrawNewsIndicators(true, false);
  auto* news = qobject_cast<GifAnimation*>(small.Control("RxGIFAnNews"));
  QVERIFY(news->isVisible());
  QVERIFY(news->Running());
  QCOMPARE(news->Name(), QStringLiteral("GSirenaB"));
  QVERIFY(!small.Control("RxGIFAnChat")->isVisible());
  QCOMPARE(news->toolTip(), QStringLiteral("Qem News!"));

  Menu large(5);
  large.Build();
  QVERIFY(large.Control("ImNews")->isVisible());
  auto* chat = qobject_cast<GifAnimation*>(large.Control("RxGIFAnChat"));
  QVERIFY(chat->isVisible());
  QVERIFY(!chat->Running());  // nothing waiting: it stands still
  large.screen->DrawNewsIndicators(false, true);
  QVERIFY(chat->Running());
  QCOMPARE(chat->Name(), QStringLiteral("GSirenaR"));
  QVERIFY(!large.Control("ImRadio")->isVisible());  // no radio picture yet
  QImage radio(150, 80, QImage::Format_ARGB32_Premultiplied);
  radio.fill(Qt::red);
  // The radio picture appears only on the large window, and the content is shown unchanged, red at
  // (40, 10).
  large.screen->SetRadioContent(radio);
  small.screen->SetRadioContent(radio);
  QVERIFY(large.Control("ImRadio")->isVisible());
  QCOMPARE(PictureOf(large.Control("ImRadio")).pixel(40, 10), qRgb(255, 0, 0));
  QVERIFY(!small.Control("ImRadio")->isVisible());
  // Media buttons stay hidden while the music player is not active.
  QVERIFY(!large.Control("MediaButton1")->isVisible());
  // Media buttons appear once DrawMediaButtons reports the player as active; MediaButton3 then
  // sits at (140, 947, 56, 48).
  large.screen->DrawMediaButtons(true, false, 7);
  QVERIFY(large.Control("MediaButton1")->isVisible());
  QCOMPARE(large.Control("MediaButton3")->geometry(), QRect(140, 947, 56, 48));
}

// With animations off, the GIF stays stopped on frame 33, and both menu animations have a still
// for that frame. Its transparent corner shows the table background at the widget's position.
// Turning animations back on and laying out again starts it.
void MenuScreenTest::animationsStillWhenGifsAreOff() {
  Menu m(1);
  m.settings.gifAnimations = false;
  m.Build();
  auto* gif = qobject_cast<GifAnimation*>(m.Control("RxGIFAn1"));
  QVERIFY(!gif->Running());
  QCOMPARE(gif->CurrentFrame(), 33);
  QVERIFY(!StillFrame(QStringLiteral("GifMenu1"), 33).isNull());
  QVERIFY(!StillFrame(QStringLiteral("GifMenu2"), 33).isNull());
  // Transparent where the animation has nothing: the corner shows the table's background.
  QCOMPARE(gif->Picture().toImage().pixel(0, 0),
           m.client.background.pixel(m.Control("RxGIFAn1")->pos()));
  m.settings.gifAnimations = true;
  m.Build();
  QVERIFY(gif->Running());
  // The menu's timer moves the animation on: a second of ticks shows several frames.
  for (int tick = 0; tick < 50; ++tick) m.screen->LayoutMainMenu(1);
  QVERIFY(gif->CurrentFrame() > 1);
}

// Size 5 with the store link known, both indicators on and radio content set is the setup in which
// every control in the table is visible. Each click must produce exactly one recorded call. Side
// icons L1 to R1 report their AdvIcon index (0 to 3), while R2 and R3 have their own commands.
void MenuScreenTest::commands() {
  Menu m(5);
  m.screen->SetStoreLinkKnown(true);
  m.Build();
  m.screen->DrawNewsIndicators(true, true);
  m.screen->SetRadioContent(QImage(150, 80, QImage::Format_ARGB32_Premultiplied));
  const std::pair<const char*, const char*> rows[] = {
      {"Button3", "player 3"},        {"Button6", "guest"},
      {"Button9", "topTen"},          {"BHistory", "history"},
      {"Button10", "options"},        {"Button11", "exit"},
      {"ImageAdvL1", "adv 0"},        {"ImageAdvL2", "adv 1"},
      {"ImageAdvL3", "adv 2"},        {"ImageAdvR1", "adv 3"},
      {"ImageAdvR2", "worldTopTen"},  {"ImageAdvR3", "statistics"},
      {"ImHp", "help"},               {"ImTR", "tournament"},
      {"ImAc", "account"},            {"RxGIFAnNews", "news"},
      {"RxGIFAnChat", "chat"},        {"ImRadio", "radio 1"},
  };
  for (const auto& [control, call] : rows) {
    // Cleared for each row, so a control that records an extra call or none fails on its own row.
    m.calls.clear();
    QWidget* w = m.Control(control);
    QVERIFY2(w != nullptr && w->isVisible(), control);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(m.calls, QStringList{QString::fromLatin1(call)});
  }
}

// After HideMainMenu the listed controls are hidden, the GIF is stopped and a phase-1 tick no
// longer moves the flame step. A new full layout shows the menu again.
void MenuScreenTest::hideStopsTheTicks() {
  Menu m(1);
  m.Build();
  m.screen->HideMainMenu();
  QVERIFY(!m.screen->Visible());
  for (const char* name : {"Button1", "Panel4", "ImCaption", "ImTitle", "RxGIFAn1", "FlamesL",
                           "ImageSvLeft", "ImageAdvR2", "BMode", "Button11"})
    QVERIFY2(!m.Control(name)->isVisible(), name);
  QVERIFY(!qobject_cast<GifAnimation*>(m.Control("RxGIFAn1"))->Running());
  const int step = m.screen->FlameStep();
  m.screen->LayoutMainMenu(1, m.now);
  QCOMPARE(m.screen->FlameStep(), step);
  m.Build();
  QVERIFY(m.Control("Button1")->isVisible());
}

// Relabel after a language change updates the texts and swaps the caption picture. Japanese gets
// the same caption picture as English; cleanup restores English afterwards.
void MenuScreenTest::languageRelabels() {
  Menu m(1);
  m.Build();
  const QImage english = PictureOf(m.Control("ImCaption"));
  SetLanguage(kRussian);
  m.screen->Relabel();
  QCOMPARE(m.screen->Button(9)->text(), TrQ(Word::TopTen));
  QCOMPARE(m.screen->Button(9)->text(), QStringLiteral("Чемпионы"));
  QCOMPARE(m.screen->Panel(4)->text(), TrQ(Word::ClubHeaderScore));
  QVERIFY(PictureOf(m.Control("ImCaption")) != english);
  // Japanese uses the English pictures.
  SetLanguage(kJapanese);
  m.screen->Relabel();
  QCOMPARE(PictureOf(m.Control("ImCaption")), english);
}

// --- Screenshots --------------------------------------------------------------------------------

void MenuScreenTest::screenshots() {
  // Skipped unless WELKA_SCREENSHOTS names a folder, which is created if needed. Each size and
  // language gets a fresh menu with animations off, so the saved pictures do not depend on
  // animation timing.
  const QString dir = qEnvironmentVariable("WELKA_SCREENSHOTS");
  if (dir.isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
  QDir().mkpath(dir);
  const std::pair<int, const char*> languages[] = {{kEnglish, "eng"}, {kRussian, "rus"}, {kChinese, "chi"}};
  for (int size : {1, 5}) {
    for (const auto& [language, code] : languages) {
      SetLanguage(language);
      Menu m(size);
      m.settings.gifAnimations = false;
      m.lines[3] = BuildPlayerLine(language == kRussian ? "\xCF\xE5\xF2\xF0 \xC8\xE2\xE0\xED\xEE\xE2" : "Petr Ivanov",
                                   4.2, 88, 512, MakePasswordField(""));
      // 700 ms past the second keeps the desk clock's colon lit in the shot.
      m.now = QDateTime(QDate(2026, 3, 14), QTime(21, 47, 1, 700));
      m.Build();
      m.screen->LayoutMainMenu(1, m.now);
      // The mouse over a side icon: its balloon is open.
      QWidget* icon = m.Control(size == 1 ? "ImageAdvL1" : "ImageAdvR2");
      QTest::mouseMove(icon, QPoint(24, 24));
      QEvent enter(QEvent::Enter);
      QApplication::sendEvent(icon, &enter);
      // Waits for the balloon's opening time plus 60 ms, so the balloon is fully shown when the
      // client is grabbed.
      QTest::qWait(HintBalloon::kOpenMs + 60);
      const QString path = QStringLiteral("%1/menu-%2-%3.png").arg(dir).arg(size).arg(code);
      QVERIFY2(m.client.grab().save(path), qPrintable(path));
    }
  }
}

QTEST_MAIN(MenuScreenTest)
#include "menu_screen_test.moc"
