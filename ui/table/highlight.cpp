/*
 * Builds card shapes as regions and inverts the unobscured part of one hand card. CardShape gives
 * one card's outline, VisibleCardRegion subtracts the outlines of every later card, and
 * HighlightCard paints white in difference mode clipped to the result, so a second call restores
 * the pixels.
 */
#include "ui/table/highlight.h"

#include <QPainter>
#include <QPainterPath>

namespace welka::ui {

QRegion CardShape(QPoint at, QSize card, int sizeClass, int radius) {
  const QRect r(at, card);
  if (sizeClass == 1) {
    // The outline leaves out (0, 0), (1, 0), (0, 1) and their mirrors at every corner.
    QRegion shape(r);
    const int w = card.width();
    const int h = card.height();
    for (const QPoint& p :
         {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(w - 2, 0), QPoint(w - 1, 0),
          QPoint(w - 1, 1), QPoint(0, h - 1), QPoint(1, h - 1), QPoint(0, h - 2),
          QPoint(w - 2, h - 1), QPoint(w - 1, h - 1), QPoint(w - 1, h - 2)})
      shape -= QRegion(QRect(at + p, QSize(1, 1)));
    return shape;
  }
  QPainterPath path;
  path.addRoundedRect(QRectF(r), radius, radius);
  // The rounded path is flattened to a polygon and then to an integer-pixel region.
  return QRegion(path.toFillPolygon().toPolygon());
}

QRegion VisibleCardRegion(const std::vector<int>& lefts, int index, QSize card, int sizeClass,
                          int radius, int top) {
  if (index < 0 || index >= static_cast<int>(lefts.size())) return {};
  QRegion visible = CardShape(QPoint(lefts[index], top), card, sizeClass, radius);
  for (std::size_t j = static_cast<std::size_t>(index) + 1; j < lefts.size(); ++j) {
    const QRegion over = CardShape(QPoint(lefts[j], top), card, sizeClass, radius);
    // Only a later card that overlaps is subtracted, which leaves the region unchanged for cards
    // lying side by side.
    if (visible.intersects(over)) visible -= over;
  }
  return visible;
}

void HighlightCard(QImage& handPicture, const std::vector<int>& lefts, int index, QSize card,
                   int sizeClass, int radius, int top) {
  const QRegion region = VisibleCardRegion(lefts, index, card, sizeClass, radius, top);
  if (region.isEmpty() || handPicture.isNull()) return;
  QPainter p(&handPicture);
  p.setClipRegion(region);
  // White minus the pixel: each colour channel inverted; doing it twice gives the pixel back.
  p.setCompositionMode(QPainter::CompositionMode_Difference);
  // Filling the bounding rectangle under the clip region touches only the visible pixels.
  p.fillRect(region.boundingRect(), Qt::white);
}

}  // namespace welka::ui
