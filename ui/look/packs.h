// Card faces, card backs, the table background and the graphics pack: loading them from the
// resource libraries (or the game's own set) into the picture tables the table painter draws
// from, with every fallback and notice for a missing library.
//
// Use from the main window:
//
//   CardPacks packs({exeDir, parentOfExeDir},
//                   [this](const QStringList& lines) { ShowNotice(lines); });
//   packs.SetFileNotFoundText(Tr("Can`t find the file"));      // the localised text
//   PackChoices choices = ChoicesFrom(settings);                 // deck, backs, background, ...
//   packs.SetWindow(ScaleForWindowSize(size, fullScreenClient)); // after every size change
//   packs.LoadCardDeck(choices);        // faces, symbols and (through LoadCardBacks) the backs
//   packs.LoadBackground(choices, tableDesign or menuDesign);
//   CopyBack(choices, settings);        // the loader resets what failed: write it back
//   ...
//   packs.ChooseBackForDeal(choices);   // at the start of every deal
//   const CardGeometry& g = packs.Geometry();   // card size, size class, narrow shift
//   class 1: DrawClass1Card(painter, packs.CardFaceBitmap(card), {x, y});
//   scaled:  DrawScaledCard(painter, packs.CardFacePicture(card), {x, y, w, h}, radius);
//   backs:   packs.CurrentBack() (the same two ways), background: packs.Background().
//
// Notices go to the callback as up to three lines (the third a link); the loader never opens a
// window itself. Every Load* returns false when it had to fall back, after changing the choices
// to what is in force. Packs made for this game store faces plainly (no inverted ellipse).
#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "base/card.h"
#include "ui/look/pack_names.h"
#include "ui/look/resources.h"
#include "ui/look/scaling.h"

namespace welka::ui {

// The pack choices of the settings. The loader may reset them as a fallback.
struct PackChoices {
  int deck = 0;           // 0..47
  int backSet = 0;        // 0..12
  bool keepOneBack = false;
  int background = 2;     // 1..10; 0 = keep the current picture
  int tint = 0;           // 0..6
  int menuDesign = 0;     // 0 or 1 (1 = purple, from the graphics pack)
  int tableDesign = 0;    // 0 or 1
  bool auxPackDesign = false;  // auxiliary windows in the pack design
};

// Size of the cards at a window size and for a deck shape.
struct CardGeometry {
  bool narrow = false;
  int sizeClass = 1;         // 1: pack bitmaps as they are (69 x 94 inside a 71 x 96 outline);
                             // 2: the scaled class (pictures resized to the card size)
  QSize cardSize{71, 96};
  int narrowShift = 0;       // design units added to x of table-centre cards (5 or 0)
};

CardGeometry CardGeometryFor(const WindowScale& scale, bool narrow);

// Wide or narrow: deck 0, the decks below 28, 40 and 45 are wide.
bool IsNarrowDeck(int deck);

// The back of a deal: today's weekday (1 Monday .. 7 Sunday), the seventh when one back is kept,
// a random one of ten for the ten-back sets 8..11. Returns 1..10.
int ChooseBack(int backSet, bool keepOneBack, int dayOfWeek, QRandomGenerator& random);

// The message shown when a picture cannot be resized.
inline constexpr const char* kResizeFormatMessage =
    "Only COLOR_RGBALPHA and COLOR_RGB formats are supported";

// Draws a face or back at the card size: unchanged when it already has that size, otherwise
// resampled smoothly and given corners of the radius (ScaleSize(8) on the table). Returns false
// (and sets the error) for a picture to be resized that is neither RGB nor RGB with alpha, and
// for a null one.
bool DrawScaledCard(QPainter& painter, const QImage& picture, const QRect& target, int radius,
                    QString* error = nullptr);

// A size-class-1 card at (x, y): the 69 x 94 bitmap at (x + 1, y + 1) in a black outline with cut
// corners, 71 x 96 in all.
void DrawClass1Card(QPainter& painter, const QImage& bitmap, QPoint at);

using NoticeFn = std::function<void(const QStringList& lines)>;

class CardPacks {
 public:
  CardPacks(PackPlaces places, NoticeFn notice);

  void SetFileNotFoundText(const QString& text) { fileNotFound_ = text; }
  // The window's size and factors; recomputes the card size. Reload the packs afterwards: size
  // class and suffixes depend on it.
  void SetWindow(const WindowScale& scale);
  const WindowScale& Window() const { return scale_; }

  // Faces and suit symbols of choices.deck, then the backs. False when the deck could not be
  // loaded (choices.deck is then 0 and the built-in deck is in the tables).
  bool LoadCardDeck(PackChoices& choices);
  // The backs of choices.backSet. False when their library was missing (the set is then 0, and
  // the deck 0 too when the set was 0).
  bool LoadCardBacks(PackChoices& choices);
  // The table background for a design (0 customisable, 1 purple). False when a library was
  // missing (choices reset as described above).
  bool LoadBackground(PackChoices& choices, int design);
  // Picks the back of the coming deal (the random one from the global generator).
  void ChooseBackForDeal(const PackChoices& choices);
  void ChooseBackForDeal(const PackChoices& choices, int dayOfWeek, QRandomGenerator& random);

  // One picture of a library (BuiltIn: the game's own set); false when missing.
  bool LoadPackPicture(std::string_view name, PackLibrary library, QImage* target) const;

  // The tables.
  const CardGeometry& Geometry() const { return geometry_; }
  int LoadedDeck() const { return loadedDeck_; }
  int LoadedBackSet() const { return loadedBackSet_; }
  // Face of a card: the 69 x 94 bitmap in size class 1, the full picture in the scaled class.
  // A null image for an empty slot or a code that is not a card.
  const QImage& CardFace(const Card& card) const;
  const QImage& CardFaceBitmap(const Card& card) const;   // null outside size class 1
  const QImage& CardFacePicture(const Card& card) const;  // null in size class 1
  // Face by picture name ("Ch10", "Pi3QMedB": the suit prefix and rank part decide).
  const QImage& CardFaceByName(std::string_view pictureName) const;
  // Suit symbols 0..3 (hearts, diamonds, clubs, spades); the small ones with silver made
  // transparent.
  const QImage& SuitSymbol(int suitIndex, bool large) const;
  int BackCount() const { return backCount_; }
  const QImage& Back(int back) const;  // 1..BackCount()
  int CurrentBackNumber() const { return currentBack_; }
  const QImage& CurrentBack() const { return Back(currentBack_); }
  const QImage& Background() const { return background_; }

  // Bytes held by the picture tables.
  std::size_t TableBytes() const;

  // Draws with the error routed to the notice callback.
  bool DrawScaled(QPainter& painter, const QImage& picture, const QRect& target) const;

 private:
  struct DeckTables {
    std::array<QImage, 52> faces;
    std::array<QImage, 4> small;
    std::array<QImage, 4> large;
  };
  bool ReadDeck(const OpenPack& pack, int deck, DeckTables* out) const;
  bool ReadBacks(const OpenPack& pack, int backSet, BackSize size);
  void NoticeMissing(PackLibrary library) const;
  QImage FitToClient(const QImage& picture) const;

  PackPlaces places_;
  NoticeFn notice_;
  QString fileNotFound_ = QStringLiteral("Can`t find the file");
  WindowScale scale_;
  CardGeometry geometry_;
  int loadedDeck_ = -1;
  int loadedBackSet_ = -1;
  DeckTables deck_;
  std::array<QImage, 10> backs_;
  int backCount_ = 0;
  int currentBack_ = 1;
  QImage background_;
};

}  // namespace welka::ui
