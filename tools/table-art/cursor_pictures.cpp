// The program's own mouse cursors: red, with a dark outline that shows on any background.
// Each is a strip of 32 x 32 frames side by side; the animated ones have several frames.
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "tools/table-art/pictures.h"

namespace welka::art {
namespace {

constexpr int kFrame = 32;
const QColor kOutline(48, 0, 0);

QLinearGradient RedFill(double top, double bottom) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(255, 92, 76));
  g.setColorAt(1.0, QColor(168, 0, 0));
  return g;
}

QImage Strip(int frames) { return TransparentImage(kFrame * frames, kFrame); }

// The arrow, tip at (1, 1).
QImage Arrow() {
  QImage strip = Strip(1);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath arrow;
  arrow.moveTo(1.5, 1.5);
  arrow.lineTo(1.5, 24.5);
  arrow.lineTo(7.0, 19.3);
  arrow.lineTo(11.2, 28.6);
  arrow.lineTo(15.0, 27.0);
  arrow.lineTo(10.9, 17.9);
  arrow.lineTo(18.2, 17.9);
  arrow.closeSubpath();
  p.fillPath(arrow, RedFill(1, 28));
  p.strokePath(arrow, QPen(kOutline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath shine;
  shine.moveTo(3.2, 5.5);
  shine.lineTo(3.2, 14.0);
  p.strokePath(shine, QPen(QColor(255, 200, 190, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
  return strip;
}

// The hand taps: it sinks by up to two pixels and comes back (four frames); fingertip at
// (15, 1) in the first frame.
QImage Hand() {
  const int sink[] = {0, 1, 2, 1};
  QImage strip = Strip(4);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < 4; ++f) {
    const QPointF origin(f * kFrame + 6.4, 0.6 + sink[f]);
    const QPainterPath hand = PointingHandPath(1.0).translated(origin);
    p.fillPath(hand, RedFill(origin.y(), origin.y() + 30));
    p.strokePath(hand, QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath knuckles;  // the folded fingers' edges
    knuckles.moveTo(origin + QPointF(10.8, 17.4));
    knuckles.lineTo(origin + QPointF(10.8, 20.6));
    knuckles.moveTo(origin + QPointF(14.2, 18.0));
    knuckles.lineTo(origin + QPointF(14.2, 21.0));
    p.strokePath(knuckles, QPen(kOutline, 0.9, Qt::SolidLine, Qt::RoundCap));
  }
  return strip;
}

// An hourglass, centred on (16, 16): in six frames the sand runs from the upper bulb into the
// lower one, in the last two the glass turns over. Each frame is drawn on its own, so that the
// turning glass cannot reach into its neighbours.
QImage HourglassFrame(int f) {
  const double sand = f < 6 ? f / 5.0 : 1.0;  // share of the sand already run down
  const double turn = f < 6 ? 0.0 : (f - 5) * 60.0;
  QImage frame = TransparentImage(kFrame, kFrame);
  QPainter p(&frame);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(16, 16);
  p.rotate(turn);
  p.scale(0.86, 0.86);  // so that the turning glass stays inside the frame
  QPainterPath glass;  // two bulbs meeting at the waist
  glass.moveTo(-8, -11);
  glass.cubicTo(-8, -3, -1.5, -2, -1.5, 0);
  glass.cubicTo(-1.5, 2, -8, 3, -8, 11);
  glass.lineTo(8, 11);
  glass.cubicTo(8, 3, 1.5, 2, 1.5, 0);
  glass.cubicTo(1.5, -2, 8, -3, 8, -11);
  glass.closeSubpath();
  p.fillPath(glass, QColor(255, 250, 236, 220));
  const QColor sandColour(236, 176, 40);
  // Sand still above: a pile shrinking towards the waist.
  const double top = -2 - 8 * (1 - sand);
  if (sand < 1) {
    QPainterPath upper;
    upper.addRect(QRectF(-8, top, 16, -1 - top));
    p.fillPath(upper.intersected(glass), sandColour);
  }
  // Sand below: a heap growing from the bottom, and the falling thread.
  QPainterPath lower;
  const double heap = 1.5 + 7.5 * sand;
  lower.moveTo(-8, 11);
  lower.lineTo(-8, 11 - heap * 0.6);
  lower.quadTo(0, 11 - heap * 1.3, 8, 11 - heap * 0.6);
  lower.lineTo(8, 11);
  lower.closeSubpath();
  p.fillPath(lower.intersected(glass), sandColour);
  if (sand > 0 && sand < 1) p.fillRect(QRectF(-0.6, 0, 1.2, 10 - heap * 0.9), sandColour);
  p.strokePath(glass, QPen(kOutline, 1.0));
  for (const double y : {-13.0, 11.0}) {  // the red end plates
    QPainterPath plate;
    plate.addRoundedRect(QRectF(-11, y, 22, 2.6), 1.2, 1.2);
    p.fillPath(plate, RedFill(y, y + 2.6));
    p.strokePath(plate, QPen(kOutline, 0.9));
  }
  return frame;
}

QImage Hourglass() {
  constexpr int kFrames = 8;
  QImage strip = Strip(kFrames);
  QPainter p(&strip);
  for (int f = 0; f < kFrames; ++f) p.drawImage(f * kFrame, 0, HourglassFrame(f));
  return strip;
}

// The text cursor: a red I-beam that glows and dims (four frames); its middle is the hot spot.
QImage TextBeam() {
  const int glow[] = {255, 215, 170, 215};
  QImage strip = Strip(4);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int f = 0; f < 4; ++f) {
    const double x = f * kFrame + 16;
    QPainterPath beam;
    beam.moveTo(x - 5, 5);
    beam.quadTo(x, 5, x, 8);
    beam.quadTo(x, 5, x + 5, 5);
    beam.moveTo(x, 8);
    beam.lineTo(x, 24);
    beam.moveTo(x - 5, 27);
    beam.quadTo(x, 27, x, 24);
    beam.quadTo(x, 27, x + 5, 27);
    beam.moveTo(x - 3, 16);
    beam.lineTo(x + 3, 16);
    p.strokePath(beam, QPen(kOutline, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(beam, QPen(QColor(glow[f], glow[f] / 6, glow[f] / 8), 1.8, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
  }
  return strip;
}

}  // namespace

std::vector<Picture> CursorPictures() {
  return {{"CURARROW", Arrow}, {"CURHAND", Hand}, {"CURWAIT", Hourglass}, {"CUREDIT", TextBeam}};
}

}  // namespace welka::art
