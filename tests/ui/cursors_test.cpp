// The program's cursors: own pictures or the system's by the switch, animation frames on a
// timer that runs only while an animated own cursor is in use.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QtTest>

#include "ui/look/cursors.h"

using welka::ui::CursorShape;
using welka::ui::ProgramCursors;

Q_DECLARE_METATYPE(CursorShape)

namespace {

QImage FrameImage(const QCursor& c) { return c.pixmap().toImage(); }

}  // namespace

class CursorsTest : public QObject {
  Q_OBJECT

 private slots:
  void shapes_data() {
    QTest::addColumn<CursorShape>("shape");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QPoint>("hotSpot");
    QTest::addColumn<int>("systemShape");
    QTest::newRow("arrow") << CursorShape::Arrow << 1 << QPoint(1, 1) << int(Qt::ArrowCursor);
    QTest::newRow("hand") << CursorShape::Hand << 4 << QPoint(15, 1)
                          << int(Qt::PointingHandCursor);
    QTest::newRow("wait") << CursorShape::Wait << 8 << QPoint(16, 16) << int(Qt::WaitCursor);
    QTest::newRow("text") << CursorShape::Text << 4 << QPoint(16, 16) << int(Qt::IBeamCursor);
  }

  void shapes() {
    QFETCH(CursorShape, shape);
    QFETCH(int, frames);
    QFETCH(QPoint, hotSpot);
    QFETCH(int, systemShape);
    ProgramCursors own(true);
    QCOMPARE(own.FrameCount(shape), frames);
    const QCursor c = own.Cursor(shape);
    QCOMPARE(c.shape(), Qt::BitmapCursor);
    QCOMPARE(c.hotSpot(), hotSpot);
    QCOMPARE(c.pixmap().size(), QSize(32, 32));
    // The hot spot sits on the picture, not on empty space around it (the arrow's tip, the
    // hand's fingertip, the middle of the hourglass and of the I-beam).
    const QImage img = FrameImage(c);
    int near = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (img.rect().contains(hotSpot + QPoint(dx, dy)) &&
            qAlpha(img.pixel(hotSpot + QPoint(dx, dy))) > 128)
          ++near;
    QVERIFY2(near > 0, "the hot spot is off the picture");

    ProgramCursors systemCursors(false);
    QCOMPARE(int(systemCursors.Cursor(shape).shape()), systemShape);
  }

  // An animated cursor set on a widget steps through its frames; the switch turns every
  // widget's cursor to the system's at once and stops the timer.
  void animationAndSwitch() {
    ProgramCursors cursors(true);
    QWidget hand, arrow;
    cursors.Set(&arrow, CursorShape::Arrow);
    QVERIFY(!cursors.Animating());
    cursors.Set(&hand, CursorShape::Hand);
    QVERIFY(cursors.Animating());
    const QImage first = FrameImage(hand.cursor());
    QTRY_VERIFY_WITH_TIMEOUT(FrameImage(hand.cursor()) != first, 2000);
    QCOMPARE(arrow.cursor().shape(), Qt::BitmapCursor);

    cursors.SetOwnCursor(false);
    QCOMPARE(hand.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(arrow.cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!cursors.Animating());

    cursors.SetOwnCursor(true);
    QCOMPARE(hand.cursor().shape(), Qt::BitmapCursor);
    QVERIFY(cursors.Animating());
    cursors.Set(&hand, CursorShape::Arrow);
    QVERIFY(!cursors.Animating());
  }

  void forgottenWidgetsStopTheTimer() {
    ProgramCursors cursors(true);
    auto* w = new QWidget;
    cursors.Set(w, CursorShape::Text);
    QVERIFY(cursors.Animating());
    delete w;
    QTRY_VERIFY_WITH_TIMEOUT(!cursors.Animating(), 2000);
    QWidget other;
    cursors.Set(&other, CursorShape::Wait);
    cursors.Unset(&other);
    QVERIFY(!cursors.Animating());
    QCOMPARE(other.cursor().shape(), Qt::ArrowCursor);
  }

  void waitCoversTheApplication() {
    ProgramCursors cursors(true);
    QVERIFY(!QApplication::overrideCursor());
    cursors.BeginWait();
    cursors.BeginWait();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    QVERIFY(cursors.Animating());
    cursors.EndWait();
    QVERIFY(QApplication::overrideCursor());
    cursors.EndWait();
    QVERIFY(!QApplication::overrideCursor());
    cursors.EndWait();  // one too many changes nothing
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!cursors.Animating());
  }

  // Every frame of every cursor, enlarged, on a light and a dark background.
  void saveGallery() {
    const QString dir = qEnvironmentVariable("WELKA_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("WELKA_SCREENSHOTS is not set");
    const char* strips[] = {"CURARROW", "CURHAND", "CURWAIT", "CUREDIT"};
    constexpr int kZoom = 3;
    QImage sheet(20 + 8 * (32 * kZoom + 10), 20 + 4 * (32 * kZoom + 10) * 2,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(240, 240, 232));
    QPainter p(&sheet);
    for (int s = 0; s < 4; ++s) {
      const QImage strip(QStringLiteral(":/builtin/%1.png").arg(strips[s]));
      for (int f = 0; f < strip.width() / 32; ++f) {
        for (int bg = 0; bg < 2; ++bg) {
          const QRect cell(10 + f * (32 * kZoom + 10), 10 + (s * 2 + bg) * (32 * kZoom + 10),
                           32 * kZoom, 32 * kZoom);
          p.fillRect(cell, bg ? QColor(26, 92, 52) : QColor(255, 255, 255));
          p.drawImage(cell, strip.copy(f * 32, 0, 32, 32));
        }
      }
    }
    p.end();
    QDir().mkpath(dir);
    QVERIFY(sheet.save(dir + "/cursors.png"));
  }
};

QTEST_MAIN(CursorsTest)
#include "cursors_test.moc"
