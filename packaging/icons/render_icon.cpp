// welka_icon_render SVG OUTDIR SIZE...: draws the game's icon at each size with Qt's SVG
// renderer and writes OUTDIR/<size>x<size>/welka.png (the hicolor theme's layout).
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Returns 2 for bad usage or a size outside 8 to 1024, 1 when the SVG cannot be read or a file
// cannot be written, and 0 when every size was written.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: welka_icon_render SVG OUTDIR SIZE...\n");
    return 2;
  }
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "welka_icon_render: cannot read %s\n", argv[1]);
    return 1;
  }
  // Sizes are handled in order, so a bad size stops the run after the earlier sizes were already
  // written.
  for (int i = 3; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || size < 8 || size > 1024) {
      std::fprintf(stderr, "welka_icon_render: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's data is uninitialised, so it is cleared to transparent before drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    // Both %2 take the size, so OUTDIR "icons" with size 48 gives "icons/48x48".
    const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = dir + QStringLiteral("/welka.png");
    if (!QDir().mkpath(dir) || !image.save(file, "PNG")) {
      std::fprintf(stderr, "welka_icon_render: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
