/*
 * Keeps widgets' mouse cursors in step with the shapes asked for. The constructor cuts each
 * shape's picture strip into frame cursors. Set and BeginWait record which widgets use which shape
 * and how deeply waits are nested. A timer's Tick advances one frame counter that all shapes
 * share, and Refresh then re-applies the animated cursors. UpdateTimer runs after every change, so
 * the timer runs only while an own cursor with more than one frame is in use.
 */
#include "ui/look/cursors.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

namespace welka::ui {
namespace {

constexpr int kFrameSize = 32;
constexpr int kFrameMs = 120;

struct CursorArt {
  const char* picture;  // a strip of 32 x 32 frames
  QPoint hotSpot;
};

// In the order of CursorShape.
const CursorArt kArt[] = {
    {"CURARROW", {1, 1}}, {"CURHAND", {15, 1}}, {"CURWAIT", {16, 16}}, {"CUREDIT", {16, 16}}};

}  // namespace

ProgramCursors::ProgramCursors(bool ownCursor, QObject* parent) : QObject(parent), own_(ownCursor) {
  for (int s = 0; s < 4; ++s) {
    const QImage strip(QStringLiteral(":/builtin/%1.png").arg(kArt[s].picture));
    if (strip.isNull()) qWarning("cursor picture %s is missing", kArt[s].picture);
    // A strip 96 pixels wide gives three frames. A width that is not a multiple of 32 drops the
    // last partial frame. A missing picture gives no frames, which makes Cursor fall back to the
    // system shape.
    for (int x = 0; x + kFrameSize <= strip.width(); x += kFrameSize) {
      const QPixmap frame = QPixmap::fromImage(strip.copy(x, 0, kFrameSize, kFrameSize));
      frames_[s].cursors.push_back(QCursor(frame, kArt[s].hotSpot.x(), kArt[s].hotSpot.y()));
    }
  }
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &ProgramCursors::Tick);
}

Qt::CursorShape ProgramCursors::SystemShape(CursorShape shape) {
  switch (shape) {
    case CursorShape::Arrow: return Qt::ArrowCursor;
    case CursorShape::Hand: return Qt::PointingHandCursor;
    case CursorShape::Wait: return Qt::WaitCursor;
    case CursorShape::Text: return Qt::IBeamCursor;
  }
  return Qt::ArrowCursor;
}

int ProgramCursors::FrameCount(CursorShape shape) const {
  return static_cast<int>(frames_[static_cast<int>(shape)].cursors.size());
}

QCursor ProgramCursors::Cursor(CursorShape shape) const {
  const auto& frames = frames_[static_cast<int>(shape)].cursors;
  // Each shape cycles by its own frame count. With frame_ at 7, a four-frame shape shows frame 3
  // and a three-frame shape shows frame 1.
  if (!own_ || frames.isEmpty()) return QCursor(SystemShape(shape));
  return frames[frame_ % frames.size()];
}

void ProgramCursors::SetOwnCursor(bool on) {
  own_ = on;
  Refresh(/*animatedOnly=*/false);
}

void ProgramCursors::Set(QWidget* widget, CursorShape shape) {
  if (!widget) return;
  auto it = widgets_.find(widget);
  // A null QPointer means the recorded widget was destroyed, so a new widget at the same address
  // is still set up afresh.
  if (it != widgets_.end() && it->first && it->second == shape) return;  // nothing changes
  widgets_.insert(widget, {QPointer<QWidget>(widget), shape});
  widget->setCursor(Cursor(shape));
  UpdateTimer();
}

void ProgramCursors::Unset(QWidget* widget) {
  if (widgets_.remove(widget) && widget) widget->unsetCursor();
  UpdateTimer();
}

void ProgramCursors::BeginWait() {
  // Only the first of nested calls installs the override cursor; later calls only count.
  if (waitDepth_++ == 0)
    QApplication::setOverrideCursor(Cursor(CursorShape::Wait));
  UpdateTimer();
}

void ProgramCursors::EndWait() {
  // An EndWait without a matching BeginWait is ignored, so the count never goes below zero.
  if (waitDepth_ == 0) return;
  if (--waitDepth_ == 0) QApplication::restoreOverrideCursor();
  UpdateTimer();
}

void ProgramCursors::Tick() {
  ++frame_;
  Refresh(/*animatedOnly=*/true);
}

void ProgramCursors::Refresh(bool animatedOnly) {
  for (auto it = widgets_.begin(); it != widgets_.end();) {
    // Widgets destroyed since they were set are dropped here rather than touched.
    if (!it->first) {
      it = widgets_.erase(it);
      continue;
    }
    const CursorShape shape = it->second;
    if (!animatedOnly || FrameCount(shape) > 1) it->first->setCursor(Cursor(shape));
    ++it;
  }
  if (waitDepth_ > 0) QApplication::changeOverrideCursor(Cursor(CursorShape::Wait));
  UpdateTimer();
}

void ProgramCursors::UpdateTimer() {
  bool animated = own_ && waitDepth_ > 0 && FrameCount(CursorShape::Wait) > 1;
  for (auto it = widgets_.cbegin(); !animated && it != widgets_.cend(); ++it)
    animated = own_ && it->first && FrameCount(it->second) > 1;
  if (animated && !timer_.isActive()) timer_.start();
  if (!animated && timer_.isActive()) timer_.stop();
}

}  // namespace welka::ui
