// The parts of the packs, each adding its pictures to a picture set. main.cpp groups them into
// the jobs that the build runs in parallel.
#pragma once

#include <vector>

#include "tools/packart/art.h"
#include "ui/look/pack_names.h"

namespace welka::packart {

// Decks that have a free source, by library; deck 0 is the game's own.
std::vector<int> ShippedDecks(ui::PackLibrary library);

// Faces of a deck in both size classes, and its suit symbols when its pips are its own.
// Only the pictures under the deck's own code: borrowed pips and aces are another deck's.
void AddDeck(PictureSet& set, int deck);

// Back sets that have a free source (0 is the game's own).
std::vector<int> ShippedBackSets();

// The backs of a set: size class 1, "B" (wide) and "U" (narrow) versions.
void AddBackSet(PictureSet& set, int backSet);

// The game's own backs (set 0): size class 1 and wide "B"; the narrow "U" versions live in the
// library with the other backs.
void AddBuiltInBacks(PictureSet& set);
void AddBuiltInNarrowBacks(PictureSet& set);

// Background b (1..10) in every tint, both sizes; the built-in one (2, green) is left out unless
// only it is asked for.
void AddBackgrounds(PictureSet& set, int first, int last);
void AddBuiltInBackground(PictureSet& set);

// The graphics pack of the purple design, and its background texture at any size.
void AddGraphicsPack(PictureSet& set);
QImage PurpleBackground(QSize size);

}  // namespace welka::packart
