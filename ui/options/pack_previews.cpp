/*
 * Builds the options dialog's previews and availability checks by opening a pack library, reading
 * only the named pictures and drawing them with DrawClass1Card onto a transparent canvas.
 * DeckFaces and Backs return an empty vector when the library is closed or any picture is missing.
 * The preview functions take that empty result as the cue to set *fellBack and redraw from entry
 * 0. BackgroundPreview falls back to the built-in "FonG" picture instead.
 */
#include "ui/options/pack_previews.h"

#include <QPainter>

#include <vector>

#include "base/types.h"
#include "ui/look/pack_names.h"
#include "ui/look/packs.h"

namespace welka::ui {

namespace {

struct Face {
  char rank;
  char suit;
};
constexpr Face kPreviewFaces[4] = {{rank::kJack, suit::kHearts},
                                   {rank::kQueen, suit::kDiamonds},
                                   {rank::kKing, suit::kClubs},
                                   {rank::kAce, suit::kSpades}};

// Returns all four faces or none: a single missing picture empties the result, so a partial deck
// is never shown.
std::vector<QImage> DeckFaces(const PackPlaces& places, int deck) {
  const OpenPack pack(places, DeckAt(deck).library);
  std::vector<QImage> faces;
  if (!pack.IsOpen()) return faces;
  for (const Face& f : kPreviewFaces) {
    QImage face = pack.Picture(FaceName(deck, f.rank, f.suit, false));
    if (face.isNull()) return {};
    faces.push_back(face);
  }
  return faces;
}

// Back set 0 is read from the built-in library and the others from CardsB. If any of the BackCount
// backs is missing, the whole list is emptied.
std::vector<QImage> Backs(const PackPlaces& places, int backSet) {
  const OpenPack pack(places, backSet == 0 ? PackLibrary::BuiltIn : PackLibrary::CardsB);
  std::vector<QImage> backs;
  if (!pack.IsOpen()) return backs;
  for (int b = 1; b <= BackCount(backSet); ++b) {
    QImage back = pack.Picture(BackName(backSet, b, BackSize::Class1));
    if (back.isNull()) return {};
    backs.push_back(back);
  }
  return backs;
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// A picture that is already 69 x 94 is used as it is; any other size is stretched to 69 x 94
// without keeping the aspect ratio.
QImage Bitmap(const QImage& picture) {
  return picture.size() == QSize(69, 94)
             ? picture
             : picture.scaled(69, 94, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Lets callers pass a null fellBack.
void SetFlag(bool* flag, bool value) {
  if (flag) *flag = value;
}

}  // namespace

bool DeckAvailable(const PackPlaces& places, int deck) {
  // Deck 0 counts as available without opening a library; decks below 0 or from kDeckCount on
  // never do.
  if (deck <= 0 || deck >= kDeckCount) return deck == 0;
  const OpenPack pack(places, DeckAt(deck).library);
  if (!pack.IsOpen()) return false;
  for (const char r : kRankOrder) {
    for (const char s : kSuitOrder) {
      // A deck counts only when every rank and suit has both its plain and its scaled face.
      for (const bool scaled : {false, true}) {
        if (!pack.Has(FaceName(deck, r, s, scaled))) return false;
      }
    }
  }
  return true;
}

bool BackSetAvailable(const PackPlaces& places, int backSet) {
  // Unlike deck 0, back set 0 is also checked by loading its backs.
  if (backSet < 0 || backSet >= kBackSetCount) return false;
  return !Backs(places, backSet).empty();
}

bool BackgroundAvailable(const PackPlaces& places, int background, int tint) {
  if (IsBuiltInBackground(background, tint)) return true;
  const std::string name = BackgroundName(background, tint, false);
  // An empty name means there is no pack entry, so the background is reported unavailable.
  return !name.empty() && OpenPack(places, PackLibrary::Backgrounds).Has(name);
}

QImage DeckPreview(const PackPlaces& places, int deck, bool* fellBack) {
  std::vector<QImage> faces = deck > 0 && deck < kDeckCount ? DeckFaces(places, deck)
                                                            : std::vector<QImage>{};
  // Any deck other than 0 with no faces reports a fallback, including out-of-range numbers.
  SetFlag(fellBack, deck != 0 && faces.empty());
  if (faces.empty()) faces = DeckFaces(places, 0);
  QImage image = Blank(QSize(260, 96));
  QPainter p(&image);
  for (std::size_t i = 0; i < faces.size(); ++i) {
    DrawClass1Card(p, Bitmap(faces[i]), QPoint(static_cast<int>(i) * 63, 0));
  }
  return image;
}

QImage BackSetPreview(const PackPlaces& places, int backSet, bool* fellBack) {
  std::vector<QImage> backs = backSet > 0 && backSet < kBackSetCount ? Backs(places, backSet)
                                                                     : std::vector<QImage>{};
  SetFlag(fellBack, backSet != 0 && backs.empty());
  if (backs.empty()) backs = Backs(places, 0);
  const int count = static_cast<int>(backs.size());
  // For example, 4 backs give 71 + 26 * 3 = 149 pixels; an empty list still gives 71.
  QImage image = Blank(QSize(71 + 26 * std::max(0, count - 1), 96));
  QPainter p(&image);
  for (int i = 0; i < count; ++i) {
    DrawClass1Card(p, Bitmap(backs[static_cast<std::size_t>(i)]), QPoint(i * 26, 0));
  }
  return image;
}

QImage BackgroundPreview(const PackPlaces& places, int background, int tint, QSize thumbnail,
                         bool* fellBack) {
  QImage picture;
  if (!IsBuiltInBackground(background, tint)) {
    picture = OpenPack(places, PackLibrary::Backgrounds)
                  .Picture(BackgroundName(background, tint, false));
  }
  // A built-in background never reports a fallback.
  SetFlag(fellBack, !IsBuiltInBackground(background, tint) && picture.isNull());
  if (picture.isNull()) picture = OpenPack(places, PackLibrary::BuiltIn).Picture("FonG");
  return picture.scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace welka::ui
