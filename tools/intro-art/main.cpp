// welka_intro_art OUTDIR NAME...: draws the pictures of the title animation into OUTDIR as
// NAME.png: "Logo" (two fanned aces, design size 48) and "Title0".."Title3" (medallions with the
// four suits, design size 64), each at twice its design size. The names asked for must be exactly
// the ones drawn, so that the build and the builder cannot drift apart unnoticed.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

enum class Suit { Hearts, Spades, Diamonds, Clubs };

// A suit symbol about one unit high, centred on (0, 0).
QPainterPath SuitPath(Suit suit) {
  QPainterPath p;
  // Winding fill keeps the overlapping club circles and stem filled as one shape, instead of
  // leaving holes where they overlap.
  p.setFillRule(Qt::WindingFill);
  switch (suit) {
    case Suit::Hearts:
      // Coordinates grow downward as in Qt. The heart runs from its bottom tip at y 0.45 around
      // the left lobe to the notch at y -0.28, then around the right lobe back to the tip.
      p.moveTo(0, 0.45);
      p.cubicTo(-0.15, 0.3, -0.5, 0.1, -0.5, -0.15);
      p.cubicTo(-0.5, -0.4, -0.2, -0.5, 0, -0.28);
      p.cubicTo(0.2, -0.5, 0.5, -0.4, 0.5, -0.15);
      p.cubicTo(0.5, 0.1, 0.15, 0.3, 0, 0.45);
      break;
    case Suit::Spades:
      // The spade body is roughly the heart upside down: tip at y -0.5, notch at y 0.2. A separate
      // triangular stem runs from the centre to the bottom edge.
      p.moveTo(0, -0.5);
      p.cubicTo(-0.15, -0.35, -0.5, -0.15, -0.5, 0.1);
      p.cubicTo(-0.5, 0.35, -0.2, 0.42, 0, 0.2);
      p.cubicTo(0.2, 0.42, 0.5, 0.35, 0.5, 0.1);
      p.cubicTo(0.5, -0.15, 0.15, -0.35, 0, -0.5);
      p.moveTo(0, 0.1);
      p.lineTo(-0.18, 0.5);
      p.lineTo(0.18, 0.5);
      p.closeSubpath();
      break;
    case Suit::Diamonds:
      // The diamond is 0.72 wide and 1 high, so it looks narrower than the other suits.
      p.moveTo(0, -0.5);
      p.lineTo(0.36, 0);
      p.lineTo(0, 0.5);
      p.lineTo(-0.36, 0);
      p.closeSubpath();
      break;
    case Suit::Clubs:
      // Three circles of radius 0.2 overlap around the centre, and the stem triangle reaches the
      // bottom at y 0.5.
      p.addEllipse(QPointF(0, -0.25), 0.2, 0.2);
      p.addEllipse(QPointF(-0.24, 0.07), 0.2, 0.2);
      p.addEllipse(QPointF(0.24, 0.07), 0.2, 0.2);
      p.moveTo(0, 0);
      p.lineTo(-0.16, 0.5);
      p.lineTo(0.16, 0.5);
      p.closeSubpath();
      break;
  }
  return p;
}

bool IsRed(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }
QColor SuitColour(Suit s) { return IsRed(s) ? QColor(200, 20, 30) : QColor(25, 25, 35); }

QImage Canvas(int side) {
  // Premultiplied ARGB cleared to transparent means only painted pixels are opaque in the saved
  // PNG.
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// Because the path is one unit high, size is the symbol's pixel height. save and restore keep the
// translate and scale out of later drawing.
void DrawSuit(QPainter& p, Suit suit, QPointF centre, double size) {
  p.save();
  p.translate(centre);
  p.scale(size, size);
  // With no pen, there is no outline for the scale to thicken by size.
  p.setPen(Qt::NoPen);
  p.setBrush(SuitColour(suit));
  p.drawPath(SuitPath(suit));
  p.restore();
}

// A medallion: a gold ring round an ivory disc with the suit in the middle.
QImage Medallion(Suit suit) {
  // 128 px is the doubled design size. The shadow below, radius 58 offset (3, 4) from centre 64,
  // reaches x 125 and y 126, inside the canvas.
  const int side = 128;
  QImage image = Canvas(side);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(side / 2.0, side / 2.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));  // shadow
  p.drawEllipse(c + QPointF(3, 4), 58, 58);
  QLinearGradient ring(0, 0, side, side);
  ring.setColorAt(0, QColor(255, 236, 150));
  ring.setColorAt(0.5, QColor(212, 160, 40));
  ring.setColorAt(1, QColor(140, 90, 10));
  p.setBrush(ring);
  p.drawEllipse(c, 58, 58);
  // The highlight centre is moved up and left, so the disc looks lit from that side.
  QRadialGradient disc(c - QPointF(14, 16), 70);
  disc.setColorAt(0, QColor(255, 255, 250));
  disc.setColorAt(1, QColor(226, 218, 196));
  p.setBrush(disc);
  p.drawEllipse(c, 48, 48);
  // At 66 px the suit fits inside the disc's 96 px diameter, moved 2 px down.
  DrawSuit(p, suit, c + QPointF(0, 2), 66);
  // A gloss over the upper half.
  QLinearGradient gloss(0, 14, 0, 70);
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  // The gloss covers x 26..102 and y 16..66, the upper part of the disc (y 16..112); its gradient
  // has faded out by y 70.
  p.drawEllipse(QRectF(c.x() - 38, 16, 76, 50));
  return image;
}

// One card of the logo: white, rounded, an "A" in the corner and a large pip.
void LogoCard(QPainter& p, Suit suit, double angle) {
  p.save();
  // Both cards rotate about (48, 84), near the bottom centre of the 96 px canvas, so they fan from
  // one point. The card rectangle spans y -70..-8, all above that pivot.
  p.translate(48, 84);
  p.rotate(angle);
  const QRectF card(-22, -70, 44, 62);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The shadow is drawn first, 2 px down and right, so the card covers all but its lower right
  // edge.
  p.drawRoundedRect(card.translated(2, 2), 5, 5);
  p.setPen(QPen(QColor(60, 60, 60), 1.2));
  p.setBrush(QColor(252, 252, 248));
  p.drawRoundedRect(card, 5, 5);
  QFont font(QStringLiteral("Liberation Serif"));
  // A pixel size keeps the letter at 13 px whatever the screen resolution of the offscreen
  // platform.
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(SuitColour(suit));
  p.drawText(QRectF(card.left() + 3, card.top() + 1, 12, 14), Qt::AlignCenter, QStringLiteral("A"));
  // A 26 px pip, 4 px below the card centre, leaves room for the corner letter.
  DrawSuit(p, suit, card.center() + QPointF(0, 4), 26);
  p.restore();
}

QImage Logo() {
  QImage image = Canvas(96);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Hearts is painted first at -16°, so spades at +14° lies on top of it.
  LogoCard(p, Suit::Hearts, -16);
  LogoCard(p, Suit::Spades, 14);
  return image;
}

// Pairs an output name with its drawing function. The drawing runs only after the names and the
// directory have been checked.
struct Picture {
  QString name;
  std::function<QImage()> draw;
};

}  // namespace

int main(int argc, char** argv) {
  // Without a display the tool still runs offscreen, unless the caller has already chosen a
  // platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A QGuiApplication must exist before fonts and text drawing are used.
  QGuiApplication app(argc, argv);
  // Drops the program name. args[0] is OUTDIR, and the rest are the picture names.
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: welka_intro_art OUTDIR NAME...\n");
    return 2;
  }
  // This order is both the order the names must be given in and the order the files are written.
  const std::vector<Picture> all = {
      {"Logo", Logo},
      {"Title0", [] { return Medallion(Suit::Hearts); }},
      {"Title1", [] { return Medallion(Suit::Spades); }},
      {"Title2", [] { return Medallion(Suit::Diamonds); }},
      {"Title3", [] { return Medallion(Suit::Clubs); }},
  };
  QStringList known;
  for (const Picture& picture : all) known << picture.name;
  const QStringList wanted = args.mid(1);
  // The space-joined lists are compared, so order and count must match exactly. "Logo Title0
  // Title1 Title2 Title3" passes; "Title0 Logo …" fails with status 1.
  if (QStringList(wanted).join(' ') != known.join(' ')) {
    std::fprintf(stderr, "welka_intro_art: asked for \"%s\", draws \"%s\"\n",
                 qPrintable(wanted.join(' ')), qPrintable(known.join(' ')));
    return 1;
  }
  const QDir out(args.first());
  // mkpath(".") creates OUTDIR together with any missing parents.
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "welka_intro_art: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  for (const Picture& picture : all) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // draw or save leaves an older PNG in place.
    QSaveFile file(out.filePath(picture.name + ".png"));
    // Drawing happens inside the condition, after open. The first failure stops the run, and
    // pictures written before it stay.
    if (!file.open(QIODevice::WriteOnly) || !picture.draw().save(&file, "PNG") || !file.commit()) {
      std::fprintf(stderr, "welka_intro_art: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
