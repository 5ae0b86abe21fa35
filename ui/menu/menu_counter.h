// The desk clock and the statistics counter of the main menu (two 115 x 64 panels under the
// candelabra on large windows).
//
// The counter shows one of seven sets, chosen by the minute: set (minute mod 7) + 1. Each set
// has its digit pictures, an icon, a hint and a value read from the web service. Where the
// value comes from is plugged in as a CounterSource; without one (or when it fails) the panel
// shows "00" and the hint says that there is no connection.
//
//   CounterFace face = CounterFaceFor(set, source ? source(set) : std::nullopt);
//   QImage panel = DrawCounterPanel(set, face, backgroundPiece);   // 115 x 64
//   QImage clock = DrawDeskClockPanel(QTime::currentTime(), backgroundPiece);
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QTime>
#include <functional>
#include <optional>
#include <vector>

namespace welka::ui {

inline constexpr int kCounterSets = 7;
inline constexpr QSize kClockPanelSize{115, 64};

// What the web service answered for a set.
struct CounterReading {
  double winMargins = 0;   // set 1: the sum of the people's winning margins (StatX 3)
  double loseMargins = 0;  // set 1: ... and of their losing margins (StatX 4)
  long long value = 0;     // set 2: games with the computer (StatX 1); sets 3-5: the best
                           // score; sets 6, 7: the number of accounts
  QString nick;            // sets 3-5: the best player, "#" when the table is empty
  QImage flag;             // set 3: the best player's country flag (14 x 12), may be null
};
// Reads the value of a set (1..7); nullopt when the request failed.
using CounterSource = std::function<std::optional<CounterReading>(int set)>;

int CounterSetForMinute(int minute);

// Set 2's compaction: up to 999 as it is; then thousands "K", millions "M", billions "G".
struct CompactCount {
  QString digits;
  QString letter;  // empty, "K", "M" or "G"
};
CompactCount CompactCounterValue(long long value);

// Where the characters of a counter text go (y 15, 40 high): x and width by text length 1..6.
// Longer texts have no places (the counter compacts them first).
std::vector<QRect> CounterDigitPlaces(int length);

// What the panel shows: the text drawn in digit pictures, the compaction letter, the hint.
struct CounterFace {
  QString text = QStringLiteral("00");
  QString letter;
  QString hint;
  QImage flag;
};
CounterFace CounterFaceFor(int set, const std::optional<CounterReading>& reading);

// The prefix of a set's digit pictures ("GRClock" ...) and its icon picture.
QString CounterPrefix(int set);
QString CounterIcon(int set);

// The panels, painted over their background piece (115 x 64).
QImage DrawCounterPanel(int set, const CounterFace& face, const QImage& backgroundPiece);
QImage DrawDeskClockPanel(const QTime& time, const QImage& backgroundPiece);
// What the clock shows at a time (hours, minutes, colon): the clock is repainted only when this
// changes.
int DeskClockState(const QTime& time);

// A picture of the game's own set (":/builtin/<name>.png"), kept after the first load; null
// when missing.
const QImage& MenuPicture(const QString& name);

}  // namespace welka::ui
