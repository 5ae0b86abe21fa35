// The speed dialog: the track bar writes the speed at once, Timer48 runs the preview card at the
// speed's interval, and closing stops it.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "options_fake_host.h"
#include "settings/words.h"
#include "ui/dialogs/form_speed.h"

using namespace welka;
using namespace welka::test;

class SpeedDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void TrackBarSetsTheSpeedAndTheTimerInterval() {
    // Indexed by speed; the loop reads only entries 1 to 6, so index 0 is never used. Higher
    // speeds give shorter intervals, e.g. speed 6 gives 25 and speed 1 gives 110.
    const int intervals[7] = {0, 110, 95, 80, 65, 40, 25};
    GameSettings settings;
    ui::TFormSpeed dialog(nullptr, settings, QImage());
    // A fresh GameSettings opens the track bar at 4, and the timer is already running at
    // intervals[4] = 65 before anything is touched.
    QCOMPARE(dialog.TrackBar1()->value(), 4);
    QCOMPARE(dialog.Timer48().interval(), 65);
    QVERIFY(dialog.Timer48().isActive());
    for (int speed : {1, 2, 3, 4, 5, 6}) {
      // setValue alone writes settings.speed and resets the interval, with no OK press; the free
      // Timer48Interval must agree with the dialog's timer for each speed.
      dialog.TrackBar1()->setValue(speed);
      QCOMPARE(settings.speed, speed);
      QCOMPARE(dialog.Timer48().interval(), intervals[speed]);
      QCOMPARE(ui::Timer48Interval(speed), intervals[speed]);
    }
    QCOMPARE(ui::Timer48Interval(0), 65);  // out of range: as the default speed 4
    QCOMPARE(ui::Timer48Interval(7), 65);
  }

  void TheCardRunsAndClosingStopsTheTimer() {
    FakeOptionsHost host(FakeOptionsHost::BuiltPlaces());
    ui::PackChoices choices;
    host.packs.LoadCardDeck(choices);
    GameSettings settings;
    // Speed 6 gives the shortest interval, 25, so the card moves well within QTRY's wait.
    settings.speed = 6;
    ui::TFormSpeed dialog(nullptr, settings, ui::SpeedPreviewCard(host.packs));
    dialog.show();
    const int start = dialog.CardLeft();
    // Retries until the card's left edge has moved more than 6 pixels from where it started, which
    // only the running timer can cause.
    QTRY_VERIFY(dialog.CardLeft() > start + 6);
    for (int i = 1; i <= 6; ++i)
      QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Label%1").arg(i)) != nullptr);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Label0"))->text().size() > 5);
    if (!qgetenv("WELKA_SCREENSHOTS").isEmpty()) {
      for (const auto& [language, code] : {std::pair{kEnglish, "eng"}, {kRussian, "rus"},
                                           {kChinese, "chi"}}) {
        SetLanguage(language);
        ui::TFormSpeed shot(nullptr, settings, ui::SpeedPreviewCard(host.packs));
        shot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shot));
        QTest::qWait(150);
        shot.grab().save(QString::fromLocal8Bit(qgetenv("WELKA_SCREENSHOTS")) +
                         QStringLiteral("/speed-%1.png").arg(QLatin1String(code)));
      }
      // The loop leaves Chinese set, so English is put back once the shots are saved.
      SetLanguage(kEnglish);
    }
    // Button1 closes the dialog: the timer must stop, and the card must not move over the next 100
    // ms.
    dialog.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QVERIFY(!dialog.Timer48().isActive());
    const int stopped = dialog.CardLeft();
    QTest::qWait(100);
    QCOMPARE(dialog.CardLeft(), stopped);
  }
};

QTEST_MAIN(SpeedDialogTest)
#include "speed_dialog_test.moc"
