// welka_options_art FLAGDIR OUTDIR CODE...: writes the flag icons "Flag14_<code>.png" of the
// given country codes, the large flags "FlagO<Xxx>.png" of the ten interface languages and the
// animation "GOpt.gif" into OUTDIR. FLAGDIR holds the 16 x 11 flags "<code>.png".
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

#include "tools/gif/gif_writer.h"
#include "tools/options-art/art.h"

namespace {

// The languages in list order: the name of the large flag and the country it shows.
constexpr const char* kLanguageFlags[10][2] = {
    {"FlagOEng", "gb"}, {"FlagORus", "ru"}, {"FlagODeu", "de"}, {"FlagOFra", "fr"},
    {"FlagOSpa", "es"}, {"FlagOChi", "cn"}, {"FlagOIta", "it"}, {"FlagOCze", "cz"},
    {"FlagOJap", "jp"}, {"FlagOKor", "kr"}};

QImage ReadFlag(const QDir& dir, const QString& code) {
  QImage flag(dir.filePath(code + QStringLiteral(".png")));
  if (flag.isNull()) std::fprintf(stderr, "welka_options_art: no flag %s\n", qPrintable(code));
  return flag;
}

bool Save(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") ||
      !file.commit()) {
    std::fprintf(stderr, "welka_options_art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: welka_options_art FLAGDIR OUTDIR CODE...\n");
    return 2;
  }
  const QDir flags(args[0]);
  const QDir out(args[1]);
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "welka_options_art: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  using namespace welka::options_art;
  bool ok = true;
  for (const QString& code : args.mid(2)) {
    const QImage flag = ReadFlag(flags, code);
    ok = !flag.isNull() && Save(FlagIcon(flag), out.filePath(QStringLiteral("Flag14_%1.png").arg(code))) && ok;
  }
  for (const auto& [name, code] : kLanguageFlags) {
    const QImage flag = ReadFlag(flags, QLatin1String(code));
    ok = !flag.isNull() && Save(LargeFlag(flag), out.filePath(QLatin1String(name) + QStringLiteral(".png"))) && ok;
  }
  if (!welka::gif::WriteGif(out.filePath(QStringLiteral("GOpt.gif")), OptionsAnimation(),
                            kOptionsAnimationDelayMs)) {
    std::fprintf(stderr, "welka_options_art: cannot write GOpt.gif\n");
    ok = false;
  }
  return ok ? 0 : 1;
}
