// The table painters: name plates, turn timers, score boards, the waiting banner and the
// message frame. Saves renders of them at window sizes 1 and 5 when WELKA_SCREENSHOTS names a
// folder.
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QtTest>

#include "ui/table/table_painters.h"

using namespace welka::ui;

namespace {

// Scale for the given window size on a 1920x1080 screen, with default font slots.
TablePaintContext Context(int windowSize) {
  return {ScaleForWindowSize(windowSize, QSize(1920, 1080)), FontSlots{}};
}

// A piece of felt-green table under a control.
QImage Felt(QSize size) {
  // A diagonal gradient, so the background changes from pixel to pixel and any painter that copies
  // the wrong part of it shows up in exact image comparisons.
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  QLinearGradient g(0, 0, size.width(), size.height());
  g.setColorAt(0, QColor(30, 110, 60));
  g.setColorAt(1, QColor(18, 80, 42));
  p.fillRect(img.rect(), g);
  return img;
}

// Converts to straight ARGB32 so pixel() can be compared directly; c | 0xff000000 makes only fully
// opaque pixels match. Both edges of the area are inclusive.
int CountColour(const QImage& img, const QRect& area, QRgb c) {
  const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (argb.pixel(x, y) == (c | 0xff000000)) ++n;
  return n;
}

// Pixels clearly blue: small navy digits are mostly antialiased edges.
int CountBluish(const QImage& img, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor p = img.pixelColor(x, y);
      // The margin of 60 keeps out greys and greens: (20, 30, 140) counts, (100, 100, 150) does
      // not.
      if (p.blue() > p.red() + 60 && p.blue() > p.green() + 60) ++n;
    }
  return n;
}

// The rightmost column holding a pixel of colour c, or -1.
int RightmostColumn(const QImage& img, const QRect& area, QRgb c) {
  // Tests one column one pixel wide at a time, from the right edge inwards, with CountColour.
  for (int x = area.right(); x >= area.left(); --x)
    if (CountColour(img, QRect(x, area.top(), 1, area.height()), c) > 0) return x;
  return -1;
}

// The leftmost column holding a pixel of colour c, or -1.
int LeftmostColumn(const QImage& img, const QRect& area, QRgb c) {
  for (int x = area.left(); x <= area.right(); ++x)
    if (CountColour(img, QRect(x, area.top(), 1, area.height()), c) > 0) return x;
  return -1;
}

// Plate and board sizes are design units, 160x20 and 155x95, scaled for the window size.
QSize PlateSize(const TablePaintContext& ctx) {
  return {ScaleSize(ctx.scale, 160), ScaleSize(ctx.scale, 20)};
}

QSize BoardSize(const TablePaintContext& ctx) {
  return {ScaleSize(ctx.scale, 155), ScaleSize(ctx.scale, 95)};
}

}  // namespace

class TablePaintersTest : public QObject {
  Q_OBJECT

 private slots:
  void namePlatePicture_data() {
    QTest::addColumn<QChar>("colour");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture");
    // In these rows window size 1 gives the plain name and sizes 2, 3 and 5 give the name ending
    // in B; 'o' maps to SPFiolet.
    QTest::newRow("y small") << QChar('y') << 1 << "SPYellow";
    QTest::newRow("y medium") << QChar('y') << 3 << "SPYellowB";
    QTest::newRow("b") << QChar('b') << 1 << "SPBlue";
    QTest::newRow("g full screen") << QChar('g') << 2 << "SPGreenB";
    QTest::newRow("r") << QChar('r') << 5 << "SPRedB";
    QTest::newRow("o") << QChar('o') << 1 << "SPFiolet";
  }

  void namePlatePicture() {
    QFETCH(QChar, colour);
    QFETCH(int, size);
    QFETCH(QString, picture);
    QCOMPARE(NamePlatePicture(colour, size), picture);
    // The name must also load as a real picture, not just be the expected string.
    QVERIFY(!TablePicture(picture).isNull());
  }

  // A name of 30 characters steps down to the 14-unit font at every window size; a short one
  // keeps 18; one just too wide for 18 takes 16.
  void namePlateFontSteps() {
    const QString thirty = QStringLiteral("Maximilian Alexander Rosenberg");
    // Checks the length of the literal, so the test really covers a 30-character name.
    QCOMPARE(thirty.size(), 30);
    for (int size : {1, 2, 3, 4, 5}) {
      const TablePaintContext ctx = Context(size);
      QCOMPARE(NamePlateFontStep(thirty, ctx), 14);
      QCOMPARE(NamePlateFontStep(QStringLiteral("Mr.X"), ctx), 18);
    }
    const TablePaintContext ctx = Context(1);
    // The text may use 150 of the plate's 160 units.
    const int limit = ScaleSize(ctx.scale, 150);
    QString name;
    // Measures the current name at a given font step, using the same SlotFont call with the fourth
    // argument set.
    auto width = [&](int step) {
      return QFontMetrics(SlotFont(ctx.fonts, FontKey::Serif, step, true)).horizontalAdvance(name);
    };
    while (width(18) <= limit) name += QLatin1Char('n');
    // The name still has to fit at 16; otherwise 14 would be the right answer and the check below
    // would not test the middle step.
    QVERIFY(width(16) <= limit);
    QCOMPARE(NamePlateFontStep(name, ctx), 16);
    // Trailing blanks do not count towards the width.
    QCOMPARE(NamePlateFontStep(QStringLiteral("Mr.X") + QString(40, ' '), ctx), 18);
  }

  void namePlateTrimsTrailingBlanks() {
    // Only trailing blanks go: leading blanks stay, and a name of blanks alone becomes an empty
    // QString.
    QCOMPARE(NamePlateText(QStringLiteral("Ann   ")), QStringLiteral("Ann"));
    QCOMPARE(NamePlateText(QStringLiteral("  Ann")), QStringLiteral("  Ann"));
    QCOMPARE(NamePlateText(QStringLiteral("    ")), QString());
    for (int size : {1, 5}) {
      const TablePaintContext ctx = Context(size);
      const QImage bg = Felt(PlateSize(ctx));
      QImage trimmed, padded;
      DrawNamePlate(trimmed, bg, QStringLiteral("Ann"), 'y', ctx);
      // 17 trailing spaces must give an identical image, so the padding affects neither the font
      // step nor the centring.
      DrawNamePlate(padded, bg, QStringLiteral("Ann") + QString(17, ' '), 'y', ctx);
      QCOMPARE(padded, trimmed);
      // The name is white, in the middle of the plate.
      const int whites = CountColour(trimmed, trimmed.rect(), qRgb(255, 255, 255));
      QVERIFY(whites > 5);
      const int left = LeftmostColumn(trimmed, trimmed.rect(), qRgb(255, 255, 255));
      const int right = RightmostColumn(trimmed, trimmed.rect(), qRgb(255, 255, 255));
      // (left + right + 1) / 2 is the middle of the inclusive span, e.g. columns 60..99 give 80;
      // it must be within 2 of half the plate width.
      QVERIFY(qAbs((left + right + 1) / 2 - trimmed.width() / 2) <= 2);
    }
  }

  void emptyNameLeavesTheBackground() {
    const TablePaintContext ctx = Context(1);
    const QImage bg = Felt(PlateSize(ctx));
    QImage canvas;
    DrawNamePlate(canvas, bg, QString(), 'y', ctx);
    // An empty name must leave the canvas equal to the background, so the plate picture is not
    // drawn either.
    QCOMPARE(canvas, bg);
  }

  // The timer's plate turns from yellow to red when the count drops from 8 to 7; the digits go
  // from red to yellow; -1 shows only the table.
  void turnTimerPlate_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QColor>("digits");
    QTest::newRow("30") << 30 << "GTimerY" << QColor(255, 0, 0);
    // 8 is the last count on the yellow plate and 7 the first on the red one; the digits take the
    // opposite colour.
    QTest::newRow("8") << 8 << "GTimerY" << QColor(255, 0, 0);
    QTest::newRow("7") << 7 << "GTimerR" << QColor(255, 255, 0);
    QTest::newRow("0") << 0 << "GTimerR" << QColor(255, 255, 0);
  }

  void turnTimerPlate() {
    QFETCH(int, seconds);
    QFETCH(QString, picture);
    QFETCH(QColor, digits);
    QCOMPARE(TurnTimerPicture(seconds), picture);
    const TablePaintContext ctx = Context(5);
    const int side = ScaleSize(ctx.scale, 20);
    QImage canvas;
    DrawTurnTimer(canvas, Felt({side, side}), seconds, ctx);
    // Samples the middle column one eighth of the way down, near the top edge and clear of the
    // digits.
    const QColor plate = canvas.pixelColor(side / 2, side / 8);
    // Counts as yellow when red is above 200 and green above 150; a red plate fails on green.
    const bool yellowPlate = plate.green() > 150 && plate.red() > 200;
    QCOMPARE(yellowPlate, picture == "GTimerY");
    // More than 5 pixels exactly in the digit colour must be present.
    QVERIFY(CountColour(canvas, canvas.rect(), digits.rgb()) > 5);
  }

  void turnTimerOffShowsTheTable() {
    const TablePaintContext ctx = Context(1);
    const QImage bg = Felt({20, 20});
    QImage canvas;
    // -1 gives no picture name and a canvas equal to the background.
    DrawTurnTimer(canvas, bg, -1, ctx);
    QCOMPARE(TurnTimerPicture(-1), QString());
    QCOMPARE(canvas, bg);
  }

  // A long translation stays on the plaque; the last resort for a long name is "...".
  void longTextsStayInside() {
    const TablePaintContext ctx = Context(1);
    QImage canvas;
    DrawWaitBanner(canvas, Felt({350, 80}), QStringLiteral("Пожалуйста, подождите немного..."),
                   ctx);
    const int left = LeftmostColumn(canvas, canvas.rect(), qRgb(255, 0, 0));
    const int right = RightmostColumn(canvas, canvas.rect(), qRgb(255, 0, 0));
    // The red text must stay between columns 20 and 329 of the 350-wide banner, with its middle
    // within 6 of 175.
    QVERIFY(left >= 20 && right < 330);
    QVERIFY2(qAbs((left + right) / 2 - 175) <= 6, qPrintable(QString("%1..%2").arg(left).arg(right)));

    const QString thirty = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    DrawNamePlate(canvas, Felt(PlateSize(ctx)), thirty, 'y', ctx);
    // Thirty W's, the widest letter, must stay between columns 4 and 155 of the plate.
    QVERIFY(LeftmostColumn(canvas, canvas.rect(), qRgb(255, 255, 255)) >= 4);
    QVERIFY(RightmostColumn(canvas, canvas.rect(), qRgb(255, 255, 255)) < 156);
  }

  void waitBannerPlace() {
    // The 350x80 banner is centred: (760 - 350) / 2 = 205 and (500 - 80) / 2 = 210; for 1920x1080
    // this gives 785 and 500.
    QCOMPARE(WaitBannerRect(760, 500), QRect(205, 210, 350, 80));
    QCOMPARE(WaitBannerRect(1920, 1080), QRect(785, 500, 350, 80));
    QCOMPARE(WaitBannerRect(761, 501), QRect(206, 210, 350, 80));  // 205.5 -> 206, 210.5 -> 210
  }

  void waitBannerText() {
    const TablePaintContext ctx = Context(1);
    QImage canvas;
    DrawWaitBanner(canvas, Felt({350, 80}), QStringLiteral("Please, wait..."), ctx);
    QCOMPARE(canvas.size(), QSize(350, 80));
    // The top 22 rows have no red, and rows 22 to 61 hold more than 50 red pixels, so the text
    // sits in the band below the top.
    QCOMPARE(CountColour(canvas, QRect(0, 0, 350, 22), qRgb(255, 0, 0)), 0);
    QVERIFY(CountColour(canvas, QRect(0, 22, 350, 40), qRgb(255, 0, 0)) > 50);
    const int left = LeftmostColumn(canvas, canvas.rect(), qRgb(255, 0, 0));
    const int textWidth =
        QFontMetrics(SlotFont(ctx.fonts, FontKey::Serif, 32)).horizontalAdvance("Please, wait...");
    // The text starts within 3 pixels of (350 - textWidth) / 2, i.e. it is centred, measured with
    // the serif font at step 32.
    QVERIFY(qAbs(left - (350 - textWidth) / 2) <= 3);
  }

  void messageFrameBySize() {
    QImage small, large;
    // With an empty background, size 1 gives the 130x90 frame equal to the RamkaERSm picture pixel
    // for pixel; size 5 doubles it to 260x180.
    DrawMessageFrame(small, QImage(), Context(1));
    QCOMPARE(small.size(), QSize(130, 90));
    QCOMPARE(small.convertToFormat(QImage::Format_ARGB32),
             TablePicture("RamkaERSm").convertToFormat(QImage::Format_ARGB32));
    DrawMessageFrame(large, QImage(), Context(5));
    QCOMPARE(large.size(), QSize(260, 180));
  }

  // The board's fields: numbers in their colours, blanks and unchanged values, the final "+".
  void scoreBoardFields() {
    for (int size : {1, 5}) {
      const TablePaintContext ctx = Context(size);
      ScoreBoard board;
      // Prepare must come before FieldRect and Draw; it lays the board picture over the given
      // background.
      board.Prepare(Felt(BoardSize(ctx)), ctx);
      const QImage clean = board.Image();
      QCOMPARE(clean.size(), BoardSize(ctx));
      const QRect f1 = board.FieldRect(ScoreBoard::Value1);
      const QRect f2 = board.FieldRect(ScoreBoard::Value2);
      const QRect f3 = board.FieldRect(ScoreBoard::Value3);
      // Field 1 sits at (15, 15) with size 125x31 in design units.
      QCOMPARE(f1, QRect(ScaleSize(ctx.scale, 15), ScaleSize(ctx.scale, 15),
                         ScaleSize(ctx.scale, 125), ScaleSize(ctx.scale, 31)));
      // The fields are clean: one colour per row inside each.
      for (const QRect& f : {f1, f2, f3}) {
        for (int y = f.top(); y <= f.bottom(); ++y)
          QCOMPARE(CountColour(clean, QRect(f.left(), y, f.width(), 1), clean.pixel(f.left(), y)),
                   f.width());
      }

      // Before the match's end, 37 in field 1 is magenta, 2 in field 2 is pure blue, and 5 in
      // field 3 is navy, so it is counted by hue rather than exact colour.
      board.Draw(BoardValue::Of(37), BoardValue::Of(2), BoardValue::Of(5), false);
      QVERIFY(CountColour(board.Image(), f1, qRgb(255, 0, 255)) > 10);
      QVERIFY(CountColour(board.Image(), f2, qRgb(0, 0, 255)) > 5);
      QVERIFY(CountBluish(board.Image(), f3) > 3);
      // Kept so the red "+37" below can be shown to start further left.
      const int magentaLeft = LeftmostColumn(board.Image(), f1, qRgb(255, 0, 255));

      // Unchanged keeps a field, blank restores it.
      board.Draw(BoardValue::Keep(), BoardValue::BlankField(), BoardValue::Keep(), false);
      QVERIFY(CountColour(board.Image(), f1, qRgb(255, 0, 255)) > 10);
      // The blank restores field 2 exactly, and Keep leaves the 5 in field 3.
      QCOMPARE(board.Image().copy(f2), clean.copy(f2));
      QVERIFY(board.Image().copy(f3) != clean.copy(f3));

      // After the match value 1 is red, with "+" before a positive number.
      board.Draw(BoardValue::Of(37), BoardValue::Keep(), BoardValue::Keep(), true);
      QCOMPARE(CountColour(board.Image(), f1, qRgb(255, 0, 255)), 0);
      QVERIFY(CountColour(board.Image(), f1, qRgb(255, 0, 0)) > 10);
      // The added "+" makes the red text start left of where the magenta one did.
      QVERIFY(LeftmostColumn(board.Image(), f1, qRgb(255, 0, 0)) < magentaLeft);
      // A negative value, then three blanks: the whole board must return to the prepared image.
      board.Draw(BoardValue::Of(-40), BoardValue::Keep(), BoardValue::Keep(), true);
      board.Draw(BoardValue::BlankField(), BoardValue::BlankField(), BoardValue::BlankField(),
                 true);
      QCOMPARE(board.Image(), clean);
    }
  }

  void scoreBoardPictureBySize() {
    const TablePaintContext small = Context(1);
    ScoreBoard board;
    // With an empty background, size 1 gives exactly the TabloSm picture, and size 3 gives a
    // 202x124 board.
    board.Prepare(QImage(), small);
    QCOMPARE(board.Image().convertToFormat(QImage::Format_ARGB32),
             TablePicture("TabloSm").convertToFormat(QImage::Format_ARGB32));
    board.Prepare(QImage(), Context(3));
    QCOMPARE(board.Image().size(), QSize(202, 124));
  }

  // The hand marker comes and goes without a trace.
  void handMarkerComesAndGoes() {
    for (int size : {1, 4}) {
      const TablePaintContext ctx = Context(size);
      ScoreBoard board;
      board.Prepare(Felt(BoardSize(ctx)), ctx);
      const QImage clean = board.Image();
      board.SetHandMarker(true);
      QVERIFY(board.Image() != clean);
      const QRect marker = board.FieldRect(ScoreBoard::HandMarker);
      // Everything left of the marker's field stays untouched, and clearing the marker restores
      // the image exactly.
      QCOMPARE(board.Image().copy(QRect(0, 0, marker.left(), clean.height())),
               clean.copy(QRect(0, 0, marker.left(), clean.height())));
      board.SetHandMarker(false);
      QCOMPARE(board.Image(), clean);
    }
  }

  void saveGallery() {
    const QString dir = qEnvironmentVariable("WELKA_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
    const char* names[] = {"Mr.X", "Alexandra", "Ivan Petrov", "Maximilian Alexander Rosenberg",
                           "Пётр Иванович", "王小明"};
    const char colours[] = {'y', 'b', 'g', 'r', 'o', 'y'};
    // Felt is painted across the whole sheet first, so each control can later be given its own
    // piece of it.
    QImage sheet(1600, 530, QImage::Format_ARGB32_Premultiplied);
    {
      QPainter p(&sheet);
      p.drawImage(0, 0, Felt(sheet.size()));
    }
    // Paints a control at (x, y) over the sheet's own piece, as the window does.
    auto control = [&sheet](int x, int y, QSize size, const auto& paint) {
      QImage img;
      paint(img, sheet.copy(QRect({x, y}, size)));
      QPainter p(&sheet);
      p.drawImage(x, y, img);
    };
    int y = 10;
    for (int size : {1, 5}) {
      const TablePaintContext ctx = Context(size);
      const QSize board = BoardSize(ctx), plate = PlateSize(ctx);
      const int side = ScaleSize(ctx.scale, 20);
      // Two score boards: mid-deal with the hand marker, and after the match.
      control(10, y, board, [&](QImage& img, const QImage& bg) {
        ScoreBoard b;
        b.Prepare(bg, ctx);
        b.Draw(BoardValue::Of(47), BoardValue::Of(2), BoardValue::BlankField(), false);
        b.SetHandMarker(true);
        img = b.Image();
      });
      control(20 + board.width(), y, board, [&](QImage& img, const QImage& bg) {
        ScoreBoard b;
        b.Prepare(bg, ctx);
        b.Draw(BoardValue::Of(40), BoardValue::Of(3), BoardValue::Of(1), true);
        img = b.Image();
      });
      // Name plates in two columns, then the timers.
      const int px = 40 + 2 * board.width();
      for (int i = 0; i < 6; ++i) {
        // i / 3 picks the column and i % 3 the row, e.g. i = 4 goes to column 1, row 1.
        const int x = px + (i / 3) * (plate.width() + 10);
        const int py = y + (i % 3) * (plate.height() + 8);
        control(x, py, plate, [&](QImage& img, const QImage& bg) {
          DrawNamePlate(img, bg, QString::fromUtf8(names[i]), colours[i], ctx);
        });
      }
      // The timers go 4 pixels below the three rows of plates, each one side + 8 to the right of
      // the last.
      const int ty = y + 3 * (plate.height() + 8) + 4;
      int tx = px;
      for (int seconds : {30, 8, 7, 3}) {
        control(tx, ty, {side, side}, [&](QImage& img, const QImage& bg) {
          DrawTurnTimer(img, bg, seconds, ctx);
        });
        tx += side + 8;
      }
      // The message frame goes right of the second plate column.
      control(px + 2 * (plate.width() + 10), y, ScaleRect(ctx.scale, 0, 0, 130, 90).size(),
              [&](QImage& img, const QImage& bg) { DrawMessageFrame(img, bg, ctx); });
      // The next window size's row starts 16 below this board.
      y += board.height() + 16;
    }
    const char* waits[] = {"Please, wait...", "Пожалуйста, подождите...", "请稍候..."};
    for (int i = 0; i < 3; ++i) {
      control(10 + i * 370, y, {350, 80}, [&](QImage& img, const QImage& bg) {
        // The banners always use the size 1 context, three of them across, 370 apart.
        DrawWaitBanner(img, bg, QString::fromUtf8(waits[i]), Context(1));
      });
    }
    QDir().mkpath(dir);
    // mkpath creates the folder if needed, and the save must succeed for the test to pass.
    QVERIFY(sheet.save(dir + "/table-pictures.png"));
  }
};

QTEST_MAIN(TablePaintersTest)
#include "table_painters_test.moc"
