/*
 * Paints the bitmaps of the table's small controls: name plates, turn timers, the waiting banner,
 * the message frame and the score boards. Each Draw function resets the caller's canvas with
 * BeginCanvas, putting the background piece at the origin, and then draws a built-in picture from
 * TablePicture's cache and its text on top. The canvas takes the background piece's size when
 * there is one, otherwise the scaled design size. ScoreBoard keeps its canvas between calls
 * together with clean copies of each field's area. Prepare must run before Draw or SetHandMarker,
 * because Restore draws from those copies to clear a field before it is rewritten.
 */
#include "ui/table/table_painters.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <cmath>

namespace welka::ui {
namespace {

// Starts a control's bitmap: its size, cleared, with the background piece under everything.
void BeginCanvas(QImage& canvas, const QImage& background, QSize size) {
  // A canvas that already has the right size and format is reused instead of reallocated.
  if (canvas.size() != size || canvas.format() != QImage::Format_ARGB32_Premultiplied)
    canvas = QImage(size, QImage::Format_ARGB32_Premultiplied);
  // Clearing is needed because a reused canvas still holds its previous picture.
  canvas.fill(Qt::transparent);
  if (!background.isNull()) {
    QPainter p(&canvas);
    p.drawImage(0, 0, background);
  }
}

// The background piece's size wins, so the canvas matches the control exactly.
QSize CanvasSize(const QImage& background, QSize designed) {
  return background.isNull() ? designed : background.size();
}

// Draws `picture` stretched over the whole canvas (smoothly).
void StretchPicture(QPainter& p, const QImage& picture, QSize size) {
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(QPoint(0, 0), size), picture);
}

}  // namespace

const QImage& TablePicture(const QString& name) {
  // A picture that fails to load is cached too, so each missing name is warned about once.
  static QHash<QString, QImage> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    QImage picture(QStringLiteral(":/builtin/%1.png").arg(name));
    if (picture.isNull()) qWarning("table picture %s is missing", qPrintable(name));
    it = cache.insert(name, picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
  return *it;
}

// --- Name plate ----------------------------------------------------------------------------

QString NamePlateText(const QString& name) {
  qsizetype end = name.size();
  while (end > 0 && name.at(end - 1) == QLatin1Char(' ')) --end;
  return name.left(end);
}

QString NamePlatePicture(QChar colour, int windowSize) {
  QString picture;
  // The letter is lowercased, so 'B' equals 'b'; any other letter gets the yellow plate.
  switch (colour.toLower().unicode()) {
    case 'b': picture = QStringLiteral("SPBlue"); break;
    case 'g': picture = QStringLiteral("SPGreen"); break;
    case 'r': picture = QStringLiteral("SPRed"); break;
    case 'o': picture = QStringLiteral("SPFiolet"); break;
    default: picture = QStringLiteral("SPYellow"); break;
  }
  // For example 'g' at window size 2 gives "SPGreenB".
  return windowSize == 1 ? picture : picture + QLatin1Char('B');
}

int NamePlateFontStep(const QString& name, const TablePaintContext& ctx) {
  const QString text = NamePlateText(name);
  const int limit = ScaleSize(ctx.scale, 150);
  // Tries bold serif at 18 and then 16, scaled, and returns the first whose width fits
  // ScaleSize(150); 14 is returned without measuring.
  for (const int step : {18, 16}) {
    const QFont font = SlotFont(ctx.fonts, FontKey::Serif, ScaleSize(ctx.scale, step), true);
    if (QFontMetrics(font).horizontalAdvance(text) <= limit) return step;
  }
  return 14;
}

void DrawNamePlate(QImage& canvas, const QImage& background, const QString& name, QChar colour,
                   const TablePaintContext& ctx) {
  const QSize size =
      CanvasSize(background, {ScaleSize(ctx.scale, 160), ScaleSize(ctx.scale, 20)});
  BeginCanvas(canvas, background, size);
  QString text = NamePlateText(name);
  // Only an empty name leaves the background alone; a name made only of blanks still gets the
  // plate picture, with no text.
  if (name.isEmpty()) return;
  QPainter p(&canvas);
  StretchPicture(p, TablePicture(NamePlatePicture(colour, ctx.scale.windowSize)), size);
  const int step = NamePlateFontStep(text, ctx);
  const QFont font = SlotFont(ctx.fonts, FontKey::Serif, ScaleSize(ctx.scale, step), true);
  p.setFont(font);
  const QRect area(QPoint(0, 0), size);
  // A name still too wide at the smallest step ends in "..." instead of running off the plate.
  text = QFontMetrics(font).elidedText(text, Qt::ElideRight, ScaleSize(ctx.scale, 150));
  // A soft shadow keeps the white name readable on the light plates.
  p.setPen(QColor(0, 0, 0, 110));
  // The shadow is the same text shifted one pixel right and down.
  p.drawText(area.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, text);
  p.setPen(Qt::white);
  p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// --- Turn timer ----------------------------------------------------------------------------

QString TurnTimerPicture(int seconds) {
  // Any negative count, not only -1, gives no picture, and DrawTurnTimer then leaves only the
  // background.
  if (seconds < 0) return {};
  return seconds < 8 ? QStringLiteral("GTimerR") : QStringLiteral("GTimerY");
}

void DrawTurnTimer(QImage& canvas, const QImage& background, int seconds,
                   const TablePaintContext& ctx) {
  const int side = ScaleSize(ctx.scale, 20);
  const QSize size = CanvasSize(background, {side, side});
  BeginCanvas(canvas, background, size);
  const QString picture = TurnTimerPicture(seconds);
  if (picture.isEmpty()) return;
  QPainter p(&canvas);
  StretchPicture(p, TablePicture(picture), size);
  p.setFont(SlotFont(ctx.fonts, FontKey::Serif, ScaleSize(ctx.scale, 18), true));
  // The digits are yellow on the picture used below 8 seconds and red from 8 up.
  p.setPen(seconds < 8 ? QColor(255, 255, 0) : QColor(255, 0, 0));
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextSingleLine,
             QString::number(seconds));
}

// --- Waiting banner and message frame -----------------------------------------------------------

QRect WaitBannerRect(int clientWidth, int clientHeight) {
  // The box is fixed at 350 x 80 and centred; for a client 760 wide, 380 - 175 = 205.
  return {Rnd(clientWidth / 2.0 - 175), Rnd(clientHeight / 2.0 - 40), 350, 80};
}

void DrawWaitBanner(QImage& canvas, const QImage& background, const QString& text,
                    const TablePaintContext& ctx) {
  // The banner is never scaled and ignores the background's size.
  const QSize size(350, 80);
  BeginCanvas(canvas, background, size);
  QPainter p(&canvas);
  p.drawImage(0, 0, TablePicture(QStringLiteral("AdvBar3")));
  // The text is 32 high with its top at y 22. A translation too long for the plaque (inside its
  // corner suits) takes a smaller height, lowered to keep the same middle.
  constexpr int kTextRoom = 350 - 2 * 26;
  const int fullHeight = QFontMetrics(SlotFont(ctx.fonts, FontKey::Serif, 32)).height();
  QFont font;
  // Steps down 32, 30, ... and stops at 16 even when the text is still too wide.
  for (int height = 32;; height -= 2) {
    font = SlotFont(ctx.fonts, FontKey::Serif, height);
    if (height <= 16 || QFontMetrics(font).horizontalAdvance(text) <= kTextRoom) break;
  }
  const QFontMetrics fm(font);
  // A text wider than 350 gets a negative left edge and is cut on both sides.
  const int left = static_cast<int>(std::trunc((350 - fm.horizontalAdvance(text)) / 2.0));
  // If the 32 font is 38 high and the chosen one 30, the top moves to 22 + 4 = 26, keeping the
  // middle.
  const int top = 22 + (fullHeight - fm.height()) / 2;
  p.setFont(font);
  p.setPen(QColor(255, 0, 0));
  // A point given to drawText is the baseline, hence the ascent is added.
  p.drawText(QPoint(left, top + fm.ascent()), text);
}

void DrawMessageFrame(QImage& canvas, const QImage& background, const TablePaintContext& ctx) {
  const QSize size =
      CanvasSize(background, {ScaleSize(ctx.scale, 130), ScaleSize(ctx.scale, 90)});
  BeginCanvas(canvas, background, size);
  QPainter p(&canvas);
  // At window size 1 the small frame is drawn at its own size; otherwise the large one is
  // stretched over the canvas.
  if (ctx.scale.windowSize == 1)
    p.drawImage(0, 0, TablePicture(QStringLiteral("RamkaERSm")));
  else
    StretchPicture(p, TablePicture(QStringLiteral("RamkaERBg")), size);
}

// --- Score board ---------------------------------------------------------------------------

QRect ScoreBoard::DesignField(Field f) {
  switch (f) {
    case Value1: return {15, 15, 125, 31};
    case HandMarker: return {15, 50, 35, 31};
    case Value2: return {55, 50, 45, 31};
    case Value3: return {105, 50, 35, 31};
  }
  // An out-of-range field gets an empty rectangle.
  return {};
}

QRect ScoreBoard::FieldRect(Field f) const {
  const QRect d = DesignField(f);
  const WindowScale& sc = ctx_.scale;
  return {ScaleSize(sc, d.x()), ScaleSize(sc, d.y()), ScaleSize(sc, d.width()),
          ScaleSize(sc, d.height())};
}

QRect ScoreBoard::MarkerRect() const {
  const WindowScale& sc = ctx_.scale;
  if (sc.windowSize == 1) return {23, 49, 20, 30};
  return {ScaleSize(sc, 23), ScaleSize(sc, 49), ScaleSize(sc, 20), ScaleSize(sc, 30)};
}

// The marker reaches one row above its field, so its piece covers both.
QRect ScoreBoard::PieceRect(Field f) const {
  // In design units the marker field {15, 50, 35, 31} united with the marker {23, 49, 20, 30}
  // gives {15, 49, 35, 32}.
  return f == HandMarker ? FieldRect(f).united(MarkerRect()) : FieldRect(f);
}

void ScoreBoard::Prepare(const QImage& background, const TablePaintContext& ctx) {
  // Kept for later calls to FieldRect, MarkerRect and WriteValue.
  ctx_ = ctx;
  const QSize size =
      CanvasSize(background, {ScaleSize(ctx.scale, 155), ScaleSize(ctx.scale, 95)});
  BeginCanvas(canvas_, background, size);
  {
    QPainter p(&canvas_);
    if (ctx.scale.windowSize == 1)
      p.drawImage(0, 0, TablePicture(QStringLiteral("TabloSm")));
    else
      StretchPicture(p, TablePicture(QStringLiteral("TabloBg")), size);
  }
  for (const Field f : {Value1, HandMarker, Value2, Value3})
    pieces_[f] = canvas_.copy(PieceRect(f));
}

void ScoreBoard::Restore(Field f) {
  QPainter p(&canvas_);
  // Source mode replaces the pixels, alpha included, rather than blending the piece over the old
  // text.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(PieceRect(f).topLeft(), pieces_[f]);
}

void ScoreBoard::WriteValue(Field f, const QString& text, const QColor& colour,
                            double designHeight) {
  // The field is restored first so the new text is not drawn over the old one.
  Restore(f);
  QPainter p(&canvas_);
  p.setFont(SlotFont(ctx_.fonts, FontKey::Decor, ScaleSize(ctx_.scale, designHeight)));
  p.setPen(colour);
  p.drawText(FieldRect(f), Qt::AlignCenter | Qt::TextSingleLine, text);
}

void ScoreBoard::Draw(BoardValue v1, BoardValue v2, BoardValue v3, bool matchOver) {
  struct FieldText {
    Field field;
    BoardValue value;
    QColor colour;
    double height;
  };
  const QColor first = matchOver ? QColor(255, 0, 0) : QColor(255, 0, 255);
  const FieldText fields[] = {{Value1, v1, first, 30},
                               {Value2, v2, QColor(0, 0, 255), 20},
                               {Value3, v3, QColor(0, 0, 128), 14}};
  for (const FieldText& s : fields) {
    // Unchanged leaves the field untouched; Blank only restores the clean piece.
    if (s.value.kind == BoardValue::Unchanged) continue;
    if (s.value.kind == BoardValue::Blank) {
      Restore(s.field);
      continue;
    }
    QString text = QString::number(s.value.number);
    // The "+" is added only to field 1, only after the match, and only for positives: 5 gives "+5"
    // and 0 gives "0".
    if (s.field == Value1 && matchOver && s.value.number > 0) text.prepend(QLatin1Char('+'));
    WriteValue(s.field, text, s.colour, s.height);
  }
}

void ScoreBoard::SetHandMarker(bool on) {
  // Restoring erases any old marker; with on false the field stays clean.
  Restore(HandMarker);
  if (!on) return;
  QPainter p(&canvas_);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(MarkerRect(), TablePicture(QStringLiteral("Hand_Up")));
}

}  // namespace welka::ui
