/*
 * Loads and holds the pictures the card table draws. CardPacks opens the packs whose names
 * pack_names builds and reads a deck's 52 faces and suit symbols, a back set and a background. It
 * keeps them with the card geometry for the current window scale. That geometry's size class
 * decides the picture form: class 1 keeps 69 x 94 opaque bitmaps framed by DrawClass1Card, and
 * other classes keep premultiplied pictures resized with rounded corners by DrawScaledCard. A
 * missing library or picture leads to a built-in fallback, a notice naming the library, and the
 * fallback written back into the caller's choices.
 */
#include "ui/look/packs.h"

#include <QDate>
#include <QPainterPath>

#include <utility>

namespace welka::ui {

namespace {

// One shared empty image, so lookups can return a reference for out-of-range input.
const QImage& NullImage() {
  static const QImage null;
  return null;
}

constexpr QRgb kSilver = 0xFFC0C0C0;

// The formats DrawScaledCard accepts for resizing.
bool IsRgbFormat(QImage::Format format) {
  switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return true;
    default:
      return false;
  }
}

// Replaces the region of colour `from` connected to (x, y) by `to` (four-neighbour fill).
void FloodFill(QImage& image, int x, int y, QRgb from, QRgb to) {
  // The early return on from == to is needed because the fill would otherwise keep re-pushing
  // pixels it never changes, without end.
  if (image.isNull() || from == to || image.pixel(x, y) != from) return;
  std::vector<QPoint> stack{{x, y}};
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    // Neighbours are pushed unchecked; points outside the image and pixels already filled or of
    // another colour are dropped when popped.
    if (!image.rect().contains(p) || image.pixel(p) != from) continue;
    image.setPixel(p, to);
    stack.push_back({p.x() + 1, p.y()});
    stack.push_back({p.x() - 1, p.y()});
    stack.push_back({p.x(), p.y() + 1});
    stack.push_back({p.x(), p.y() - 1});
  }
}

QImage SilverTransparent(const QImage& symbol) {
  QImage out = symbol.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // Alpha is forced to full before comparing, so a silver pixel becomes fully transparent
      // whatever alpha it had.
      if ((line[x] | 0xFF000000) == kSilver) line[x] = 0;
    }
  }
  return out;
}

// A size-class-1 bitmap: 69 x 94, opaque.
QImage AsBitmap(const QImage& picture) {
  // The bitmap is two pixels smaller each way than the 71 x 96 class-1 card, so the one-pixel
  // frame of DrawClass1Card fits around it.
  QImage image = picture.size() == QSize(69, 94)
                     ? picture
                     : picture.scaled(69, 94, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image.convertToFormat(QImage::Format_RGB32);
}

QImage AsPicture(const QImage& picture) {
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

bool IsNarrowDeck(int deck) { return DeckAt(deck).narrow; }

CardGeometry CardGeometryFor(const WindowScale& scale, bool narrow) {
  CardGeometry g;
  g.narrow = narrow;
  // A narrow deck is shifted by 5 except at window size 1; a wide deck never is.
  g.narrowShift = narrow && scale.windowSize != 1 ? 5 : 0;
  // A scale below 1.3 gives the fixed class-1 card. From 1.3 up to 2.0 the card is scaled from 71
  // (or 61 when narrow) by 96. At 2.0 or more the card is fixed at 146 x 198, or 126 x 198 when
  // narrow.
  if (scale.s < 1.3) {
    g.sizeClass = 1;
    g.cardSize = {71, 96};
  } else if (scale.s < 2.0) {
    g.sizeClass = 2;
    g.cardSize = {ScaleSize(scale, narrow ? 61 : 71), ScaleSize(scale, 96)};
  } else {
    g.sizeClass = 2;
    g.cardSize = {narrow ? 126 : 146, 198};
  }
  return g;
}

int ChooseBack(int backSet, bool keepOneBack, int dayOfWeek, QRandomGenerator& random) {
  // Days 1..7 pick that back, and other days give back 1. Keeping one back takes back 7. Ten-back
  // sets 8..11 override both with a random back 1..10, since bounded excludes its upper limit.
  int back = dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek : 1;
  if (keepOneBack) back = 7;
  if (backSet >= 8 && backSet <= 11) back = static_cast<int>(random.bounded(1, 11));
  return back;
}

bool DrawScaledCard(QPainter& painter, const QImage& picture, const QRect& target, int radius,
                    QString* error) {
  if (picture.isNull() || target.isEmpty()) return false;
  // A picture of the card size is drawn as it is, whatever its format: only one to be resized
  // must be RGB or RGB with alpha.
  if (picture.size() == target.size()) {
    painter.drawImage(target.topLeft(), picture);
    return true;
  }
  if (!IsRgbFormat(picture.format())) {
    if (error) *error = QString::fromLatin1(kResizeFormatMessage);
    return false;
  }
  const QImage resized =
      picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The corners are cut with an antialiased rounded rectangle filled with the resized picture.
  QImage card(target.size(), QImage::Format_ARGB32_Premultiplied);
  card.fill(Qt::transparent);
  {
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The texture brush starts at the card's origin, and the resized image is exactly the card's
    // size. The rounded shape therefore shows the image once, and only its cut corners and
    // antialiased edge are transparent.
    p.setBrush(QBrush(resized));
    p.drawRoundedRect(QRectF(card.rect()), radius, radius);
  }
  painter.drawImage(target.topLeft(), card);
  return true;
}

void DrawClass1Card(QPainter& painter, const QImage& bitmap, QPoint at) {
  const int x = at.x();
  const int y = at.y();
  // Example: at (10, 20) the bitmap covers x 11..79 and y 21..114. That lies inside the lines at x
  // 10 and 80 and at y 20 and 115, which makes the card 71 x 96.
  if (!bitmap.isNull()) painter.drawImage(QPoint(x + 1, y + 1), bitmap);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(x + 2, y, x + 68, y);
  painter.drawLine(x + 2, y + 95, x + 68, y + 95);
  painter.drawLine(x, y + 2, x, y + 93);
  painter.drawLine(x + 70, y + 2, x + 70, y + 93);
  // The cut corners join the lines diagonally.
  painter.drawPoint(x + 1, y + 1);
  painter.drawPoint(x + 69, y + 1);
  painter.drawPoint(x + 1, y + 94);
  painter.drawPoint(x + 69, y + 94);
  painter.restore();
}

CardPacks::CardPacks(PackPlaces places, NoticeFn notice)
    : places_(std::move(places)), notice_(std::move(notice)) {
  // The geometry starts from the default scale_ and a wide deck until SetWindow or LoadCardDeck
  // sets it.
  geometry_ = CardGeometryFor(scale_, false);
}

void CardPacks::SetWindow(const WindowScale& scale) {
  scale_ = scale;
  // Keeps the loaded deck's narrowness. Only the geometry changes here; the pictures in the tables
  // stay as they were read.
  geometry_ = CardGeometryFor(scale_, geometry_.narrow);
}

void CardPacks::NoticeMissing(PackLibrary library) const {
  if (!notice_) return;
  const std::string_view name = LibraryFileName(library);
  notice_({fileNotFound_ + QLatin1Char(' ') +
           QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))});
}

bool CardPacks::ReadDeck(const OpenPack& pack, int deck, DeckTables* out) const {
  // Faces are read under scaled names, with the "B" suffix, unless the size class is 1.
  const bool scaled = geometry_.sizeClass != 1;
  for (const char rank : kRankOrder) {
    for (const char suit : kSuitOrder) {
      const QImage picture = pack.Picture(FaceName(deck, rank, suit, scaled));
      // A missing face leaves the tables half-written. The caller then reads deck 0 into the same
      // tables, which rewrites every slot.
      if (picture.isNull()) return false;  // a deck with a face missing counts as left out
      out->faces[static_cast<std::size_t>(FaceSlot(rank, suit))] =
          scaled ? AsPicture(picture) : AsBitmap(picture);
    }
  }
  // Suit symbols are not essential: a missing one leaves its slot empty.
  for (int s = 0; s < 4; ++s) {
    QImage small = pack.Picture(SuitSymbolName(deck, s, false));
    // In deck 26's small symbol of suit 1, the grey area connected to the top-left corner is first
    // recoloured silver, so SilverTransparent clears it as well.
    if (deck == 26 && s == 1 && !small.isNull()) {
      small = small.convertToFormat(QImage::Format_ARGB32);
      FloodFill(small, 0, 0, qRgb(195, 195, 195), kSilver);
    }
    out->small[static_cast<std::size_t>(s)] = small.isNull() ? QImage() : SilverTransparent(small);
    const QImage large = pack.Picture(SuitSymbolName(deck, s, true));
    out->large[static_cast<std::size_t>(s)] = large.isNull() ? QImage() : AsPicture(large);
  }
  return true;
}

bool CardPacks::LoadCardDeck(PackChoices& choices) {
  const int asked = choices.deck >= 0 && choices.deck < kDeckCount ? choices.deck : 0;
  const bool narrow = IsNarrowDeck(asked);
  // The size class decides which pictures are read: set the shape first.
  geometry_ = CardGeometryFor(scale_, narrow);
  DeckTables tables;
  bool ok = true;
  int deck = asked;
  if (deck != 0) {
    const PackLibrary library = DeckAt(deck).library;
    const OpenPack pack(places_, library);
    // Either failure, a library that does not open or a face that is missing, gives the notice and
    // falls back to deck 0.
    if (!pack.IsOpen() || !ReadDeck(pack, deck, &tables)) {
      NoticeMissing(library);
      deck = 0;
      ok = false;
    }
  }
  if (deck == 0) {
    // The built-in deck is wide, so the geometry is reset to wide before reading it.
    geometry_ = CardGeometryFor(scale_, false);
    const OpenPack own(places_, PackLibrary::BuiltIn);
    if (!ReadDeck(own, 0, &tables)) tables = DeckTables{};  // cannot happen in a sound build
  }
  // deck_ is assigned before LoadCardBacks because the backs may call LoadCardDeck again for deck
  // 0. That inner load must not be overwritten afterwards.
  deck_ = std::move(tables);
  loadedDeck_ = deck;
  choices.deck = deck;
  LoadCardBacks(choices);
  // The backs may have sent the deck back to 0.
  return ok && choices.deck == asked;
}

bool CardPacks::ReadBacks(const OpenPack& pack, int backSet, BackSize size) {
  const int count = ::welka::ui::BackCount(backSet);
  std::array<QImage, 10> backs;
  // Backs are read into a local array first, so a set with one back missing leaves the previously
  // loaded backs and count in place.
  for (int b = 1; b <= count; ++b) {
    const QImage picture = pack.Picture(BackName(backSet, b, size));
    if (picture.isNull()) return false;
    backs[static_cast<std::size_t>(b - 1)] =
        size == BackSize::Class1 ? AsBitmap(picture) : AsPicture(picture);
  }
  backs_ = std::move(backs);
  backCount_ = count;
  loadedBackSet_ = backSet;
  // The current back is clamped to the new count. For example, back 9 of a ten-back set becomes 7
  // after switching to a seven-back set.
  if (currentBack_ > count) currentBack_ = count;
  return true;
}

bool CardPacks::LoadCardBacks(PackChoices& choices) {
  const int set = choices.backSet >= 0 && choices.backSet < kBackSetCount ? choices.backSet : 0;
  const bool class1 = geometry_.sizeClass == 1;
  const bool narrow = geometry_.narrow;
  // The size suffix follows the geometry that LoadCardDeck set: class 1 takes none, and scaled
  // cards take the narrow or the wide one.
  const BackSize size = class1 ? BackSize::Class1 : narrow ? BackSize::Narrow : BackSize::Wide;
  // Set 0 is read from the built-in pack except with a narrow scaled deck, whose set-0 backs come
  // from the library.
  if (set == 0 && (!narrow || class1)) {
    choices.backSet = 0;
    ReadBacks(OpenPack(places_, PackLibrary::BuiltIn), 0, size);
    return true;
  }
  {
    const OpenPack pack(places_, PackLibrary::CardsB);
    if (pack.IsOpen() && ReadBacks(pack, set, size)) {
      choices.backSet = set;
      return true;
    }
  }
  // Here the set is not 0, or it is 0 with a narrow deck: both give the notice.
  NoticeMissing(PackLibrary::CardsB);
  choices.backSet = 0;
  if (set == 0) {
    // The narrow backs of the built-in set live in the missing library: back to the built-in
    // deck, whose wide backs are the game's own.
    choices.deck = 0;
    // Reloading deck 0 makes the geometry wide, so that load's own LoadCardBacks takes the first
    // branch. This outer call still reports failure.
    LoadCardDeck(choices);
    return false;
  }
  ReadBacks(OpenPack(places_, PackLibrary::BuiltIn), 0,
            class1 ? BackSize::Class1 : BackSize::Wide);
  return false;
}

void CardPacks::ChooseBackForDeal(const PackChoices& choices) {
  // QDate numbers Monday 1 to Sunday 7, the order of the back names.
  ChooseBackForDeal(choices, QDate::currentDate().dayOfWeek(), *QRandomGenerator::global());
}

void CardPacks::ChooseBackForDeal(const PackChoices& choices, int dayOfWeek,
                                  QRandomGenerator& random) {
  const int back = ChooseBack(choices.backSet, choices.keepOneBack, dayOfWeek, random);
  // The back is clamped to the number of backs actually loaded.
  currentBack_ = back <= backCount_ ? back : backCount_;
}

QImage CardPacks::FitToClient(const QImage& picture) const {
  const QSize client(scale_.clientWidth, scale_.clientHeight);
  // Null pictures and pictures already the client size come back unchanged; others are stretched
  // without keeping the aspect ratio.
  if (picture.isNull() || picture.size() == client) return picture;
  return picture.scaled(client, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool CardPacks::LoadBackground(PackChoices& choices, int design) {
  bool ok = true;
  // Design 1 uses a single picture from the graphics pack and skips the background choice. If that
  // picture is missing, the design choices are reset and the ordinary background is loaded
  // instead.
  if (design == 1) {
    const QImage lilac = OpenPack(places_, PackLibrary::Graphics).Picture("BGLilu");
    if (!lilac.isNull()) {
      background_ = FitToClient(lilac).convertToFormat(QImage::Format_RGB32);
      return true;
    }
    NoticeMissing(PackLibrary::Graphics);
    choices.auxPackDesign = false;
    choices.menuDesign = 0;
    choices.tableDesign = 0;
    ok = false;
  }
  if (choices.background == 0) return ok;  // keep the current picture
  // An invalid number or tint is replaced by the built-in background.
  if (choices.background < 1 || choices.background > kBackgroundCount || choices.tint < 0 ||
      choices.tint >= kTintCount) {
    choices.background = 2;
    choices.tint = 0;
  }
  const bool large = scale_.windowSize != 1;
  QImage picture;
  if (!IsBuiltInBackground(choices.background, choices.tint)) {
    picture = OpenPack(places_, PackLibrary::Backgrounds)
                  .Picture(BackgroundName(choices.background, choices.tint, large));
    if (picture.isNull()) {
      NoticeMissing(PackLibrary::Backgrounds);
      choices.background = 2;
      choices.tint = 0;
      ok = false;
    }
  }
  // Reached both for the built-in choice and after a failed library read.
  if (picture.isNull()) {
    picture = OpenPack(places_, PackLibrary::BuiltIn).Picture(BackgroundName(2, 0, large));
  }
  // Size 1 shows the picture as it is; the other sizes stretch it to the window.
  background_ = (large ? FitToClient(picture) : picture).convertToFormat(QImage::Format_RGB32);
  return ok;
}

bool CardPacks::LoadPackPicture(std::string_view name, PackLibrary library, QImage* target) const {
  const QImage picture = OpenPack(places_, library).Picture(name);
  if (picture.isNull()) return false;
  // target may be null, so a caller can test only whether the picture exists.
  if (target) *target = picture;
  return true;
}

const QImage& CardPacks::CardFace(const Card& card) const {
  const int slot = FaceSlot(card.rank, card.suit);
  return slot < 0 ? NullImage() : deck_.faces[static_cast<std::size_t>(slot)];
}

const QImage& CardPacks::CardFaceBitmap(const Card& card) const {
  // In class 1 the face tables hold opaque bitmaps and otherwise premultiplied pictures. Each
  // accessor gives the null image for the form that is not loaded.
  return geometry_.sizeClass == 1 ? CardFace(card) : NullImage();
}

const QImage& CardPacks::CardFacePicture(const Card& card) const {
  return geometry_.sizeClass != 1 ? CardFace(card) : NullImage();
}

const QImage& CardPacks::CardFaceByName(std::string_view pictureName) const {
  const int slot = FaceSlotOfName(pictureName);
  return slot < 0 ? NullImage() : deck_.faces[static_cast<std::size_t>(slot)];
}

const QImage& CardPacks::SuitSymbol(int suitIndex, bool large) const {
  if (suitIndex < 0 || suitIndex > 3) return NullImage();
  return (large ? deck_.large : deck_.small)[static_cast<std::size_t>(suitIndex)];
}

const QImage& CardPacks::Back(int back) const {
  // Back numbers are 1-based as in BackName. Zero or a number beyond the loaded count gives the
  // null image.
  if (back < 1 || back > backCount_) return NullImage();
  return backs_[static_cast<std::size_t>(back - 1)];
}

std::size_t CardPacks::TableBytes() const {
  // Sums the memory of every held picture; empty slots count zero.
  std::size_t bytes = static_cast<std::size_t>(background_.sizeInBytes());
  for (const QImage& i : deck_.faces) bytes += static_cast<std::size_t>(i.sizeInBytes());
  for (const QImage& i : deck_.small) bytes += static_cast<std::size_t>(i.sizeInBytes());
  for (const QImage& i : deck_.large) bytes += static_cast<std::size_t>(i.sizeInBytes());
  for (const QImage& i : backs_) bytes += static_cast<std::size_t>(i.sizeInBytes());
  return bytes;
}

bool CardPacks::DrawScaled(QPainter& painter, const QImage& picture, const QRect& target) const {
  QString error;
  // The corner radius is 8 scaled to the window. A format error reaches the notice callback, while
  // a null picture or empty target fails silently.
  const bool drawn = DrawScaledCard(painter, picture, target, ScaleSize(scale_, 8), &error);
  if (!drawn && !error.isEmpty() && notice_) notice_({error});
  return drawn;
}

}  // namespace welka::ui
