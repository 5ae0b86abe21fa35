// The whole game in its window: title, menu, a guest's game played to its end with the mouse,
// the game information, the way back to the menu, and what the files then hold.
#include <QDesktopServices>
#include <QFile>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "core/rules.h"
#include "records/history_file.h"
#include "records/player_file.h"
#include "records/player_lines.h"
#include "settings/settings_file.h"
#include "ui/look/cards_button.h"
#include "ui/table/hand_layout.h"
#include "ui/look/picture_box.h"
#include "ui/table/table_screen.h"
#include "ui/look/text.h"
#include "window_fixture.h"

using namespace welka;
using namespace welka::test;

namespace {

// Catches the pages the game asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QUrl last;
 public slots:
  void Open(const QUrl& url) { last = url; }
};

// Where to click on the user's hand to hit slot `slot`.
QPoint SlotPoint(ui::TForm1& w, int slot) {
  ui::TableScreen& t = w.Table();
  const auto lefts = ui::HandCardLefts(w.State().CardsLeft[kUserSeat], t.Hand(kUserSeat)->width(),
                                       t.CardSize().width());
  return {lefts[slot - 1] + 4, t.CardSize().height() / 2};
}

void AnswerWelcome(DialogAnswerer& a, const QString& name, const QString& password) {
  a.answers[QStringLiteral("TFormPassword")] = [name, password](QDialog* d) {
    if (auto* e1 = d->findChild<QLineEdit*>(QStringLiteral("Edit1")); e1->isEnabled())
      e1->setText(name);
    d->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(password);
    if (auto* e3 = d->findChild<QLineEdit*>(QStringLiteral("Edit3")); e3->isEnabled())
      e3->setText(password);
    DialogAnswerer::Click(d, "OK");
  };
}

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private:
  // Plays the game on the table to its end; returns false when it got stuck.
  bool PlayToTheEnd(WindowFixture& f, const QString& shotSuffix) {
    ui::TForm1& w = *f.window;
    bool triedIllegal = false;
    bool midTrickShot = false;
    for (int step = 0; step < 5000 && !w.State().GameScored; ++step) {
      const GameState& g = w.State();
      if (g.State == PlayState::Tricks && g.Turn == kUserSeat) {
        int legal = 0, illegal = 0;
        for (int slot = 1; slot <= g.CardsLeft[kUserSeat]; ++slot)
          (IsLegal(g, kUserSeat, slot) ? legal : illegal) = slot;
        if (illegal != 0 && !triedIllegal) {
          triedIllegal = true;
          const int before = g.CardsLeft[kUserSeat];
          QTest::mouseClick(w.Table().Hand(kUserSeat), Qt::LeftButton, {}, SlotPoint(w, illegal));
          if (g.CardsLeft[kUserSeat] != before || f.sound->LastEffect() != "WWRONGS") return false;
        }
        QTest::mouseClick(w.Table().Hand(kUserSeat), Qt::LeftButton, {}, SlotPoint(w, legal));
      } else if (g.State == PlayState::Tricks) {
        if (g.TrickPos == 3 && !midTrickShot && !shotSuffix.isEmpty()) {
          midTrickShot = true;
          f.SaveScreenshot(QStringLiteral("table-mid-trick-%1.png").arg(shotSuffix));
        }
        w.Timer1Tick();
      } else {
        if (!w.Table().Button7()->isEnabled()) return false;
        QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
      }
    }
    return w.State().GameScored;
  }

 private slots:
  void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false); }

  void GuestPlaysAWholeGame() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Tester"), QStringLiteral("12"));
    int infoShown = 0;
    answers.answers[QStringLiteral("TFormCount")] = [&](QDialog* d) {
      ++infoShown;
      QTest::qWait(10);
      f.SaveScreenshot(QStringLiteral("game-information.png"));
      d->grab().save(QString::fromLocal8Bit(qgetenv("WELKA_SCREENSHOTS")) +
                     QStringLiteral("/dialog-game-information.png"));
      DialogAnswerer::Click(d, "Button1");
    };
    f.Start();
    ui::TForm1& w = *f.window;
    QVERIFY(w.OnTitle());
    f.SaveScreenshot(QStringLiteral("title-size1.png"));
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(w.OnMenu());
    f.SaveScreenshot(QStringLiteral("menu-size1.png"));

    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QCOMPARE(w.State().State, PlayState::Dealt);
    QCOMPARE(QString::fromStdString(w.State().SeatNames[4]), QStringLiteral("Tester"));
    QVERIFY(PlayToTheEnd(f, QStringLiteral("size1")));
    QCOMPARE(infoShown, 1);
    f.SaveScreenshot(QStringLiteral("end-of-game-size1.png"));
    QVERIFY(w.Table().Button8()->isEnabled());
    const int score = w.State().GameScore;

    QTest::mouseClick(w.Table().Button8(), Qt::LeftButton);
    QVERIFY(w.OnMenu());
    QVERIFY(!w.State().Running);

    // The guest joined the club with the game's result, and the history has the game.
    const PlayerFileCheck check = CheckPlayerFile(w.Data().PlayerFile(false));
    QVERIFY(check.Valid());
    bool found = false;
    for (int k = 1; k <= 5; ++k) {
      const PlayerLineFields line = ParsePlayerLine(check.lines[k - 1]);
      if (line.name.rfind("Tester", 0) != 0) continue;
      found = true;
      QCOMPARE(line.games, 1);
      QCOMPARE(line.score, score);
      QCOMPARE(line.passwordField, MakePasswordField("12"));
    }
    QVERIFY(found);
    const HistoryCheck history =
        CheckHistoryFile(w.Data().HistoryDir() / HistoryFileName(w.Data().PlayerFile(false), 1));
    QVERIFY(history.valid);
    QCOMPARE(history.entries, 1);
    // The menu now lists the new member.
    bool listed = false;
    for (int k = 1; k <= 5; ++k) listed = listed || w.MenuButton(k)->text().startsWith("Tester");
    QVERIFY(listed);
  }

  // The window's own flights: every card and trick flies (speed 6 draws only the end) and the
  // overlay is gone again after each flight.
  void FlightsOfTheWindowItself() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Flyer"), QString());
    answers.answers[QStringLiteral("TFormCount")] = [](QDialog* d) { DialogAnswerer::Click(d, "Button1"); };
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().flyingCards = true;
    w.MutableSettings().speed = 6;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
    // Two tricks: cards fly to the table and the tricks fly off to their winners.
    for (int step = 0; step < 200 && w.State().PlayedCount < 9; ++step) {
      const GameState& g = w.State();
      if (g.State == PlayState::Tricks && g.Turn == kUserSeat) {
        for (int slot = 1; slot <= g.CardsLeft[kUserSeat]; ++slot)
          if (IsLegal(g, kUserSeat, slot)) {
            QTest::mouseClick(w.Table().Hand(kUserSeat), Qt::LeftButton, {}, SlotPoint(w, slot));
            break;
          }
      } else if (g.State == PlayState::Tricks) {
        w.Timer1Tick();
      } else {
        QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
      }
      for (QWidget* child : w.Client()->findChildren<QWidget*>())
        QVERIFY2(!(child->isVisible() && child->objectName() == QLatin1String("SpriteOverlay")),
                 "an overlay stayed up after a flight");
    }
    QCOMPARE(w.State().PlayedCount, 9);
  }

  void LargeWindowScreens() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Большой"), QString());
    answers.answers[QStringLiteral("TFormCount")] = [](QDialog* d) { DialogAnswerer::Click(d, "Button1"); };
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().windowSize = 5;
    w.MutableSettings().language = 1;
    w.ApplyWindowSize();
    w.ApplyLanguage();
    QCOMPARE(w.Client()->size(), QSize(1520, 1000));
    f.SaveScreenshot(QStringLiteral("title-size5.png"));
    w.LeaveTitle();
    f.SaveScreenshot(QStringLiteral("menu-size5.png"));
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QCOMPARE(w.Table().CardSize(), QSize(146, 198));
    QCOMPARE(w.Table().PlateName(4), QStringLiteral("Большой"));
    QVERIFY(PlayToTheEnd(f, QStringLiteral("size5")));
    f.SaveScreenshot(QStringLiteral("end-of-game-size5.png"));
  }

  void MemberNeedsTheRightPassword() {
    WindowFixture f;
    DialogAnswerer answers;
    QString message;
    answers.answers[QStringLiteral("TFormPassword")] = [&](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("wrong"));
      DialogAnswerer::Click(d, "OK");
      message = d->findChild<QLabel*>(QStringLiteral("Message"))->text();
      d->reject();
    };
    f.Start([](const QString& dir) {
      // A club with one member, Ann, whose password is "abc".
      PlayerFileLines lines = InstalledPlayerFileLines();
      lines[0] = BuildPlayerLine("Ann", 1.5, 7, 30, MakePasswordField("abc"));
      QVERIFY(WritePlayerFile((dir + "/Welka.clb").toStdString(), lines, false).Ok());
    });
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(1), Qt::LeftButton);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY(!w.State().Running);
    // An empty club slot does nothing and plays nothing.
    f.sound->effects.clear();
    QTest::mouseClick(w.MenuButton(3), Qt::LeftButton);
    QVERIFY(f.sound->effects.empty());

    AnswerWelcome(answers, QString(), QStringLiteral("abc"));
    QTest::mouseClick(w.MenuButton(1), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QCOMPARE(w.State().GameNumber, 8);
    QCOMPARE(w.State().PreviousScore, 30);
  }

  void StartupRefusesMissingAndDamagedPlayerFiles_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("checksum") << QStringLiteral("checksum");
    QTest::newRow("net file missing") << QStringLiteral("net");
  }
  void StartupRefusesMissingAndDamagedPlayerFiles() {
    QFETCH(QString, damage);
    WindowFixture f;
    DialogAnswerer answers;
    QString shown;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      shown = d->findChild<QLabel*>(QStringLiteral("Text"))->text();
      DialogAnswerer::Click(d, "Ok");
    };
    f.Start([&](const QString& dir) {
      if (damage == "missing") QFile::remove(dir + "/Welka.clb");
      if (damage == "net") QFile::remove(dir + "/Welka.net");
      if (damage == "checksum") {
        QFile file(dir + "/Welka.clb");
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        bytes[70] = bytes[70] == '1' ? '2' : '1';  // a digit of the top ten
        file.seek(0);
        file.write(bytes);
      }
    });
    QTRY_VERIFY(f.window->StartupFailed());
    QVERIFY(shown.contains(damage == "net" ? "Welka.net" : "Welka.clb"));
    QTRY_VERIFY(!f.window->isVisible());
    QVERIFY(!QFile::exists(f.dir.filePath("Welka.ini")));  // nothing written on the way out
  }

  void ReadOnlyPlayerFileWarnsAndKeepsResults() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Guest"), QString());
    answers.answers[QStringLiteral("TFormCount")] = [](QDialog* d) { DialogAnswerer::Click(d, "Button1"); };
    int warnings = 0;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      ++warnings;
      DialogAnswerer::Click(d, "Ok");
    };
    QByteArray before;
    f.Start([&](const QString& dir) {
      QFile file(dir + "/Welka.clb");
      QVERIFY(file.open(QIODevice::ReadOnly));
      before = file.readAll();
      file.close();
      QFile::setPermissions(dir + "/Welka.clb", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    });
    ui::TForm1& w = *f.window;
    QTRY_COMPARE(warnings, 1);
    QVERIFY(!w.StartupFailed());
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QVERIFY(PlayToTheEnd(f, QStringLiteral("readonly")));
    QTest::mouseClick(w.Table().Button8(), Qt::LeftButton);
    QFile file(f.dir.filePath("Welka.clb"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(warnings, 1);
  }

  void QuitAnsweredNoLeavesTheGame() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Quitter"), QString());
    bool asked = false;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      asked = true;
      DialogAnswerer::Click(d, "No");
    };
    f.Start();
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    w.QuitToMenu();
    QVERIFY(asked);
    QVERIFY(w.State().Running);
    answers.answers[QStringLiteral("MessageBox")] = [](QDialog* d) { DialogAnswerer::Click(d, "Yes"); };
    w.QuitToMenu();
    QVERIFY(!w.State().Running);
    QVERIFY(w.OnMenu());
    // Closing from the menu asks nothing.
    asked = false;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      asked = true;
      d->reject();
    };
    QVERIFY(w.close());
    QVERIFY(!asked);
    QVERIFY(QFile::exists(f.dir.filePath("Welka.ini")));
  }

  // The action buttons take the colours of the game-table design: DRed with white text in the
  // gray design, DCards with the pack's text colour in the pack design.
  void ActionButtonsFollowTheTableDesign_data() {
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QColor>("text");
    QTest::newRow("gray") << 0 << int(ui::TQemCardsButton::DRed) << QColor(Qt::white);
    QTest::newRow("pack") << 1 << int(ui::TQemCardsButton::DCards) << QColor(0xFF, 0xD8, 0x60);
  }
  void ActionButtonsFollowTheTableDesign() {
    QFETCH(int, design);
    QFETCH(int, scheme);
    QFETCH(QColor, text);
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Designer"), QString());
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().tableDesign = design;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QCOMPARE(w.Settings().tableDesign, design);  // the pack is installed beside the tests
    for (ui::TQemCardsButton* b : {w.Table().Button7(), w.Table().Button8()}) {
      QCOMPARE(int(b->ColorSB()), scheme);
      QCOMPARE(b->FontColor(), text);
    }
  }

  // The hints of the table: a score board names the deal's points over its upper part and the
  // game points over its lower part; the game picture gives the game's overall number and its
  // number within the cycle (30, never 0, for the 60th game).
  void TableHints() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QString(), QStringLiteral("abc"));
    f.Start([](const QString& dir) {
      PlayerFileLines lines = InstalledPlayerFileLines();
      lines[0] = BuildPlayerLine("Ann", 1.5, 59, 30, MakePasswordField("abc"));
      QVERIFY(WritePlayerFile((dir + "/Welka.clb").toStdString(), lines, false).Ok());
    });
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(1), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QCOMPARE(w.State().GameNumber, 60);
    QCOMPARE(w.Table().GamePicture()->toolTip(),
             ui::TrQ(Word::OverallGameNumber) + QStringLiteral(" 60\n") +
                 ui::TrQ(Word::GameNumberInCycle) + QStringLiteral(" 30"));
    for (int team = 1; team <= 2; ++team) {
      ui::PictureBox* board = w.Table().Board(team);
      QTest::mouseMove(board, QPoint(60, 25));
      QTRY_COMPARE(board->toolTip(), ui::TrQ(Word::PanelDealPoints));
      QTest::mouseMove(board, QPoint(60, 70));
      QTRY_COMPARE(board->toolTip(), ui::TrQ(Word::PanelGamePoints));
    }
  }

  // Renaming during a game is a command of the popup menu: it plays the opening sound, and the
  // user's plate shows the new name.
  void RenamePlaysTheOpeningSound() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Before"), QString());
    answers.answers[QStringLiteral("MessageBox")] = [](QDialog* d) { DialogAnswerer::Click(d, "Ok"); };
    f.Start();
    ui::TForm1& w = *f.window;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    AnswerWelcome(answers, QStringLiteral("After"), QStringLiteral("7"));
    f.sound->effects.clear();
    w.RenameDuringGame();
    QVERIFY(!f.sound->effects.empty());
    QCOMPARE(f.sound->effects.front(), std::string("WOPENFO"));
    QCOMPARE(w.Table().PlateName(4), QStringLiteral("After"));
  }

  // In local-network mode a guest's name has at most 4 characters: a longer last name is not
  // offered ("Mr.X" is).
  void GuestNameInNetworkModeHasFourCharacters() {
    WindowFixture f;
    DialogAnswerer answers;
    int maxLength = 0;
    QString offered;
    answers.answers[QStringLiteral("TFormPassword")] = [&](QDialog* d) {
      auto* e1 = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
      maxLength = e1->maxLength();
      offered = e1->text();
      d->reject();
    };
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().netMode = true;
    w.MutableSettings().playerName = "Tester";
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_COMPARE(maxLength, 4);
    QCOMPARE(offered, QStringLiteral("Mr.X"));
    QVERIFY(!w.State().Running);
  }

  // "Multiplayer" ticked without a network session: the game is a local one, and its game
  // information shows the local game's two badges, not the network game's one.
  void ALocalGameInNetworkModeIsNotBadgedAsNetworkGame() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Tes"), QString());
    int badges = -1;
    answers.answers[QStringLiteral("TFormCount")] = [&](QDialog* d) {
      badges = 0;
      for (const char* name : {"RxGIFAn2", "RxGIFAn3"})
        for (QWidget* b : d->findChildren<QWidget*>(QLatin1String(name)))
          if (b->isVisibleTo(d)) ++badges;
      DialogAnswerer::Click(d, "Button1");
    };
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().netMode = true;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QVERIFY(PlayToTheEnd(f, QString()));
    QCOMPARE(badges, 2);
  }

  // Closing the window during a game: after Yes the music that closing stopped stays stopped
  // (leaving the game on the way out does not bring the menu and its music back).
  void ClosingDuringAGameKeepsTheMusicStopped() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Closer"), QString());
    bool asked = false;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      asked = true;
      DialogAnswerer::Click(d, "Yes");
    };
    f.Start();
    ui::TForm1& w = *f.window;
    w.MutableSettings().musicOn = true;
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QVERIFY(w.close());
    QVERIFY(asked);
    QVERIFY(!w.State().Running);
    QVERIFY(!f.sound->playing);
    QVERIFY(!w.OnMenu());
  }

  // The saved New button look is the look of every button from the start, the table's action
  // buttons included.
  void SavedButtonLookReachesTheTableButtons() {
    WindowFixture f;
    DialogAnswerer answers;
    AnswerWelcome(answers, QStringLiteral("Glossy"), QString());
    f.Start([](const QString& dir) {
      GameSettings saved;
      saved.newButtons = true;
      QVERIFY(SaveSettings((dir + "/Welka.ini").toStdString(), saved).written);
    });
    ui::TForm1& w = *f.window;
    QTRY_VERIFY(w.Settings().newButtons);
    w.LeaveTitle();
    QTest::mouseClick(w.MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(w.State().Running);
    QVERIFY(w.Table().Button7()->Nata());
    QVERIFY(w.Table().Button8()->Nata());
  }

  void HelpOpensTheRulesPageOfTheLanguage() {
    WindowFixture f;
    DialogAnswerer answers;
    int excuses = 0;
    answers.answers[QStringLiteral("MessageBox")] = [&](QDialog* d) {
      ++excuses;
      DialogAnswerer::Click(d, "Ok");
    };
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    f.Start();
    ui::TForm1& w = *f.window;
    // Every interface language has a page of its own: no excuse, the page of the language.
    const char* const pages[] = {"en", "ru", "de", "fr", "es", "zh", "it", "cs", "ja", "ko"};
    for (int language = 0; language < 10; ++language) {
      w.MutableSettings().language = language;
      w.ShowHelp();
      const QString page = catcher.last.toLocalFile();
      QVERIFY2(page.endsWith(QStringLiteral("help/rules-%1.html").arg(QLatin1String(pages[language]))),
               qPrintable(page));
      QVERIFY(QFile::exists(page));
    }
    QCOMPARE(excuses, 0);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  }

  void AboutNamesTheVersionAndTheLicences() {
    WindowFixture f;
    DialogAnswerer answers;
    QString licences;
    answers.answers[QStringLiteral("TFormAbout")] = [&](QDialog* d) {
      licences = d->findChild<QTextBrowser*>(QStringLiteral("Licences"))->toPlainText();
      DialogAnswerer::Click(d, "Ok");
    };
    f.Start();
    f.window->ShowAbout();
    QVERIFY(licences.contains("GPL"));
    QVERIFY(licences.contains("kdegames-card-data-kf5"));
  }
};

QTEST_MAIN(GameWindowTest)
#include "game_window_test.moc"
