// Animated GIF writing: frames, delays and the endless loop survive a round trip through Qt's
// own GIF reader.
#include <QMovie>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "gif_writer.h"

// Each slot builds its own frames in memory and checks what WriteGif produced through QMovie, so
// any GIF the writer emits has to be readable by Qt's own decoder.
class GifWriterTest : public QObject {
  Q_OBJECT

 private slots:
  void FramesDelaysAndLoopRoundTrip() {
    QTemporaryDir dir;
    QList<QImage> frames;
    for (int i = 0; i < 3; ++i) {
      QImage f(40, 30, QImage::Format_RGB32);
      f.fill(QColor::fromHsv(i * 100, 255, 255));
      frames.push_back(f);
    }
    const QString path = dir.filePath("a.gif");
    // Three flat frames of hue 0, 100 and 200 with a 120 ms delay; the reader must then give back
    // 3 frames, a loop count of -1 for endless looping, and 120 ms on frame 1.
    QVERIFY(welka::gif::WriteGif(path, frames, 120));
    QMovie movie(path);
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.loopCount(), -1);
    QVERIFY(movie.jumpToFrame(1));
    QCOMPARE(movie.nextFrameDelay(), 120);
    const QColor middle = movie.currentImage().pixelColor(20, 15);
    // The centre of frame 1 must still have hue 100; the tolerance of 4 allows for the colour
    // shifting when it is reduced to a GIF palette.
    QVERIFY(qAbs(middle.hue() - 100) <= 4);
  }

  void AnUnwritablePlaceFailsWithoutAFile() {
    QList<QImage> frames{QImage(4, 4, QImage::Format_RGB32)};
    // Both failure cases must return false: a folder that does not exist, and an empty frame list
    // even though the path is writable.
    QVERIFY(!welka::gif::WriteGif("/nonexistent-folder/a.gif", frames, 50));
    QVERIFY(!welka::gif::WriteGif(QDir::tempPath() + "/empty.gif", {}, 50));
  }
};

QTEST_MAIN(GifWriterTest)
#include "gif_writer_test.moc"
