// The owner-drawn button: which pictures and caps a height uses, how the face is composed, the
// recolouring rules, the caption colours and the focus mark. Saves a gallery of every scheme in
// both looks and three heights when WELKA_SCREENSHOTS names a folder.
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QPainter>
#include <QtTest>

#include "ui/look/cards_button.h"
#include "ui/look/cards_button_tables.h"
#include "ui/look/fonts.h"

using welka::ui::TQemCardsButton;
using Scheme = TQemCardsButton::TColorSB;

Q_DECLARE_METATYPE(TQemCardsButton::TColorSB)

namespace {

// Renders the widget into a transparent premultiplied image, so any pixel the button leaves
// unpainted keeps alpha 0. The result is converted to plain ARGB32 so that pixel() can be compared
// directly with qRgb values.
QImage Render(QWidget& w) {
  QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  w.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
  return img.convertToFormat(QImage::Format_ARGB32);
}

// Loads a built-in picture by name from the ":/builtin/" resources and converts it to
// premultiplied ARGB32, the format that QPainter draws into in the expected images.
QImage Picture(const QString& name) {
  return QImage(QStringLiteral(":/builtin/%1.png").arg(name))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Counts the pixels of `img` inside `area` that have exactly colour `c`.
int CountColour(const QImage& img, const QRect& area, QRgb c) {
  // Both bounds are inclusive, because QRect::bottom() and right() name the last row and column.
  // Only the RGB part is compared, and the pixel must also be fully opaque, so anti-aliased edge
  // pixels of a caption are never counted.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((img.pixel(x, y) & 0xffffff) == (c & 0xffffff) && qAlpha(img.pixel(x, y)) == 255) ++n;
  return n;
}

}  // namespace

class CardsButtonTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a button height, the look, the scheme, and then what FaceLayout must report for
  // them: the picture set, the cap width, whether the middle uses the gradient table, and the
  // glyph offset.
  void faceLayoutByHeight_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("nata");
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("cap");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<int>("glyphOffset");
    // From the rows below, the gradient middle appears only for classic, non-DCards buttons at
    // exactly 30, 45 or 60 pixels. Heights of 25, 40 and 50, the new look and DCards all use
    // stretched pictures.
    QTest::newRow("30 classic") << 30 << false << TQemCardsButton::DRed << "R29" << 8 << true << 15;
    QTest::newRow("40 classic: R44, caps 12, no gradient")
        << 40 << false << TQemCardsButton::DRed << "R44" << 12 << false << 19;
    QTest::newRow("45 classic") << 45 << false << TQemCardsButton::DNavy << "R44" << 13 << true << 18;
    QTest::newRow("60 classic") << 60 << false << TQemCardsButton::DBlue << "R59" << 17 << true << 20;
    // A height below 30 still uses the R29 set, but the cap narrows to 7.
    QTest::newRow("25 classic") << 25 << false << TQemCardsButton::DRed << "R29" << 7 << false << 11;
    // The boundary between sets lies at 30/31: one pixel more than 30 switches to R44 with a cap
    // of 9.
    QTest::newRow("31 takes the 44 set") << 31 << false << TQemCardsButton::DRed << "R44" << 9
                                         << false << 14;
    QTest::newRow("50 classic") << 50 << false << TQemCardsButton::DRed << "R59" << 14 << false << 22;
    QTest::newRow("30 new look") << 30 << true << TQemCardsButton::DRed << "Q29" << 8 << false << 15;
    QTest::newRow("60 new look") << 60 << true << TQemCardsButton::DGreen << "Q59" << 17 << false
                                 << 20;
    QTest::newRow("30 DCards stretches") << 30 << false << TQemCardsButton::DCards << "R29" << 8
                                         << false << 15;
    QTest::newRow("45 DCards stretches") << 45 << false << TQemCardsButton::DCards << "R44" << 13
                                         << false << 18;
    QTest::newRow("60 DCards stretches") << 60 << false << TQemCardsButton::DCards << "R59" << 17
                                         << false << 20;
  }

  void faceLayoutByHeight() {
    QFETCH(int, height);
    QFETCH(bool, nata);
    QFETCH(Scheme, scheme);
    QFETCH(QString, set);
    QFETCH(int, cap);
    QFETCH(bool, gradient);
    QFETCH(int, glyphOffset);
    // The width is fixed at 100 for every row, so only height, scheme and look vary.
    const auto layout = welka::ui::FaceLayout(100, height, scheme, nata);
    QCOMPARE(layout.pictureSet, set);
    QCOMPARE(layout.capWidth, cap);
    QCOMPARE(layout.gradientMiddle, gradient);
    QCOMPARE(layout.glyphOffset, glyphOffset);
  }

  // A classic 30-pixel red button: every row of the middle is its gradient row, the caps are the
  // R29 pictures at their own 8 x 29, and the bottom row stays clear.
  void thirtyPixelFaceUsesGradientAndR29Caps() {
    TQemCardsButton b;
    b.resize(100, 30);
    const QImage img = Render(b);
    // Height class 1 is the 29-row table, and row y of the table paints row y of the face. The
    // columns 8, 50 and 91 are the first, a middle and the last column between the two 8-pixel
    // caps.
    const auto rows = welka::ui::ButtonGradient(1);
    QCOMPARE(static_cast<int>(rows.size()), 29);
    for (int y = 0; y < 29; ++y) {
      const QRgb expected = qRgb(rows[y].r, rows[y].g, rows[y].b);
      for (int x : {8, 50, 91}) QCOMPARE(img.pixel(x, y), expected);
    }
    // The face is 29 rows high on a 30-pixel button, so row 29 must stay fully transparent across
    // the whole width.
    for (int x = 0; x < 100; ++x) QCOMPARE(qAlpha(img.pixel(x, 29)), 0);
    const QImage left = Picture("R29_L").convertToFormat(QImage::Format_ARGB32);
    const QImage right = Picture("R29_R").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(left.size(), QSize(8, 29));
    QCOMPARE(img.copy(0, 0, 8, 29), left);
    // The right cap starts at 100 - 8 = 92 and must match the picture pixel for pixel, as the left
    // one does.
    QCOMPARE(img.copy(92, 0, 8, 29), right);
  }

  // A 40-pixel button: the R44 pictures, caps of 12, the middle stretched from "R44_2".
  void fortyPixelFaceStretchesR44() {
    TQemCardsButton b;
    b.resize(100, 40);
    // Smooth scaling is switched on so that the expected image can be built with
    // SmoothPixmapTransform and compared exactly.
    b.SetSmooth(true);
    const QImage img = Render(b);
    QImage expected(100, 40, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
      QPainter p(&expected);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      // The middle spans 100 - 2 * 12 = 76 columns, and every part is 39 rows high on a 40-pixel
      // button, leaving the bottom row clear.
      p.drawImage(QRect(12, 0, 76, 39), Picture("R44_2"));
      p.drawImage(QRect(0, 0, 12, 39), Picture("R44_L"));
      p.drawImage(QRect(88, 0, 12, 39), Picture("R44_R"));
    }
    // The comparison is exact, so it holds only while the button draws the same pictures into the
    // same rectangles with the same scaling hint.
    QCOMPARE(img, expected.convertToFormat(QImage::Format_ARGB32));
  }

  // Each row gives a scheme, the look, the brightness k, an input pixel and the single pixel
  // RecolourPixel must return for it.
  void recolourPixel_data() {
    QTest::addColumn<Scheme>("scheme");
    QTest::addColumn<bool>("nata");
    QTest::addColumn<int>("k");
    QTest::addColumn<uint>("input");
    QTest::addColumn<uint>("expected");
    const QRgb red = qRgb(200, 40, 30);    // near red: its distance from pure red is 74
    const QRgb pale = qRgb(250, 200, 200);  // far from red: distance 283
    QTest::newRow("DRed") << TQemCardsButton::DRed << false << 0 << red << qRgb(200, 40, 30);
    QTest::newRow("DGreen swaps R G") << TQemCardsButton::DGreen << false << 0 << red
                                      << qRgb(40, 200, 30);
    QTest::newRow("DBlue (B,R,R)") << TQemCardsButton::DBlue << false << 0 << red
                                   << qRgb(30, 200, 200);
    QTest::newRow("DNavy swaps R B") << TQemCardsButton::DNavy << false << 0 << red
                                     << qRgb(30, 40, 200);
    QTest::newRow("DYellow G=R") << TQemCardsButton::DYellow << false << 0 << red
                                 << qRgb(200, 200, 30);
    QTest::newRow("DViolet B=R") << TQemCardsButton::DViolet << false << 0 << red
                                 << qRgb(200, 40, 200);
    QTest::newRow("DOrang") << TQemCardsButton::DOrang << false << 0 << red << qRgb(200, 93, 21);
    QTest::newRow("DOrang leaves a green pixel") << TQemCardsButton::DOrang << false << 0
                                                 << qRgb(100, 150, 50) << qRgb(100, 150, 50);
    // The classic DCards rows fit R' = 0.7R, G' = 0, B' = R. For example, red 200 gives 140 and
    // 200, and pale 250 gives 175 and 250, whatever the distance from red.
    QTest::newRow("DCards classic") << TQemCardsButton::DCards << false << 0 << red
                                    << qRgb(140, 0, 200);
    QTest::newRow("DCards classic, pale too") << TQemCardsButton::DCards << false << 0 << pale
                                              << qRgb(175, 0, 250);
    // In the new look only pixels near red change. Here 200, 40, 30 becomes 120, 28, 200, which
    // fits 0.6R, 0.7G, B = R.
    QTest::newRow("DCards new look, near red") << TQemCardsButton::DCards << true << 0 << red
                                               << qRgb(120, 28, 200);
    QTest::newRow("DCards new look, far from red") << TQemCardsButton::DCards << true << 0 << pale
                                                   << pale;
    // These two rows pin the threshold: the distance of (255, 0, 180) from pure red is exactly 180
    // and it is left alone, while 179 is recoloured, so "near" means a distance below 180.
    QTest::newRow("DCards new look, distance 180 is not near") << TQemCardsButton::DCards << true
                                                               << 0 << qRgb(255, 0, 180)
                                                               << qRgb(255, 0, 180);
    QTest::newRow("DCards new look, distance 179 is near") << TQemCardsButton::DCards << true << 0
                                                           << qRgb(255, 0, 179)
                                                           << qRgb(153, 0, 255);
    QTest::newRow("DGreen new look swaps every pixel") << TQemCardsButton::DGreen << true << 0
                                                       << pale << qRgb(200, 250, 200);
    // Brightness 50: v + (255 - v) / 2, halves to even (227.5 -> 228, 142.5 -> 142).
    QTest::newRow("DRed k50") << TQemCardsButton::DRed << false << 50 << red << qRgb(228, 148, 142);
    QTest::newRow("DGreen k50") << TQemCardsButton::DGreen << false << 50 << red
                                << qRgb(148, 228, 142);
    QTest::newRow("DRed k50 pale") << TQemCardsButton::DRed << false << 50 << pale
                                   << qRgb(252, 228, 228);
    // The brightness step also honours the new-look nearness rule: the near-red pixel is
    // lightened, while the pale one comes back unchanged.
    QTest::newRow("DRed k50 new look, near red") << TQemCardsButton::DRed << true << 50 << red
                                                 << qRgb(228, 148, 142);
    QTest::newRow("DRed k50 new look, far from red") << TQemCardsButton::DRed << true << 50 << pale
                                                     << pale;
    // With k at 100 the formula v + (255 - v) * k / 100 reaches 255 on every channel, whatever the
    // swap.
    QTest::newRow("DNavy k100 is white") << TQemCardsButton::DNavy << false << 100 << red
                                         << qRgb(255, 255, 255);
    QTest::newRow("alpha is kept") << TQemCardsButton::DGreen << false << 0
                                   << qRgba(200, 40, 30, 128) << qRgba(40, 200, 30, 128);
  }

  void recolourPixel() {
    QFETCH(Scheme, scheme);
    QFETCH(bool, nata);
    QFETCH(int, k);
    QFETCH(uint, input);
    QFETCH(uint, expected);
    const QRgb got = welka::ui::RecolourPixel(input, scheme, k, nata);
    // Both sides go through QColor::fromRgba, so alpha is compared as well as RGB.
    QCOMPARE(QColor::fromRgba(got), QColor::fromRgba(expected));
  }

  // The gradient tables: 29, 44 and 59 rows, each starting with RGB(128, 0, 0) and a near-black
  // row and ending with RGB(128, 0, 0); in the highlight green equals blue and falls faster
  // than red (row by row up to rounding), in small even steps.
  void gradientTablesKeepTheirShape_data() {
    // heightClass selects the table. highlightRows counts the pale rows from index 3. firstRed and
    // lastRed are the red values of the first and last pure-red rows.
    QTest::addColumn<int>("heightClass");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("highlightRows");
    QTest::addColumn<int>("firstRed");
    QTest::addColumn<int>("lastRed");
    QTest::newRow("class 1") << 1 << 29 << 11 << 136 << 238;
    QTest::newRow("class 2") << 2 << 44 << 19 << 136 << 244;
    QTest::newRow("class 3") << 3 << 59 << 26 << 132 << 246;
  }

  void gradientTablesKeepTheirShape() {
    QFETCH(int, heightClass);
    QFETCH(int, rows);
    QFETCH(int, highlightRows);
    QFETCH(int, firstRed);
    QFETCH(int, lastRed);
    const auto t = welka::ui::ButtonGradient(heightClass);
    QCOMPARE(static_cast<int>(t.size()), rows);
    QCOMPARE(t.front(), (welka::ui::Rgb{128, 0, 0}));
    QCOMPARE(t.back(), (welka::ui::Rgb{128, 0, 0}));
    // Index 1 is the near-black row, with red below 20 and no green. Index 2 is not checked.
    QVERIFY(t[1].r < 20 && t[1].g == 0);
    // The highlight occupies indices 3 to 2 + highlightRows. For class 2 that is 3..21, matching
    // the listed rows in highlightEndsAreTheListedRows.
    for (int i = 3; i < 3 + highlightRows; ++i) {
      QCOMPARE(t[i].g, t[i].b);
      if (i > 3) {
        QVERIFY2(t[i].r <= t[i - 1].r, qPrintable(QString("row %1").arg(i + 1)));
        // Row by row, green must fall at least as far as red, with one unit of slack for rounding.
        // For example, a red drop of 3 allows a green drop of 2.
        QVERIFY2(t[i - 1].g - t[i].g + 1 >= t[i - 1].r - t[i].r,
                 qPrintable(QString("row %1").arg(i + 1)));
        QVERIFY(t[i - 1].g - t[i].g <= 10);  // a smooth run
      }
    }
    const auto& top = t[3];
    const auto& bottom = t[2 + highlightRows];
    // Across the whole highlight, the total fall in green must strictly exceed the total fall in
    // red.
    QVERIFY(top.g - bottom.g > top.r - bottom.r);
    // One row after the highlight is skipped as a transition row. For class 2 that is index 22,
    // (153, 34, 34), so the pure reds start at index 23.
    const int redsFrom = 3 + highlightRows + 1;
    QCOMPARE(int(t[redsFrom].r), firstRed);
    // rows - 2 is the last pure-red row; rows - 1 is the closing (128, 0, 0) row checked above.
    QCOMPARE(int(t[rows - 2].r), lastRed);
    // Every pure-red row has green and blue both at zero, and its red rises strictly from row to
    // row.
    for (int i = redsFrom; i < rows - 1; ++i) {
      QCOMPARE(int(t[i].g) + int(t[i].b), 0);
      if (i > redsFrom) QVERIFY(t[i].r > t[i - 1].r);
    }
  }

  void highlightEndsAreTheListedRows() {
    const auto t2 = welka::ui::ButtonGradient(2);
    QCOMPARE(t2[3], (welka::ui::Rgb{239, 180, 180}));
    QCOMPARE(t2[21], (welka::ui::Rgb{175, 74, 74}));
    QCOMPARE(t2[22], (welka::ui::Rgb{153, 34, 34}));
    const auto t3 = welka::ui::ButtonGradient(3);
    QCOMPARE(t3[3], (welka::ui::Rgb{243, 183, 183}));
    QCOMPARE(t3[28], (welka::ui::Rgb{172, 71, 71}));
    QCOMPARE(t3[29], (welka::ui::Rgb{150, 33, 33}));
  }

  void recolouredPicturesAreCached() {
    // Two calls with the same arguments must return the same object, so the test compares
    // addresses rather than pixels.
    const auto& a = welka::ui::RecolouredButtonPictures(TQemCardsButton::DNavy, 20, true, 1);
    const auto& b = welka::ui::RecolouredButtonPictures(TQemCardsButton::DNavy, 20, true, 1);
    QCOMPARE(&a, &b);
    QCOMPARE(a.left.size(), QSize(13, 44));
  }

  // Disabled with GrayDis: the caption is silver; without it, the caption keeps its colour.
  void disabledCaptionColour_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("grayDis");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("enabled") << true << true << QColor(Qt::white);
    QTest::newRow("disabled, GrayDis") << false << true << QColor(192, 192, 192);
    QTest::newRow("disabled, no GrayDis") << false << false << QColor(Qt::white);
  }

  void disabledCaptionColour() {
    QFETCH(bool, enabled);
    QFETCH(bool, grayDis);
    QFETCH(QColor, expected);
    // The four wide letters on a 140 x 45 button fill the text area enough to leave more than 20
    // exact-colour pixels.
    TQemCardsButton b(QStringLiteral("MMMM"));
    b.resize(140, 45);
    b.SetFontColor(Qt::white);
    b.SetGrayDis(grayDis);
    b.setEnabled(enabled);
    b.setFont(welka::ui::FontForCellHeight("Comic Sans MS", 30, true));
    const QImage img = Render(b);
    // This area stays clear of the caps and the outer rows, so only caption pixels, not the face,
    // are expected in either colour.
    const QRect textArea(20, 5, 100, 34);
    QVERIFY2(CountColour(img, textArea, expected.rgb()) > 20, "caption colour not found");
    // The colour that must be absent is the other of white and silver, proving that the caption is
    // drawn in one colour only.
    const QColor other = expected == QColor(Qt::white) ? QColor(192, 192, 192) : QColor(Qt::white);
    QCOMPARE(CountColour(img, textArea, other.rgb()), 0);
  }

  void mouseColourOnlyWithLightFont() {
    TQemCardsButton b(QStringLiteral("Ok"));
    b.SetFontColor(Qt::white);
    b.SetColorMouse(Qt::yellow);
    // The local, scene and global positions all lie inside the button, so the enter event sets
    // MouseOver.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &enter);
    QVERIFY(b.MouseOver());
    // Hovering alone does not switch to the mouse colour; SetLightFont(true) must also be on.
    QCOMPARE(b.TextColor(), QColor(Qt::white));
    b.SetLightFont(true);
    QCOMPARE(b.TextColor(), QColor(Qt::yellow));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    // The leave event clears the hover, and TextColor falls back to the font colour even though
    // the light font is still set.
    QCOMPARE(b.TextColor(), QColor(Qt::white));
  }

  // A glyph starts at 15 pixels on a 30-pixel button (18 and 20 on the taller ones), and the
  // caption starts 10 pixels after it; on the right the glyph ends there instead.
  void glyphAndCaptionPlacement_data() {
    // glyphLeft is the first column in which the pure-blue glyph appears.
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("glyphLeft");
    QTest::newRow("30, left") << 30 << int(TQemCardsButton::GlyphLeft) << 15;
    QTest::newRow("45, left") << 45 << int(TQemCardsButton::GlyphLeft) << 18;
    QTest::newRow("60, left") << 60 << int(TQemCardsButton::GlyphLeft) << 20;
    QTest::newRow("40, left: cap x 1.6") << 40 << int(TQemCardsButton::GlyphLeft) << 19;
    // On a 200-pixel button the glyph's right edge sits 15 pixels from the right, so its left
    // column is 200 - 15 - 16 = 169.
    QTest::newRow("30, right") << 30 << int(TQemCardsButton::GlyphRight) << 200 - 15 - 16;
  }

  void glyphAndCaptionPlacement() {
    QFETCH(int, height);
    QFETCH(int, layout);
    QFETCH(int, glyphLeft);
    QPixmap glyph(16, 16);
    glyph.fill(QColor(0, 0, 255));
    TQemCardsButton b(QStringLiteral("Ok"));
    b.resize(200, height);
    b.setIcon(QIcon(glyph));
    b.setIconSize(QSize(16, 16));
    b.SetGlyphLayout(static_cast<TQemCardsButton::GlyphLayoutKind>(layout));
    b.SetFontColor(Qt::white);
    b.setFont(welka::ui::FontForCellHeight("Comic Sans MS", 20, true));
    const QImage img = Render(b);
    int firstBlue = -1, firstWhite = -1, lastWhite = -1;
    for (int x = 0; x < img.width(); ++x) {
      // Each column is scanned down to height - 2, leaving out the bottom row as the face does.
      const QRect column(x, 0, 1, height - 1);
      if (firstBlue < 0 && CountColour(img, column, qRgb(0, 0, 255)) > 0) firstBlue = x;
      if (CountColour(img, column, qRgb(255, 255, 255)) > 0) {
        if (firstWhite < 0) firstWhite = x;
        lastWhite = x;
      }
    }
    QCOMPARE(firstBlue, glyphLeft);
    QVERIFY(firstWhite >= 0);
    // The caption may start 10 to 14 pixels after the glyph's right edge. This slack allows for
    // the blank space at the left of the first letter.
    if (layout == TQemCardsButton::GlyphLeft)
      QVERIFY(firstWhite >= glyphLeft + 16 + 10 && firstWhite <= glyphLeft + 16 + 14);
    else
      QVERIFY(lastWhite <= glyphLeft - 10 && lastWhite >= glyphLeft - 14);
  }

  // A pressed button shows the same face and caption one pixel right and down.
  void pressedFaceMovesByOnePixel() {
    TQemCardsButton b(QStringLiteral("Go"));
    b.resize(100, 30);
    b.SetFontColor(Qt::white);
    const QImage up = Render(b);
    b.setDown(true);
    const QImage down = Render(b);
    // Only a 99 x 29 block is compared: the pressed image is shifted by one pixel, so its last
    // column and row have no partner in the raised image.
    QCOMPARE(down.copy(1, 1, 99, 29), up.copy(0, 0, 99, 29));
  }

  // The focus mark: a pale frame in the classic look, two bright dots in the new look, only
  // while focused and with Kontur set.
  void focusMark_data() {
    QTest::addColumn<bool>("nata");
    QTest::addColumn<bool>("kontur");
    QTest::newRow("classic") << false << true;
    QTest::newRow("new look") << true << true;
    QTest::newRow("no Kontur") << false << false;
  }

  void focusMark() {
    QFETCH(bool, nata);
    QFETCH(bool, kontur);
    // The second button gives focus somewhere to go first, so "before" is rendered while this
    // button is unfocused.
    QWidget window;
    window.resize(200, 100);
    auto* other = new TQemCardsButton(QStringLiteral("Other"), &window);
    other->setGeometry(10, 50, 120, 30);
    auto* b = new TQemCardsButton(QStringLiteral("Ok"), &window);
    b->setGeometry(10, 10, 120, 30);
    b->SetColorSB(TQemCardsButton::DNavy);
    b->SetNata(nata);
    b->SetKontur(kontur);
    b->SetFontColor(Qt::white);
    window.show();
    window.activateWindow();
    // Focus changes arrive asynchronously once the window is active, hence the wait here and the
    // QTRY checks below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage before = Render(*b);
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    const QImage after = Render(*b);
    const QRgb mark = welka::ui::FocusMarkColour(TQemCardsButton::DNavy, nata).rgb();
    const int marks = CountColour(after, after.rect(), mark);
    if (!kontur) {
      // Without Kontur, gaining focus must change no pixel at all.
      QCOMPARE(after, before);
      return;
    }
    QCOMPARE(CountColour(before, before.rect(), mark), 0);
    if (nata) {
      QVERIFY2(marks >= 2, "no focus dots");
    } else {
      // The frame's top edge runs along row 3 between the rounded corners.
      const int inset = welka::ui::FaceLayout(120, 30, TQemCardsButton::DNavy, false).focusInsetX;
      // The 8 pixels added at each end skip the rounded corners. With a 120-pixel face, more than
      // 60 mark pixels on row 3 show that a straight top edge is there.
      QVERIFY(CountColour(after, QRect(inset + 8, 3, 120 - 2 * inset - 16, 1), mark) > 60);
    }
  }

  void heightSBSetsTheHeight() {
    TQemCardsButton b;
    // A default button is 100 x 30. SetHeightSB then changes the height and keeps the width.
    QCOMPARE(b.size(), QSize(100, 30));
    b.SetHeightSB(TQemCardsButton::D60);
    QCOMPARE(b.size(), QSize(100, 60));
    // setProperty returns true only when ColorSB is a declared property and the enumerator name
    // "DViolet" is accepted.
    QVERIFY(b.setProperty("ColorSB", "DViolet"));
    QCOMPARE(b.ColorSB(), TQemCardsButton::DViolet);
  }

  void applyButtonLookReachesEveryButton() {
    QWidget window;
    auto* a = new TQemCardsButton(&window);
    // The second button sits inside a nested widget, so the check shows that ApplyButtonLook
    // reaches grandchildren as well as direct children.
    auto* inner = new QWidget(&window);
    auto* b = new TQemCardsButton(inner);
    welka::ui::ApplyButtonLook(&window, true);
    QVERIFY(a->Nata() && b->Nata());
    welka::ui::ApplyButtonLook(&window, false);
    QVERIFY(!a->Nata() && !b->Nata());
  }

  // Every scheme in both looks at the three heights, on a table-green background.
  void saveGallery() {
    const QString dir = qEnvironmentVariable("WELKA_SCREENSHOTS");
    // Without the variable the gallery is skipped, so ordinary runs write no files.
    if (dir.isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
    const char* names[] = {"DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang",
                           "DCards"};
    const int heights[] = {30, 45, 60};
    const int colW = 150, rowGap = 8;
    // The width holds a 40-pixel margin plus six columns (two looks by three heights) of colW +
    // 10. The height holds the header, eight scheme rows of 60 + rowGap, and 120 pixels for the
    // extras row.
    QImage sheet(40 + 6 * (colW + 10), 40 + 8 * (60 + rowGap) + 120,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(26, 92, 52));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(welka::ui::FontForCellHeight("Comic Sans MS", 16, true));
    for (int look = 0; look < 2; ++look)
      for (int hi = 0; hi < 3; ++hi)
        p.drawText(40 + (look * 3 + hi) * (colW + 10), 22,
                   QString("%1 %2").arg(look ? "new" : "classic").arg(heights[hi]));
    // s is cast straight to Scheme, so the labels in names[] match their buttons only while they
    // follow the enumerators' order.
    for (int s = 0; s < 8; ++s) {
      const int y0 = 40 + s * (60 + rowGap);
      p.save();
      // The scheme name is drawn rotated by -90 degrees in the left margin, running upward beside
      // its row.
      p.translate(4, y0 + 40);
      p.rotate(-90);
      p.setFont(welka::ui::FontForCellHeight("Comic Sans MS", 12));
      p.drawText(0, 10, names[s]);
      p.restore();
      for (int look = 0; look < 2; ++look) {
        for (int hi = 0; hi < 3; ++hi) {
          TQemCardsButton b(QStringLiteral("Top Ten"));
          b.resize(colW, heights[hi]);
          b.SetColorSB(static_cast<Scheme>(s));
          b.SetNata(look == 1);
          // The yellow buttons get a dark brown caption; every other scheme gets white.
          b.SetFontColor(s == TQemCardsButton::DYellow ? QColor(60, 30, 0) : QColor(Qt::white));
          // The font is sized to two thirds of the button height: 20, 30 and 40 for the three
          // heights.
          b.setFont(welka::ui::FontForCellHeight("Comic Sans MS", heights[hi] * 2 / 3));
          p.drawImage(40 + (look * 3 + hi) * (colW + 10), y0, Render(b));
        }
      }
    }
    // Extras: other heights, brightness, hover, disabled, pressed, focus.
    struct Extra {
      const char* text;
      int h;
      Scheme scheme;
      bool nata;
      int k;
      bool enabled;
      bool down;
    } extras[] = {{"40 px", 40, TQemCardsButton::DRed, false, 0, true, false},
                  {"KLight 50", 30, TQemCardsButton::DNavy, false, 50, true, false},
                  {"KLight 50 new", 30, TQemCardsButton::DNavy, true, 50, true, false},
                  {"Disabled", 30, TQemCardsButton::DRed, false, 0, false, false},
                  {"Pressed", 30, TQemCardsButton::DGreen, true, 0, true, true},
                  {"24 px", 24, TQemCardsButton::DBlue, true, 0, true, false}};
    int x = 40;
    // The extras row sits 20 pixels below the last scheme row.
    const int y = 40 + 8 * (60 + rowGap) + 20;
    for (const Extra& e : extras) {
      TQemCardsButton b(QString::fromLatin1(e.text));
      b.resize(colW, e.h);
      b.SetColorSB(e.scheme);
      b.SetNata(e.nata);
      b.SetKLightSB(e.k);
      b.SetFontColor(Qt::white);
      // GrayDis is set on every extra, so the "Disabled" entry shows the silver caption.
      b.SetGrayDis(true);
      b.setEnabled(e.enabled);
      b.setDown(e.down);
      b.setFont(welka::ui::FontForCellHeight("Comic Sans MS", 18));
      p.drawImage(x, y, Render(b));
      x += colW + 10;
    }
    p.end();
    // The folder is created if it does not exist, so that save() has somewhere to write.
    QDir().mkpath(dir);
    QVERIFY(sheet.save(dir + "/buttons.png"));
  }
};

// QTEST_MAIN builds the QApplication these widget tests need and runs every private slot.
QTEST_MAIN(CardsButtonTest)
#include "cards_button_test.moc"
