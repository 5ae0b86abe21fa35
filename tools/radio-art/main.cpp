// welka_radio_art: draws the internet radio's pictures.
//
//   welka_radio_art OUTDIR menu                    the main menu's radio set and lamps
//                                                  ("GRadioA.png" ...), compiled into the game
//   welka_radio_art OUTDIR library LIST FLAGDIR    the radio library's pictures and the
//                                                  "QemRadio02.qrc" that lists them (written
//                                                  last), packed into "QemRadio02.dll" by rcc
//
// LIST is the station list (every station's logo is drawn under the name in its logo field);
// FLAGDIR holds the 16 x 11 country flags "<code>.png" (Debian's famfamfam-flag-png).
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <set>

#include "extras/radio_list.h"
#include "tools/packart/art.h"
#include "tools/radio-art/radio_art.h"

namespace {

using welka::radioart::Picture;

bool WritePng(const QDir& out, const Picture& picture) {
  QSaveFile file(out.filePath(picture.name + QStringLiteral(".png")));
  if (!file.open(QIODevice::WriteOnly) || !picture.draw().save(&file, "PNG") || !file.commit()) {
    std::fprintf(stderr, "welka_radio_art: cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

int DrawLibrary(const QString& folder, const QString& listPath, const QDir& flags) {
  const welka::RadioListFile list = welka::ReadRadioListFile(listPath.toStdString());
  if (list.status != welka::RadioListStatus::Ok || !list.errors.empty()) {
    std::fprintf(stderr, "welka_radio_art: the station list %s is not clean\n", qPrintable(listPath));
    for (const std::string& e : list.errors) std::fprintf(stderr, "  %s\n", e.c_str());
    return 1;
  }
  welka::packart::PictureSet set(folder, QStringLiteral("/"));
  for (const Picture& picture : welka::radioart::DialogPictures())
    set.AddPng(picture.name.toStdString(), picture.draw());
  std::set<std::string> drawn;
  for (const welka::RadioStation& station : list.stations) {
    if (station.logo.empty() || !drawn.insert(station.logo).second) continue;
    const welka::RadioCountry* country = welka::FindRadioCountry(station.country);
    const QImage flag = country ? QImage(flags.filePath(QString::fromLatin1(
                                      country->flag.data(), static_cast<qsizetype>(country->flag.size())) +
                                  QStringLiteral(".png")))
                                : QImage();
    set.AddPng(station.logo, welka::radioart::StationLogo(station, flag));
  }
  if (!set.Finish(QStringLiteral("QemRadio02.qrc"))) return 1;
  std::printf("welka_radio_art: %d pictures in the radio library\n", set.Count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() == 2 && args[1] == QStringLiteral("menu")) {
    const QDir out(args[0]);
    if (!out.mkpath(QStringLiteral("."))) return 1;
    for (const Picture& picture : welka::radioart::MenuPictures())
      if (!WritePng(out, picture)) return 1;
    return 0;
  }
  if (args.size() == 4 && args[1] == QStringLiteral("library"))
    return DrawLibrary(args[0], args[2], QDir(args[3]));
  std::fprintf(stderr,
               "usage: welka_radio_art OUTDIR menu\n"
               "       welka_radio_art OUTDIR library LIST FLAGDIR\n");
  return 2;
}
