// The window's animations on a plain client laid out like the card table: card flights drawn
// where their schedule says, blocking without delivering input or timer ticks, the overlay that
// keeps the table as it was, a trick leaving the window; the salute; the dialog icon; the card
// highlight; and the title animation's frames.
#include "ui/table/card_flight.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/table/highlight.h"
#include "ui/menu/intro.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/table/salute.h"

using namespace welka::ui;

namespace {

// Background green of the test client; pixel checks compare against it to tell the bare table from
// a drawn card or salute.
const QColor kTable(0, 96, 0);
// Fill of the hand area, different from both the table and the red card, so a starting place that
// has been drawn again can be recognised.
const QColor kHandColour(220, 200, 40);

// An opaque image of one colour, used for cards, the hand and the table centre so that pixel
// checks can test for exact colours.
QImage Solid(QSize size, const QColor& colour) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(colour);
  return img;
}

// A client of the table's size with a green background, the user's hand area and the centre.
struct TableLikeHost {
  QWidget client;
  PictureBox* hand;
  PictureBox* centre;

  // factor scales every size and place alike; each test shown uses the default of 1.
  explicit TableLikeHost(int factor = 1) {
    client.setFixedSize(760 * factor, 500 * factor);
    QPalette pal = client.palette();
    pal.setColor(QPalette::Window, kTable);
    client.setPalette(pal);
    client.setAutoFillBackground(true);
    // Both picture boxes are children of client, which deletes them with itself.
    hand = new PictureBox(&client, QStringLiteral("ImageCards4"));
    hand->setGeometry(180 * factor, 400 * factor, 400 * factor, 96 * factor);
    hand->SetPicture(QPixmap::fromImage(Solid(hand->size(), kHandColour)));
    centre = new PictureBox(&client, QStringLiteral("ImageStol"));
    centre->setGeometry(264 * factor, 150 * factor, 232 * factor, 200 * factor);
    centre->SetPicture(QPixmap::fromImage(Solid(centre->size(), kTable)));
    client.show();
    // A grab taken before the window is exposed may not be painted yet; a timeout is only a
    // warning, so the pixel checks that follow report what went wrong.
    if (!QTest::qWaitForWindowExposed(&client)) qWarning("the client was not exposed");
  }
  // grab renders the client with its children, the flight overlay included, so a shot shows what
  // the window shows at that moment.
  QImage Shot() { return client.grab().toImage(); }
};

// Finds the overlay that CardFlights adds to the client by its object name, so a test can see that
// it is hidden after a flight.
QWidget* Overlay(QWidget& client) {
  return client.findChild<QWidget*>(QStringLiteral("FlightOverlay"));
}

QString Where(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

}  // namespace

class CardFlightTest : public QObject {
  Q_OBJECT

 private slots:
  // Every frame shows the card at the point of the path that its step names, and the places it
  // left show the table again.
  void flightIsDrawnWhereTheScheduleSays() {
    TableLikeHost host;
    CardFlights flights(&host.client);
    // 16667 microseconds is one frame at 60 Hz.
    flights.SetFramePeriodUs(16667);
    const QImage card = Solid(QSize(71, 96), Qt::red);
    const QPoint from(200, 400), to(341, 250);
    // FlightPath gives the card's top-left corner for each step; a frame's step indexes into it.
    const std::vector<QPoint> path = FlightPath(from, to);
    std::vector<int> steps;
    QStringList faults;
    // onFrame runs inside FlyCard for each drawn frame, so the shot sees the window exactly as
    // that frame left it; faults are collected and checked afterwards, because a failed check
    // inside the lambda would only leave the lambda and not stop the flight.
    flights.onFrame = [&](const FlightFrame& f) {
      steps.push_back(f.step);
      const QRect r = f.cards.at(0);
      if (r.topLeft() != path[std::size_t(f.step)]) faults << "at " + Where(r.topLeft());
      const QImage shot = host.Shot();
      if (shot.pixelColor(r.center()) != QColor(Qt::red))
        faults << "no card at " + Where(r.center());
      if (!flights.InFlight()) faults << "flag not set";
      const QRect start(from, card.size());
      // The starting place is checked only once the card no longer overlaps it; its centre must
      // then show the hand colour again.
      if (!r.intersects(start) && shot.pixelColor(start.center()) != kHandColour)
        faults << "start not restored at step " + QString::number(f.step);
    };
    flights.FlyCard(card, from, to, 1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY(steps.size() >= 5);  // 150 pixels at 2 ms a pixel: about 300 ms
    QVERIFY(std::is_sorted(steps.begin(), steps.end()));
    // The last frame is the last point of the path, so the card ends exactly at to.
    QCOMPARE(steps.back(), int(path.size()) - 1);
    QVERIFY(!flights.InFlight());
    QVERIFY(!Overlay(host.client)->isVisible());
  }

  // The call returns when the card has arrived; a click, a key and timer ticks that come during
  // the flight wait and are delivered afterwards.
  void inputAndTimerTicksWaitUntilTheCardHasArrived() {
    TableLikeHost host;
    CardFlights flights(&host.client);
    int ticks = 0, clicks = 0, keys = 0;
    QTimer timer;
    // A 1 ms timer would tick many times during a flight of a few hundred milliseconds if timer
    // events were delivered while the card flies.
    timer.setInterval(1);
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    host.hand->onRelease = [&](QMouseEvent*) { ++clicks; };
    // Counts key presses reaching the hand and returns false, so the key goes on to the hand as
    // usual.
    struct KeyCounter : QObject {
      int* keys;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++*keys;
        return false;
      }
    } keyCounter;
    keyCounter.keys = &keys;
    host.hand->installEventFilter(&keyCounter);

    int seenDuring = 0;
    flights.onFrame = [&](const FlightFrame& f) {
      // On the first frame a click and a key are posted to the hand while the flight runs;
      // seenDuring adds up all three counters at every frame and must stay zero.
      if (f.frame == 0) {
        const QPointF at(20, 20);
        QCoreApplication::postEvent(
            host.hand, new QMouseEvent(QEvent::MouseButtonRelease, at, host.hand->mapToGlobal(at),
                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            host.hand, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
      }
      seenDuring += ticks + clicks + keys;
    };
    const QPoint from(200, 400), to(341, 250);
    // The schedule for this path at speed 2 gives the earliest moment FlyCard may return.
    const FlightSchedule schedule = ScheduleFlight(int(FlightPath(from, to).size()), 2);
    timer.start();
    // Only ticks delivered after this point count.
    ticks = 0;
    QElapsedTimer clock;
    clock.start();
    flights.FlyCard(Solid(QSize(71, 96), Qt::red), from, to, 2);
    // Nanoseconds divided by 1000 give microseconds, the unit of endUs.
    const qint64 tookUs = clock.nsecsElapsed() / 1000;
    QCOMPARE(seenDuring, 0);
    QCOMPARE(ticks + clicks + keys, 0);
    QVERIFY2(tookUs >= schedule.endUs, qPrintable(QString::number(tookUs)));
    // One round of event processing delivers the posted click and key; the timer may need longer,
    // so QTRY_VERIFY waits for its first tick.
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 1);
    QCOMPARE(keys, 1);
    QTRY_VERIFY(ticks >= 1);
  }

  // While the card flies the overlay shows the copy taken at the start: a control that changes
  // under it is seen only after the flight.
  void overlayShowsTheBackgroundCopy() {
    TableLikeHost host;
    CardFlights flights(&host.client);
    // The point (570, 490), near the hand's bottom-right corner, lies away from the card's path
    // from (200, 400) to (341, 250), so only the hand's own picture decides its colour.
    const QPoint inHand = host.hand->geometry().topLeft() + QPoint(390, 90);
    QColor during;
    flights.onFrame = [&](const FlightFrame& f) {
      if (f.frame == 0)
        host.hand->SetPicture(QPixmap::fromImage(Solid(host.hand->size(), Qt::blue)));
      during = host.Shot().pixelColor(inHand);
    };
    flights.FlyCard(Solid(QSize(71, 96), Qt::red), QPoint(200, 400), QPoint(341, 250), 4);
    QCOMPARE(during, kHandColour);
    // Once the flight ends the overlay no longer covers the hand and the blue picture shows.
    QCOMPARE(host.Shot().pixelColor(inHand), QColor(Qt::blue));
  }

  void speedSixAndCoincidentPointsDrawOneFrame_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("speed 6") << 6 << QPoint(200, 400) << QPoint(341, 250);
    QTest::newRow("coincident points") << 1 << QPoint(341, 250) << QPoint(341, 250);
  }
  void speedSixAndCoincidentPointsDrawOneFrame() {
    QFETCH(int, speed);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    TableLikeHost host;
    CardFlights flights(&host.client);
    std::vector<QPoint> drawnAt;
    // Records the top-left corner of the card in each frame; both cases must draw exactly one
    // frame, placed at to.
    flights.onFrame = [&](const FlightFrame& f) { drawnAt.push_back(f.cards.at(0).topLeft()); };
    flights.FlyCard(Solid(QSize(71, 96), Qt::red), from, to, speed);
    QCOMPARE(drawnAt, std::vector<QPoint>{to});
    QCOMPARE(flights.LastTiming().frames, 1);
  }

  // A trick: four cards fly together, each on its own line, until all have left the window; then
  // the pause passes with the table (cleared) still shown.
  void trickLeavesTheWindowThenPauses() {
    TableLikeHost host;
    CardFlights flights(&host.client);
    const QSize card(71, 96);
    // Index 0 holds an empty rectangle and seats 1 to 4 follow; seat 4 matches the user's hand of
    // TableLikeHost.
    const std::array<QRect, 5> hands = {QRect(), QRect(10, 178, 190, 96), QRect(285, 8, 190, 96),
                                        QRect(560, 178, 190, 96), QRect(180, 400, 400, 96)};
    // TrickTargetFor gives one target for all four cards, for seat 1; the check after the flight
    // shows that it lies where no card overlaps the client.
    const QPoint target = TrickTargetFor(1, host.client.size(), card, hands);
    const QColor colours[4] = {Qt::red, Qt::blue, Qt::white, Qt::black};
    const QPoint places[4] = {{264, 200}, {341, 150}, {418, 200}, {341, 250}};
    std::vector<FlyingCard> cards;
    std::size_t longest = 0;
    for (int i = 0; i < 4; ++i) {
      cards.push_back({Solid(card, colours[i]), places[i], target});
      // The card with the longest path sets how long the trick flies.
      longest = std::max(longest, FlightPath(places[i], target).size());
    }
    QStringList faults;
    std::vector<QRect> last;
    flights.onFrame = [&](const FlightFrame& f) {
      for (int i = 0; i < 4; ++i) {
        const std::vector<QPoint> path = FlightPath(places[i], target);
        // A shorter path runs out of points before the longest one; from then on that card stays
        // at its last point.
        const QPoint expected = path[std::min<std::size_t>(std::size_t(f.step), path.size() - 1)];
        if (f.cards[std::size_t(i)].topLeft() != expected)
          faults << QString::number(i) + Where(expected);
      }
      last = f.cards;
    };
    flights.FlyCards(cards, 5, kTrickPauseMs);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // In the last frame no card overlaps the client, so every card has left the window.
    for (const QRect& r : last) QVERIFY(!r.intersects(host.client.rect()));
    const FlightSchedule s = ScheduleFlight(int(longest), 5);
    // The pause comes after the last step, so the flight lasts at least the end of the longest
    // schedule plus kTrickPauseMs, turned into microseconds.
    QVERIFY(flights.LastTiming().durationUs >= s.endUs + kTrickPauseMs * 1000);
  }

  // --- The salute ----------------------------------------------------------------------------
  void saluteShowsTheStripAtThePointer() {
    TableLikeHost host;
    // CardPacks looks for the graphics pack in the build folder and in its parent.
    CardPacks packs({QStringLiteral(WELKA_BIN_DIR), QStringLiteral(WELKA_BIN_DIR "/..")}, {});
    std::vector<int> frames;
    bool sparks = false;
    const QRect square(QPoint(330, 200), QSize(100, 100));
    QElapsedTimer clock;
    clock.start();
    const bool played =
        PlaySalute(&host.client, packs, square.center() + QPoint(1, 1), [&](int frame) {
          frames.push_back(frame);
          // The square lies inside the centre box, which is painted table green, so a pixel in
          // frames 5 to 20 that is neither table nor hand colour comes from the salute.
          if (frame >= 5 && frame <= 20 && !sparks) {
            const QImage shot = host.Shot().copy(square);
            for (int y = 0; y < shot.height() && !sparks; ++y)
              for (int x = 0; x < shot.width() && !sparks; ++x)
                sparks = shot.pixelColor(x, y) != kTable && shot.pixelColor(x, y) != kHandColour;
          }
        });
    QVERIFY(played);
    QVERIFY(sparks);
    // PlaySalute blocks for at least kSaluteFrames frames of kSaluteFrameMs each.
    QVERIFY(clock.elapsed() >= kSaluteFrames * kSaluteFrameMs);
    QCOMPARE(frames.back(), kSaluteFrames - 1);
    QVERIFY(std::is_sorted(frames.begin(), frames.end()));
    // Once the salute ends its overlay is gone from the client, not just hidden.
    QVERIFY(host.client.findChild<QWidget*>(QStringLiteral("SaluteOverlay")) == nullptr);
  }

  void saluteNeedsTheGraphicsPack() {
    TableLikeHost host;
    QTemporaryDir empty;
    CardPacks packs({empty.path(), empty.path()}, {});
    int frames = 0;
    // With an empty folder the pack is missing, so PlaySalute returns false and the callback is
    // never called.
    QVERIFY(!PlaySalute(&host.client, packs, QPoint(380, 250), [&](int) { ++frames; }));
    CardPacks present({QStringLiteral(WELKA_BIN_DIR), QStringLiteral(WELKA_BIN_DIR "/..")}, {});
    // With the pack present, a point outside the client also gives false and draws no frame.
    QVERIFY(!PlaySalute(&host.client, present, QPoint(-300, -300), [&](int) { ++frames; }));
    QCOMPARE(frames, 0);
  }

  void saluteGoesToThePointerOverTheClickedControl() {
    TableLikeHost host;
    // With the pointer outside the control, SaluteCentre uses the control's centre; with the
    // pointer over it, the pointer's place in client coordinates.
    QCursor::setPos(host.client.mapToGlobal(QPoint(5, 5)));
    QCOMPARE(SaluteCentre(&host.client, host.hand), host.hand->geometry().center());
    const QPoint over = host.hand->geometry().topLeft() + QPoint(30, 20);
    QCursor::setPos(host.client.mapToGlobal(over));
    QCOMPARE(SaluteCentre(&host.client, host.hand), over);
  }

  // --- The dialog icon ---------------------------------------------------------------------------
  // --- The card highlight
  // --------------------------------------------------------------------------
  void highlightInvertsTheVisiblePartAndBack_data() {
    QTest::addColumn<int>("sizeClass");
    QTest::addColumn<QSize>("card");
    QTest::newRow("size class 1") << 1 << QSize(71, 96);
    QTest::newRow("scaled") << 2 << QSize(146, 198);
  }
  void highlightInvertsTheVisiblePartAndBack() {
    QFETCH(int, sizeClass);
    QFETCH(QSize, card);
    const int radius = 16;
    // Three cards at 0, half a card and a full card overlap like a fanned hand; card 1 is painted
    // over the right half of card 0, so only the left half of card 0 is visible.
    const std::vector<int> lefts = {0, card.width() / 2, card.width()};
    QImage hand(card.width() * 2 + 10, card.height(), QImage::Format_ARGB32_Premultiplied);
    hand.fill(QColor(30, 120, 30));
    {
      QPainter p(&hand);
      const QColor faces[3] = {QColor(200, 40, 40), QColor(40, 40, 200), QColor(240, 240, 240)};
      for (int i = 0; i < 3; ++i) {
        // Each face is painted through CardShape's clip, so its rounded corners keep the
        // background colour.
        p.setClipRegion(CardShape(QPoint(lefts[std::size_t(i)], 0), card, sizeClass, radius));
        p.fillRect(QRect(QPoint(lefts[std::size_t(i)], 0), card), faces[i]);
      }
    }
    const QImage before = hand;
    HighlightCard(hand, lefts, 0, card, sizeClass, radius);
    const QPoint mine(5, card.height() / 2), theirs(card.width() / 2 + 5, card.height() / 2);
    const QColor was = before.pixelColor(mine);
    // Inside the visible part each channel becomes 255 minus its old value: the red face (200, 40,
    // 40) becomes (55, 215, 215).
    QCOMPARE(hand.pixelColor(mine), QColor(255 - was.red(), 255 - was.green(), 255 - was.blue()));
    // A point on card 1, which covers card 0 there, must keep its colour.
    QCOMPARE(hand.pixelColor(theirs), before.pixelColor(theirs));
    QCOMPARE(hand.pixelColor(QPoint(0, 0)), before.pixelColor(QPoint(0, 0)));  // a cut corner
    HighlightCard(hand, lefts, 0, card, sizeClass, radius);
    // A second highlight inverts the same pixels back, so the image equals the one taken before.
    QCOMPARE(hand, before);
  }

  // --- The title animation ---------------------------------------------------------------------
  void titleFramesShowPanelsLettersAndCirclingPictures() {
    TitleAnimation title({QStringLiteral("Welka"), QStringLiteral("December 12, 2026"),
                          QStringLiteral("Welka team"), QStringLiteral("V 5.7f")});
    const QSize small(760, 500);
    // PlayIntro draws the frame for a given tick at the given size.
    const QImage first = title.PlayIntro(0, small).copy();
    QCOMPARE(first.size(), small);
    QCOMPARE(first.pixelColor(5, 5), QColor(Qt::black));
    QCOMPARE(first.pixelColor(140, 250), QColor(192, 192, 192));  // the outer panel
    QCOMPARE(first.pixelColor(130, 250), QColor(Qt::white));      // its raised edge
    QCOMPARE(first.pixelColor(135, 250), QColor(Qt::black));      // its sunken edge
    // The first letter, "W", in purple at the start and in lime ten ticks later.
    const int x0 = TitleLetterXs(QStringLiteral("WELKA")).front();
    const QRect cell(x0, kTitleLetterTop, kTitlePitch, kTitleLetterCell);
    auto count = [&cell](const QImage& img, const QColor& c) {
      int n = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) n += img.pixelColor(x, y) == c;
      return n;
    };
    // More than 30 pixels of a colour mean the letter is drawn in it; at tick 10 no purple pixel
    // may be left.
    QVERIFY(count(first, QColor(128, 0, 128)) > 30);
    const QImage tenth = title.PlayIntro(10, small).copy();
    QVERIFY(count(tenth, QColor(0, 255, 0)) > 30);
    QCOMPARE(count(tenth, QColor(128, 0, 128)), 0);
    // Picture 0 starts in the top-left corner of its round and has left it 200 ticks later.
    const QRect corner(QPoint(155, 68), QSize(kTitlePictureSide, kTitlePictureSide));
    auto silverOnly = [&corner](const QImage& img) {
      for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
          if (img.pixelColor(x, y) != QColor(192, 192, 192)) return false;
      return true;
    };
    QVERIFY(!silverOnly(first));
    QVERIFY(silverOnly(title.PlayIntro(200, small)));

    // At twice the size, the panel point doubles as well: (140, 250) becomes (280, 500).
    const QImage large = title.PlayIntro(0, QSize(1520, 1000)).copy();
    QCOMPARE(large.size(), QSize(1520, 1000));
    QCOMPARE(large.pixelColor(280, 500), QColor(192, 192, 192));
    // When WELKA_SCREENSHOTS names a folder, frame 137 is saved there as a picture; when it is
    // unset, nothing is written.
    const QByteArray where = qgetenv("WELKA_SCREENSHOTS");
    if (!where.isEmpty())
      title.PlayIntro(137, small).save(QString::fromLocal8Bit(where) + "/title-animation.png");
  }
};

// QTEST_MAIN creates the application object that the widgets need and runs every private slot,
// each _data slot before its test.
QTEST_MAIN(CardFlightTest)
#include "card_flight_test.moc"
