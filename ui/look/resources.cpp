#include "ui/look/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <atomic>

namespace welka::ui {

namespace {

QString LibraryFile(PackLibrary library) {
  const std::string_view name = LibraryFileName(library);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Each open library gets a resource root of its own, so that two open at once never mix.
QString NextRoot() {
  static std::atomic<int> counter{0};
  return QStringLiteral("/welka-pack-%1").arg(++counter);
}

}  // namespace

QString FindPackLibrary(const PackPlaces& places, PackLibrary library) {
  if (library == PackLibrary::BuiltIn) return {};
  const QString name = LibraryFile(library);
  for (const QString& dir : {places.dataDir, places.parentDir}) {
    if (dir.isEmpty()) continue;
    const QFileInfo info(QDir(dir).filePath(name));
    if (info.isFile()) return info.absoluteFilePath();
  }
  return {};
}

bool LibraryPresent(const PackPlaces& places, PackLibrary library) {
  return library == PackLibrary::BuiltIn || !FindPackLibrary(places, library).isEmpty();
}

OpenPack::OpenPack(const PackPlaces& places, PackLibrary library) : library_(library) {
  if (library == PackLibrary::BuiltIn) {
    // The game's own pictures are compiled in (assets/packs) and registered at start-up.
    root_ = QStringLiteral("/builtin");
    open_ = true;
    return;
  }
  // Both places are tried: a damaged file in the data directory does not hide a good one in the
  // parent directory.
  const QString name = LibraryFile(library);
  for (const QString& dir : {places.dataDir, places.parentDir}) {
    if (dir.isEmpty()) continue;
    const QFileInfo info(QDir(dir).filePath(name));
    if (!info.isFile()) continue;
    const QString root = NextRoot();
    if (QResource::registerResource(info.absoluteFilePath(), root)) {
      file_ = info.absoluteFilePath();
      root_ = root;
      open_ = true;
      return;
    }
  }
}

OpenPack::~OpenPack() {
  if (open_ && !file_.isEmpty()) QResource::unregisterResource(file_, root_);
}

QString OpenPack::PathOf(const QString& fileName) const {
  return QLatin1Char(':') + root_ + QLatin1Char('/') + fileName;
}

QImage OpenPack::Picture(std::string_view name) const {
  if (!open_ || name.empty()) return {};
  const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (const char* ext : {".png", ".jpg"}) {
    const QString path = PathOf(base + QLatin1String(ext));
    if (!QFile::exists(path)) continue;
    QImage image;
    // QImage::load decodes into memory of its own: nothing points into the bundle afterwards.
    if (image.load(path)) return image;
  }
  return {};
}

bool OpenPack::Has(std::string_view name) const {
  if (!open_ || name.empty()) return false;
  const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  return QFile::exists(PathOf(base + QLatin1String(".png"))) ||
         QFile::exists(PathOf(base + QLatin1String(".jpg")));
}

QByteArray OpenPack::Data(std::string_view name) const {
  if (!open_ || name.empty()) return {};
  QFile file(PathOf(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace welka::ui
