/*
 * Works out the pixel path and step timing of card flights, then plays them on a sprite overlay
 * that shows a frozen copy of the client. FlightPath gives one point per step, ScheduleFlight
 * turns a point count and a speed into due times using WaitAfterStepUs, and StepAt maps a moment
 * to the last point due by then. FlyCards runs a FrameLoop whose callback repaints only when that
 * step changes. The table helpers build FlyingCard lists from TableScreen places and the GameState
 * and pass them to CardFlights.
 */
#include "ui/table/card_flight.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "ui/look/picture_box.h"
#include "ui/table/table_screen.h"

namespace welka::ui {
namespace {

// num / den rounded to the nearest integer, exact halves to the even neighbour (den > 0).
long long RoundHalfEven(long long num, long long den) {
  // C++ division truncates toward zero, so for a negative remainder q is lowered and r raised into
  // 0..den-1 (floor division). Example: -5 / 2 gives q = -2, r = -1, then q = -3, r = 1; 2r equals
  // den and q is odd, so the result is -2.
  long long q = num / den;
  long long r = num % den;
  if (r < 0) {  // floor division
    --q;
    r += den;
  }
  if (2 * r < den) return q;
  if (2 * r > den) return q + 1;
  return q % 2 == 0 ? q : q + 1;
}

// A speed outside 1..kEndOnlySpeed, such as 0 or 7, behaves as kDefaultSpeed.
int NormalSpeed(int speed) { return speed >= 1 && speed <= kEndOnlySpeed ? speed : kDefaultSpeed; }

}  // namespace

std::vector<QPoint> FlightPath(QPoint from, QPoint to) {
  // The differences are long long so that i * dy and i * dx cannot overflow int.
  const long long dx = to.x() - from.x();
  const long long dy = to.y() - from.y();
  const long long adx = std::llabs(dx);
  const long long ady = std::llabs(dy);
  // n is the longer axis distance, so the path has n + 1 points. Example: (0,0) to (4,2) gives y =
  // 0, 0, 1, 2, 2 (0.5 rounds to 0 and 1.5 to 2), that is (0,0) (1,0) (2,1) (3,2) (4,2).
  const long long n = std::max(adx, ady);
  std::vector<QPoint> path;
  path.reserve(static_cast<std::size_t>(n + 1));
  if (n == 0) {
    path.push_back(from);
    return path;
  }
  for (long long i = 0; i <= n; ++i) {
    // On a tie (an exact diagonal) the x branch walks, and both coordinates change by one each
    // step.
    if (adx >= ady) {
      const long long x = from.x() + (dx > 0 ? i : -i);
      const long long y = from.y() + RoundHalfEven(i * dy, adx);
      path.emplace_back(static_cast<int>(x), static_cast<int>(y));
    } else {
      const long long y = from.y() + (dy > 0 ? i : -i);
      const long long x = from.x() + RoundHalfEven(i * dx, ady);
      path.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
  }
  return path;
}

int WaitAfterStepUs(int speed, int step) {
  switch (NormalSpeed(speed)) {
    case 1:
      return 2000;
    case 2:
      return 1000;
    case 3:
      // Example at speed 3: steps 2, 4, 6 wait 1 ms and odd steps wait nothing, so the average is
      // half a millisecond a pixel.
      return step % 2 == 0 ? 1000 : 0;
    case 4:
      return step % 3 == 0 ? 1000 : 0;
    case 5:
      return step % 4 == 0 ? 1000 : 0;
    default:
      return 0;
  }
}

FlightSchedule ScheduleFlight(int points, int speed) {
  FlightSchedule s;
  // At least one point, so stepUs[0] always exists. resize leaves it at 0, which makes the start
  // point due at once.
  const int n = std::max(1, points);
  s.stepUs.resize(static_cast<std::size_t>(n));
  // The start point is drawn at once; every walking step is drawn, then waited on.
  qint64 t = 0;
  for (int i = 1; i < n; ++i) {
    // Step i is due after the waits of steps 1..i-1. Example: 4 points at speed 2 give 0, 0, 1000,
    // 2000, and endUs is 3000 because it also adds the wait of the last step.
    s.stepUs[static_cast<std::size_t>(i)] = t;
    t += WaitAfterStepUs(speed, i);
  }
  s.endUs = t;
  return s;
}

int StepAt(const FlightSchedule& schedule, qint64 atUs) {
  // upper_bound finds the first point due after atUs, and the one before it is the answer. Points
  // sharing a due time collapse to the last of them, and an empty schedule gives 0.
  const auto it = std::upper_bound(schedule.stepUs.begin(), schedule.stepUs.end(), atUs);
  return std::max(0, static_cast<int>(it - schedule.stepUs.begin()) - 1);
}

std::vector<int> FrameSteps(const FlightSchedule& schedule, qint64 framePeriodUs) {
  std::vector<int> steps;
  // The period is held at 1 or more so the loop below always advances.
  const qint64 period = std::max<qint64>(1, framePeriodUs);
  for (qint64 t = 0; t < schedule.LastUs(); t += period) {
    const int step = StepAt(schedule, t);
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  // Example: schedule 0, 0, 1000, 2000 with a period of 1500 gives step 1 at t = 0 and step 2 at t
  // = 1500; the loop stops before 2000, and the last step 3 is appended, giving 1, 2, 3.
  if (steps.empty() || steps.back() != schedule.LastStep()) steps.push_back(schedule.LastStep());
  return steps;
}

QPoint TrickTargetFor(int winner, QSize client, QSize card, const std::array<QRect, 5>& hands) {
  // Any winner other than 1, 2 or 3 takes the bottom case, and hands[0] is never read.
  switch (winner) {
    case 1:
      return {-card.width(), hands[1].top()};
    case 2:
      return {hands[2].left() + hands[2].width() / 2 - card.width() / 2, -card.height()};
    case 3:
      return {client.width() + card.width(), hands[3].top()};
    default:
      return {hands[4].left() + hands[4].width() / 2 - card.width() / 2, client.height()};
  }
}

// --- CardFlights ---------------------------------------------------------------------------

CardFlights::CardFlights(QWidget* client) : client_(client), overlay_(new SpriteOverlay(client)) {
  overlay_->setObjectName(QStringLiteral("FlightOverlay"));
}

// QPointer becomes null if the overlay was destroyed elsewhere first, and deleting null does
// nothing.
CardFlights::~CardFlights() { delete overlay_.data(); }

bool CardFlights::InFlight() const { return overlay_ && overlay_->Active(); }

void CardFlights::FlyCard(const QImage& picture, QPoint from, QPoint to, int speed) {
  FlyCards({FlyingCard{picture, from, to}}, speed, 0);
}

void CardFlights::FlyCards(const std::vector<FlyingCard>& cards, int speed, int pauseMs) {
  using Clock = std::chrono::steady_clock;
  // With nothing to fly, timing_ and setupUs_ keep the values of the previous flight.
  if (cards.empty() || !overlay_ || client_ == nullptr) return;
  const Clock::time_point start = Clock::now();

  std::vector<std::vector<QPoint>> paths;
  // The schedule follows the longest path; shorter paths hold their last point (the clamp below).
  std::size_t longest = 1;
  for (const FlyingCard& c : cards) {
    paths.push_back(FlightPath(c.from, c.to));
    longest = std::max(longest, paths.back().size());
  }
  const FlightSchedule schedule = ScheduleFlight(static_cast<int>(longest), speed);

  // The background copy: the client as it is now (the moving cards are not on it), taken once.
  const QRect area = client_->rect();
  // The grab is taken before the overlay is shown, so the copy never contains the overlay itself.
  const QPixmap under = client_->grab(area);
  std::vector<Sprite> sprites;
  for (std::size_t j = 0; j < cards.size(); ++j)
    sprites.push_back({&cards[j].picture, cards[j].picture.rect(), paths[j].front()});
  overlay_->SetSprites(sprites);
  overlay_->Begin(area, under);
  setupUs_ = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();

  int shown = -1;
  int frame = 0;
  // A period set with SetFramePeriodUs takes precedence over the display's.
  const int period = periodUs_ > 0 ? periodUs_ : FramePeriodUs(client_);
  FrameLoop loop(period);
  // The loop is given the due time of the last point and the end time plus the pause in
  // microseconds. The callback returns false, and paints nothing, when the step on the screen has
  // not changed.
  timing_ = loop.Run(schedule.LastUs(), schedule.endUs + qint64(pauseMs) * 1000, [&](qint64 t) {
    const int step = StepAt(schedule, t);
    if (step == shown) return false;
    QRegion dirty;
    for (std::size_t j = 0; j < sprites.size(); ++j) {
      const std::vector<QPoint>& path = paths[j];
      const QRect old = sprites[j].Bounds();
      // The index is clamped to the path's last point, so a card on a shorter path stops at its
      // target while the longest path is still being walked.
      sprites[j].at = path[std::min<std::size_t>(static_cast<std::size_t>(step), path.size() - 1)];
      // Both places in one repaint, with a margin of 2 pixels.
      dirty += old.adjusted(-2, -2, 2, 2);
      dirty += sprites[j].Bounds().adjusted(-2, -2, 2, 2);
    }
    if (shown < 0) dirty = overlay_->rect();  // the first frame puts the whole copy up
    overlay_->SetSprites(sprites);
    overlay_->repaint(dirty);
    shown = step;
    if (onFrame) {
      FlightFrame f;
      f.frame = frame;
      f.step = step;
      f.atUs = t;
      for (const Sprite& s : sprites) f.cards.push_back(s.Bounds());
      onFrame(f);
    }
    ++frame;
    return true;
  });
  overlay_->End();
}

// --- On the card table ---------------------------------------------------------------------

void FlyCardToTable(CardFlights& flights, const TableScreen& table, int seat, int fromSlot,
                    const Card& card, int speed) {
  flights.FlyCard(table.CardImage(card), table.HandFlightStart(seat, fromSlot),
                  table.TableSlot(seat), speed);
}

std::vector<FlyingCard> TrickFlights(const TableScreen& table, const GameState& state, int winner) {
  std::array<QRect, 5> hands;
  // Hand areas are stored by seat number 1..kSeats.
  for (int seat = 1; seat <= kSeats; ++seat) hands[seat] = table.Hand(seat)->geometry();
  const QSize client = table.Centre()->parentWidget()->size();
  const QPoint target = TrickTargetFor(winner, client, table.CardSize(), hands);
  std::vector<FlyingCard> flights;
  // Once a trick is complete its positions run clockwise from the trick's first seat; the cards
  // fly in order of play, so that a later card lies over an earlier one as on the table.
  int seat = state.TrickStarter;
  for (int i = 0; i < kSeats; ++i, seat = NextSeat(seat, state.Variant)) {
    // The table position is the seat's distance from the trick starter plus one. Example: starter
    // 3, seat 1 gives (1 - 3 + 4) % 4 + 1 = 3. Empty positions are skipped, so fewer cards may
    // fly.
    const int position = (seat - state.TrickStarter + kSeats) % kSeats + 1;
    const Card& card = state.Table[position];
    if (card.IsEmpty()) continue;
    flights.push_back({table.CardImage(card), table.TableSlot(seat), target});
  }
  return flights;
}

void FlyTrickOff(CardFlights& flights, TableScreen& table, const GameState& state, int winner,
                 int speed, const QImage& background) {
  const std::vector<FlyingCard> cards = TrickFlights(table, state, winner);
  // The cards leave the table picture before they take off.
  const QRect centre = table.Centre()->geometry();
  QImage piece(centre.size(), QImage::Format_ARGB32_Premultiplied);
  // Without a background the centre becomes plain green.
  piece.fill(QColor(0, 96, 0));
  if (!background.isNull()) {
    QPainter p(&piece);
    p.drawImage(QPoint(0, 0), background, centre);
  }
  // The centre is repainted before FlyCards takes its background copy, so the trick is seen only
  // on the moving sprites.
  table.Centre()->SetPicture(QPixmap::fromImage(piece));
  flights.FlyCards(cards, speed, kTrickPauseMs);
}

}  // namespace welka::ui
