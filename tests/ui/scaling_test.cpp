// Window scaling: the factors of the five window sizes and the placing functions.
#include <QtTest>

#include "ui/look/scaling.h"

using namespace welka::ui;

class ScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void rndTakesHalvesToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("expected");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("1.3 x 15 is a half") << 1.3 * 15 << 20;
    QTest::newRow("1.3 x 5 is a half") << 1.3 * 5 << 6;
    QTest::newRow("-0.4") << -0.4 << 0;
  }

  void rndTakesHalvesToEven() {
    QFETCH(double, x);
    QFETCH(int, expected);
    QCOMPARE(Rnd(x), expected);
  }

  void windowSizes_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("kx");
    QTest::addColumn<double>("ky");
    QTest::addColumn<double>("s");
    QTest::newRow("1 small") << 1 << QSize() << QSize(760, 500) << 1.0 << 1.0 << 1.0;
    QTest::newRow("3 medium 1") << 3 << QSize() << QSize(990, 650) << 1.3 << 1.3 << 1.3;
    QTest::newRow("4 medium 2") << 4 << QSize() << QSize(1290, 850) << 1.7 << 1.7 << 1.7;
    QTest::newRow("5 large") << 5 << QSize() << QSize(1520, 1000) << 2.0 << 2.0 << 2.0;
    QTest::newRow("2 full screen 1920x1080")
        << 2 << QSize(1920, 1080) << QSize(1920, 1080) << 1920.0 / 760 << 2.16 << 2.16;
    QTest::newRow("2 full screen 1280x1024")
        << 2 << QSize(1280, 1024) << QSize(1280, 1024) << 1280.0 / 760 << 2.048 << 1280.0 / 760;
    QTest::newRow("2 without a screen is small") << 2 << QSize() << QSize(760, 500) << 1.0 << 1.0
                                                 << 1.0;
    QTest::newRow("0 unknown is small") << 0 << QSize() << QSize(760, 500) << 1.0 << 1.0 << 1.0;
  }

  void windowSizes() {
    QFETCH(int, size);
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    QFETCH(double, kx);
    QFETCH(double, ky);
    QFETCH(double, s);
    const WindowScale sc = ScaleForWindowSize(size, screen);
    QCOMPARE(QSize(sc.clientWidth, sc.clientHeight), client);
    QVERIFY(qAbs(sc.kx - kx) < 1e-12);
    QVERIFY(qAbs(sc.ky - ky) < 1e-12);
    QVERIFY(qAbs(sc.s - s) < 1e-12);
  }

  // At window size 1 every design value is its own pixel value.
  void sizeOneIsTheDesign() {
    const WindowScale sc = ScaleForWindowSize(1);
    for (int v : {0, 1, 7, 10, 178, 285, 475, 759}) {
      for (int w : {0, 35, 155, 190, 400}) {
        QCOMPARE(ScaleX(sc, v, w), v);
        QCOMPARE(ScaleY(sc, v, w), v);
      }
      QCOMPARE(ScaleSize(sc, v), v);
    }
    QCOMPARE(ScaleRect(sc, 28, 80, 183, 175), QRect(28, 80, 155, 95));
  }

  // Size 5: a 400-wide design element is 800 pixels and keeps its doubled position.
  void sizeFiveDoubles() {
    const WindowScale sc = ScaleForWindowSize(5);
    QCOMPARE(ScaleSize(sc, 400), 800);
    QCOMPARE(ScaleX(sc, 180, 400), 360);
    QCOMPARE(ScaleRect(sc, 180, 400, 580, 496), QRect(360, 800, 800, 192));
  }

  // Full screen 1920 x 1080: a hand area of design width 190 is 410 wide and its left edge moves
  // by rnd((Kx - S) x 95) = 35 beyond rnd(Kx x left).
  void fullScreenHandArea() {
    const WindowScale sc = ScaleForWindowSize(2, QSize(1920, 1080));
    QCOMPARE(ScaleSize(sc, 190), 410);
    const int move = Rnd((sc.kx - sc.s) * 95);
    QCOMPARE(move, 35);
    QCOMPARE(ScaleX(sc, 10, 190), Rnd(sc.kx * 10) + move);
    QCOMPARE(ScaleX(sc, 10, 190), 60);
    QCOMPARE(ScaleX(sc, 560, 190), 1415 + 35);
    // Vertically the factors agree, so nothing moves.
    QCOMPARE(ScaleY(sc, 178, 96), Rnd(2.16 * 178));
    // The right hand's right edge keeps its distance to the window's edge in proportion.
    const QRect right = ScaleRect(sc, 560, 178, 750, 274);
    QCOMPARE(right.width(), 410);
  }

  void scaledFontHeight_data() {
    QTest::addColumn<double>("h");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("expected");
    QTest::newRow("100 %") << 18.0 << 100 << 18;
    QTest::newRow("150 %") << 18.0 << 150 << 27;
    QTest::newRow("50 % of 15 is 7.5") << 15.0 << 50 << 8;
    QTest::newRow("50 % of 13 is 6.5") << 13.0 << 50 << 6;
    // ScaleSize(18) at 1.3 is 23; 110 % of it is 25.3.
    QTest::newRow("on top of ScaleSize") << double(ScaleSize(ScaleForWindowSize(3), 18)) << 110
                                         << 25;
  }

  void scaledFontHeight() {
    QFETCH(double, h);
    QFETCH(int, scale);
    QFETCH(int, expected);
    QCOMPARE(ScaledFontHeight(h, scale), expected);
  }
};

QTEST_APPLESS_MAIN(ScalingTest)
#include "scaling_test.moc"
