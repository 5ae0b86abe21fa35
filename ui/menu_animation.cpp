/*
 * Cuts the green key colour out of GIF frames and shows them over a background piece, either as a
 * still frame or as a loop that an outside timer moves on. KeyedOut makes key-coloured and fully
 * transparent pixels transparent and every other pixel opaque. StillFrame and the frameChanged
 * handler keep keyed frames in caches keyed by name and frame number. Start picks the mode,
 * Advance steps the QMovie by elapsed milliseconds, and Compose stores the frame that paintEvent
 * and Picture draw over background_.
 */
#include "ui/menu_animation.h"

#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace welka::ui {
namespace {

QString GifPath(const QString& name) { return QStringLiteral(":/builtin/") + name + QStringLiteral(".gif"); }

}  // namespace

QImage KeyedOut(const QImage& picture) {
  // Opaque pixels are the same premultiplied or not: key out in place, then only relabel.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = out.width(), h = out.height();
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    // For example, 0x80008000 ORed with 0xff000000 equals the key and becomes 0, while 0x40123456
    // becomes 0xff123456, because every surviving pixel is forced opaque.
    for (int x = 0; x < w; ++x)
      if ((row[x] | 0xff000000u) == kMenuKeyColour || qAlpha(row[x]) == 0) row[x] = 0;
      else row[x] |= 0xff000000u;
  }
  out.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
  return out;
}

QImage StillFrame(const QString& name, int index) {
  // The cache is shared by all callers, and null results are stored too, so a missing or short GIF
  // is not read again. Index 33 reads frames 0 to 33 in order.
  static QHash<QString, QImage> cache;
  const QString key = name + QLatin1Char('#') + QString::number(index);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QImageReader reader(GifPath(name));
  QImage frame;
  for (int i = 0; i <= index; ++i)
    if (!reader.read(&frame)) {
      frame = QImage();
      break;
    }
  const QImage keyed = frame.isNull() ? QImage() : KeyedOut(frame);
  cache.insert(key, keyed);
  return keyed;
}

KeyedAnimation::KeyedAnimation(QWidget* parent, const QString& objectName) : QWidget(parent) {
  setObjectName(objectName);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

KeyedAnimation::~KeyedAnimation() = default;

void KeyedAnimation::SetBackgroundPiece(const QPixmap& piece) {
  background_ = piece;
}

void KeyedAnimation::Start(const QString& name, bool animate, int stillFrame) {
  Stop();
  name_ = name;
  if (!animate) {
    movie_.reset();
    frame_ = stillFrame;
    Compose(StillFrame(name, stillFrame));
    return;
  }
  if (!movie_ || movie_->fileName() != GifPath(name)) {
    movie_ = std::make_unique<QMovie>(GifPath(name));
    movie_->setCacheMode(QMovie::CacheAll);
    // The static hash inside this lambda is shared by every connection made here, across all
    // instances, and is keyed by name_ as it stands when each frame arrives.
    connect(movie_.get(), &QMovie::frameChanged, this, [this](int n) {
      frame_ = n;
      // Each frame is keyed out once and kept: the menu shows these loops for hours.
      static QHash<QString, QImage> keyed;
      const QString key = name_ + QLatin1Char('#') + QString::number(n);
      auto it = keyed.find(key);
      if (it == keyed.end()) it = keyed.insert(key, KeyedOut(movie_->currentImage()));
      Compose(*it);
    });
  }
  // The menu's timer drives the frames (Advance): no timer of its own wakes the program.
  movie_->jumpToFrame(0);
  running_ = true;
  elapsedMs_ = 0;
}

void KeyedAnimation::Advance(int ms) {
  if (!running_ || !movie_) return;
  elapsedMs_ += ms;
  // Each delay counts as at least 10 ms, and at most 100 frames pass per call. For example, 50 ms
  // against 40 ms delays steps one frame and keeps 10 ms; past the last frame the movie wraps to
  // frame 0.
  for (int guard = 0; guard < 100; ++guard) {
    const int delay = std::max(10, movie_->nextFrameDelay());
    if (elapsedMs_ < delay) break;
    elapsedMs_ -= delay;
    if (!movie_->jumpToNextFrame()) movie_->jumpToFrame(0);
  }
}

void KeyedAnimation::Stop() { running_ = false; }

void KeyedAnimation::Clear() {
  Stop();
  frame_ = -1;
  Compose(QImage());
}

bool KeyedAnimation::Running() const { return running_ && movie_ != nullptr; }

void KeyedAnimation::Compose(const QImage& frame) {
  frameImage_ = frame;
  update();
}

QPixmap KeyedAnimation::Picture() const {
  QPixmap canvas = background_.isNull() ? QPixmap(size()) : background_;
  if (background_.isNull()) canvas.fill(Qt::transparent);
  QPainter p(&canvas);
  if (!frameImage_.isNull()) p.drawImage(0, 0, frameImage_);
  return canvas;
}

// The background piece, then the frame over it: no picture is composed in between.
void KeyedAnimation::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!background_.isNull()) p.drawPixmap(event->rect(), background_, event->rect());
  if (!frameImage_.isNull()) p.drawImage(event->rect(), frameImage_, event->rect());
}

void KeyedAnimation::mouseReleaseEvent(QMouseEvent* event) {
  if (onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    onClick();
}

}  // namespace welka::ui
