/*
 * Paints the two clock panels of the main menu and works out what the counter shows.
 * CounterFaceFor turns a set number and an optional web reading into a face (text, compaction
 * letter, hint, flag), and DrawCounterPanel paints that face from the set's digit pictures.
 * DrawDeskClockPanel paints the time from the "GBClock" pictures. Both painters start from Canvas
 * over the caller's background piece and draw "GClockBG" first. Every picture comes through
 * MenuPicture, whose cache lives for the rest of the program.
 */
#include "ui/menu/menu_counter.h"

#include <QHash>
#include <QPainter>

#include "settings/words.h"
#include "ui/look/fonts.h"
#include "ui/look/scaling.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

// One row per counter set: the prefix of its digit pictures, the Word of its hint, its icon
// picture, and an optional label drawn in labelColour.
struct SetInfo {
  const char* prefix;
  Word hint;
  const char* icon;
  const char* label;  // drawn at (90, 10), may be empty
  QRgb labelColour;
};
// Indexed by set - 1; the rows of sets 6 and 7 differ only in their digit prefix.
const SetInfo kSets[kCounterSets] = {
    {"GRClock", Word::DynamicIq, "Windows", "IQ", qRgb(255, 0, 0)},
    {"GAClock", Word::GamesPlayedWithPc, "Windows", "D", qRgb(0, 255, 255)},
    {"GGClock", Word::BestWindowsPlayer, "Windows", "", 0},
    {"GYClock", Word::BestAndroidPlayer, "Android", "", 0},
    {"GVClock", Word::BestAccountPlayer, "Account48", "", 0},
    {"GLClock", Word::ClubMembers, "Account48", "", 0},
    {"GNClock", Word::ClubMembers, "Account48", "", 0},
};

// Out-of-range sets are clamped, so set 0 reads set 1's row and set 9 reads set 7's.
const SetInfo& Info(int set) { return kSets[std::clamp(set, 1, kCounterSets) - 1]; }

// A font of the small system face ("MS Sans Serif") at a point size.
QFont SystemFont(int points, bool bold) {
  QFont f;
  f.setFamilies(FamiliesFor(QStringLiteral("MS Sans Serif")));
  // Points become pixels at 96 per inch: 8 points give Rnd(10.67) = 11 pixels, and 12 points give
  // 16.
  f.setPixelSize(Rnd(points * 96.0 / 72.0));
  f.setBold(bold);
  return f;
}

QImage Canvas(const QImage& piece) {
  QImage img(kClockPanelSize, QImage::Format_ARGB32_Premultiplied);
  // Without a background piece the panel is opaque black; otherwise it starts transparent and the
  // piece is laid at its top-left.
  if (piece.isNull()) img.fill(QColor(0, 0, 0));
  else {
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawImage(0, 0, piece);
  }
  return img;
}

}  // namespace

const QImage& MenuPicture(const QString& name) {
  // Missing pictures are cached too, as null images, so a missing file is looked up only once.
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    QImage img(QStringLiteral(":/builtin/") + name + QStringLiteral(".png"));
    if (!img.isNull()) img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    it = cache.insert(name, img);
  }
  return *it;
}

// The double modulo keeps negative minutes in range: minute 10 gives 3 + 1 = 4, and minute -1
// gives 6 + 1 = 7.
int CounterSetForMinute(int minute) { return ((minute % 7) + 7) % 7 + 1; }

// Integer division truncates: 1'234'567 gives "1" with "M", and 999'999 gives "999" with "K".
// Values of 999 or less, negatives included, stay as they are.
CompactCount CompactCounterValue(long long value) {
  if (value <= 999) return {QString::number(value), {}};
  if (value <= 999'999) return {QString::number(value / 1'000), QStringLiteral("K")};
  if (value <= 999'999'999) return {QString::number(value / 1'000'000), QStringLiteral("M")};
  return {QString::number(value / 1'000'000'000), QStringLiteral("G")};
}

std::vector<QRect> CounterDigitPlaces(int length) {
  struct Row {
    std::initializer_list<int> xs;
    int width;
  };
  static const Row rows[6] = {{{50}, 20},
                              {{38, 58}, 20},
                              {{29, 49, 69}, 20},
                              {{27, 42, 57, 72}, 15},
                              {{28, 40, 52, 64, 76}, 12},
                              {{15, 24, 33, 42, 51, 60}, 9}};
  std::vector<QRect> places;
  // Length 3 gives three places 20 wide at x 29, 49 and 69; longer texts get narrower places so
  // the row stays inside the panel.
  if (length < 1 || length > 6) return places;
  const Row& row = rows[length - 1];
  for (int x : row.xs) places.emplace_back(x, 15, row.width, 40);
  return places;
}

CounterFace CounterFaceFor(int set, const std::optional<CounterReading>& reading) {
  CounterFace face;
  face.hint = TrQ(Info(set).hint);
  // The failure text is not translated: the same in every language.
  const QString noConnect = QStringLiteral("NO CONNECT");
  // The hint's separator depends on the set: sets 1 and 2 add ": ", sets 3 to 5 append the text
  // directly, and sets 6 and 7 add a space. The text keeps its "00".
  if (!reading) {
    if (set <= 2) face.hint += QStringLiteral(": ") + noConnect;
    else if (set <= 5) face.hint += noConnect;
    else face.hint += QLatin1Char(' ') + noConnect;
    return face;
  }
  const CounterReading& r = *reading;
  switch (set) {
    case 1: {
      // Set 1 shows the losing share in percent: margins of 30 won and 10 lost give Rnd(100 x 10 /
      // 40) = 25. With no margins at all it shows 0 instead of dividing by zero.
      const double sum = r.winMargins + r.loseMargins;
      face.text = sum == 0 ? QStringLiteral("0") : QString::number(Rnd(100 * r.loseMargins / sum));
      break;
    }
    case 2: {
      const CompactCount c = CompactCounterValue(r.value);
      face.text = c.digits;
      face.letter = c.letter;
      break;
    }
    case 3:
    case 4:
    case 5:
      // A nick of "#" means the table is empty: the hint says so and the text stays "00".
      if (r.nick != QStringLiteral("#")) {
        face.hint += r.nick;
        face.text = QString::number(r.value);
        if (set == 3) face.flag = r.flag;
      } else {
        face.hint += TrQ(Word::NoBestPlayer);
      }
      break;
    default: face.text = QString::number(r.value); break;
  }
  // The panel has room for six characters: a longer number is compacted like set 2's.
  if (face.text.size() > 6) {
    // For example, a best score of 12345678 (eight characters) becomes "12" with "M".
    const CompactCount c = CompactCounterValue(face.text.toLongLong());
    face.text = c.digits;
    face.letter = c.letter;
  }
  return face;
}

QString CounterPrefix(int set) { return QString::fromLatin1(Info(set).prefix); }
QString CounterIcon(int set) { return QString::fromLatin1(Info(set).icon); }

QImage DrawCounterPanel(int set, const CounterFace& face, const QImage& backgroundPiece) {
  QImage img = Canvas(backgroundPiece);
  QPainter p(&img);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.drawImage(0, 0, MenuPicture(QStringLiteral("GClockBG")));
  const SetInfo& info = Info(set);
  const QImage& icon = MenuPicture(QString::fromLatin1(info.icon));
  // The icon is scaled into a 16 x 16 square at (10, 10).
  if (!icon.isNull()) p.drawImage(QRect(10, 10, 16, 16), icon);
  if (*info.label != '\0') {
    p.setFont(SystemFont(8, true));
    p.setPen(QColor(info.labelColour));
    // drawText takes a baseline, so the ascent is added to put the label's top at y 10.
    p.drawText(QPoint(90, 10 + QFontMetrics(p.font()).ascent()), QString::fromLatin1(info.label));
  }
  if (!face.flag.isNull()) p.drawImage(90, 10, face.flag);
  const QString prefix = QString::fromLatin1(info.prefix);
  // There is one place per character of the text. Characters other than digits and "-" keep their
  // place but draw nothing.
  const std::vector<QRect> places = CounterDigitPlaces(static_cast<int>(face.text.size()));
  for (std::size_t i = 0; i < places.size(); ++i) {
    const QChar c = face.text[static_cast<qsizetype>(i)];
    QString name;
    // A minus sign uses the set's "M" picture.
    if (c == QLatin1Char('-')) name = prefix + QLatin1Char('M');
    else if (c.isDigit()) name = prefix + c;
    else continue;
    const QImage& digit = MenuPicture(name);
    if (digit.isNull()) continue;
    // A picture of the place's exact size is drawn unscaled; any other size is stretched into the
    // place.
    if (places[i].size() == digit.size()) p.drawImage(places[i].topLeft(), digit);
    else p.drawImage(places[i], digit);
  }
  if (!face.letter.isEmpty()) {
    p.setFont(SystemFont(12, true));
    p.setPen(QColor(0, 255, 255));
    p.drawText(QPoint(90, 25 + QFontMetrics(p.font()).ascent()), face.letter);
  }
  return img;
}

int DeskClockState(const QTime& time) {
  // Each minute has two states, colon on and colon off: 13:45 at 600 ms gives (13 x 60 + 45) x 2 +
  // 1 = 1651.
  return (time.hour() * 60 + time.minute()) * 2 + (time.msec() > 500 ? 1 : 0);
}

QImage DrawDeskClockPanel(const QTime& time, const QImage& backgroundPiece) {
  QImage img = Canvas(backgroundPiece);
  QPainter p(&img);
  p.drawImage(0, 0, MenuPicture(QStringLiteral("GClockBG")));
  auto digit = [&](int d, int x) {
    p.drawImage(x, 15, MenuPicture(QStringLiteral("GBClock") + QString::number(d)));
  };
  const int h = time.hour(), m = time.minute();
  // Hours under 10 have no leading zero: 9:05 draws 9 at x 34, then 0 and 5.
  if (h / 10 != 0) digit(h / 10, 14);
  digit(h % 10, 34);
  digit(m / 10, 61);
  digit(m % 10, 81);
  // The colon shows in the second half of each second, the same test DeskClockState makes.
  if (time.msec() > 500) p.drawImage(55, 24, MenuPicture(QStringLiteral("GBClockP")));
  return img;
}

}  // namespace welka::ui
