/*
 * Turns the fixed-column member lines of the player file into the main menu's club list lines and
 * shortens lines that are too wide. Columns cuts a 1-based column range and pads it with blanks.
 * ClubListText joins the name, the games and either the score or the rating. FitClubLine removes
 * characters leftwards from position 20 while the text measures too wide.
 */
#include "ui/menu/club_list.h"

#include <cmath>

#include "records/player_lines.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

// first is 1-based, and the result always has width characters. A 25-character line gives, for
// columns 21 to 30, characters 21 to 25 plus five blanks.
QString Columns(const std::string& line, std::size_t first, std::size_t width) {
  if (line.size() < first) return QString(static_cast<int>(width), QLatin1Char(' '));
  std::string piece = line.substr(first - 1, width);
  piece.resize(width, ' ');
  return FromCp1251(piece);
}

// The rating as the list shows it: to the nearest hundredth with a comma, right-aligned to 6;
// a field of "#" shows its first six characters.
QString RatingText(const std::string& line) {
  // The rating comes from columns 21 to 30, and a comma is accepted as the decimal sign. For
  // example, "-3.5" gives -350 hundredths, shown as " -3,50".
  const QString field = Columns(line, 21, 10);
  if (field.size() >= 10 && field[9] == QLatin1Char('#')) return field.left(6);
  QString t = field.trimmed();
  t.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = t.toDouble(&ok);
  const long long hundredths = ok ? std::llround(std::nearbyint(v * 100)) : 0;
  const long long a = hundredths < 0 ? -hundredths : hundredths;
  QString text = QString::number(a / 100) + QLatin1Char(',') +
                 QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
  if (hundredths < 0) text.prepend(QLatin1Char('-'));
  return text.rightJustified(6, QLatin1Char(' '));
}

}  // namespace

QString ClubListText(const std::string& line, int listMode) {
  const QString name = Columns(line, 1, 20);
  const QString games = Columns(line, 31, 7);
  const QString score = Columns(line, 39, 6);
  if (listMode == 2) return name + QStringLiteral("  ") + games + QStringLiteral("  ") + RatingText(line);
  QString inCycle;
  // Mode 1 shows the games in the current cycle, which is the games count modulo 30: 65 games show
  // as 5. A field of seven "#" shows "###".
  if (games == QStringLiteral("#######")) {
    inCycle = QStringLiteral("###");
  } else {
    bool ok = false;
    const long long g = games.trimmed().toLongLong(&ok);
    inCycle = QString::number(ok ? g % 30 : 0).rightJustified(3, QLatin1Char(' '));
  }
  return name + QStringLiteral("    ") + inCycle + QStringLiteral("    ") + score;
}

QString FitClubLine(const QString& text, int maxWidth,
                    const std::function<int(const QString&)>& width) {
  QString line = text;
  int pos = 20;  // 1-based position of the next character to remove
  bool lostText = false;
  // The loop also stops, even if the line is still too wide, once pos falls below 5 or lies past
  // the line's end.
  while (width(line) >= maxWidth && pos >= 5 && pos <= line.size()) {
    const QChar c = line[pos - 1];
    if (c != QLatin1Char(' ') && c != QLatin1Char('#')) lostText = true;
    line.remove(pos - 1, 1);
    --pos;
  }
  // The "..." overwrites the three characters before the cut point.
  if (lostText && pos >= 3) line.replace(pos - 3, 3, QStringLiteral("..."));
  return line;
}

}  // namespace welka::ui
