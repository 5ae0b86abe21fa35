#include "ui/menu/intro.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "ui/look/fonts.h"
#include "ui/look/scaling.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

const QColor kSilver(192, 192, 192);

// The colours of letters 1..10 at the start.
const QColor kLetterColours[kTitleMaxLetters] = {
    QColor(128, 0, 128), QColor(0, 255, 255), QColor(255, 128, 64), QColor(0, 0, 128),
    QColor(255, 0, 0),   QColor(0, 128, 0),   QColor(255, 255, 0),  QColor(0, 0, 255),
    QColor(128, 0, 0),   QColor(0, 255, 0)};

// The path of the circling pictures (their top-left corners).
constexpr int kPathLeft = 155;
constexpr int kPathTop = 68;
constexpr int kPathRight = 550;
constexpr int kPathBottom = 362;
constexpr int kPathWidth = kPathRight - kPathLeft;
constexpr int kPathHeight = kPathBottom - kPathTop;
constexpr int kPerimeter = 2 * (kPathWidth + kPathHeight);
// Distance along the path (clockwise from the top-left corner) where each picture starts.
constexpr int kPictureStart[4] = {0, kPathWidth, 2 * kPathWidth + kPathHeight,
                                  kPathWidth + kPathHeight};

// The panels and the text lines, design units.
const QRect kOuterPanel(QPoint(130, 50), QPoint(629, 449));
const QRect kInnerPanel(QPoint(230, 150), QPoint(529, 349));
constexpr int kTextLeft = 230;
constexpr int kTextWidth = 300;
constexpr int kTextCell = 24;
const QPoint kLogos[2] = {{250, 270}, {445, 270}};

// W, M and the Cyrillic М, Ж, Ю; and the full-width letters of Chinese, Japanese and Korean,
// which are wider still than the row's pitch.
bool IsWide(QChar c) {
  if (c == u'W' || c == u'M' || c == u'\u041C' || c == u'\u0416' || c == u'\u042E') return true;
  switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
      return true;
    default:
      return false;
  }
}
bool IsNarrowI(QChar c) { return c == u'I' || c == u'\u00CD'; }

// A raised edge along the border of r and a sunken one 5 to 6 pixels inside it.
void BevelledPanel(QPainter& p, const QRect& r) {
  p.fillRect(r, kSilver);
  auto frame = [&p](const QRect& f, const QColor& topLeft, const QColor& bottomRight) {
    p.fillRect(QRect(f.left(), f.top(), f.width(), 1), topLeft);
    p.fillRect(QRect(f.left(), f.top(), 1, f.height()), topLeft);
    p.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), bottomRight);
    p.fillRect(QRect(f.right(), f.top(), 1, f.height()), bottomRight);
  };
  for (int i = 0; i < 2; ++i) {
    frame(r.adjusted(i, i, -i, -i), Qt::white, Qt::black);
    frame(r.adjusted(5 + i, 5 + i, -5 - i, -5 - i), Qt::black, Qt::white);
  }
}

// A line of text centred on [left, left + width] with its cell top at y; the font steps down
// when the text would not fit.
void CentredLine(QPainter& p, QFont font, const QString& text, const QColor& colour, int y,
                 double left, double width) {
  if (text.isEmpty()) return;
  const double advance = QFontMetricsF(font).horizontalAdvance(text);
  if (advance > width && font.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * width / advance)));
  p.setFont(font);
  p.setPen(colour);
  const QFontMetricsF m(font);
  const double x = left + (width - m.horizontalAdvance(text)) / 2;
  p.drawText(QPointF(x, y + m.ascent()), text);
}

QImage IntroPicture(const char* name) {
  return QImage(QStringLiteral(":/intro/%1.png").arg(QLatin1String(name)));
}

}  // namespace

QString TitleLetters(const QString& gameName) { return gameName.toUpper().left(kTitleMaxLetters); }

std::vector<int> TitleLetterXs(const QString& letters) {
  const int n = static_cast<int>(letters.size());
  std::vector<int> xs(static_cast<std::size_t>(n));
  if (n == 0) return xs;
  int start = 368 - 13 * (n - 1);
  int shift = 0;  // what the letters so far add to the place of the ones after them
  for (int k = 0; k < n; ++k) {
    const QChar c = letters[k];
    int own = 0;
    int added = 0;
    if (IsWide(c)) {
      added = 8;
      start -= 5;
    } else if (c == u'Q') {
      added = 6;
      start -= 4;
    } else if (IsNarrowI(c) || c == u'-') {
      added = c == u'-' ? -10 : -12;
      start += 6;
      own = 3;
    }
    xs[static_cast<std::size_t>(k)] = kTitlePitch * k + shift + own;
    shift += added;
  }
  for (int& x : xs) x += start;
  return xs;
}

QColor TitleLetterColour(int letter, int tick) {
  const int moves = std::max(0, tick) / kTitleColourTicks;
  const int index = ((letter - 1 - moves) % kTitleMaxLetters + kTitleMaxLetters) % kTitleMaxLetters;
  return kLetterColours[index];
}

QPoint CirclingPicturePosition(int picture, int tick) {
  const int d = ((kPictureStart[picture & 3] + tick) % kPerimeter + kPerimeter) % kPerimeter;
  if (d < kPathWidth) return {kPathLeft + d, kPathTop};
  if (d < kPathWidth + kPathHeight) return {kPathRight, kPathTop + d - kPathWidth};
  if (d < 2 * kPathWidth + kPathHeight)
    return {kPathRight - (d - kPathWidth - kPathHeight), kPathBottom};
  return {kPathLeft, kPathBottom - (d - 2 * kPathWidth - kPathHeight)};
}

TitleTexts CurrentTitleTexts() {
  return {TrQ(Word::GameName), TrQ(Word::IntroReleaseDate), TrQ(Word::IntroCredit),
          QStringLiteral("V 5.7f")};
}

TitleAnimation::TitleAnimation(TitleTexts texts) {
  logo_ = IntroPicture("Logo");
  const char* names[4] = {"Title0", "Title1", "Title2", "Title3"};
  for (int i = 0; i < 4; ++i) pictures_[static_cast<std::size_t>(i)] = IntroPicture(names[i]);
  SetTexts(std::move(texts));
}

void TitleAnimation::SetTexts(TitleTexts texts) {
  texts_ = std::move(texts);
  letters_ = TitleLetters(texts_.name);
  letterXs_ = TitleLetterXs(letters_);
  fixed_ = QImage();  // drawn again at the next frame
}

void TitleAnimation::BuildFixedPart(QSize client) {
  fixed_ = QImage(client, QImage::Format_RGB32);
  fixed_.fill(Qt::black);
  QPainter p(&fixed_);
  p.scale(client.width() / double(kDesignWidth), client.height() / double(kDesignHeight));
  BevelledPanel(p, kOuterPanel);
  BevelledPanel(p, kInnerPanel);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QFont font = FontForCellHeight(QStringLiteral("Comic Sans MS"), kTextCell);
  CentredLine(p, font, texts_.releaseDate, Qt::red, 240, kTextLeft, kTextWidth);
  // The credit line stands between the two logos: centred like the others, narrowed to the room
  // the nearer logo leaves (a long translation steps its font down).
  const double centre = kTextLeft + kTextWidth / 2.0;
  const double half =
      std::min(centre - (kLogos[0].x() + kTitleLogoSide), kLogos[1].x() - centre) - 4;
  CentredLine(p, font, texts_.credit, Qt::blue, 265, centre - half, 2 * half);
  CentredLine(p, font, texts_.version, QColor(0, 100, 100), 315, kTextLeft, kTextWidth);
  if (!logo_.isNull())
    for (const QPoint& at : kLogos)
      p.drawImage(QRectF(at, QSizeF(kTitleLogoSide, kTitleLogoSide)), logo_);
}

const QImage& TitleAnimation::PlayIntro(int tick, QSize client) {
  if (client.isEmpty()) client = QSize(kDesignWidth, kDesignHeight);
  if (fixed_.size() != client) BuildFixedPart(client);
  if (frame_.size() != fixed_.size() || frame_.format() != fixed_.format())
    frame_ = fixed_.copy();
  else
    std::memcpy(frame_.bits(), fixed_.constBits(), static_cast<std::size_t>(fixed_.sizeInBytes()));

  QPainter p(&frame_);
  p.scale(client.width() / double(kDesignWidth), client.height() / double(kDesignHeight));
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QFont font = FontForCellHeight(QStringLiteral("Arial"), kTitleLetterCell, true);
  p.setFont(font);
  const double baseline = kTitleLetterTop + QFontMetricsF(font).ascent();
  for (int k = 0; k < static_cast<int>(letters_.size()); ++k) {
    p.setPen(TitleLetterColour(k + 1, tick));
    p.drawText(QPointF(letterXs_[static_cast<std::size_t>(k)], baseline), QString(letters_[k]));
  }
  for (int i = 0; i < 4; ++i) {
    const QRectF r(CirclingPicturePosition(i, tick), QSizeF(kTitlePictureSide, kTitlePictureSide));
    p.fillRect(r, kSilver);  // the picture list's background colour
    const QImage& picture = pictures_[static_cast<std::size_t>(i)];
    if (!picture.isNull()) p.drawImage(r, picture);
  }
  return frame_;
}

}  // namespace welka::ui
