/*
 * Shared drawing helpers for the table art: a cleared transparent canvas, a pointing-hand outline
 * and the card suit outlines. Both path builders combine overlapping pieces and simplify them into
 * one outline, so the result can be filled and stroked without seams inside it.
 */
#include <QPainter>

#include "tools/table-art/pictures.h"

namespace welka::art {

// QImage leaves new pixels uninitialised, so the image must be filled before anything with partial
// alpha is drawn on it.
QImage TransparentImage(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QPainterPath PointingHandPath(double k) {
  // Coordinates are in the 20 x 30 design box; k scales positions, sizes and radii alike, so k = 2
  // gives a 40 x 60 hand.
  auto rr = [k](QPainterPath& p, double x, double y, double w, double h, double r) {
    p.addRoundedRect(QRectF(x * k, y * k, w * k, h * k), r * k, r * k);
  };
  QPainterPath hand;
  rr(hand, 6.5, 0.8, 4.6, 16.0, 2.3);   // index finger
  rr(hand, 3.2, 12.0, 14.6, 13.5, 4.0);  // palm
  rr(hand, 10.2, 10.6, 4.2, 7.4, 2.1);   // middle finger, folded
  rr(hand, 13.6, 11.6, 4.0, 7.0, 2.0);   // ring finger, folded
  rr(hand, 0.8, 13.2, 6.4, 4.4, 2.2);    // thumb
  rr(hand, 4.6, 24.4, 11.8, 5.2, 1.2);   // cuff
  // simplified() merges the six overlapping rounded rectangles into one outline, so a stroked hand
  // shows no edges inside it.
  return hand.simplified();
}

// Suit 1 is hearts, 2 diamonds, 3 clubs, and any other value gives spades. For size 20 at (10,
// 10), the diamond reaches from y 0 to 20 and from x 2.4 to 17.6.
QPainterPath SuitPath(int suit, double cx, double cy, double size) {
  const double s = size;
  QPainterPath p;
  switch (suit) {
    case 1: {  // hearts: two lobes and a point
      p.moveTo(cx, cy + 0.5 * s);
      p.cubicTo(cx - 0.15 * s, cy + 0.25 * s, cx - 0.5 * s, cy + 0.05 * s, cx - 0.5 * s,
                cy - 0.18 * s);
      p.cubicTo(cx - 0.5 * s, cy - 0.55 * s, cx - 0.05 * s, cy - 0.55 * s, cx, cy - 0.25 * s);
      p.cubicTo(cx + 0.05 * s, cy - 0.55 * s, cx + 0.5 * s, cy - 0.55 * s, cx + 0.5 * s,
                cy - 0.18 * s);
      p.cubicTo(cx + 0.5 * s, cy + 0.05 * s, cx + 0.15 * s, cy + 0.25 * s, cx, cy + 0.5 * s);
      break;
    }
    case 2:  // diamonds
      p.moveTo(cx, cy - 0.5 * s);
      p.quadTo(cx + 0.12 * s, cy - 0.12 * s, cx + 0.38 * s, cy);
      p.quadTo(cx + 0.12 * s, cy + 0.12 * s, cx, cy + 0.5 * s);
      p.quadTo(cx - 0.12 * s, cy + 0.12 * s, cx - 0.38 * s, cy);
      p.quadTo(cx - 0.12 * s, cy - 0.12 * s, cx, cy - 0.5 * s);
      break;
    case 3: {  // clubs: three leaves and a stem
      const double r = 0.21 * s;
      p.addEllipse(QPointF(cx, cy - 0.24 * s), r, r);
      p.addEllipse(QPointF(cx - 0.23 * s, cy + 0.08 * s), r, r);
      p.addEllipse(QPointF(cx + 0.23 * s, cy + 0.08 * s), r, r);
      p.addRect(QRectF(cx - 0.08 * s, cy - 0.1 * s, 0.16 * s, 0.25 * s));
      QPainterPath stem;
      stem.moveTo(cx - 0.06 * s, cy + 0.05 * s);
      stem.lineTo(cx - 0.2 * s, cy + 0.5 * s);
      stem.lineTo(cx + 0.2 * s, cy + 0.5 * s);
      stem.lineTo(cx + 0.06 * s, cy + 0.05 * s);
      p.addPath(stem);
      break;
    }
    default: {  // spades: an upturned heart and a stem
      p.moveTo(cx, cy - 0.5 * s);
      p.cubicTo(cx + 0.15 * s, cy - 0.28 * s, cx + 0.5 * s, cy - 0.1 * s, cx + 0.5 * s,
                cy + 0.12 * s);
      p.cubicTo(cx + 0.5 * s, cy + 0.4 * s, cx + 0.12 * s, cy + 0.42 * s, cx + 0.04 * s,
                cy + 0.18 * s);
      p.lineTo(cx + 0.2 * s, cy + 0.5 * s);
      p.lineTo(cx - 0.2 * s, cy + 0.5 * s);
      p.lineTo(cx - 0.04 * s, cy + 0.18 * s);
      p.cubicTo(cx - 0.12 * s, cy + 0.42 * s, cx - 0.5 * s, cy + 0.4 * s, cx - 0.5 * s,
                cy + 0.12 * s);
      p.cubicTo(cx - 0.5 * s, cy - 0.1 * s, cx - 0.15 * s, cy - 0.28 * s, cx, cy - 0.5 * s);
      break;
    }
  }
  // Winding fill, together with simplified(), joins the separate leaves, block and stem of the
  // clubs into one filled outline.
  p.setFillRule(Qt::WindingFill);
  return p.simplified();
}

}  // namespace welka::art
