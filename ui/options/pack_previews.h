// Previews for the options dialog's deck, back and background lists. Each reads only the few
// pictures it shows, straight from the library, and leaves the loaded tables alone. When the
// entry's library (or the entry within it) is missing, the preview is that of the entry the
// loader would fall back to (deck 0, back set 0, background 2 in tint 0) and *fellBack is set, so
// that the list can show the entry as not installed.
#pragma once

#include <QImage>
#include <QSize>

#include "ui/look/resources.h"

namespace welka::ui {

// Whether the entry can be loaded as it is (its library present and holding its pictures).
bool DeckAvailable(const PackPlaces& places, int deck);
bool BackSetAvailable(const PackPlaces& places, int backSet);
bool BackgroundAvailable(const PackPlaces& places, int background, int tint);

// The jack of hearts, queen of diamonds, king of clubs and ace of spades in size class 1 at
// x 0, 63, 126 and 189: 260 x 96.
QImage DeckPreview(const PackPlaces& places, int deck, bool* fellBack = nullptr);

// The backs of a set in size class 1, fanned with a step of 26: 71 + 26 * (count - 1) wide.
QImage BackSetPreview(const PackPlaces& places, int backSet, bool* fellBack = nullptr);

// The background in the small size, scaled to the thumbnail size.
QImage BackgroundPreview(const PackPlaces& places, int background, int tint, QSize thumbnail,
                         bool* fellBack = nullptr);

}  // namespace welka::ui
