// Writes animated GIF pictures (for the asset builders and for saving games as animations):
// every frame gets its own 256-colour palette; the animation loops forever unless told not to.
//
//   GifWriter gif;
//   if (!gif.Open("/path/a.gif", QSize(100, 100))) ...;
//   gif.AddFrame(image, 60);        // a QImage of the canvas size, shown for 60 ms
//   gif.Close();                    // false when anything failed; the file is then removed
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

struct GifFileType;

namespace welka::gif {

class GifWriter {
 public:
  GifWriter() = default;
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  bool Open(const QString& path, QSize size, bool loop = true);
  // Adds a frame; a frame of another size is scaled to the canvas.
  bool AddFrame(const QImage& frame, int delayMs);
  bool Close();
  int Frames() const { return frames_; }

 private:
  GifFileType* file_ = nullptr;
  QString path_;
  QSize size_;
  int frames_ = 0;
  bool ok_ = true;
};

// Writes a whole animation at once; false when it could not be written.
bool WriteGif(const QString& path, const QList<QImage>& frames, int delayMs, bool loop = true);

}  // namespace welka::gif
