// The voice library "QemCVoice3.dll": a Qt binary resource bundle of WAV samples named like
// "Kr10VoiceKor" (ui/sound/voice_names.h). It is looked up by its bare name in the program's folder,
// then in the folder above (also when the one in the program's folder is damaged), and
// registered once it is found.
#pragma once

#include <QByteArray>
#include <QString>

namespace welka::ui {

inline constexpr const char* kVoiceLibraryName = "QemCVoice3.dll";

class VoiceLibrary {
 public:
  explicit VoiceLibrary(QString dataDir) : dataDir_(std::move(dataDir)) {}
  ~VoiceLibrary();
  VoiceLibrary(const VoiceLibrary&) = delete;
  VoiceLibrary& operator=(const VoiceLibrary&) = delete;

  // Finds and registers the library when that has not happened yet (it may have been installed
  // since the last call). False when there is none or it is damaged.
  bool Load();
  // The bytes of a sample; empty when the library or the sample is missing.
  QByteArray Sample(const QString& name);
  // Where the library was found (empty while it is not loaded).
  QString Path() const { return path_; }

 private:
  QString dataDir_;
  QString path_;
  bool damageReported_ = false;
};

}  // namespace welka::ui
