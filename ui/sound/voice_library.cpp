/*
 * Finds the voice resource bundle beside the program or one folder up, registers it under the root
 * "/QemCVoice3" and reads samples from there. Load is retried on every call until it succeeds, so
 * a library installed later is still picked up.
 */
#include "ui/sound/voice_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include "ui/sound/sound_log.h"

namespace welka::ui {
namespace {

const QString kMapRoot = QStringLiteral("/QemCVoice3");

}  // namespace

VoiceLibrary::~VoiceLibrary() {
  // Unregisters with the same canonical path and root that were used to register.
  if (!path_.isEmpty()) QResource::unregisterResource(path_, kMapRoot);
}

bool VoiceLibrary::Load() {
  // Once registered, the file is not searched for again.
  if (!path_.isEmpty()) return true;
  const QDir dir(dataDir_);
  for (const QString& candidate :
       {dir.filePath(kVoiceLibraryName), dir.filePath(QStringLiteral("../") + kVoiceLibraryName)}) {
    if (!QFileInfo(candidate).isFile()) continue;
    // The canonical path is stored so that the destructor unregisters exactly what was registered.
    const QString path = QFileInfo(candidate).canonicalFilePath();
    if (QResource::registerResource(path, kMapRoot)) {
      path_ = path;
      return true;
    }
    // A damaged one beside the program does not hide a good one in the folder above.
    if (!damageReported_)
      qCInfo(lcSound) << "the voice library" << path << "is damaged";
    damageReported_ = true;
  }
  return false;
}

QByteArray VoiceLibrary::Sample(const QString& name) {
  if (!Load()) return {};
  QFile file(QStringLiteral(":") + kMapRoot + QLatin1Char('/') + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace welka::ui
