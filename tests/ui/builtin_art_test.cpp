// The table art is compiled into every program that links the game's window library, under
// ":/builtin/<name>.png", at the sizes the table code relies on.
#include <QImage>
#include <QtTest>

// Data-driven Qt test: the _data slot adds one row per picture with its expected pixel size, and
// the test slot runs once per row, fetching that row's name and size.
class BuiltinArtTest : public QObject {
  Q_OBJECT

 private slots:
  void picturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("R29_L") << "R29_L" << QSize(8, 29);
    QTest::newRow("R29_R") << "R29_R" << QSize(8, 29);
    QTest::newRow("R44_L") << "R44_L" << QSize(13, 44);
    QTest::newRow("R59_R") << "R59_R" << QSize(17, 59);
    QTest::newRow("Q29_2") << "Q29_2" << QSize(16, 29);
    QTest::newRow("Q44_L") << "Q44_L" << QSize(13, 44);
    QTest::newRow("Q59_L") << "Q59_L" << QSize(17, 59);
    QTest::newRow("TabloSm") << "TabloSm" << QSize(155, 95);
    QTest::newRow("TabloBg") << "TabloBg" << QSize(465, 285);
    QTest::newRow("SPYellow") << "SPYellow" << QSize(160, 20);
    QTest::newRow("SPFioletB") << "SPFioletB" << QSize(480, 60);
    QTest::newRow("Hand_Up") << "Hand_Up" << QSize(20, 30);
    QTest::newRow("RamkaERSm") << "RamkaERSm" << QSize(130, 90);
    QTest::newRow("AdvBar3") << "AdvBar3" << QSize(350, 80);
    QTest::newRow("GTimerR") << "GTimerR" << QSize(60, 60);
    QTest::newRow("CURARROW") << "CURARROW" << QSize(32, 32);
    QTest::newRow("CURWAIT") << "CURWAIT" << QSize(256, 32);
  }

  void picturesHaveTheirSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // A QImage loaded from a resource path that is not compiled in is null; this is checked before
    // the size, so the failure names the missing picture instead of reporting a size mismatch.
    const QImage picture(QStringLiteral(":/builtin/%1.png").arg(name));
    QVERIFY2(!picture.isNull(), qPrintable(name + " is not compiled in"));
    QCOMPARE(picture.size(), size);
  }
};

// QTEST_MAIN supplies main and runs the private slots in order; the .moc include carries the
// meta-object code that Q_OBJECT needs in a .cpp file.
QTEST_MAIN(BuiltinArtTest)
#include "builtin_art_test.moc"
