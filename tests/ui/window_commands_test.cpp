// The commands of the main menu and the popup menu in the real window, options that act on the
// running window and survive a restart, and a missing pack library.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMovie>
#include <QTest>

#include "core/rules.h"
#include "settings/settings_file.h"
#include "ui/look/cards_button.h"
#include "ui/table/game_recorder.h"
#include "ui/table/hand_layout.h"
#include "ui/menu/menu_screen.h"
#include "ui/look/picture_box.h"
#include "ui/table/table_screen.h"
#include "window_fixture.h"

using namespace welka;
using namespace welka::test;

namespace {

// Answers the TFormPassword dialog by typing Guest into Edit1 and pressing OK.
void AnswerGuest(DialogAnswerer& a) {
  a.answers[QStringLiteral("TFormPassword")] = [](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Guest"));
    DialogAnswerer::Click(d, "OK");
  };
}

// The name of the last dialog the answerer saw, or an empty QString if it saw none.
QString Shown(const DialogAnswerer& a) { return a.seen.empty() ? QString() : a.seen.back(); }

}  // namespace

class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void MenuCommandsOpenWhatTheyShould_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("top ten") << "Button9" << "TFormTopTen";
    QTest::newRow("history") << "BHistory" << "TFHistory";
    QTest::newRow("options") << "Button10" << "TFormOptions";
    // Commands that need an account or a service open TFormLink in the test environment.
    QTest::newRow("online tables without an account") << "ImTR" << "TFormLink";
    QTest::newRow("world top ten, no service") << "ImageAdvR2" << "TFormLink";
    QTest::newRow("statistics, no service") << "ImageAdvR3" << "TFormLink";
    QTest::newRow("account") << "ImAc" << "TFormLink";
    QTest::newRow("more games") << "ImageAdvL1" << "TFormLink";
  }
  void MenuCommandsOpenWhatTheyShould() {
    QFETCH(QString, control);
    QFETCH(QString, dialog);
    WindowFixture f;
    DialogAnswerer answers;
    f.Start();
    f.window->LeaveTitle();
    QWidget* w = f.window->Menu().Control(control);
    QVERIFY2(w != nullptr && w->isVisible(), qPrintable(control));
    // Cleared so that front() is the sound of this click, which must be WOPENFO.
    f.sound->effects.clear();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QTRY_COMPARE(Shown(answers), dialog);
    QCOMPARE(f.sound->effects.front(), std::string("WOPENFO"));
    // Every dialog was answered or rejected at once, and none was left open until the answerer's
    // time-out.
    QVERIFY(answers.stuck.empty());
  }

  void PopupCommandsOpenWhatTheyShould() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerGuest(answers);
    // Answering No to the quit question keeps the game running for the check at the end.
    answers.answers[QStringLiteral("MessageBox")] = [](QDialog* d) { DialogAnswerer::Click(d, "No"); };
    f.Start();
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    // On the menu the game's items are off.
    QVERIFY(!w.PopupAction("GenCount")->isEnabled());
    QVERIFY(!w.PopupAction("Quit")->isEnabled());
    w.PopupAction("MSpeed")->trigger();
    QTRY_COMPARE(Shown(answers), QStringLiteral("TFormSpeed"));
    w.PopupAction("About")->trigger();
    QTRY_COMPARE(Shown(answers), QStringLiteral("TFormAbout"));
    w.PopupAction("MRadio")->trigger();
    QTRY_COMPARE(Shown(answers), QStringLiteral("TFormLink"));

    // MenuButton(6) starts a game; once State().Running is true, the game's items become enabled.
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QVERIFY(w.PopupAction("GenCount")->isEnabled());
    QVERIFY(w.PopupAction("ChangeName")->isEnabled());
    w.PopupAction("GenCount")->trigger();
    QTRY_COMPARE(Shown(answers), QStringLiteral("TFormCount"));
    w.PopupAction("Quit")->trigger();
    QTRY_COMPARE(Shown(answers), QStringLiteral("MessageBox"));
    QVERIFY(w.State().Running);  // answered No
  }

  // The options act on the window while it runs, and the next start finds them again.
  void OptionsActAtOnceAndSurviveARestart() {
    WindowFixture f;
    DialogAnswerer answers;
    QString newPlayerWhileOpen;
    // The answer runs while the dialog is open; it reads the button text right after choosing
    // Russian, so the relabelling must happen before the dialog closes.
    answers.answers[QStringLiteral("TFormOptions")] = [&](QDialog* d) {
      d->findChild<QComboBox*>(QStringLiteral("ComboBoxLan"))->setCurrentIndex(1);  // Russian
      newPlayerWhileOpen = f.window->MenuButton(6)->text();
      d->findChild<QCheckBox*>(QStringLiteral("CheckBoxNet"))->click();
      d->findChild<QCheckBox*>(QStringLiteral("CheckBox4"))->click();  // flying cards off
      DialogAnswerer::Click(d, "Button1");
    };
    // Without quick, flying cards keep their default of on, so clicking CheckBox4 turns them off.
    f.quick = false;  // the defaults, flying cards on
    f.Start();
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    QTest::mouseClick(w.Menu().Control(QStringLiteral("Button10")), Qt::LeftButton);
    // Waits until the answer has run and filled the text.
    QTRY_VERIFY(!newPlayerWhileOpen.isEmpty());
    QCOMPARE(newPlayerWhileOpen, QStringLiteral("Новый игрок"));  // relabelled while open
    QCOMPARE(w.Settings().language, 1);
    QVERIFY(w.Settings().netMode);
    QVERIFY(!w.Settings().flyingCards);
    // The club list switches view with BMode and follows the network file.
    QTest::mouseClick(w.Menu().ModeButton(), Qt::LeftButton);
    QCOMPARE(w.Settings().listMode, 2);
    // close must be accepted before a second window starts over the same data folder.
    QVERIFY(w.close());

    // A new start in the same folder reads it all back.
    ui::StartOptions o;
    // Same exe dir and data dir as the fixture, with no seed set.
    o.exeDir = QStringLiteral(WELKA_BIN_DIR);
    o.dataDir = std::filesystem::path(f.dir.path().toStdString());
    o.sound = f.sound;
    ui::TForm1 again(o);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QTRY_COMPARE(again.Settings().language, 1);
    QVERIFY(again.Settings().netMode);
    QCOMPARE(again.Settings().listMode, 2);
    QVERIFY(!again.Settings().flyingCards);
    again.LeaveTitle();
    QCOMPARE(again.MenuButton(6)->text(), QStringLiteral("Новый игрок"));
    f.window.reset();
  }

  // A missing card library is a normal situation: the notice names it, the deck falls back to
  // the built-in one and the game plays.
  void AMissingPackGivesTheNoticeAndAPlayableGame() {
    QTemporaryDir exe;
    const QDir bin(QStringLiteral(WELKA_BIN_DIR));
    // Copies every DLL and both data files except QemCards06A.dll, the file that holds deck 2.
    for (const QString& file : bin.entryList({"*.dll", "Welka.clb", "Welka.net"}, QDir::Files))
      if (file != QLatin1String("QemCards06A.dll")) QVERIFY(QFile::copy(bin.filePath(file), exe.filePath(file)));
    WindowFixture f;
    DialogAnswerer answers;
    AnswerGuest(answers);
    answers.answers[QStringLiteral("TFormCount")] = [](QDialog* d) { DialogAnswerer::Click(d, "Button1"); };
    QStringList notice;
    answers.answers[QStringLiteral("TFormLink")] = [&](QDialog* d) {
      for (QLabel* l : d->findChildren<QLabel*>()) notice << l->text();
      DialogAnswerer::Click(d, "Ok");
    };
    // The prepare step writes Welka.ini with deck 2 before the window starts, so the first start
    // already asks for the missing pack.
    f.Start([&](const QString& dir) {
      GameSettings s;
      s.deck = 2;  // "Modern", in "QemCards06A.dll"
      QVERIFY(SaveSettings((dir + "/Welka.ini").toStdString(), s).written);
    });
    // The fixture's window looks for packs in the build; start another one over the copy.
    f.window.reset();
    ui::StartOptions o;
    o.exeDir = exe.path();
    o.dataDir = std::filesystem::path(f.dir.path().toStdString());
    o.sound = f.sound;
    ui::TForm1 w(o);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!notice.isEmpty());
    QVERIFY(notice.join(' ').contains("QemCards06A.dll"));
    // The deck has fallen back to 0.
    QCOMPARE(w.Settings().deck, 0);
    w.Settings().flyingCards = false;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
    // At most 100 steps, until five cards are played: Button7 moves on outside tricks, Timer1Tick
    // plays for other seats, and on the user's turn the first legal card is clicked.
    for (int step = 0; step < 100 && w.State().PlayedCount < 5; ++step) {
      const GameState& g = w.State();
      if (g.State != PlayState::Tricks) {
        QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
      } else if (g.Turn != kUserSeat) {
        w.Timer1Tick();
      } else {
        // Slots are numbered from 1 to CardsLeft; HandCardLefts gives each card's left edge, and
        // the click lands 4 pixels inside it, 20 down.
        for (int slot = 1; slot <= g.CardsLeft[kUserSeat]; ++slot)
          if (IsLegal(g, kUserSeat, slot)) {
            const auto lefts = ui::HandCardLefts(g.CardsLeft[kUserSeat], w.Table().Hand(4)->width(),
                                                 w.Table().CardSize().width());
            QTest::mouseClick(w.Table().Hand(4), Qt::LeftButton, {},
                              QPoint(lefts[slot - 1] + 4, 20));
            break;
          }
      }
    }
    QCOMPARE(w.State().PlayedCount, 5);  // a whole trick was played and collected
  }

  // "Save games as GIFs": the game is kept as an animation, finished when the game is left.
  void AGameIsSavedAsAnAnimation() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerGuest(answers);
    answers.answers[QStringLiteral("MessageBox")] = [](QDialog* d) { DialogAnswerer::Click(d, "Yes"); };
    f.Start();
    ui::TForm1& w = *f.window;
    // GIF saving with a 40 delay is turned on in the window's live settings before the game
    // starts.
    w.Settings().saveGif = true;
    w.Settings().gifDelay = 40;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
    // 300 ms of play must record at least three frames.
    QTest::qWait(300);
    QVERIFY(w.Recorder().Frames() >= 3);
    // Leaving the game, with the MessageBox answered Yes, ends the recording and leaves exactly
    // one Welka_*.gif in Games that QMovie can read, with three or more frames.
    w.QuitToMenu();
    QVERIFY(!w.Recorder().Recording());
    const QStringList saved = QDir(f.dir.filePath("Games")).entryList({"Welka_*.gif"}, QDir::Files);
    QCOMPARE(saved.size(), 1);
    QMovie movie(f.dir.filePath("Games/" + saved.front()));
    QVERIFY(movie.isValid());
    QVERIFY(movie.frameCount() >= 3);
  }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
