// welka_menu_art OUTDIR NAME...: draws the named pictures of the main menu into OUTDIR as
// NAME.png (stills) or NAME.gif (animations). The list of names must be exactly the builder's
// own list, so that the build and the builder cannot drift apart unnoticed.
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QSet>
#include <cstdio>

#include "gif_writer.h"
#include "tools/menu-art/menu_art.h"

int main(int argc, char** argv) {
  // Sets the offscreen platform only when QT_QPA_PLATFORM is empty, so the tool runs without a
  // display while a caller can still choose another platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  // Exit codes: 2 for a bad command line, 1 for any mismatch or write failure, 0 when every
  // picture was written.
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: welka_menu_art OUTDIR NAME...\n");
    return 2;
  }
  using welka::menuart::Picture;
  std::vector<Picture> all;
  // The five builder lists are joined in this order, which is also the order in which the pictures
  // are written below.
  for (auto part : {welka::menuart::EmblemPictures(), welka::menuart::CandlePictures(),
                    welka::menuart::AnimationPictures(), welka::menuart::ClockPictures(),
                    welka::menuart::IconPictures()})
    all.insert(all.end(), part.begin(), part.end());

  const QStringList wanted = args.mid(1);
  QSet<QString> known;
  for (const auto& picture : all) known.insert(picture.name);
  bool ok = true;
  // Checks both directions, so the names asked for must equal the builder's names as sets. For
  // example, "out A B" against a builder that draws A and C reports B as unknown and C as not
  // asked for.
  for (const QString& name : wanted)
    if (!known.contains(name)) {
      std::fprintf(stderr, "welka_menu_art: no picture named %s\n", qPrintable(name));
      ok = false;
    }
  for (const QString& name : known)
    if (!wanted.contains(name)) {
      std::fprintf(stderr, "welka_menu_art: %s is drawn but not asked for\n", qPrintable(name));
      ok = false;
    }
  // Both loops finish before this return, so one run reports every mismatch, and nothing has been
  // written yet.
  if (!ok) return 1;

  const QDir out(args.first());
  // mkpath creates OUTDIR and any missing parents, and it also succeeds when the directory already
  // exists.
  if (!out.mkpath(".")) {
    std::fprintf(stderr, "welka_menu_art: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  for (const auto& picture : all) {
    // A picture with `frames` set is an animation and its `draw` is not called; any other picture
    // must have `draw` set.
    if (picture.frames) {
      const QString path = out.filePath(picture.name + ".gif");
      if (!welka::gif::WriteGif(path, picture.frames(), picture.frameDelayMs)) {
        std::fprintf(stderr, "welka_menu_art: cannot write %s\n", qPrintable(path));
        return 1;
      }
      continue;
    }
    QSaveFile file(out.filePath(picture.name + ".png"));
    // QSaveFile replaces NAME.png only on commit, so a failed draw or save leaves the old file in
    // place. The first failure ends the run, and pictures written before it stay on disk.
    if (!file.open(QIODevice::WriteOnly) || !picture.draw().save(&file, "PNG") || !file.commit()) {
      std::fprintf(stderr, "welka_menu_art: cannot write %s\n", qPrintable(file.fileName()));
      return 1;
    }
  }
  return 0;
}
