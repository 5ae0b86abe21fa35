/*
 * Plays an animated GIF inside a dialog widget that ignores mouse input, taking the bytes from the
 * graphics pack, the built-in resources or a byte array. Every load clears the previous movie
 * first, and a failed load leaves the widget empty. Start either runs the movie, pausing it at a
 * chosen frame, or shows one frame still; paintEvent draws the movie's current frame.
 */
#include "ui/dialog_animation.h"

#include <QFile>
#include <QPainter>

namespace welka::ui {

GifAnimator::GifAnimator(QWidget* parent, const QString& objectName) : QWidget(parent) {
  setObjectName(objectName);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

GifAnimator::~GifAnimator() { Clear(); }

bool GifAnimator::LoadBuiltin(const QString& name) {
  QFile file(QStringLiteral(":/builtin/") + name + QStringLiteral(".gif"));
  if (!file.open(QIODevice::ReadOnly)) {
    // A missing file also clears any earlier picture, so Loaded() turns false.
    Clear();
    return false;
  }
  return LoadBytes(file.readAll());
}

bool GifAnimator::LoadFromPackOrBuiltin(const PackPlaces& places, const QString& name) {
  QByteArray bytes;
  {
    // The pack stays open only inside this block, and it is closed before decoding starts.
    const OpenPack pack(places, PackLibrary::Graphics);
    if (pack.IsOpen()) bytes = pack.Data((name + QStringLiteral(".gif")).toStdString());
  }
  // Falls back to the built-in picture when the pack is missing, has no such entry, or holds bytes
  // that do not decode.
  if (!bytes.isEmpty() && LoadBytes(bytes)) return true;
  return LoadBuiltin(name);
}

bool GifAnimator::LoadBytes(const QByteArray& gif) {
  Clear();
  // The bytes are kept as a member because the QBuffer reads them in place for as long as the
  // movie lives.
  bytes_ = gif;
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  movie_ = std::make_unique<QMovie>(buffer_.get(), QByteArray("gif"));
  if (!movie_->isValid()) {
    Clear();
    return false;
  }
  // Caching every frame lets jumpToFrame go back to earlier frames, which ShowFrame relies on.
  movie_->setCacheMode(QMovie::CacheAll);
  connect(movie_.get(), &QMovie::frameChanged, this, [this](int frame) {
    // The best and good animations stop themselves on their last picture.
    if (stopFrame_ >= 0 && frame == stopFrame_) movie_->setPaused(true);
    update();
  });
  // Shows the first frame before Start is called.
  movie_->jumpToFrame(0);
  update();
  return true;
}

void GifAnimator::Start(bool animate, int stopFrame, int stillFrame) {
  if (!movie_) return;
  movie_->stop();
  // Set to -1 for a still picture, so the frameChanged handler never pauses it.
  stopFrame_ = animate ? stopFrame : -1;
  if (animate) {
    movie_->start();
  } else {
    ShowFrame(stillFrame);
  }
  update();
}

void GifAnimator::ShowFrame(int frame) {
  movie_->jumpToFrame(0);
  // Frames of a GIF are read in order: step to the wanted one.
  while (movie_->currentFrameNumber() < frame && movie_->jumpToNextFrame()) {
  }
}

void GifAnimator::Clear() {
  if (movie_) movie_->stop();
  // The movie is destroyed before the buffer it reads from.
  movie_.reset();
  buffer_.reset();
  bytes_.clear();
  stopFrame_ = -1;
  update();
}

bool GifAnimator::Running() const { return movie_ && movie_->state() == QMovie::Running; }

int GifAnimator::CurrentFrame() const { return movie_ ? movie_->currentFrameNumber() : -1; }

int GifAnimator::FrameCount() const { return movie_ ? movie_->frameCount() : 0; }

QImage GifAnimator::CurrentImage() const { return movie_ ? movie_->currentImage() : QImage(); }

void GifAnimator::paintEvent(QPaintEvent*) {
  if (!movie_) return;
  QPainter p(this);
  const QImage frame = movie_->currentImage();
  if (frame.isNull()) return;
  // Drawn unscaled when the sizes match; otherwise stretched with smoothing to fill the widget.
  if (frame.size() == size()) p.drawImage(0, 0, frame);
  else {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), frame);
  }
}

}  // namespace welka::ui
