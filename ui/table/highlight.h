// The card highlight: the visible part of one card of a hand is inverted in the hand's picture.
// Inverting again restores the picture, so the same call switches the highlight on and off.
//
//   QImage picture = handBox->Picture().toImage();
//   const std::vector<int> lefts = HandCardLefts(n, picture.width(), cardSize.width());
//   HighlightCard(picture, lefts, index, cardSize, sizeClass, ScaleSize(scale, 8));
//   handBox->SetPicture(QPixmap::fromImage(picture));
//
// The visible part is the card's shape minus the shapes of the cards after it (which lie over
// it). The shape of a size-class-1 card is its 71 x 96 outline without the three cut pixels at
// each corner, so the pixels of a card that show through the next card's cut corners count as
// visible; in the scaled class it is the card's rectangle with corners of the given radius.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <vector>

namespace welka::ui {

// The shape of a card whose top-left corner is at `at`.
QRegion CardShape(QPoint at, QSize card, int sizeClass, int radius);

// The visible part of card `index` (0-based) of a hand whose cards have the left edges `lefts`
// and stand at y = top.
QRegion VisibleCardRegion(const std::vector<int>& lefts, int index, QSize card, int sizeClass,
                          int radius, int top = 0);

// Inverts that part in the hand's picture. An index outside the hand changes nothing.
void HighlightCard(QImage& handPicture, const std::vector<int>& lefts, int index, QSize card,
                   int sizeClass, int radius, int top = 0);

}  // namespace welka::ui
