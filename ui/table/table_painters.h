// The painters of the card table's small pictures: name plates, turn timers, score boards, the
// waiting banner and the message frame. Each paints into the bitmap of its control (a QImage the
// size of the control, which the control keeps and shows), after the piece of the table
// background that lies under the control, so that the control looks transparent.
//
// API for the main window:
//   TablePaintContext ctx{scale, fontSlots};              // window factors and font slots
//   QImage bg = background.copy(control->geometry());     // the piece under the control
//
//   DrawNamePlate(plateImage, bg, name, 'y', ctx);        // empty name: background only
//   DrawTurnTimer(timerImage, bg, seconds, ctx);          // -1: background only
//   DrawMessageFrame(memoImage, bg, ctx);                 // "RamkaERSm"/"RamkaERBg"
//   QRect r = WaitBannerRect(clientWidth, clientHeight);  // where ImageStol goes (350 x 80)
//   DrawWaitBanner(bannerImage, bg, Tr("Please, wait..."), ctx);
//
//   ScoreBoard board;                                     // one per team, kept with its control
//   board.Prepare(bg, ctx);                               // board picture, clean field pieces
//   board.Draw(BoardValue::Of(37), BoardValue::Of(2), BoardValue::Blank(), matchOver);
//   board.SetHandMarker(true);                            // the team that leads the deal
//   control->SetImage(board.Image());
//
// The sizes: name plate ScaleSize(160) x ScaleSize(20), timer a square of the plate's height,
// board ScaleSize(155) x ScaleSize(95), memo ScaleSize(130) x ScaleSize(90), banner 350 x 80.
// The rule helpers (NamePlateFontStep, TurnTimerPicture, ...) are exposed for tests.
#pragma once

#include <QChar>
#include <QImage>
#include <QRect>
#include <QString>
#include <array>

#include "ui/look/fonts.h"
#include "ui/look/scaling.h"

namespace welka::ui {

struct TablePaintContext {
  WindowScale scale;
  FontSlots fonts;
};

// A built-in table picture (":/builtin/<name>.png"), loaded once.
const QImage& TablePicture(const QString& name);

// --- Name plate ----------------------------------------------------------------------------
// The name as shown: trailing blanks removed.
QString NamePlateText(const QString& name);
// The plate picture of a colour letter ("y" yellow, "b" blue, "g" green, "r" red, "o" violet),
// with "B" appended at every window size but 1.
QString NamePlatePicture(QChar colour, int windowSize);
// The design font height that fits: 18, or 16, or 14 when the name is wider than
// ScaleSize(150) at the larger heights.
int NamePlateFontStep(const QString& name, const TablePaintContext& ctx);
// The white bold name, centred on the plate; a name too wide even at 14 ends in "...".
void DrawNamePlate(QImage& canvas, const QImage& background, const QString& name, QChar colour,
                   const TablePaintContext& ctx);

// --- Turn timer ----------------------------------------------------------------------------
// "GTimerR" (yellow digits) below 8 seconds, "GTimerY" (red digits) from 8 up, "" for -1.
QString TurnTimerPicture(int seconds);
void DrawTurnTimer(QImage& canvas, const QImage& background, int seconds,
                   const TablePaintContext& ctx);

// --- Waiting banner and message frame -----------------------------------------------------------
QRect WaitBannerRect(int clientWidth, int clientHeight);
// "AdvBar3" and the red text, height 32, top at y 22, centred; a text too wide for the plaque
// takes a smaller height (down to 16).
void DrawWaitBanner(QImage& canvas, const QImage& background, const QString& text,
                    const TablePaintContext& ctx);
void DrawMessageFrame(QImage& canvas, const QImage& background, const TablePaintContext& ctx);

// --- Score board ---------------------------------------------------------------------------
struct BoardValue {
  enum Kind { Unchanged, Blank, Number };
  Kind kind = Unchanged;
  int number = 0;

  static BoardValue Of(int n) { return {Number, n}; }
  static BoardValue BlankField() { return {Blank, 0}; }
  static BoardValue Keep() { return {Unchanged, 0}; }
};

class ScoreBoard {
 public:
  // The fields, in design units of the 155 x 95 board.
  enum Field { Value1, HandMarker, Value2, Value3 };
  static QRect DesignField(Field f);

  // Paints the background piece and the board ("TabloSm" as it is at window size 1, "TabloBg"
  // stretched otherwise) and cuts out the clean pieces of the four fields. The canvas takes the
  // background piece's size (ScaleSize(155) x ScaleSize(95)).
  void Prepare(const QImage& background, const TablePaintContext& ctx);
  // Value 1: the deal's card points (magenta; red with "+" before positive numbers once the
  // match is over); value 2: game points (blue); value 3 (navy). Each field is restored from its
  // clean piece before it is rewritten; Unchanged leaves it as it is.
  void Draw(BoardValue v1, BoardValue v2, BoardValue v3, bool matchOver);
  void SetHandMarker(bool on);

  const QImage& Image() const { return canvas_; }
  QRect FieldRect(Field f) const;  // in pixels of the canvas

 private:
  QRect MarkerRect() const;
  QRect PieceRect(Field f) const;
  void Restore(Field f);
  void WriteValue(Field f, const QString& text, const QColor& colour, double designHeight);

  TablePaintContext ctx_;
  QImage canvas_;
  std::array<QImage, 4> pieces_;
};

}  // namespace welka::ui
