/*
 * Keeps one pixmap and paints the damaged part of it, without drawing anything else. Mouse
 * presses, releases, moves and leaving are passed to whichever owner callbacks are set, and a left
 * release inside the box also fires onClick.
 */
#include "ui/look/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace welka::ui {

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  // Qt does not erase the area before paintEvent, so the pixmap alone gives what is on screen.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, onMove would only see moves while a button is held.
  setMouseTracking(true);
}

void PictureBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void PictureBox::SetPictureNow(const QPixmap& picture) {
  picture_ = picture;
  if (isVisible()) repaint();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // The same rectangle is copied from the pixmap at 1:1, so a partial update redraws only that
  // part.
  if (!picture_.isNull()) p.drawPixmap(event->rect(), picture_, event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event);
  // A press dragged outside and released there gives onRelease but no click.
  if (onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    onClick();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event);
}

void PictureBox::leaveEvent(QEvent*) {
  if (onLeave) onLeave();
}

}  // namespace welka::ui
