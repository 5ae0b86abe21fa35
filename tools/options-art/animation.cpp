#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/options-art/art.h"

namespace welka::options_art {
namespace {

constexpr int kWidth = 90, kHeight = 120, kFrames = 40;

// A gear of `teeth` teeth around (0, 0), turned by `angle` degrees.
QPainterPath GearPath(double outer, double inner, int teeth, double hole) {
  QPainterPath path;
  const double step = 2 * M_PI / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step;
    const double pts[4][2] = {{inner, a}, {outer, a + step * 0.12},
                              {outer, a + step * 0.45}, {inner, a + step * 0.57}};
    for (int k = 0; k < 4; ++k) {
      const QPointF pt(pts[k][0] * std::cos(pts[k][1]), pts[k][0] * std::sin(pts[k][1]));
      if (i == 0 && k == 0) path.moveTo(pt);
      else path.lineTo(pt);
    }
  }
  path.closeSubpath();
  QPainterPath axle;
  axle.addEllipse(QPointF(0, 0), hole, hole);
  return path.subtracted(axle);
}

void DrawGear(QPainter& p, QPointF centre, double outer, int teeth, double angle, QColor light,
              QColor dark) {
  p.save();
  p.translate(centre);
  // Shadow, then the gear lit from the top left.
  p.translate(1.5, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.rotate(angle);
  const QPainterPath gear = GearPath(outer, outer * 0.8, teeth, outer * 0.22);
  p.drawPath(gear);
  p.rotate(-angle);
  p.translate(-1.5, -2);
  QRadialGradient shade(QPointF(-outer * 0.4, -outer * 0.4), outer * 1.6);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  p.setBrush(shade);
  p.setPen(QPen(dark.darker(150), 1));
  p.rotate(angle);
  p.drawPath(gear);
  // Spokes cut as a darker ring.
  p.setPen(QPen(dark, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(0, 0), outer * 0.55, outer * 0.55);
  p.restore();
}

QImage Frame(int i) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A wooden frame around green felt.
  QLinearGradient wood(0, 0, kWidth, kHeight);
  wood.setColorAt(0, QColor(150, 95, 45));
  wood.setColorAt(0.5, QColor(110, 65, 30));
  wood.setColorAt(1, QColor(80, 45, 20));
  p.fillRect(image.rect(), wood);
  const QRectF felt(5, 5, kWidth - 10, kHeight - 10);
  QRadialGradient cloth(felt.center(), kHeight * 0.7);
  cloth.setColorAt(0, QColor(30, 140, 70));
  cloth.setColorAt(1, QColor(8, 70, 32));
  p.fillRect(felt, cloth);
  p.setPen(QPen(QColor(60, 30, 10), 1));
  p.drawRect(felt.adjusted(-0.5, -0.5, 0.5, 0.5));

  // The big gear turns once in 40 frames; the small one, with half as many teeth, turns back
  // twice as fast so that the teeth stay in mesh.
  const double turn = 360.0 * i / kFrames;
  DrawGear(p, QPointF(40, 46), 27, 12, turn, QColor(255, 230, 150), QColor(170, 120, 30));
  DrawGear(p, QPointF(57.4, 80.9), 15, 6, -2 * turn + 15, QColor(235, 235, 245),
           QColor(120, 120, 140));
  // A spade on the big gear's axle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 20, 10));
  QPainterPath spade;
  spade.moveTo(40, 39);
  spade.cubicTo(47, 44, 47, 51, 42, 50);
  spade.lineTo(43, 54);
  spade.lineTo(37, 54);
  spade.lineTo(38, 50);
  spade.cubicTo(33, 51, 33, 44, 40, 39);
  p.drawPath(spade);
  return image;
}

}  // namespace

QList<QImage> OptionsAnimation() {
  QList<QImage> frames;
  for (int i = 0; i < kFrames; ++i) frames.push_back(Frame(i));
  return frames;
}

}  // namespace welka::options_art
