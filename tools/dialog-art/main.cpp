// welka_dialog_art OUTDIR: draws the dialog pictures into OUTDIR (stills as NAME.png,
// animations as NAME.gif) and writes dialog_art.qrc last, listing them under "/builtin".
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "gif_writer.h"
#include "tools/dialog-art/dialog_art.h"

int main(int argc, char** argv) {
  // Chooses the offscreen platform only when none is set, so the tool runs without a display while
  // a caller's own choice is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // arguments() starts with the program name, so mid(1) leaves the user's arguments; exactly one,
  // the output directory, is accepted, otherwise the exit code is 2.
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: welka_dialog_art OUTDIR\n");
    return 2;
  }
  const QDir out(args.first());
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "welka_dialog_art: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  QStringList files;
  for (const auto& still : welka::dialogart::StillPictures()) {
    const QString file = still.name + ".png";
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // draw or save leaves any earlier file untouched.
    QSaveFile f(out.filePath(file));
    if (!f.open(QIODevice::WriteOnly) || !still.draw().save(&f, "PNG") || !f.commit()) {
      std::fprintf(stderr, "welka_dialog_art: cannot write %s\n", qPrintable(f.fileName()));
      return 1;
    }
    files << file;
  }
  for (const auto& animation : welka::dialogart::Animations()) {
    QList<QImage> frames;
    // Every frame is cut down to at most 256 colours before WriteGif sees it.
    for (int i = 0; i < animation.frames; ++i)
      frames << welka::dialogart::Quantized(animation.draw(i));
    const QString file = animation.name + ".gif";
    if (!welka::gif::WriteGif(out.filePath(file), frames, animation.delayMs)) {
      std::fprintf(stderr, "welka_dialog_art: cannot write %s\n", qPrintable(out.filePath(file)));
      return 1;
    }
    files << file;
  }
  // Built only after every picture was written, so the resource list names just files that exist,
  // stills first and animations after.
  QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/builtin\">\n";
  for (const QString& file : files) qrc += "  <file>" + file.toUtf8() + "</file>\n";
  qrc += "</qresource>\n</RCC>\n";
  QSaveFile f(out.filePath("dialog_art.qrc"));
  if (!f.open(QIODevice::WriteOnly) || f.write(qrc) != qrc.size() || !f.commit()) {
    std::fprintf(stderr, "welka_dialog_art: cannot write %s\n", qPrintable(f.fileName()));
    return 1;
  }
  return 0;
}
