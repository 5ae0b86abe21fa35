/*
 * Writes an animated GIF through giflib. Open creates the file, writes the logical screen and, if
 * asked, the looping extension. Each AddFrame reduces a QImage to at most 256 colours, gives it
 * its own local colour map, and writes a graphics control block and the pixel rows. The ok_ flag
 * makes the first failure sticky: later AddFrame calls write nothing, and Close deletes the file,
 * as it also does when no frame was added. Calls go Open, AddFrame as often as needed, then Close;
 * the destructor closes a file still open.
 */
#include "gif_writer.h"

#include <QFile>
#include <gif_lib.h>
#include <vector>

namespace welka::gif {

// Closing here means a writer that is never closed still finishes its file, or deletes it after a
// failure.
GifWriter::~GifWriter() {
  if (file_ != nullptr) Close();
}

bool GifWriter::Open(const QString& path, QSize size, bool loop) {
  int error = 0;
  // The false argument tells giflib not to test whether the file exists, so an existing file is
  // overwritten.
  file_ = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
  if (file_ == nullptr) return false;
  path_ = path;
  size_ = size;
  // Reset on each Open, so Close judges only the frames of this file.
  frames_ = 0;
  ok_ = true;
  // true selects the GIF89 header, which the extension blocks written below and per frame require.
  EGifSetGifVersion(file_, true);
  // The screen has no global colour map: every frame carries its own palette.
  ok_ = EGifPutScreenDesc(file_, size.width(), size.height(), 8, 0, nullptr) == GIF_OK;
  if (ok_ && loop) {
    // NETSCAPE2.0 application extension: loop count 0 = forever.
    const unsigned char app[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // The first byte is the sub-block id 1; the next two bytes are the count, low byte first.
    const unsigned char sub[] = {1, 0, 0};
    ok_ = EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
          EGifPutExtensionBlock(file_, sizeof app, app) == GIF_OK &&
          EGifPutExtensionBlock(file_, sizeof sub, sub) == GIF_OK &&
          EGifPutExtensionTrailer(file_) == GIF_OK;
  }
  return ok_;
}

bool GifWriter::AddFrame(const QImage& frame, int delayMs) {
  if (file_ == nullptr || !ok_) return false;
  // A frame of another size is stretched to the canvas with no letterboxing, so its aspect ratio
  // can change.
  QImage rgb = frame.size() == size_ ? frame : frame.scaled(size_, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
  rgb = rgb.convertToFormat(QImage::Format_RGB32);
  // Qt picks the indexed colours without dithering; its colour table can have fewer than 256
  // entries.
  const QImage indexed = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither |
                                                                          Qt::AvoidDither);
  std::vector<GifColorType> colours(256);
  const QList<QRgb> table = indexed.colorTable();
  for (int i = 0; i < 256; ++i) {
    // Slots past the end of Qt's table are filled with black, because the map is always built with
    // 256 entries.
    const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
    colours[i] = GifColorType{static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                              static_cast<GifByteType>(qBlue(c))};
  }
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  // Assigning ok_ here makes the failure stick for later calls and for Close.
  if (map == nullptr) return ok_ = false;

  // Graphics control extension: delay in hundredths of a second, no transparency.
  const int delay = std::max(1, (delayMs + 5) / 10);
  // Packed flags 0, delay low byte, delay high byte, and a transparent index that goes unused.
  const unsigned char control[] = {0, static_cast<unsigned char>(delay & 0xFF),
                                   static_cast<unsigned char>(delay >> 8), 0};
  ok_ = EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, sizeof control, control) == GIF_OK &&
        EGifPutImageDesc(file_, 0, 0, size_.width(), size_.height(), false, map) == GIF_OK;
  // Rows one at a time: QImage pads its rows.
  for (int y = 0; ok_ && y < size_.height(); ++y) {
    auto* row = const_cast<GifPixelType*>(indexed.constScanLine(y));
    // A failed row ends the loop through ok_, and the map is still freed below.
    ok_ = EGifPutLine(file_, row, size_.width()) == GIF_OK;
  }
  GifFreeMapObject(map);
  if (ok_) ++frames_;
  return ok_;
}

bool GifWriter::Close() {
  if (file_ == nullptr) return false;
  int error = 0;
  // file_ is cleared even when closing fails, so the destructor will not close it again.
  const bool closed = EGifCloseFile(file_, &error) == GIF_OK;
  file_ = nullptr;
  const bool ok = ok_ && closed && frames_ > 0;
  // A file with no frames, or one written after any failure, is removed.
  if (!ok) QFile::remove(path_);
  return ok;
}

bool WriteGif(const QString& path, const QList<QImage>& frames, int delayMs, bool loop) {
  // An empty list fails before any file is created. The first frame fixes the canvas size, and the
  // others are scaled to it.
  if (frames.isEmpty()) return false;
  GifWriter gif;
  if (!gif.Open(path, frames.front().size(), loop)) return false;
  for (const QImage& f : frames)
    if (!gif.AddFrame(f, delayMs)) {
      // ok_ is already false here, so Close deletes the partial file.
      gif.Close();
      return false;
    }
  return gif.Close();
}

}  // namespace welka::gif
