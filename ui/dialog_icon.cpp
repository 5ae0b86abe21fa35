/*
 * Composes and animates a 48 x 48 icon by drawing one frame of a horizontal strip over the
 * matching patch of the dialog's background. NextIconFrame advances a 1-based counter and
 * ComposeDialogIcon builds each picture, which DialogIcon keeps and repaints on every timer step.
 */
#include "ui/dialog_icon.h"

#include <QPainter>
#include <algorithm>

namespace welka::ui {

int NextIconFrame(int counter, int frameCount) {
  const int next = counter + 1;
  // With frameCount 10, counter 9 gives 10 and counter 10 wraps to 1; 0 or a negative counter also
  // gives 1.
  return next > frameCount || next < 1 ? 1 : next;
}

QImage ComposeDialogIcon(const QImage& background, const QImage& strip, QPoint at, int frame) {
  QImage icon(kDialogIconSide, kDialogIconSide, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  if (!background.isNull()) p.drawImage(-at, background);
  // Frame 3 draws the strip at x = -96, so its third 48-pixel cell lands in the icon.
  if (!strip.isNull()) p.drawImage(QPoint(-(frame - 1) * kDialogIconSide, 0), strip);
  return icon;
}

DialogIcon::DialogIcon(QWidget* dialog, QImage strip, int frameCount, QPoint at,
                       const QImage& background)
    : QWidget(dialog),
      strip_(std::move(strip)),
      background_(background),
      frameCount_(std::max(1, frameCount)) {
  setObjectName(QStringLiteral("DialogIcon"));
  setGeometry(QRect(at, QSize(kDialogIconSide, kDialogIconSide)));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_.setObjectName(QStringLiteral("Timer48"));
  connect(&timer_, &QTimer::timeout, this, &DialogIcon::StepDialogIcon);
  // Background only until the first step; pos() equals at after setGeometry.
  picture_ = ComposeDialogIcon(background_, QImage(), pos(), 1);
}

void DialogIcon::StepDialogIcon() {
  frame_ = NextIconFrame(frame_, frameCount_);
  picture_ = ComposeDialogIcon(background_, strip_, pos(), frame_);
  update();
}

void DialogIcon::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

}  // namespace welka::ui
