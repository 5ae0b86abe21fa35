// Card flights in the real window: a whole game played with flights on at speed 5, a click made
// while a computer's card is in the air that plays the user's card once it has landed, and a
// recording of a trick flying off (docs/screenshots).
//
// The window's own wiring of the flights lives in TForm1; here the table's host is replaced,
// through the window's public API, by one that flies the cards the way that wiring does.
#include <QMouseEvent>
#include <QTest>

#include "core/rules.h"
#include "tools/gif/gif_writer.h"
#include "ui/table/card_flight.h"
#include "ui/look/cards_button.h"
#include "ui/table/hand_layout.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/table/table_screen.h"
#include "window_fixture.h"

using namespace welka;
using namespace welka::test;

namespace {

// The table background the window shows (the built-in one of the default settings).
QImage TableBackground(const ui::TForm1& w) {
  const QString bin = QStringLiteral(WELKA_BIN_DIR);
  ui::CardPacks packs({bin, bin + QStringLiteral("/..")}, {});
  packs.SetWindow(ui::ScaleForWindowSize(w.Settings().windowSize));
  ui::PackChoices choices;
  packs.LoadBackground(choices, 0);
  return packs.Background();
}

struct FlightWiring {
  ui::TForm1& w;
  ui::CardFlights flights;
  QImage background;
  int cardFlights = 0;
  int trickFlights = 0;
  QStringList faults;
  ui::FrameTiming worst;  // the longest gaps and paints seen
  std::function<void(int seat)> beforeCardFlight;

  explicit FlightWiring(WindowFixture& f) : w(*f.window), flights(f.window->Client()) {
    background = TableBackground(w);
    ui::TableHost host;
    host.playEffect = [&f](std::string_view name) { f.sound->PlayEffect(name, false); };
    host.flyCardToTable = [this](int seat, int fromSlot, const Card& card) {
      if (!w.Settings().flyingCards) return;
      ++cardFlights;
      if (beforeCardFlight) beforeCardFlight(seat);
      QPoint landed;
      flights.onFrame = [&landed](const ui::FlightFrame& fr) { landed = fr.cards.at(0).topLeft(); };
      ui::FlyCardToTable(flights, w.Table(), seat, fromSlot, card, w.Settings().speed);
      flights.onFrame = {};
      if (landed != w.Table().TableSlot(seat))
        faults << QStringLiteral("card of seat %1 landed off its slot").arg(seat);
      Check();
    };
    host.flyTrickAway = [this](int winner) {
      if (!w.Settings().flyingCards) return;
      ++trickFlights;
      std::vector<QRect> last;
      flights.onFrame = [&last](const ui::FlightFrame& fr) { last = fr.cards; };
      ui::FlyTrickOff(flights, w.Table(), w.State(), winner, w.Settings().speed, background);
      flights.onFrame = {};
      if (last.size() != 4) faults << QStringLiteral("a trick of %1 cards").arg(last.size());
      for (const QRect& r : last)
        if (r.intersects(w.Client()->rect()))
          faults << QStringLiteral("a card stayed on the window");
      Check();
    };
    host.dealStarted = [&f] { f.sound->MenuMusic(false); };
    host.setTimer1 = [](int, bool) {};
    host.setGameMenu = [this](bool genCount, bool quit, bool changeName) {
      w.PopupAction("GenCount")->setEnabled(genCount);
      w.PopupAction("Quit")->setEnabled(quit);
      w.PopupAction("ChangeName")->setEnabled(changeName);
    };
    host.pauseWithRepaint = [this](int ms) {
      w.repaint();
      QTest::qWait(ms);
    };
    w.Table().SetHost(std::move(host));
  }

  void Check() {
    if (flights.InFlight()) faults << QStringLiteral("the overlay stayed up");
    const ui::FrameTiming& t = flights.LastTiming();
    worst.longestGapUs = std::max(worst.longestGapUs, t.longestGapUs);
    worst.longestPaintUs = std::max(worst.longestPaintUs, t.longestPaintUs);
    worst.gapsOver20ms += t.gapsOver20ms;
    worst.frames += t.frames;
  }
};

QPoint SlotPoint(ui::TForm1& w, int slot) {
  ui::TableScreen& t = w.Table();
  const auto lefts = ui::HandCardLefts(w.State().CardsLeft[kUserSeat], t.Hand(kUserSeat)->width(),
                                       t.CardSize().width());
  return {lefts[std::size_t(slot - 1)] + 4, t.CardSize().height() / 2};
}

void AnswerGuest(DialogAnswerer& a) {
  a.answers[QStringLiteral("TFormPassword")] = [](QDialog* d) {
    d->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("Flyer"));
    DialogAnswerer::Click(d, "OK");
  };
  a.answers[QStringLiteral("TFormCount")] = [](QDialog* d) { DialogAnswerer::Click(d, "Button1"); };
}

// The window on the table of a guest's new game, with flights on at the given speed.
struct FlightGame {
  WindowFixture f;
  DialogAnswerer answers;
  std::unique_ptr<FlightWiring> wiring;

  explicit FlightGame(int speed) {
    AnswerGuest(answers);
    f.Start();
    W().MutableSettings().flyingCards = true;
    W().MutableSettings().speed = speed;
    wiring = std::make_unique<FlightWiring>(f);
    W().LeaveTitle();
    QTest::mouseClick(W().MenuButton(6), Qt::LeftButton);
    QTRY_VERIFY(W().State().Running);
  }
  ui::TForm1& W() { return *f.window; }
};

// One move of the game: the user plays a legal card, a computer seat moves, or Button7 advances.
// False when the game is stuck.
bool Advance(ui::TForm1& w) {
  const GameState& g = w.State();
  if (g.State == PlayState::Tricks && g.Turn == kUserSeat) {
    for (int slot = 1; slot <= g.CardsLeft[kUserSeat]; ++slot) {
      if (!IsLegal(g, kUserSeat, slot)) continue;
      QTest::mouseClick(w.Table().Hand(kUserSeat), Qt::LeftButton, {}, SlotPoint(w, slot));
      return true;
    }
    return false;
  }
  if (g.State == PlayState::Tricks) {
    w.Timer1Tick();
    return true;
  }
  if (!w.Table().Button7()->isEnabled()) return false;
  QTest::mouseClick(w.Table().Button7(), Qt::LeftButton);
  return true;
}

}  // namespace

class FlightGameTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeGameWithFlightsAtSpeedFive() {
    FlightGame game(5);
    ui::TForm1& w = game.W();
    FlightWiring& wiring = *game.wiring;
    for (int step = 0; step < 5000 && !w.State().GameScored; ++step) QVERIFY(Advance(w));
    QVERIFY(w.State().GameScored);
    QVERIFY2(wiring.faults.isEmpty(), qPrintable(wiring.faults.mid(0, 5).join("; ")));
    // Every card of every deal flew to the table, and every trick flew off.
    const int deals = w.State().DealNumber;
    QCOMPARE(wiring.trickFlights, deals * 10);
    QCOMPARE(wiring.cardFlights, deals * 40);
    qInfo(
        "%d deals, %d card flights, %d trick flights, %d frames; longest gap %.1f ms, "
        "longest paint %.1f ms, %d gaps over 20 ms",
        deals, wiring.cardFlights, wiring.trickFlights, wiring.worst.frames,
        wiring.worst.longestGapUs / 1000.0, wiring.worst.longestPaintUs / 1000.0,
        wiring.worst.gapsOver20ms);
    QVERIFY(!w.Client()->findChild<QWidget*>(QStringLiteral("FlightOverlay"))->isVisible());
  }

  // A click on the user's hand while the right-hand opponent's card is still flying is kept and
  // plays the user's card as soon as the flight is over.
  void clickDuringAFlightIsNotLost() {
    FlightGame game(3);
    ui::TForm1& w = game.W();
    FlightWiring& wiring = *game.wiring;
    Card clicked;
    int userCardsAtLanding = -1;
    wiring.beforeCardFlight = [&](int seat) {
      const GameState& g = w.State();
      if (!clicked.IsEmpty() || NextSeat(seat, g.Variant) != kUserSeat || g.TrickPos > 3) return;
      GameState next = g;  // the state when the user is to play
      ++next.TrickPos;
      for (int slot = 1; slot <= g.CardsLeft[kUserSeat]; ++slot) {
        if (!IsLegal(next, kUserSeat, slot)) continue;
        clicked = g.Hands[kUserSeat][slot];
        ui::PictureBox* hand = w.Table().Hand(kUserSeat);
        const QPointF at = SlotPoint(w, slot);
        QCoreApplication::postEvent(
            hand, new QMouseEvent(QEvent::MouseButtonRelease, at, hand->mapToGlobal(at),
                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        userCardsAtLanding = g.CardsLeft[kUserSeat];
        break;
      }
    };
    for (int step = 0; step < 500 && clicked.IsEmpty(); ++step) QVERIFY(Advance(w));
    QVERIFY(!clicked.IsEmpty());
    // The flight is over and the click has not been seen yet.
    QCOMPARE(w.State().CardsLeft[kUserSeat], userCardsAtLanding);
    QCOMPARE(w.State().Turn, kUserSeat);
    QCoreApplication::processEvents();
    QCOMPARE(w.State().CardsLeft[kUserSeat], userCardsAtLanding - 1);
    bool onTable = false;
    for (int p = 1; p <= kSeats; ++p) onTable = onTable || w.State().Table[p].SameCode(clicked);
    QVERIFY(onTable);
  }

  // A trick flying off at speed 2, frame by frame as a 60 Hz display shows it: a strip of six
  // frames and an animated GIF of the whole flight (docs/screenshots).
  void recordATrickFlyingOff() {
    const QByteArray where = qgetenv("WELKA_SCREENSHOTS");
    if (where.isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
    FlightGame game(5);
    ui::TForm1& w = game.W();
    FlightWiring& wiring = *game.wiring;
    for (int step = 0; step < 200 && w.State().State != PlayState::TrickComplete; ++step)
      QVERIFY(Advance(w));
    QCOMPARE(w.State().State, PlayState::TrickComplete);
    QCoreApplication::processEvents();

    // The region the cards cross, from the table centre to the winner's edge.
    const std::vector<ui::FlyingCard> cards =
        ui::TrickFlights(w.Table(), w.State(), w.State().Leader);
    QRect crossed;
    std::vector<std::vector<QPoint>> paths;
    std::size_t longest = 0;
    for (const ui::FlyingCard& c : cards) {
      crossed |= QRect(c.from, c.picture.size()) | QRect(c.to, c.picture.size());
      paths.push_back(ui::FlightPath(c.from, c.to));
      longest = std::max(longest, paths.back().size());
    }
    const QRect crop = crossed.adjusted(-20, -20, 20, 20) & w.Client()->rect();
    // The table as the flight leaves it (centre cleared), then the frames a 60 Hz display shows
    // of a flight at speed 2, painted by the flights' own overlay: the same pictures in every run.
    ui::FlyTrickOff(wiring.flights, w.Table(), w.State(), w.State().Leader, 6, wiring.background);
    QCoreApplication::processEvents();
    ui::SpriteOverlay overlay(w.Client());
    overlay.Begin(w.Client()->rect(), w.Client()->grab());
    QList<QImage> frames;
    for (const int step : ui::FrameSteps(ui::ScheduleFlight(int(longest), 2), 16667)) {
      std::vector<ui::Sprite> sprites;
      for (std::size_t i = 0; i < cards.size(); ++i) {
        const QPoint at = paths[i][std::min(std::size_t(step), paths[i].size() - 1)];
        sprites.push_back({&cards[i].picture, cards[i].picture.rect(), at});
      }
      overlay.SetSprites(sprites);
      frames << overlay.grab(crop).toImage().scaled(crop.size() / 2, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation);
    }
    overlay.End();
    QVERIFY(frames.size() >= 6);
    const QString dir = QString::fromLocal8Bit(where);
    QDir().mkpath(dir);
    QVERIFY(gif::WriteGif(dir + QStringLiteral("/trick-flight.gif"), frames, 20));
    const int gap = 4;
    const QSize one = frames.front().size();
    QImage strip(one.width() * 6 + gap * 5, one.height(), QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    for (int i = 0; i < 6; ++i) {
      const int k = i * (int(frames.size()) - 1) / 5;
      p.drawImage(QPoint(i * (one.width() + gap), 0), frames[k]);
    }
    p.end();
    QVERIFY(strip.save(dir + QStringLiteral("/trick-flight-strip.png")));
  }
};

QTEST_MAIN(FlightGameTest)
#include "flight_game_test.moc"
