// Card flights: a played card glides from its hand to its place in the table centre, and a
// collected trick flies off the window towards the winner. The path is walked one pixel per step
// along the longer axis; the speed setting (1..6) says how long each step takes; the call blocks
// until the card has arrived, and nothing (no click, key or timer tick) is delivered meanwhile.
//
// How it is drawn: the client area is copied once (the background copy) and an overlay widget
// over the client shows that copy with the flying cards on it, so the table under it stays as it
// was and a repaint during the flight shows the copy. Instead of a sleep per pixel the overlay is
// repainted once per display frame (about 60 Hz) with every card where the step schedule puts it
// at that moment; only the old and new card rectangles are repainted. The path, the schedule and
// the total time are those of the step-and-sleep model.
//
// API for the main window:
//   CardFlights flights(client);                  // once; owns the overlay
//   flights.FlyCard(picture, from, to, speed);    // one card; returns when it has arrived
//   flights.FlyCards({{picture, from, to}, ...}, speed, 200);   // together, then a pause
//   flights.InFlight();                           // the paint flag: the overlay covers the table
//   flights.onFrame = [](const FlightFrame&) {};  // tests and measurements
//   flights.LastTiming();                         // frames, gaps and paint times of the last one
//
// On the card table (ui/table/table_screen.h gives the places):
//   FlyCardToTable(flights, table, seat, fromSlot, card, speed);
//   FlyTrickOff(flights, table, state, winner, speed, background);  // clears the centre first
//
// Pure functions (tested without a screen): FlightPath, WaitAfterStepUs, ScheduleFlight,
// StepAt, FrameSteps, TrickTargetFor.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "base/card.h"
#include "core/game_state.h"
#include "ui/table/sprite_overlay.h"

namespace welka::ui {

class TableScreen;

// --- Geometry and timing (pure) ------------------------------------------------------------

// The points a card passes, one per step: the first is `from`, the last `to`. The walk goes one
// pixel at a time along the longer axis; the other coordinate is the nearest integer on the line
// through both points (exact halves to the even neighbour). Coincident points give one point.
std::vector<QPoint> FlightPath(QPoint from, QPoint to);

// Game speeds: 1 slowest .. 6 (no intermediate steps). Anything else counts as the default 4.
inline constexpr int kDefaultSpeed = 4;
inline constexpr int kEndOnlySpeed = 6;

// Microseconds waited after walking step `step` (1 = the first pixel after the start point):
// speed 1 2 ms after every step, 2 1 ms after every step, 3 1 ms after every second step, 4 1 ms
// after every third step, 5 1 ms after every fourth step (a quarter millisecond a pixel: the
// speed of blitting the card as fast as the machine could, with the card still seen moving),
// 6 none.
int WaitAfterStepUs(int speed, int step);

// When each point of a path of `points` points is drawn, in microseconds from the start of the
// flight (non-decreasing; the start point at 0), and when the flight is over (after the wait of
// the last step). At speed 6 every point is due at once, so only the end is ever drawn.
struct FlightSchedule {
  std::vector<qint64> stepUs;
  qint64 endUs = 0;
  qint64 LastUs() const { return stepUs.empty() ? 0 : stepUs.back(); }
  int LastStep() const { return static_cast<int>(stepUs.size()) - 1; }
};
FlightSchedule ScheduleFlight(int points, int speed);

// The point shown at time t: the last one due by then.
int StepAt(const FlightSchedule& schedule, qint64 atUs);

// The points drawn by the frames of a display with the given frame period: a frame at every
// period boundary before the last point is due, and one more for the last point when it is due;
// a frame that would show the same point as the one before is not drawn.
std::vector<int> FrameSteps(const FlightSchedule& schedule, qint64 framePeriodUs);

// Where a collected trick flies: just outside the client on the winner's side, so that a card of
// `card` size there lies wholly outside (left: x = -card width at the left hand's top; top: the
// top hand's centre, y = -card height; right: x = client width + card width; bottom: the bottom
// hand's centre, y = client height). `hands` holds the hand areas of seats 1..4 (index = seat).
QPoint TrickTargetFor(int winner, QSize client, QSize card, const std::array<QRect, 5>& hands);

// --- The flights --------------------------------------------------------------------------

struct FlyingCard {
  QImage picture;
  QPoint from;  // top-left corner, client coordinates
  QPoint to;
};

// Reported after each frame is on the screen.
struct FlightFrame {
  int frame = 0;             // 0-based
  int step = 0;              // index into the longest card's path
  qint64 atUs = 0;           // time since the flight started
  std::vector<QRect> cards;  // where the cards are drawn now (client coordinates)
};

class CardFlights {
 public:
  explicit CardFlights(QWidget* client);
  ~CardFlights();
  CardFlights(const CardFlights&) = delete;
  CardFlights& operator=(const CardFlights&) = delete;

  // One card from `from` to `to`. When it returns the overlay is gone and the caller draws the
  // card in its place (the window repaints at the next turn of the event loop, so no frame ever
  // shows the card missing).
  void FlyCard(const QImage& picture, QPoint from, QPoint to, int speed);
  // All cards together, each on its own line, every one a step per step of the longest; then
  // pauseMs with the background copy still shown.
  void FlyCards(const std::vector<FlyingCard>& cards, int speed, int pauseMs = 0);

  // Set while a flight runs: the overlay with the background copy covers the client.
  bool InFlight() const;
  const FrameTiming& LastTiming() const { return timing_; }
  qint64 LastSetupUs() const { return setupUs_; }
  // The frame period in use (the display's, 60 Hz when unknown); tests may change it.
  void SetFramePeriodUs(int us) { periodUs_ = us; }
  int FramePeriod() const { return periodUs_; }

  std::function<void(const FlightFrame&)> onFrame;

 private:
  QWidget* client_;
  QPointer<SpriteOverlay> overlay_;
  FrameTiming timing_;
  qint64 setupUs_ = 0;
  int periodUs_ = 0;
};

// --- On the card table ---------------------------------------------------------------------

// A card that left seat's hand (from hand slot fromSlot, counted before the hand closed up) to
// the seat's place in the table centre, face up.
void FlyCardToTable(CardFlights& flights, const TableScreen& table, int seat, int fromSlot,
                    const Card& card, int speed);

// The trick on the table (state after trick completion) flies off to the winner's side: the
// table centre is cleared first (to `background`, the client-sized table background), then the
// four cards fly in order of play from the trick's first card, then 200 ms pass.
void FlyTrickOff(CardFlights& flights, TableScreen& table, const GameState& state, int winner,
                 int speed, const QImage& background);
inline constexpr int kTrickPauseMs = 200;

// The flights of a trick, as FlyTrickOff flies them (for tests and recordings).
std::vector<FlyingCard> TrickFlights(const TableScreen& table, const GameState& state, int winner);

}  // namespace welka::ui
