/*
 * Shows the card-flight speed dialog: a six-step slider whose moves are written at once into the
 * game settings and set the interval of a repeating timer. Each timeout moves a preview card 3 px
 * along a felt strip, which is painted once in the constructor. The card turns at either end, and
 * each frame is redrawn into a picture box. The slider's value is set before its signal is
 * connected, so opening the dialog leaves the stored speed alone until the user moves it. done and
 * hideEvent stop the timer.
 */
#include "ui/dialogs/form_speed.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QSlider>
#include <QStyle>

#include "base/types.h"
#include "ui/look/cards_button.h"
#include "ui/look/fonts.h"
#include "ui/look/packs.h"
#include "ui/look/picture_box.h"
#include "ui/look/text.h"

namespace welka::ui {
namespace {

// Indexed by speed minus 1, so speed 1 waits 110 ms per tick and speed 6 only 25 ms: a higher
// speed ticks faster.
constexpr int kSpeedIntervals[6] = {110, 95, 80, 65, 40, 25};
constexpr QSize kDialogSize(460, 356);
constexpr QRect kPreviewRect(40, 162, 380, 108);
constexpr QSize kCardSize(71, 96);
constexpr int kStep = 3;  // pixels the card moves on each tick of Timer48

}  // namespace

int Timer48Interval(int speed) {
  // Out-of-range speeds fall back to 4: Timer48Interval(0) and Timer48Interval(9) both give 65 ms.
  if (speed < 1 || speed > 6) speed = 4;
  return kSpeedIntervals[speed - 1];
}

QImage SpeedPreviewCard(const CardPacks& packs) {
  return packs.CardFace(Card{rank::kAce, suit::kSpades});
}

TFormSpeed::TFormSpeed(QWidget* parent, GameSettings& settings, const QImage& card)
    : DialogFrame(parent, QStringLiteral("TFormSpeed"), kDialogSize),
      settings_(settings),
      card_(card) {
  setWindowTitle(TrQ(Word::ChoiceOfSpeed));
  SetHeading(TrQ(Word::ChoiceOfSpeed));
  FontSlots fontSlots;

  label0_ = new QLabel(TrQ(Word::SelectFlightSpeed), this);
  label0_->setObjectName(QStringLiteral("Label0"));
  label0_->setFont(SlotFont(fontSlots, FontKey::Serif, 20, true));
  label0_->setStyleSheet(QStringLiteral("color: rgb(100, 0, 100); background: transparent;"));
  label0_->setAlignment(Qt::AlignCenter);
  label0_->setWordWrap(true);
  label0_->setGeometry(24, 72, kDialogSize.width() - 48, 30);

  trackBar_ = new QSlider(Qt::Horizontal, this);
  trackBar_->setObjectName(QStringLiteral("TrackBar1"));
  trackBar_->setRange(1, 6);
  trackBar_->setPageStep(1);
  trackBar_->setTickPosition(QSlider::TicksBelow);
  trackBar_->setTickInterval(1);
  const QRect track(60, 108, kDialogSize.width() - 120, 28);
  trackBar_->setGeometry(track);
  trackBar_->setStyleSheet(QStringLiteral("background: transparent;"));

  // Label1..Label6 stand under the tick marks.
  const int handle = trackBar_->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, trackBar_);
  const QFont markFont = SlotFont(fontSlots, FontKey::Serif, 16, true);
  for (int i = 0; i < 6; ++i) {
    auto* mark = new QLabel(QString::number(i + 1), this);
    mark->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    mark->setFont(markFont);
    mark->setAlignment(Qt::AlignCenter);
    mark->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); background: transparent;"));
    // Centres are spread in five equal gaps from handle/2 to width minus handle/2, following the
    // centre of the slider handle. With a 20 px handle on this 340 px track, mark 1 stands at x 70
    // and mark 6 at x 390.
    const int centre = track.left() + handle / 2 + i * (track.width() - handle) / 5;
    mark->setGeometry(centre - 12, track.bottom() + 2, 24, 20);
    marks_[static_cast<std::size_t>(i)] = mark;
  }

  preview_ = new PictureBox(this, QStringLiteral("ImagePreview"));
  preview_->setGeometry(kPreviewRect);
  // A strip of table felt for the card to run on.
  felt_ = QImage(kPreviewRect.size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&felt_);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(felt_.rect(), QColor(92, 52, 30));
    QLinearGradient g(0, 0, 0, felt_.height());
    g.setColorAt(0, QColor(20, 110, 50));
    g.setColorAt(1, QColor(8, 70, 30));
    p.setBrush(g);
    p.setPen(QPen(QColor(150, 110, 60), 3));
    p.drawRoundedRect(QRectF(felt_.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
  }

  auto* ok = MakeButton(TrQ(Word::Ok), QRect(kDialogSize.width() / 2 - 60, 284, 120, 30));
  ok->setObjectName(QStringLiteral("Button1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  // A stored speed outside 1..6 shows as 4 but is not written back, because the valueChanged
  // connection is made only afterwards.
  trackBar_->setValue(settings_.speed >= 1 && settings_.speed <= 6 ? settings_.speed : 4);
  connect(trackBar_, &QSlider::valueChanged, this, &TFormSpeed::SpeedChanged);
  timer48_.setInterval(Timer48Interval(trackBar_->value()));
  connect(&timer48_, &QTimer::timeout, this, &TFormSpeed::Step);
  // The card starts at the left turning point, 8 px inside the strip.
  cardLeft_ = 8;
  DrawPreview();
  timer48_.start();
}

void TFormSpeed::SpeedChanged(int speed) {
  settings_.speed = speed;
  timer48_.setInterval(Timer48Interval(speed));
}

void TFormSpeed::Step() {
  // With the 380 px strip and the 71 px card the right turning point is 301. The card therefore
  // runs between x 8 and 301; a step past either end is pulled back to it and the direction flips.
  const int last = kPreviewRect.width() - kCardSize.width() - 8;
  cardLeft_ += direction_ * kStep;
  if (cardLeft_ >= last) {
    cardLeft_ = last;
    direction_ = -1;
  } else if (cardLeft_ <= 8) {
    cardLeft_ = 8;
    direction_ = 1;
  }
  DrawPreview();
}

void TFormSpeed::DrawPreview() {
  // Each frame starts from a fresh copy of the felt, so the card's previous position never needs
  // erasing.
  QImage frame = felt_;
  QPainter p(&frame);
  // The card is centred vertically: (108 - 96) / 2 puts its top 6 px down.
  const QRect target(QPoint(cardLeft_, (frame.height() - kCardSize.height()) / 2), kCardSize);
  // A 69 by 94 picture goes to DrawClass1Card at the target's corner. Any other non-null picture
  // is scaled into the 71 by 96 target, and a null picture leaves the bare felt.
  if (card_.size() == QSize(69, 94)) DrawClass1Card(p, card_, target.topLeft());
  else if (!card_.isNull()) DrawScaledCard(p, card_, target, 4);
  p.end();
  preview_->SetPicture(QPixmap::fromImage(frame));
}

// Stops the timer however the dialog ends, so no Step runs after it has closed.
void TFormSpeed::done(int result) {
  timer48_.stop();
  DialogFrame::done(result);
}

void TFormSpeed::hideEvent(QHideEvent* event) {
  timer48_.stop();
  DialogFrame::hideEvent(event);
}

}  // namespace welka::ui
