/*
 * Draws the top-ten table of a player file on a scroll, with two GIF animations below it. The free
 * functions pick the heading, the place colours, the badge name, and the name and score of a place
 * from the stored lines. paintEvent calls them on each repaint and shrinks the heading to fit. The
 * constructor sizes the form around the scroll and starts both animations through the context's
 * animation setting. OK and reject clear the main animation before closing.
 */
#include "ui/dialogs/form_top_ten.h"

#include <QPainter>

#include "ui/look/cards_button.h"
#include "ui/look/animation.h"
#include "ui/look/fonts.h"
#include "ui/look/text.h"

namespace welka::ui {

namespace {

constexpr QSize kImage1(450, 570);
constexpr int kMargin = 10;
// 450 + 2 * 10 = 470 wide and 10 + 575 + 120 + 10 = 715 high: the scroll, the strip of animations
// under it, and the margins.
const QSize kFormSize(kImage1.width() + 2 * kMargin, kMargin + 575 + 120 + kMargin);

}  // namespace

QString TopTenHeading(bool netMode) {
  // The same words in every language (the column titles below it are translated).
  return netMode ? QStringLiteral("WINDOWS. NET GAMES")
                 : QStringLiteral("WINDOWS. LOCAL GAMES WITH PC");
}

// Places 1 to 3 are red, and every other place is navy.
QColor TopTenPlaceColour(int place) { return place <= 3 ? QColor(255, 0, 0) : QColor(0, 0, 128); }

QString TopTenBadge(bool netMode) {
  return netMode ? QStringLiteral("GClubG") : QStringLiteral("GClubF");
}

TopTenEntry TopTenLine(const PlayerFileLines& lines, int place) {
  // Place 1 reads lines[5] and place 10 reads lines[14]; the caller must pass a place whose index,
  // place + 4, lies inside lines.
  const std::string& line = lines[static_cast<std::size_t>(place + 4)];
  // A line shorter than 20 characters becomes the whole name with an empty score. The score takes
  // at most 6 characters from index 20, and both parts are trimmed of their padding.
  const std::string name = line.substr(0, std::min<std::size_t>(20, line.size()));
  const std::string score = line.size() > 20 ? line.substr(20, 6) : std::string();
  return {FromCp1251(name).trimmed(), FromCp1251(score).trimmed()};
}

TFormTopTen::TFormTopTen(QWidget* parent, const DialogContext& ctx, const PlayerFileLines& lines,
                         bool netMode)
    : DialogFrame(parent, QStringLiteral("TFormTopTen"), kFormSize),
      ctx_(ctx),
      lines_(lines),
      netMode_(netMode),
      scroll_(QPoint(kMargin, kMargin), kImage1) {
  setWindowTitle(TrQ(Word::TopTen));
  SetLook(ResolveLook(ctx_, kPlainArt, QString(), kFormSize));

  anim_ = new GifAnimation(this, QStringLiteral("RxGIFAn1"), GifAnimation::kDialog);
  anim_->setGeometry(scroll_.left() + 50, scroll_.top() + 575, 240, 120);
  anim_->LoadBuiltin(QStringLiteral("GTopTen"));
  anim_->Start(ctx_.GifAnimations());
  badge_ = new GifAnimation(this, QStringLiteral("RxGIFAn2"), GifAnimation::kDialog);
  badge_->setGeometry(scroll_.left() + 340, scroll_.top() + 565, 60, 75);
  badge_->LoadBuiltin(TopTenBadge(netMode_));
  badge_->Start(ctx_.GifAnimations());

  // OK clears only the main animation, not the badge.
  MakeOkButton(ctx_, QRect(scroll_.left() + 320, scroll_.top() + 655, 100, 30),
               [this] { anim_->Clear(); });
}

void TFormTopTen::reject() {
  anim_->Clear();
  DialogFrame::reject();
}

void TFormTopTen::paintEvent(QPaintEvent* event) {
  DialogFrame::paintEvent(event);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  DrawScroll(p, scroll_);
  // From here on all coordinates are relative to the scroll's top-left corner.
  p.translate(scroll_.topLeft());
  FontSlots fontSlots;
  QFont heading = SlotFont(fontSlots, FontKey::Serif, 20, true);
  const QString headingText = TopTenHeading(netMode_);
  // The heading loses one pixel of size at a time until it is no wider than 380 px or has reached
  // 9 px.
  while (QFontMetrics(heading).horizontalAdvance(headingText) > 380 && heading.pixelSize() > 9)
    heading.setPixelSize(heading.pixelSize() - 1);
  p.setFont(heading);
  p.setPen(QColor(128, 0, 0));
  p.drawText(QRect(0, 85, 450, 28), Qt::AlignHCenter | Qt::AlignTop, headingText);
  p.setFont(SlotFont(fontSlots, FontKey::Serif, 19, false));
  p.drawText(QRect(70, 120, 160, 26), Qt::AlignHCenter | Qt::AlignTop, TrQ(Word::Champions));
  p.drawText(QRect(250, 120, 150, 26), Qt::AlignHCenter | Qt::AlignTop, TrQ(Word::TopTenScore));
  p.setPen(QPen(QColor(150, 110, 60, 120), 1));
  p.drawLine(60, 146, 390, 146);
  const QFont rowFont = SlotFont(fontSlots, FontKey::Serif, 20, false);
  p.setFont(rowFont);
  for (int k = 1; k <= 10; ++k) {
    // Rows are 33 px apart, from y 150 for place 1 to y 447 for place 10.
    const int y = 150 + 33 * (k - 1);
    const TopTenEntry e = TopTenLine(lines_, k);
    p.setPen(TopTenPlaceColour(k));
    // The place numbers end where the names begin, so that "10." never runs into its name.
    p.drawText(QRect(50, y, 42, 30), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(k) + QLatin1Char('.'));
    p.drawText(QRect(95, y, 230, 30), Qt::AlignLeft | Qt::AlignVCenter, e.name);
    p.drawText(QRect(300, y, 80, 30), Qt::AlignRight | Qt::AlignVCenter, e.score);
  }
}

}  // namespace welka::ui
