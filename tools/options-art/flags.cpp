#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

#include "tools/options-art/art.h"

namespace welka::options_art {
namespace {

QImage Transparent(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Enlarges by whole pixels first so that stripes keep sharp edges, then resamples smoothly.
QImage Resampled(const QImage& flag, QSize size) {
  const QImage big = flag.convertToFormat(QImage::Format_ARGB32)
                         .scaled(flag.width() * 8, flag.height() * 8, Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
  return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRgb Shaded(QRgb c, double k) {
  auto ch = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
  return qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
}

}  // namespace

QImage FlagIcon(const QImage& flag16x11) {
  QImage icon = Transparent(14, 12);
  QPainter p(&icon);
  p.drawImage(QPoint(0, 1), Resampled(flag16x11, QSize(14, 10)));
  p.setPen(QColor(0, 0, 0, 90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(0.5, 1.5, 13, 9));
  return icon;
}

QImage LargeFlag(const QImage& flag16x11) {
  constexpr int kWidth = 68, kHeight = 100;
  constexpr int kClothLeft = 9, kClothTop = 10;
  const QImage cloth = Resampled(flag16x11, QSize(56, 38)).convertToFormat(QImage::Format_ARGB32);
  QImage image = Transparent(kWidth, kHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The pole with a golden knob.
  QLinearGradient pole(3, 0, 8, 0);
  pole.setColorAt(0, QColor(120, 80, 40));
  pole.setColorAt(0.4, QColor(210, 170, 110));
  pole.setColorAt(1, QColor(90, 55, 25));
  p.setPen(Qt::NoPen);
  p.setBrush(pole);
  p.drawRoundedRect(QRectF(3, 7, 5, kHeight - 8), 1.5, 1.5);
  QRadialGradient knob(QPointF(4.5, 3.5), 4.5);
  knob.setColorAt(0, QColor(255, 240, 160));
  knob.setColorAt(1, QColor(170, 120, 20));
  p.setBrush(knob);
  p.drawEllipse(QPointF(5.5, 5), 4, 4);

  // The cloth waves: each column is moved up or down and lit by the slope of the wave; the
  // side at the pole stays still.
  auto wave = [&](int x) {
    const double t = x / double(cloth.width());
    return 3.0 * t * std::sin(t * 2.0 * M_PI * 1.1);
  };
  for (int x = 0; x < cloth.width(); ++x) {
    const double dy = wave(x);
    const double slope = wave(x + 1) - wave(x);
    const double light = 1.0 - 0.9 * slope;
    const int top = kClothTop + static_cast<int>(std::lround(dy));
    for (int y = 0; y < cloth.height(); ++y) {
      // A soft shadow one pixel down and right.
      const QRgb shadow = qRgba(0, 0, 0, 50);
      if (image.pixel(kClothLeft + x + 1, top + y + 1) == 0)
        image.setPixel(kClothLeft + x + 1, top + y + 1, shadow);
      image.setPixel(kClothLeft + x, top + y, Shaded(cloth.pixel(x, y), light));
    }
  }
  return image;
}

}  // namespace welka::options_art
