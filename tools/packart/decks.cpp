// Card faces and suit symbols, rendered from the SVG decks of Debian's kdegames-card-data-kf5.
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/packart/jobs.h"

namespace welka::packart {

namespace {

constexpr const char* kDeckRoot = WELKA_CARDDECKS_DIR;

// Which SVG deck draws which deck number. The decks whose natural shape is narrow (about 0.64
// wide to high) take narrow places of the deck table, the others wide ones. Deck 6 borrows its
// pips from deck 2, so only its court cards and aces are drawn here.
struct DeckSource {
  int deck;
  const char* folder;
  const char* file;
  // German suits: the symbols are the deck's own hearts, bells, acorns and leaves.
  bool germanSuits = false;
};

constexpr DeckSource kSources[] = {
    {0, "svg-standard", "standard.svgz"},
    {2, "svg-oxygen-white", "oxygen-white.svgz"},
    {3, "svg-ancient-egyptians", "Ancient_Egyptians.svgz"},
    {4, "svg-nicu-ornamental", "ornamental.svgz"},
    {6, "svg-oxygen-air", "oxygen-air.svgz"},
    {14, "svg-jolly-royal", "jolly-royal.svgz"},
    {18, "svg-nicu-white", "white.svgz"},
    {24, "svg-penguins", "penguins.svgz"},
    {26, "svg-oxygen", "oxygen.svgz"},
    {29, "svg-xskat-german", "german.svgz", true},
    {30, "svg-dondorf", "dondorf.svgz"},
    {31, "svg-xskat-french", "french.svgz"},
    {35, "svg-gm-paris", "paris.svgz"},
    {46, "svg-tigullio-international", "tigullio-international.svgz"},
};

const DeckSource* SourceOf(int deck) {
  for (const DeckSource& s : kSources) {
    if (s.deck == deck) return &s;
  }
  return nullptr;
}

const char* const kSvgSuits[4] = {"heart", "diamond", "club", "spade"};
const char* const kGermanSuits[4] = {"heart", "bell", "acorn", "leaf"};
const char* const kSvgRanks[13] = {"2", "3",    "4",     "5",    "6", "7", "8",
                                   "9", "10", "jack", "queen", "king", "1"};

// The element drawn to fill the whole target; the target's shape wins over the element's own.
QImage RenderElement(QSvgRenderer& svg, const QString& id, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  svg.render(&p, id, QRectF(QPointF(0, 0), QSizeF(size)));
  p.end();
  return image;
}

QColor SuitColour(int suit) { return suit < 2 ? QColor(200, 16, 32) : QColor(24, 24, 24); }

// A suit symbol of side n: the deck's own symbol when it has one, else a drawn French one.
QImage SuitSymbol(QSvgRenderer* german, int suit, int n, const QColor& background) {
  QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  if (german) {
    // The deck's own symbol, kept in its proportions and centred.
    const QRectF bounds = german->boundsOnElement(kGermanSuits[suit]);
    if (bounds.width() > 0 && bounds.height() > 0) {
      const double scale = n * 0.9 / std::max(bounds.width(), bounds.height());
      const QSizeF size = bounds.size() * scale;
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      german->render(&p, kGermanSuits[suit],
                     QRectF(QPointF((n - size.width()) / 2, (n - size.height()) / 2), size));
      return image;
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double margin = n * 0.08;
  p.translate(margin, margin);
  p.scale(n - 2 * margin, n - 2 * margin);
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  p.drawPath(SuitShape(suit));
  return image;
}

}  // namespace

std::vector<int> ShippedDecks(ui::PackLibrary library) {
  std::vector<int> decks;
  for (const DeckSource& s : kSources) {
    if (ui::DeckAt(s.deck).library == library) decks.push_back(s.deck);
  }
  return decks;
}

void AddDeck(PictureSet& set, int deck) {
  const DeckSource* source = SourceOf(deck);
  if (!source) return;
  const QString path = QString("%1/%2/%3").arg(kDeckRoot, source->folder, source->file);
  QSvgRenderer svg(path);
  if (!svg.isValid()) {
    std::fprintf(stderr, "packart: cannot read the deck %s\n", qPrintable(path));
    set.AddPng("invalid-deck", QImage());  // marks the set as failed
    return;
  }
  const ui::DeckInfo& info = ui::DeckAt(deck);
  const QSize scaled(info.narrow ? 126 : 146, 198);
  for (int r = 0; r < 13; ++r) {
    const bool pip = r <= 8;
    const bool ace = r == 12;
    if (pip && info.pipCode != info.code) continue;
    if (ace && info.aceCode != info.code) continue;
    for (int s = 0; s < 4; ++s) {
      const QString id = QString("%1_%2").arg(kSvgRanks[r], kSvgSuits[s]);
      const char rank = ui::kRankOrder[r];
      const char suit = ui::kSuitOrder[s];
      set.AddPng(ui::FaceName(deck, rank, suit, true), RenderElement(svg, id, scaled));
      set.AddPng(ui::FaceName(deck, rank, suit, false),
                 Class1FromFull(RenderElement(svg, id, QSize(71, 96))));
    }
  }
  if (info.pipCode != info.code) return;  // the symbols belong to the deck of the pips
  QSvgRenderer* german = source->germanSuits ? &svg : nullptr;
  for (int s = 0; s < 4; ++s) {
    // Small symbols stand on silver, which the game treats as transparent.
    set.AddPng(ui::SuitSymbolName(deck, s, false), SuitSymbol(german, s, 20, QColor(192, 192, 192)));
    set.AddPng(ui::SuitSymbolName(deck, s, true), SuitSymbol(german, s, 40, Qt::transparent));
  }
}

}  // namespace welka::packart
