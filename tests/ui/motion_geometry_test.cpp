// The arithmetic of the window's animations, without a screen: the line a card flies along, the
// speed table and the frames it gives, where a trick flies off to, the title's letters, colours
// and circling pictures, the dialog icon's frame counter and the highlighted part of a card.
#include <QtTest>

#include "ui/table/card_flight.h"
#include "ui/table/highlight.h"
#include "ui/menu/intro.h"

using namespace welka::ui;

using Points = QList<QPoint>;
Q_DECLARE_METATYPE(Points)

namespace {

Points ToList(const std::vector<QPoint>& v) { return Points(v.begin(), v.end()); }

}  // namespace

class MotionGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  // --- The line of a flight ----------------------------------------------------------------
  void flightPathFollowsTheLineRule_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Points>("expected");
    QTest::newRow("coincident points: one step") << QPoint(5, 7) << QPoint(5, 7) << Points{{5, 7}};
    QTest::newRow("horizontal: only x moves")
        << QPoint(10, 20) << QPoint(14, 20)
        << Points{{10, 20}, {11, 20}, {12, 20}, {13, 20}, {14, 20}};
    QTest::newRow("vertical upwards: only y moves")
        << QPoint(3, 9) << QPoint(3, 6) << Points{{3, 9}, {3, 8}, {3, 7}, {3, 6}};
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(-3, 3)
                              << Points{{0, 0}, {-1, 1}, {-2, 2}, {-3, 3}};
    // 0.5 and 1.5 are exact halves: they go to 0 and 2, the even neighbours.
    QTest::newRow("halves to even, x major")
        << QPoint(0, 0) << QPoint(4, 2) << Points{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}};
    QTest::newRow("negative halves to even")
        << QPoint(0, 0) << QPoint(4, -2) << Points{{0, 0}, {1, 0}, {2, -1}, {3, -2}, {4, -2}};
    QTest::newRow("the way back is not the mirror")
        << QPoint(4, 2) << QPoint(0, 0) << Points{{4, 2}, {3, 2}, {2, 1}, {1, 0}, {0, 0}};
    QTest::newRow("halves to even, y major")
        << QPoint(0, 0) << QPoint(2, 4) << Points{{0, 0}, {0, 1}, {1, 2}, {2, 3}, {2, 4}};
    QTest::newRow("thirds round to nearest")
        << QPoint(0, 0) << QPoint(3, 1) << Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}};
  }
  void flightPathFollowsTheLineRule() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Points, expected);
    QCOMPARE(ToList(FlightPath(from, to)), expected);
  }

  // A long flight moves exactly one pixel along its longer axis per step and ends on its target.
  void longFlightsStepOnePixelAtATime() {
    for (const auto& [from, to] : {std::pair{QPoint(264, 400), QPoint(341, 250)},
                                   std::pair{QPoint(1000, 300), QPoint(-146, 356)},
                                   std::pair{QPoint(600, 500), QPoint(600, 1000)}}) {
      const std::vector<QPoint> path = FlightPath(from, to);
      const int dx = std::abs(to.x() - from.x());
      const int dy = std::abs(to.y() - from.y());
      QCOMPARE(int(path.size()), std::max(dx, dy) + 1);
      QCOMPARE(path.front(), from);
      QCOMPARE(path.back(), to);
      for (std::size_t i = 1; i < path.size(); ++i) {
        const QPoint d = path[i] - path[i - 1];
        QCOMPARE(dx >= dy ? std::abs(d.x()) : std::abs(d.y()), 1);
        QVERIFY(std::abs(dx >= dy ? d.y() : d.x()) <= 1);
      }
    }
  }

  // --- The speed table ---------------------------------------------------------------------
  void speedTableWaits_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<int>>("waitsAfterSteps1to6");
    QTest::newRow("1: 2 ms after every step")
        << 1 << QList<int>{2000, 2000, 2000, 2000, 2000, 2000};
    QTest::newRow("2: 1 ms after every step")
        << 2 << QList<int>{1000, 1000, 1000, 1000, 1000, 1000};
    QTest::newRow("3: 1 ms after every second step") << 3 << QList<int>{0, 1000, 0, 1000, 0, 1000};
    QTest::newRow("4: 1 ms after every third step") << 4 << QList<int>{0, 0, 1000, 0, 0, 1000};
    QTest::newRow("5: 1 ms after every fourth step") << 5 << QList<int>{0, 0, 0, 1000, 0, 0};
    QTest::newRow("6: no waits") << 6 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("7 counts as the default 4") << 7 << QList<int>{0, 0, 1000, 0, 0, 1000};
  }
  void speedTableWaits() {
    QFETCH(int, speed);
    QFETCH(QList<int>, waitsAfterSteps1to6);
    QList<int> waits;
    for (int step = 1; step <= 6; ++step) waits << WaitAfterStepUs(speed, step);
    QCOMPARE(waits, waitsAfterSteps1to6);
  }

  // A 100-pixel flight: how long it lasts and how many frames a 60 Hz display shows of it.
  void framesOfAHundredPixelFlight_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<qint64>("lastStepUs");
    QTest::addColumn<qint64>("endUs");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("first");  // the first frame shows the last point due at once
    // Speed 1: step i (i >= 1) is drawn at 2 ms x (i - 1): the last at 196 ms, frames at 0, 16.7,
    // ..., 183.3 ms and one more for the end.
    QTest::newRow("1") << 1 << qint64(196000) << qint64(198000) << 13 << 1;
    QTest::newRow("2") << 2 << qint64(98000) << qint64(99000) << 7 << 1;
    QTest::newRow("4") << 4 << qint64(32000) << qint64(33000) << 3 << 3;
    QTest::newRow("5") << 5 << qint64(24000) << qint64(24000) << 3 << 4;
    QTest::newRow("6: only the end") << 6 << qint64(0) << qint64(0) << 1 << 99;
  }
  void framesOfAHundredPixelFlight() {
    QFETCH(int, speed);
    QFETCH(qint64, lastStepUs);
    QFETCH(qint64, endUs);
    QFETCH(int, frames);
    QFETCH(int, first);
    const FlightSchedule s = ScheduleFlight(100, speed);
    QCOMPARE(s.LastUs(), lastStepUs);
    QCOMPARE(s.endUs, endUs);
    const std::vector<int> steps = FrameSteps(s, 16667);
    QCOMPARE(int(steps.size()), frames);
    QCOMPARE(steps.back(), 99);
    QVERIFY(std::is_sorted(steps.begin(), steps.end()));
    QVERIFY(std::adjacent_find(steps.begin(), steps.end()) == steps.end());
    QCOMPARE(steps.front(), first);
  }

  void speedSixAndCoincidentPointsDrawOnce() {
    QCOMPARE(FrameSteps(ScheduleFlight(400, 6), 16667), std::vector<int>{399});
    for (int speed = 1; speed <= 6; ++speed) {
      const FlightSchedule s = ScheduleFlight(int(FlightPath({7, 7}, {7, 7}).size()), speed);
      QCOMPARE(FrameSteps(s, 16667), std::vector<int>{0});
      QCOMPARE(s.endUs, qint64(0));
    }
  }

  void stepAtTakesTheLastStepDue() {
    const FlightSchedule s = ScheduleFlight(10, 1);  // points 0..9 at 0, 0, 2, 4, ... 16 ms
    QCOMPARE(StepAt(s, 0), 1);
    QCOMPARE(StepAt(s, 1999), 1);
    QCOMPARE(StepAt(s, 2000), 2);
    QCOMPARE(StepAt(s, 16000), 9);
    QCOMPARE(StepAt(s, 1000000), 9);
  }

  // --- Where a trick goes --------------------------------------------------------------------
  void trickTargetsLieWhollyOutsideTheWindow_data() {
    QTest::addColumn<int>("factor");  // 1: window size 1, 2: window size 5
    QTest::addColumn<QSize>("card");
    QTest::addColumn<Points>("targets");  // winners 1..4
    QTest::newRow("size 1") << 1 << QSize(71, 96)
                            << Points{{-71, 178}, {345, -96}, {831, 178}, {345, 500}};
    QTest::newRow("size 5") << 2 << QSize(146, 198)
                            << Points{{-146, 356}, {687, -198}, {1666, 356}, {687, 1000}};
  }
  void trickTargetsLieWhollyOutsideTheWindow() {
    QFETCH(int, factor);
    QFETCH(QSize, card);
    QFETCH(Points, targets);
    const int f = factor;
    const QSize client(760 * f, 500 * f);
    // The hand areas of the table at that size.
    const std::array<QRect, 5> hands = {QRect(), QRect(10 * f, 178 * f, 190 * f, card.height()),
                                        QRect(285 * f, 8 * f, 190 * f, card.height()),
                                        QRect(560 * f, 178 * f, 190 * f, card.height()),
                                        QRect(180 * f, 400 * f, 400 * f, card.height())};
    const QRect window(QPoint(0, 0), client);
    for (int winner = 1; winner <= 4; ++winner) {
      const QPoint at = TrickTargetFor(winner, client, card, hands);
      QCOMPARE(at, targets[winner - 1]);
      QVERIFY2(!QRect(at, card).intersects(window), qPrintable(QString::number(winner)));
    }
    // The left winner's cards end with their right edge just left of the window.
    QCOMPARE(QRect(TrickTargetFor(1, client, card, hands), card).right(), -1);
  }

  // --- The title ---------------------------------------------------------------------------
  void titleLetterPositions_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QList<int>>("xs");
    QTest::newRow("one letter at 368") << "A" << QList<int>{368};
    QTest::newRow("ten plain letters from 251")
        << "ABCDEFGHJK" << QList<int>{251, 277, 303, 329, 355, 381, 407, 433, 459, 485};
    // W: start 5 left, +8 for the letters after it. I: start 6 right, -12 for the letters after
    // it, itself 3 right. Start 251 - 5 + 6 + 6 = 258.
    QTest::newRow("ten letters with W and two I")
        << "WINTERKING" << QList<int>{258, 295, 306, 332, 358, 384, 410, 439, 450, 476};
    QTest::newRow("the game's name") << "WELKA" << QList<int>{311, 345, 371, 397, 423};
    QTest::newRow("Q and hyphen") << "Q-A" << QList<int>{344, 379, 392};
    QTest::newRow("Cyrillic wide letters") << QString::fromUtf8("ЖЮА") << QList<int>{332, 366, 400};
    QTest::newRow("I with acute") << QString::fromUtf8("ÍA") << QList<int>{364, 375};
    // Full-width letters count as wide: 368 - 39 - 4 x 5 = 309, then 34 apart.
    QTest::newRow("Japanese") << QString::fromUtf8("ヴェルカ") << QList<int>{309, 343, 377, 411};
  }
  void titleLetterPositions() {
    QFETCH(QString, letters);
    QFETCH(QList<int>, xs);
    const std::vector<int> got = TitleLetterXs(letters);
    QCOMPARE(QList<int>(got.begin(), got.end()), xs);
  }

  void titleSpellsAtMostTenCapitals() {
    QCOMPARE(TitleLetters(QStringLiteral("Welka")), QStringLiteral("WELKA"));
    QCOMPARE(TitleLetters(QString::fromUtf8("Велька")), QString::fromUtf8("ВЕЛЬКА"));
    QCOMPARE(TitleLetters(QStringLiteral("abcdefghijkl")), QStringLiteral("ABCDEFGHIJ"));
  }

  void titleColoursMoveOnEveryTenTicks() {
    const QColor purple(128, 0, 128), aqua(0, 255, 255), lime(0, 255, 0), maroon(128, 0, 0);
    QCOMPARE(TitleLetterColour(1, 0), purple);
    QCOMPARE(TitleLetterColour(2, 9), aqua);
    QCOMPARE(TitleLetterColour(10, 9), lime);
    // After ten ticks letter 1 has letter 10's colour and letter 2 letter 1's.
    QCOMPARE(TitleLetterColour(1, 10), lime);
    QCOMPARE(TitleLetterColour(2, 10), purple);
    QCOMPARE(TitleLetterColour(1, 20), maroon);
    // Ten moves bring the colours back.
    for (int k = 1; k <= 10; ++k) QCOMPARE(TitleLetterColour(k, 100), TitleLetterColour(k, 0));
  }

  void circlingPicturesGoClockwise_data() {
    QTest::addColumn<int>("tick");
    QTest::addColumn<Points>("positions");  // pictures 0..3
    QTest::newRow("start: the corners")
        << 0 << Points{{155, 68}, {550, 68}, {155, 362}, {550, 362}};
    QTest::newRow("one tick") << 1 << Points{{156, 68}, {550, 69}, {155, 361}, {549, 362}};
    QTest::newRow("100 ticks") << 100 << Points{{255, 68}, {550, 168}, {155, 262}, {450, 362}};
    QTest::newRow("round the top-right corner")
        << 400 << Points{{550, 73}, {444, 362}, {261, 68}, {155, 357}};
    QTest::newRow("a whole round (1378 pixels)")
        << 1378 << Points{{155, 68}, {550, 68}, {155, 362}, {550, 362}};
  }
  void circlingPicturesGoClockwise() {
    QFETCH(int, tick);
    QFETCH(Points, positions);
    for (int i = 0; i < 4; ++i) QCOMPARE(CirclingPicturePosition(i, tick), positions[i]);
  }

  // --- Highlight ----------------------------------------------------------------
  void visiblePartOfAnOverlappedCard() {
    const QSize card(71, 96);
    const std::vector<int> lefts = {0, 36, 72};
    const QRegion first = VisibleCardRegion(lefts, 0, card, 1, 0);
    QVERIFY(first.contains(QPoint(35, 50)));
    QVERIFY(!first.contains(QPoint(36, 50)));
    // The next card's cut corners let this card's pixels through.
    for (const QPoint p : {QPoint(36, 0), QPoint(37, 0), QPoint(36, 1), QPoint(36, 95)})
      QVERIFY2(first.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    QVERIFY(!first.contains(QPoint(38, 0)));
    QVERIFY(!first.contains(QPoint(0, 0)));  // its own cut corner
    // The last card shows whole.
    const QRegion last = VisibleCardRegion(lefts, 2, card, 1, 0);
    QCOMPARE(last.boundingRect(), QRect(72, 0, 71, 96));
    QVERIFY(last.contains(QPoint(72 + 70, 50)));
    QVERIFY(VisibleCardRegion(lefts, 3, card, 1, 0).isEmpty());

    // Scaled class: the next card's rounded corner uncovers a little of this one.
    const QSize big(146, 198);
    const QRegion scaled = VisibleCardRegion({0, 50}, 0, big, 2, 16);
    QVERIFY(scaled.contains(QPoint(49, 100)));
    QVERIFY(scaled.contains(QPoint(51, 1)));
    QVERIFY(!scaled.contains(QPoint(60, 100)));
    QVERIFY(!scaled.contains(QPoint(0, 0)));
    // Side by side: nothing is taken away.
    QCOMPARE(VisibleCardRegion({0, 74}, 0, card, 1, 0), CardShape(QPoint(0, 0), card, 1, 0));
  }
};

QTEST_APPLESS_MAIN(MotionGeometryTest)
#include "motion_geometry_test.moc"
