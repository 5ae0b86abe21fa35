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
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if ((row[x] | 0xff000000) == kMenuKeyColour) row[x] = 0;
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage StillFrame(const QString& name, int index) {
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
    movie_->setCacheMode(QMovie::CacheNone);
    connect(movie_.get(), &QMovie::frameChanged, this, [this](int n) {
      frame_ = n;
      Compose(KeyedOut(movie_->currentImage()));
    });
  }
  movie_->start();
}

void KeyedAnimation::Stop() {
  if (movie_) movie_->stop();
}

void KeyedAnimation::Clear() {
  Stop();
  frame_ = -1;
  Compose(QImage());
}

bool KeyedAnimation::Running() const { return movie_ && movie_->state() == QMovie::Running; }

void KeyedAnimation::Compose(const QImage& frame) {
  QPixmap canvas = background_.isNull() ? QPixmap(size()) : background_;
  if (background_.isNull()) canvas.fill(Qt::transparent);
  if (!frame.isNull()) {
    QPainter p(&canvas);
    p.drawImage(0, 0, frame);
  }
  composed_ = canvas;
  update();
}

void KeyedAnimation::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (!composed_.isNull()) p.drawPixmap(event->rect(), composed_, event->rect());
}

void KeyedAnimation::mouseReleaseEvent(QMouseEvent* event) {
  if (onClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    onClick();
}

}  // namespace welka::ui
