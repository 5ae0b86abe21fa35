// The results dialogs and the auxiliary-window designs: end-of-cycle classes, the history
// dialog's listing, remembered file and row colours, the top ten by mode, the notice's width
// rule, the designs' fallback without the graphics pack and the pack icon's steps. Saves a
// screenshot of every dialog in every design in English and Russian.
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "records/history_file.h"
#include "records/player_file.h"
#include "settings/words.h"
#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/dialogs/dialog_design.h"
#include "ui/dialogs/form_count.h"
#include "ui/dialogs/form_end_game.h"
#include "ui/dialogs/form_history.h"
#include "ui/dialogs/form_link.h"
#include "ui/dialogs/form_password.h"
#include "ui/dialogs/form_top_ten.h"
#include "ui/sound/sound.h"
#include "ui/look/text.h"

using namespace welka;
using namespace welka::ui;

// Registers PlayKind with Qt's meta-type system, so QTest::addColumn<PlayKind> and QFETCH can
// carry it in the data-driven rows below.
Q_DECLARE_METATYPE(welka::ui::PlayKind)

namespace {

// A sound output that keeps the name of every effect it is asked to play, in order, and otherwise
// does nothing; the card, music-preparation and stop queries report success, so a dialog sees a
// working output while the test compares the recorded effects with an expected list.
class RecordingSound : public SoundOutput {
 public:
  std::vector<std::string> effects;
  // Only the name is stored; the boolean argument is dropped, so the recording cannot tell calls
  // that differ only in it apart.
  void PlayEffect(std::string_view name, bool) override { effects.emplace_back(name); }
  bool SayCard(const Card&, bool) override { return true; }
  bool PrepareMenuMusic() override { return true; }
  void MenuMusic(bool) override {}
  bool MusicStopped() override { return true; }
};

// The two pack places: the binary folder fixed at build time by WELKA_BIN_DIR, and the path of
// ".." taken against it. Tests that need the installed graphics pass these; the fallback test
// passes an empty folder instead.
PackPlaces GamePlaces() {
  const QString bin = QStringLiteral(WELKA_BIN_DIR);
  return {bin, QDir(bin).absoluteFilePath(QStringLiteral(".."))};
}

// The settings of one design: 1, 2, 3, or 4 for the pack design.
GameSettings SettingsFor(int design, int language) {
  GameSettings s;
  // Design 4 means the pack design: it sets auxPackDesign and stores 2 as the plain design, so a
  // fallback has design 2 to show; designs 1 to 3 go into auxDesign with the pack flag off.
  s.auxPackDesign = design == 4;
  s.auxDesign = design == 4 ? 2 : design;
  s.language = language;
  s.gifAnimations = false;  // still frames: the screenshots stay the same from run to run
  return s;
}

// Turns a design number into the suffix used in screenshot names, indexing the table directly;
// slot 0 is an unused empty entry, so 4 gives "pack".
const char* DesignName(int design) {
  static const char* names[] = {"", "design1", "design2", "design3", "pack"};
  return names[design];
}

// Does nothing unless WELKA_SCREENSHOTS holds a folder, so ordinary runs write no files; otherwise
// it creates the folder as needed and saves the widget's grab there as name.png.
void SaveShot(QWidget* w, const QString& name) {
  const QByteArray where = qgetenv("WELKA_SCREENSHOTS");
  if (where.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(where));
  w->grab().save(QString::fromLocal8Bit(where) + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Builds one history entry from a name, a result, a rating and a game kind; every other field
// keeps its default.
HistoryEntry Entry(const char* name, int result, double rating, GameKind kind) {
  HistoryEntry e;
  e.HName = name;
  e.HRes = result;
  e.HRei = rating;
  e.Ac = kind;
  return e;
}

// Writes `games` entries into history file 1, 2, ... (840 to a file).
void WriteHistory(const std::filesystem::path& folder, const std::filesystem::path& playerFile,
                  const std::vector<HistoryEntry>& entries) {
  // One fixed time stamp for every append, so the file listings and screenshots come out the same
  // from run to run.
  const LocalTime when{2024, 3, 31, 14, 5};
  // QVERIFY returns only from this helper, so a failed append is recorded but the calling test
  // goes on.
  QVERIFY(AppendHistory(folder, playerFile, entries, when).ok);
}

// Overwrites the byte at offset 20 of an existing file with '#', in place and without changing its
// length; opening for in and out creates no file. The history tests use it to make one file fail
// the listing's check.
void CorruptFile(const std::filesystem::path& path) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(20);
  f.put('#');
}

}  // namespace

// Each private slot is a Qt test function; initTestCase and cleanup set English before the first
// test and after every test, so a test that switches to Russian does not leave it set for the next
// one.
class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetLanguage(kEnglish); }
  void cleanup() { SetLanguage(kEnglish); }

  // --- End of cycle ---------------------------------------------------------------------------

  void EndOfCycleClasses_data() {
    // Each row gives a finishing place, an account state and a play kind, followed by what the
    // classification must yield: animation name, still frame, effect name, the optional
    // fourth-line title, whether the medal shows and the badge image.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("accountState");
    QTest::addColumn<PlayKind>("kind");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<int>("stillFrame");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("orderTitle");  // the fourth line
    QTest::addColumn<bool>("medal");
    QTest::addColumn<QString>("badge");
    // An empty title means the row expects only three lines.
    const QString none;
    QTest::newRow("first, local, signed out")
        << 1 << 1 << PlayKind::Local << "GEndBest" << 25 << "WFIBEST"
        << TrQ(Word::OrderMaster) << true << "GClubF";
    // Same place and kind as the first row but account state 2: no fourth line, and the same badge
    // as state 1.
    QTest::newRow("first, local, signed in: no title")
        << 1 << 2 << PlayKind::Local << "GEndBest" << 25 << "WFIBEST" << none << true << "GClubF";
    QTest::newRow("first, account game")
        << 1 << 3 << PlayKind::Local << "GEndBest" << 25 << "WFIBEST"
        << TrQ(Word::OrderVicePresident) << true << "GClubB";
    QTest::newRow("first, network")
        << 1 << 1 << PlayKind::Network << "GEndBest" << 25 << "WFIBEST"
        << TrQ(Word::OrderBachelor) << true << "GClubG";
    QTest::newRow("second") << 2 << 1 << PlayKind::Local << "GEndGood" << 24 << "WFIGOOD"
                            << TrQ(Word::InTopTen) << true << "GClubF";
    QTest::newRow("tenth") << 10 << 1 << PlayKind::Network << "GEndGood" << 24 << "WFIGOOD"
                           << TrQ(Word::InTopTen) << true << "GClubG";
    // Place 0 is classed as bad: looping animation, still frame 3, no medal and the not-in-top-ten
    // title.
    QTest::newRow("outside") << 0 << 1 << PlayKind::Local << "GEndBads" << 3 << "WFIBADS"
                             << TrQ(Word::NotInTopTen) << false << "GClubF";
    // Place 11 with account state 3 is also classed bad, so a place above ten counts like no place
    // at all.
    QTest::newRow("account, eleventh") << 11 << 3 << PlayKind::Local << "GEndBads" << 3
                                       << "WFIBADS" << TrQ(Word::NotInTopTen) << false << "GClubB";
  }
  void EndOfCycleClasses() {
    QFETCH(int, place);
    QFETCH(int, accountState);
    QFETCH(PlayKind, kind);
    QFETCH(QString, animation);
    QFETCH(int, stillFrame);
    QFETCH(QString, sound);
    QFETCH(QString, orderTitle);
    QFETCH(bool, medal);
    QFETCH(QString, badge);
    // Place, a score of 480 that no check here reads, account state and play kind.
    const EndOfCycle e{place, 480, accountState, kind};
    // The class depends only on the place; the animation table then maps the class to name, effect
    // and frames.
    const CycleAnimation a = AnimationOf(ClassifyCycle(place));
    QCOMPARE(QString::fromLatin1(a.name), animation);
    QCOMPARE(QString::fromLatin1(a.sound), sound);
    QCOMPARE(a.stillFrame, stillFrame);
    // The best and good classes stop on their still frame; the bad class has a stop frame of -1,
    // the looping case checked in EndOfCycleAnimationsRunAndStop.
    QCOMPARE(a.stopFrame, ClassifyCycle(place) == CycleClass::Bad ? -1 : stillFrame);
    const std::vector<EndGameLine> lines = EndGameLines(e);
    // Three lines, plus a fourth when the row names an order title; the signed-in local row
    // therefore expects exactly three.
    QCOMPARE(lines.size(), std::size_t(orderTitle.isEmpty() ? 3 : 4));
    if (!orderTitle.isEmpty()) QCOMPARE(lines[3].text, orderTitle);
    QCOMPARE(EndGameBadge(e, false), badge);

    // The dialog with GIF animations off: the class frame stands still, the sound plays once.
    GameSettings settings = SettingsFor(2, kEnglish);
    // Captures the effects so the last check can require the class effect exactly once and nothing
    // else.
    RecordingSound recorder;
    TFormEndGame dialog(nullptr, DialogContext{&settings, GamePlaces(), &recorder, {}}, e);
    dialog.show();
    // Waits until the window is exposed before reading the animation state and the recorded
    // effects.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With gifAnimations off from SettingsFor, the animation sits on the row's still frame and is
    // not running.
    QCOMPARE(dialog.Animation()->CurrentFrame(), stillFrame);
    QVERIFY(!dialog.Animation()->Running());
    QCOMPARE(dialog.ShowsMedal(), medal);
    QCOMPARE(recorder.effects, std::vector<std::string>{sound.toStdString()});
  }

  void EndOfCycleTexts() {
    // A place above ten (an account game's world place) names score and place on line three.
    const std::vector<EndGameLine> bad = EndGameLines({11, -35, 3, PlayKind::Local});
    QCOMPARE(bad[2].text, TrQ(Word::ResultLabel) + QStringLiteral("-35 ; ") +
                              TrQ(Word::PlaceLabel) + QStringLiteral("11"));
    QCOMPARE(EndGameLines({0, -35, 1, PlayKind::Local})[2].text,
             TrQ(Word::ResultLabel) + QStringLiteral("-35"));
    // Colours and heights of the first lines by class.
    QCOMPARE(EndGameLines({1, 5, 1, PlayKind::Local})[0].colour, QColor(128, 0, 128));
    // Place 1's first line is purple (128,0,128), place 4's dark red and place 0's navy; place 0's
    // second line is 20 high and place 1's third line is green.
    QCOMPARE(EndGameLines({4, 5, 1, PlayKind::Local})[0].colour, QColor(128, 0, 0));
    QCOMPARE(EndGameLines({0, 5, 1, PlayKind::Local})[0].colour, QColor(0, 0, 128));
    QCOMPARE(EndGameLines({0, 5, 1, PlayKind::Local})[1].height, 20);
    QCOMPARE(EndGameLines({1, 5, 1, PlayKind::Local})[2].colour, QColor(0, 128, 0));
  }

  void EndOfCycleAnimationsRunAndStop() {
    GameSettings settings = SettingsFor(2, kEnglish);
    // Turns GIF animations on, so the class animation runs instead of standing on its still frame.
    settings.gifAnimations = true;
    TFormEndGame best(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}},
                      {1, 300, 1, PlayKind::Local});
    best.show();
    QVERIFY(best.Animation()->Running());
    // It stops by itself on frame 25.
    QTRY_VERIFY_WITH_TIMEOUT(!best.Animation()->Running(), 8000);
    // The best animation is polled for up to 8 s to stop, and it must then sit on frame 25, the
    // still frame of its class in the table above.
    QCOMPARE(best.Animation()->CurrentFrame(), 25);
    TFormEndGame bad(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}},
                     {0, -300, 1, PlayKind::Local});
    bad.show();
    const int frames = bad.Animation()->FrameCount();
    // Waits longer than one pass through every frame at 80 ms each plus 400 ms, e.g. 30 frames
    // give 2800 ms; an animation still running after that has looped rather than stopped.
    QTest::qWait(frames * 80 + 400);
    QVERIFY(bad.Animation()->Running());  // the bad one loops
  }

  // --- History --------------------------------------------------------------------------------

  void HistoryListsValidFilesUpToTheFirstInvalid() {
    // Each history test works in its own temporary folder, removed when dir goes out of scope, so
    // no test sees another's files.
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.filePath(QStringLiteral("History")).toStdString();
    const std::filesystem::path player = dir.filePath(QStringLiteral("Welka.clb")).toStdString();
    // The view state outlives the dialogs and carries the chosen file and the loadOnShow flag from
    // one dialog to the next.
    HistoryViewState state;
    GameSettings settings = SettingsFor(2, kEnglish);
    {
      // loadOnShow is set before every dialog is built, here and in the tests below.
      state.loadOnShow = true;
      TFHistory none(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                     player);
      none.show();
      // With no history files the list holds one disabled placeholder line, and the grid has no
      // rows but still has its seven columns.
      QCOMPARE(none.List()->count(), 1);
      QCOMPARE(none.List()->item(0)->text(), TrQ(Word::NoHistoryFiles));
      QVERIFY(!none.List()->isEnabled());
      QCOMPARE(none.Grid()->rowCount(), 0);
      QCOMPARE(none.Grid()->columnCount(), 7);
    }
    // Four full files; the third is damaged: files 1 and 2 are listed, 4 is not.
    std::vector<HistoryEntry> full(kHistoryEntriesPerFile, Entry("Ann", 10, 1.5, GameKind::Local));
    for (int k = 0; k < 4; ++k) WriteHistory(folder, player, full);
    // Damaging file 3 ends the listing before it, so file 4 is left out although it is intact.
    CorruptFile(folder / HistoryFileName(player, 3));
    state.loadOnShow = true;
    TFHistory dialog(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                     player);
    dialog.show();
    QCOMPARE(dialog.List()->count(), 2);
    // Each list line starts with "File I" and the file's four-digit number.
    QVERIFY(dialog.List()->item(0)->text().startsWith(QStringLiteral("File I0001 ")));
    QVERIFY(dialog.List()->item(1)->text().startsWith(QStringLiteral("File I0002 ")));
    QVERIFY(dialog.List()->isEnabled());
    QCOMPARE(dialog.CurrentFile(), 2);  // the first time: the last listed file
    // File 2 is full, so the grid shows kHistoryEntriesPerFile rows.
    QCOMPARE(dialog.Grid()->rowCount(), kHistoryEntriesPerFile);
  }

  void HistoryRemembersTheCurrentFile() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.filePath(QStringLiteral("History")).toStdString();
    const std::filesystem::path player = dir.filePath(QStringLiteral("Welka.clb")).toStdString();
    std::vector<HistoryEntry> full(kHistoryEntriesPerFile, Entry("Ann", 10, 1.5, GameKind::Local));
    for (int k = 0; k < 3; ++k) WriteHistory(folder, player, full);
    // A one-entry fourth file, told apart from the full ones by its single grid row.
    WriteHistory(folder, player, {Entry("Bob", -20, -4, GameKind::Network)});  // file 4
    GameSettings settings = SettingsFor(2, kEnglish);
    HistoryViewState state;
    state.loadOnShow = true;
    {
      TFHistory first(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                      player);
      first.show();
      // With no file chosen yet the dialog opens on the newest listed file, 4.
      QCOMPARE(first.CurrentFile(), 4);
      QCOMPARE(first.Grid()->rowCount(), 1);
      // Row 1 is file 2; picking it writes 2 into the shared state at once and reloads the grid
      // with that file's rows.
      first.List()->setCurrentRow(1);  // the player picks file 2
      QCOMPARE(state.currentFile, 2);
      QCOMPARE(first.Grid()->rowCount(), kHistoryEntriesPerFile);
    }
    state.loadOnShow = true;
    {
      TFHistory again(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                      player);
      again.show();
      // A new dialog on the same state reopens file 2 and selects its row.
      QCOMPARE(again.CurrentFile(), 2);
      QCOMPARE(again.List()->currentRow(), 1);
      // Row 3 is file 4, which the next dialog will have to lower.
      again.List()->setCurrentRow(3);
    }
    // Fewer valid files now: the choice is lowered to the last listed file.
    CorruptFile(folder / HistoryFileName(player, 2));
    state.loadOnShow = true;
    TFHistory fewer(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                    player);
    fewer.show();
    QCOMPARE(fewer.List()->count(), 1);
    QCOMPARE(fewer.CurrentFile(), 1);
  }

  void HistoryGridColoursAndAlignment() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.filePath(QStringLiteral("History")).toStdString();
    const std::filesystem::path player = dir.filePath(QStringLiteral("Welka.clb")).toStdString();
    WriteHistory(folder, player,
                 {Entry("Ann", 10, 1.5, GameKind::Local), Entry("Ann/Bob", -20, 0.25, GameKind::Network),
                  Entry("Cid", 40, 3, GameKind::Account), Entry("Dan", 0, 0, GameKind::Tournament)});
    GameSettings settings = SettingsFor(2, kEnglish);
    HistoryViewState state{0, true};
    TFHistory dialog(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, state, folder,
                     player);
    dialog.show();
    QTableWidget* sg = dialog.Grid();
    QCOMPARE(sg->objectName(), QStringLiteral("SG"));
    QCOMPARE(sg->rowCount(), 4);
    // Local rows keep the dialog's normal text colour; network rows are green, account rows red
    // and tournament rows blue, across all seven cells.
    const QColor normal = dialog.palette().color(QPalette::WindowText);
    const QColor expected[4] = {normal, QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 255)};
    const QString kinds[4] = {TrQ(Word::KindLocal), TrQ(Word::KindNet), TrQ(Word::KindAccount),
                              TrQ(Word::KindTourney)};
    for (int r = 0; r < 4; ++r) {
      QCOMPARE(sg->item(r, 6)->text(), kinds[r]);
      for (int c = 0; c < 7; ++c) QCOMPARE(sg->item(r, c)->foreground().color(), expected[r]);
    }
    QCOMPARE(sg->item(1, 2)->text(), QStringLiteral("Ann/Bob"));
    QCOMPARE(sg->item(1, 4)->text(), QStringLiteral("-20"));
    // Ratings are written with a comma as the decimal separator: 0.25 becomes "0,25".
    QCOMPARE(sg->item(1, 5)->text(), QStringLiteral("0,25"));
    // The name column is left-aligned and vertically centred, while the result column is centred.
    QCOMPARE(Qt::Alignment(sg->item(0, 2)->textAlignment()), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(Qt::Alignment(sg->item(0, 4)->textAlignment()), Qt::Alignment(Qt::AlignCenter));
    // Fixed widths in pixels, one per column, checked in column order.
    const int widths[7] = {45, 65, 210, 45, 55, 55, 80};
    for (int c = 0; c < 7; ++c) QCOMPARE(sg->columnWidth(c), widths[c]);
    QCOMPARE(sg->horizontalHeaderItem(6)->text(), TrQ(Word::HistoryGameType));
    QCOMPARE(sg->selectionMode(), QAbstractItemView::SingleSelection);
    // Esc closes at once.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
  }

  // --- Top ten --------------------------------------------------------------------------------

  void TopTenByMode_data() {
    // Each row picks local games (net false) or network games and gives the expected heading and
    // badge.
    QTest::addColumn<bool>("net");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("badge");
    QTest::newRow("games with the computer") << false << "WINDOWS. LOCAL GAMES WITH PC" << "GClubF";
    QTest::newRow("local network") << true << "WINDOWS. NET GAMES" << "GClubG";
  }
  void TopTenByMode() {
    QFETCH(bool, net);
    QFETCH(QString, heading);
    QFETCH(QString, badge);
    QCOMPARE(TopTenHeading(net), heading);
    QCOMPARE(TopTenBadge(net), badge);
    // The heading names the platform and the kind of games the same way in every language.
    SetLanguage(kRussian);
    // After switching to Russian the heading must be unchanged, the same text as in English.
    QCOMPARE(TopTenHeading(net), heading);
    SetLanguage(kEnglish);
    for (int k = 1; k <= 10; ++k)
      QCOMPARE(TopTenPlaceColour(k), k <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128));
    const PlayerFileLines lines = InstalledPlayerFileLines();
    const TopTenEntry first = TopTenLine(lines, 1);
    // The first top-ten entry is read from line index 5 of the player file: name from columns 0 to
    // 19 and score from columns 20 to 25, each converted from CP1251 and trimmed.
    QCOMPARE(first.name, FromCp1251(lines[5].substr(0, 20)).trimmed());
    QCOMPARE(first.score, FromCp1251(lines[5].substr(20, 6)).trimmed());
    GameSettings settings = SettingsFor(2, kEnglish);
    // GIF animations on, so the top-ten animation is running when checked.
    settings.gifAnimations = true;
    TFormTopTen dialog(nullptr, DialogContext{&settings, GamePlaces(), nullptr, {}}, lines, net);
    dialog.show();
    QVERIFY(dialog.Animation()->Running());
    QVERIFY(dialog.Badge()->Loaded());
    QTest::keyClick(&dialog, Qt::Key_Escape);  // Esc clears the animation and closes
    QVERIFY(!dialog.Animation()->Loaded());
    QVERIFY(!dialog.isVisible());
  }

  // --- The notice -----------------------------------------------------------------------------

  void NoticeWidthAndHiddenLines() {
    // The notice font from the font slots is bold and 20 points; its metrics measure the lines
    // below.
    const QFont font = NoticeFont(FontSlots());
    QVERIFY(font.bold());
    QCOMPARE(font.pointSize(), 20);
    const QFontMetrics m(font);
    // Short lines: 400.
    QCOMPARE(NoticeWidth({QStringLiteral("Hi"), QString(), QString()}, font), 400);
    // A line that reaches 350 with the margin: its width, the margin and 50 more.
    QString longLine = QStringLiteral("Can`t find the file QemCGraph1.dll");
    while (m.horizontalAdvance(longLine) + kNoticeLeftMargin < 350) longLine += QLatin1Char('x');
    // longLine is lengthened one 'x' at a time until its advance plus kNoticeLeftMargin reaches
    // 350; the width is then advance plus margin plus 50, e.g. an advance of 345 with a margin of
    // 10 gives 405.
    QCOMPARE(NoticeWidth({longLine}, font), m.horizontalAdvance(longLine) + kNoticeLeftMargin + 50);
    // Three lines: the long text, an empty second line and a link address; the empty line is
    // hidden and the link line is drawn underlined.
    TFormLink notice(nullptr, {longLine, QString(), QStringLiteral("https://welka.example/")});
    // The dialog sizes itself by the same width rule, using its own first line's font.
    QCOMPARE(notice.width(), NoticeWidth({longLine}, notice.Line(0)->font()));
    QVERIFY(!notice.Line(0)->isHidden());
    QVERIFY(notice.Line(1)->isHidden());
    QVERIFY(!notice.Line(2)->isHidden());
    QVERIFY(notice.Line(2)->text().contains(QStringLiteral("underline")));
    QString opened;
    // The opener is replaced by a lambda that records the address, so no link is really opened; it
    // is cleared before the check, as the lambda holds a reference to a local.
    TFormLink::SetLinkOpener([&](const QString& t) { opened = t; });
    // The link text passed in is arbitrary: the notice opens its own stored address, which the
    // check below expects.
    emit notice.Line(2)->linkActivated(QStringLiteral("link"));
    TFormLink::SetLinkOpener({});
    QCOMPARE(opened, QStringLiteral("https://welka.example/"));
    notice.show();
    QTest::keyClick(&notice, Qt::Key_Escape);
    QVERIFY(!notice.isVisible());
  }

  // --- Designs --------------------------------------------------------------------------------

  void PackDesignFallsBackWithoutTheGraphicsPack() {
    // One empty folder serves as both pack places, so no graphics pack can be found.
    QTemporaryDir empty;
    const PackPlaces nowhere{empty.path(), empty.path()};
    GameSettings settings = SettingsFor(4, kEnglish);
    TFormCount count(nullptr, DialogContext{&settings, nowhere, nullptr, {}}, TCount{}, "Ann");
    // The pack design without its pack is drawn as the aristocratic design and reports that it
    // fell back.
    QCOMPARE(count.Look().design, AuxDesign::Aristocratic);
    QVERIFY(count.Look().packFellBack);
    // The fallback is written into the settings: the pack flag is cleared and the plain design
    // stays 2; the header is 64 high and no icon timer runs.
    QVERIFY(!settings.auxPackDesign);
    QCOMPARE(settings.auxDesign, 2);
    QCOMPARE(count.HeaderHeight(), 64);
    QVERIFY(!count.IconTimerRunning());
    // Designs 1 and 3 need the pack too: drawn as design 2, the settings stay.
    for (const int design : {1, 3}) {
      GameSettings s = SettingsFor(design, kEnglish);
      TFormEndGame end(nullptr, DialogContext{&s, nowhere, nullptr, {}}, {3, 100, 1, PlayKind::Local});
      QCOMPARE(end.Look().design, AuxDesign::Aristocratic);
      // Unlike the pack case, the settings keep design 1 or 3 unchanged.
      QCOMPARE(s.auxDesign, design);
    }
    // With the pack the designs are what was asked for.
    for (const int design : {1, 2, 3, 4}) {
      GameSettings s = SettingsFor(design, kRussian);
      TFormEndGame end(nullptr, DialogContext{&s, GamePlaces(), nullptr, {}}, {3, 100, 1, PlayKind::Local});
      // With the pack found, each number 1 to 4 gives the AuxDesign of the same integer value, 4
      // being the pack design; these dialogs are built in Russian.
      QCOMPARE(static_cast<int>(end.Look().design), design);
    }
  }

  // Design 2 writes the caption in yellow capitals on its strip.
  void AristocraticCaptionIsYellow() {
    GameSettings s = SettingsFor(2, kEnglish);
    TFormEndGame end(nullptr, DialogContext{&s, GamePlaces(), nullptr, {}}, {3, 100, 1, PlayKind::Local});
    QCOMPARE(end.Look().design, AuxDesign::Aristocratic);
    // Counts pure-yellow pixels in the top rows, up to the given height or the image's own height,
    // whichever is smaller.
    auto yellowPixels = [](const QImage& img, int height) {
      int n = 0;
      for (int y = 0; y < std::min(height, img.height()); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(255, 255, 0) ? 1 : 0;
      return n;
    };
    // The header image alone holds no yellow, so the yellow comes from the caption the dialog
    // paints over it.
    QCOMPARE(yellowPixels(end.Look().header.convertToFormat(QImage::Format_RGB32), 64), 0);
    end.resize(end.size());
    const QImage shot = end.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed dialog must show more than 20 yellow pixels in its top 64 rows.
    QVERIFY(yellowPixels(shot, 64) > 20);
  }

  void PackDesignAnimatesItsIcon_data() {
    // Dialog 0 is game information, 1 the end of cycle and 2 history, each with its expected icon
    // timer interval in milliseconds.
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("interval");
    QTest::newRow("game information") << 0 << 50;
    QTest::newRow("end of cycle") << 1 << 60;
    QTest::newRow("history") << 2 << 100;
  }
  void PackDesignAnimatesItsIcon() {
    QFETCH(int, dialog);
    QFETCH(int, interval);
    GameSettings s = SettingsFor(4, kEnglish);
    const DialogContext ctx{&s, GamePlaces(), nullptr, {}};
    QTemporaryDir dir;
    HistoryViewState state;
    // All three dialog kinds are held through their common DialogFrame base, so the same checks
    // apply to each.
    std::unique_ptr<DialogFrame> d;
    if (dialog == 0) d = std::make_unique<TFormCount>(nullptr, ctx, TCount{}, "Ann");
    else if (dialog == 1) d = std::make_unique<TFormEndGame>(nullptr, ctx, EndOfCycle{});
    else d = std::make_unique<TFHistory>(nullptr, ctx, state, dir.path().toStdString(), "Welka.clb");
    QVERIFY(d->PackLook());
    QVERIFY(d->IconTimerRunning());
    QCOMPARE(d->IconInterval(), interval);
    const int before = d->IconFrame();
    // Polls with QTRY's default timeout until the icon frame changes, showing that the timer
    // advances it.
    QTRY_VERIFY(d->IconFrame() != before);
    auto* ok = d->findChild<TQemCardsButton*>(QStringLiteral("Button1"));
    QVERIFY(ok != nullptr);
    // In the pack design the dialog's Button1 uses the DCards colouring.
    QCOMPARE(ok->ColorSB(), TQemCardsButton::DCards);
  }

  void StepDialogIconWrapsAndComposes() {
    QImage background(100, 100, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor(10, 20, 30));
    // The icon is placed at (20, 20), so this red pixel at (30, 40) lies under icon pixel (10,
    // 20).
    background.setPixelColor(30, 40, QColor(200, 0, 0));  // under the icon's (10, 20)
    QImage strip(48 * kIconFrames, 48, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    // The strip holds kIconFrames frames of 48 by 48 side by side; frame k has a marker at (1, 1)
    // whose green value is k times 20, and every other pixel is transparent.
    for (int k = 0; k < kIconFrames; ++k) strip.setPixelColor(k * 48 + 1, 1, QColor(0, k * 20, 255));
    int counter = kIconFrames - 1;
    QImage icon = StepDialogIcon(background, QPoint(20, 20), strip, kIconFrames, &counter);
    // The counter is raised by one and the frame shown is counter minus 1: from kIconFrames - 1 it
    // becomes kIconFrames and shows the last frame, green (kIconFrames - 1) times 20.
    QCOMPARE(counter, kIconFrames);
    QCOMPARE(icon.size(), QSize(48, 48));
    QCOMPARE(icon.pixelColor(1, 1), QColor(0, (kIconFrames - 1) * 20, 255));
    QCOMPARE(icon.pixelColor(10, 20), QColor(200, 0, 0));  // the background shows through
    icon = StepDialogIcon(background, QPoint(20, 20), strip, kIconFrames, &counter);
    // Past kIconFrames the counter wraps to 1 and the first frame shows, marker green 0.
    QCOMPARE(counter, 1);
    QCOMPARE(icon.pixelColor(1, 1), QColor(0, 0, 255));
  }

  void GameInformationBadgesAndLamp() {
    // The first value of the count selects the badges: 3 gives two images, 2 another pair, a
    // tournament with the flag set one animated image and a network game one badge.
    QCOMPARE(CountBadges({3, PlayKind::Local}, false), QStringList({"GClubA", "GClubB"}));
    QCOMPARE(CountBadges({2, PlayKind::Local}, false), QStringList({"GClubC", "GClubF"}));
    QCOMPARE(CountBadges({1, PlayKind::Tournament}, true), QStringList({"GifE"}));
    QCOMPARE(CountBadges({1, PlayKind::Network}, false), QStringList({"GClubG"}));
    // Account state values 1 to 3 each map to a lamp image of their own.
    QCOMPARE(AccountLamp(1), QStringLiteral("LampR24"));
    QCOMPARE(AccountLamp(2), QStringLiteral("LampY24"));
    QCOMPARE(AccountLamp(3), QStringLiteral("LampG24"));
    GameSettings s = SettingsFor(2, kEnglish);
    TFormCount count(nullptr, DialogContext{&s, GamePlaces(), nullptr, {}}, TCount{}, "Ann");
    QCOMPARE(count.Animation()->CurrentFrame(), 14);  // GIF animations off: frame 14 still
    QVERIFY(!count.Animation()->Running());
  }

  // --- Screenshots ----------------------------------------------------------------------------

  void Screenshots() {
    // Skips outright unless WELKA_SCREENSHOTS is set, since SaveShot would write nothing anyway.
    if (qEnvironmentVariableIsEmpty("WELKA_SCREENSHOTS")) QSKIP("no screenshot folder");
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.filePath(QStringLiteral("History")).toStdString();
    const std::filesystem::path player = dir.filePath(QStringLiteral("Welka.clb")).toStdString();
    // Sample history covering all four game kinds and a name of several players, so the history
    // pictures show every row colour.
    WriteHistory(folder, player,
                 {Entry("Alexandra", 20, 4, GameKind::Local), Entry("Alexandra", -10, 1.5, GameKind::Local),
                  Entry("Ivan/Petr/Anna/Alexandra", 30, 2.7, GameKind::Network),
                  Entry("Alexandra", 40, 3.2, GameKind::Account), Entry("Alexandra", -20, 2.1, GameKind::Tournament),
                  Entry("Alexandra", 10, 2.2, GameKind::Local)});
    WriteHistory(folder, player, {Entry("Ivan", 10, 2, GameKind::Local)});
    // Strings for the game-information dialog, ratings written with comma decimals as the game
    // displays them.
    TCount count{"47", "17", "120", "-20", "100", " 2,35", " 1,93"};
    // Seven dialogs in each of four designs and two languages: 56 pictures.
    for (const int language : {kEnglish, kRussian}) {
      SetLanguage(language);
      const QString lang = language == kEnglish ? QStringLiteral("en") : QStringLiteral("ru");
      for (const int design : {1, 2, 3, 4}) {
        GameSettings s = SettingsFor(design, language);
        const DialogContext ctx{&s, GamePlaces(), nullptr, {}};
        // Each design's context is set as the shared house context for dialogs made meanwhile; it
        // is cleared with an empty one after the loops.
        DialogFrame::SetHouseContext(ctx);
        // For example "-pack-ru" for design 4 in Russian.
        const QString suffix = QStringLiteral("-%1-%2").arg(DesignName(design), lang);
        // Shows the dialog, waits for it to be exposed and a further 30 ms, then saves it as
        // dialog-<name><suffix>, e.g. dialog-history-design2-en.
        auto shoot = [&](DialogFrame& d, const QString& name) {
          d.show();
          QVERIFY(QTest::qWaitForWindowExposed(&d));
          QTest::qWait(30);
          SaveShot(&d, QStringLiteral("dialog-") + name + suffix);
        };
        {
          TFormCount d(nullptr, ctx, count, QStringLiteral("Alexandra"), {2, PlayKind::Local});
          shoot(d, QStringLiteral("count"));
        }
        {
          TFormEndGame d(nullptr, ctx, {1, 480, 1, PlayKind::Local});
          shoot(d, QStringLiteral("endgame"));
        }
        {
          TFormEndGame d(nullptr, ctx, {0, -130, 1, PlayKind::Local});
          shoot(d, QStringLiteral("endgame-bad"));
        }
        {
          HistoryViewState state{0, true};
          TFHistory d(nullptr, ctx, state, folder, player);
          shoot(d, QStringLiteral("history"));
        }
        {
          // Design 3 gets the network top ten and the others the local one, so both headings
          // appear among the pictures.
          TFormTopTen d(nullptr, ctx, InstalledPlayerFileLines(), design == 3);
          shoot(d, QStringLiteral("topten"));
        }
        {
          TFormLink d(nullptr, {TrQ(Word::CantFindTheFile) + QStringLiteral(" QemCGraph1.dll"),
                                QString(), QStringLiteral("https://welka.example/downloads/")});
          shoot(d, QStringLiteral("link"));
        }
        {
          // The password and link dialogs take no DialogContext.
          TFormPassword d(nullptr, TFormPassword::Mode::Guest, "Alexandra");
          shoot(d, QStringLiteral("password"));
        }
      }
    }
    DialogFrame::SetHouseContext({});
  }
};

// QTEST_MAIN creates the application and runs every private slot in order; the moc include
// supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
