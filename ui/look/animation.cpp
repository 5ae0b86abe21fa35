/*
 * Plays animated GIFs as a widget. A picture is loaded from bytes, a built-in resource or a
 * graphics pack, and QMovie decodes it while frames_ and delays_ keep each frame and its delay the
 * first time they are met. Start either shows a still frame or sets running_; Step then moves on,
 * wrapping to frame 0 and stopping on stopFrame_. Step is driven either by the single-shot own
 * clock, restarted with each frame's delay, or by the owner's Advance calls. paintEvent draws the
 * background piece and then the current frame, and Clear drops the picture so only the background
 * shows.
 */
#include "ui/look/animation.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace welka::ui {
namespace {

QString GifPath(const QString& name) {
  return QStringLiteral(":/builtin/") + name + QStringLiteral(".gif");
}

// Frame delays below this are raised to it, as browsers and QMovie do.
constexpr int kMinDelayMs = 10;

}  // namespace

QImage KeyedOut(const QImage& picture) {
  // Opaque pixels are the same premultiplied or not: key out in place, then only relabel.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = out.width(), h = out.height();
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < w; ++x)
      if ((row[x] | 0xff000000u) == kMenuKeyColour || qAlpha(row[x]) == 0) row[x] = 0;
      else row[x] |= 0xff000000u;
  }
  out.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  return out;
}

QImage StillFrame(const QString& name, int index) {
  QImageReader reader(GifPath(name));
  QImage frame;
  // Frames can only be read in order, so frame index costs index + 1 reads: frame 2 reads three
  // frames.
  for (int i = 0; i <= index; ++i)
    if (!reader.read(&frame)) return QImage();
  return KeyedOut(frame);
}

GifAnimation::GifAnimation(QWidget* parent, const QString& objectName, Options options)
    : QWidget(parent), options_(options) {
  setObjectName(objectName);
  // Qt does not erase the area of a keyed control before its paintEvent.
  if (options_.keyed) setAttribute(Qt::WA_OpaquePaintEvent);
  if (!options_.clickable) setAttribute(Qt::WA_TransparentForMouseEvents);
  // Single-shot and restarted after each frame with that frame's own delay, since delays can
  // differ from frame to frame.
  clock_.setSingleShot(true);
  connect(&clock_, &QTimer::timeout, this, &GifAnimation::Step);
}

GifAnimation::~GifAnimation() = default;

bool GifAnimation::LoadBuiltin(const QString& name) {
  QFile file(GifPath(name));
  // A failure also clears any previous picture, so after a failed load the control shows only its
  // background.
  if (!file.open(QIODevice::ReadOnly) || !LoadBytes(file.readAll())) {
    Clear();
    return false;
  }
  name_ = name;
  return true;
}

bool GifAnimation::LoadFromPackOrBuiltin(const PackPlaces& places, const QString& name) {
  QByteArray bytes;
  {
    const OpenPack pack(places, PackLibrary::Graphics);
    if (pack.IsOpen()) bytes = pack.Data((name + QStringLiteral(".gif")).toStdString());
  }
  if (!bytes.isEmpty() && LoadBytes(bytes)) {
    name_ = name;
    return true;
  }
  return LoadBuiltin(name);
}

bool GifAnimation::LoadBytes(const QByteArray& gif) {
  Clear();
  // QMovie reads through buffer_, which reads bytes_, so all three are members that live as long
  // as the movie; Clear resets the movie before the buffer and the bytes.
  bytes_ = gif;
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  movie_ = std::make_unique<QMovie>(buffer_.get(), QByteArray("gif"));
  movie_->setCacheMode(QMovie::CacheNone);  // frames_ is the one cache
  if (!movie_->isValid() || !movie_->jumpToFrame(0)) {
    Clear();
    return false;
  }
  // When frameCount() reports 0, a single slot is made. Every delay starts at the minimum until
  // its frame is decoded, and only frame 0 is decoded here.
  const int count = std::max(1, movie_->frameCount());
  frames_.assign(static_cast<std::size_t>(count), QImage());
  delays_.assign(static_cast<std::size_t>(count), kMinDelayMs);
  frames_[0] = options_.keyed ? KeyedOut(movie_->currentImage()) : movie_->currentImage();
  delays_[0] = std::max(kMinDelayMs, movie_->nextFrameDelay());
  ShowFrame(0);
  return true;
}

void GifAnimation::Start(const QString& name, bool animate, int stillFrame) {
  if (!movie_ || name_ != name) LoadBuiltin(name);
  Start(animate, -1, stillFrame);
}

void GifAnimation::Start(bool animate, int stopFrame, int stillFrame) {
  Stop();
  if (!movie_) return;
  if (!animate) {
    // A still frame is clamped to the picture: stillFrame 33 on a 20-frame picture shows frame 19.
    ShowFrame(std::clamp(stillFrame, 0, FrameCount() - 1));
    return;
  }
  stopFrame_ = stopFrame;
  elapsedMs_ = 0;
  running_ = true;
  ShowFrame(0);
  // With its own clock, frame 0 stays up for its own delay before the first Step.
  if (options_.ownClock) clock_.start(Delay(0));
}

void GifAnimation::Stop() {
  running_ = false;
  clock_.stop();
}

void GifAnimation::Advance(int ms) {
  if (!running_ || options_.ownClock) return;
  elapsedMs_ += ms;
  // A long pause (a modal dialog over the menu) skips frames instead of racing through them.
  for (int guard = 0; running_ && guard < 100; ++guard) {
    const int delay = Delay(frame_);
    // With 40 ms frames, elapsedMs_ at 0 and Advance(100), two steps run and 20 ms carry over to
    // the next call.
    if (elapsedMs_ < delay) break;
    elapsedMs_ -= delay;
    Step();
  }
}

void GifAnimation::Step() {
  if (!running_) return;
  const int next = frame_ + 1 < FrameCount() ? frame_ + 1 : 0;
  ShowFrame(next);
  // The stop frame is shown before stopping; a stopFrame_ of -1 never matches, so the picture
  // loops.
  if (stopFrame_ >= 0 && next == stopFrame_) {
    // The best and good pictures stop on their last frame.
    Stop();
    return;
  }
  if (options_.ownClock) clock_.start(Delay(next));
}

void GifAnimation::Clear() {
  Stop();
  movie_.reset();
  buffer_.reset();
  bytes_.clear();
  frames_.clear();
  delays_.clear();
  name_.clear();
  // frame_ -1 makes CurrentImage null, so painting draws only the background piece.
  frame_ = -1;
  stopFrame_ = -1;
  update();
}

int GifAnimation::FrameCount() const { return static_cast<int>(frames_.size()); }

int GifAnimation::Delay(int frame) const {
  if (frame < 0 || frame >= FrameCount()) return kMinDelayMs;
  return delays_[static_cast<std::size_t>(frame)];
}

const QImage& GifAnimation::Frame(int frame) {
  QImage& slot = frames_[static_cast<std::size_t>(frame)];
  if (!slot.isNull() || !movie_) return slot;
  // GIF frames decode in order: restart when going back, then step forward, keeping each frame
  // met on the way.
  if (movie_->currentFrameNumber() > frame) movie_->jumpToFrame(0);
  while (movie_->currentFrameNumber() < frame && movie_->jumpToNextFrame()) {
    const int n = movie_->currentFrameNumber();
    // A frame number outside the slots ends the walk, and the requested slot is then returned
    // still null.
    if (n < 0 || n >= FrameCount()) break;
    QImage& met = frames_[static_cast<std::size_t>(n)];
    if (met.isNull())
      met = options_.keyed ? KeyedOut(movie_->currentImage()) : movie_->currentImage();
    // Frames passed on the way get their real delays too, so Delay is right for them before they
    // are shown.
    delays_[static_cast<std::size_t>(n)] = std::max(kMinDelayMs, movie_->nextFrameDelay());
  }
  return slot;
}

void GifAnimation::ShowFrame(int frame) {
  if (frame < 0 || frame >= FrameCount()) return;
  Frame(frame);
  frame_ = frame;
  update();
}

QImage GifAnimation::CurrentImage() const {
  if (frame_ < 0 || frame_ >= FrameCount()) return QImage();
  return frames_[static_cast<std::size_t>(frame_)];
}

void GifAnimation::SetBackgroundPiece(const QPixmap& piece) {
  background_ = piece;
  update();
}

QPixmap GifAnimation::Picture() const {
  // Without a background piece the canvas is transparent and the control's size; the frame is
  // drawn unscaled at its top-left corner.
  QPixmap canvas = background_.isNull() ? QPixmap(size()) : background_;
  if (background_.isNull()) canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  const QImage frame = CurrentImage();
  if (!frame.isNull()) p.drawImage(0, 0, frame);
  return canvas;
}

// The background piece, then the frame over it; a dialog's picture of another size is scaled
// to the control.
void GifAnimation::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!background_.isNull()) p.drawPixmap(event->rect(), background_, event->rect());
  const QImage frame = CurrentImage();
  if (frame.isNull()) return;
  // For the same size, or any keyed control, only the exposed part is copied unscaled. Otherwise
  // the whole frame is scaled smoothly to the control.
  if (frame.size() == size() || options_.keyed) {
    p.drawImage(event->rect(), frame, event->rect());
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), frame);
  }
}

void GifAnimation::mouseReleaseEvent(QMouseEvent* event) {
  // Fires only for a left-button release inside the control with onClick set; controls made
  // without clickable never receive mouse events.
  if (onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    onClick();
}

}  // namespace welka::ui
