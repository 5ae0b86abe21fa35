// Access to the resource libraries (Qt binary resource bundles named "QemCards06A.dll" and so
// on) and to the game's own pictures (":/builtin/").
//
//   PackPlaces places{dataDir, parentDir};
//   QString path = FindPackLibrary(places, PackLibrary::CardsA);  // empty when missing
//   {
//     OpenPack pack(places, PackLibrary::CardsA);  // registered while it lives
//     if (pack.IsOpen()) QImage face = pack.Picture("Ch10Med");  // a copy, owns its pixels
//   }                                                 // released here
//
// A library is looked up by its bare file name in the data directory, then in its parent
// directory. It stays registered only while pictures are copied out of it. A file that is not a
// valid bundle counts as missing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string_view>

#include "ui/look/pack_names.h"

namespace welka::ui {

struct PackPlaces {
  QString dataDir;    // the game's directory
  QString parentDir;  // its parent directory
};

// Full path of the library file, or an empty string when it is in neither place. The built-in
// set is always present and has no path.
QString FindPackLibrary(const PackPlaces& places, PackLibrary library);
bool LibraryPresent(const PackPlaces& places, PackLibrary library);

// One library (or the game's own set) open while its pictures are copied.
class OpenPack {
 public:
  OpenPack(const PackPlaces& places, PackLibrary library);
  ~OpenPack();
  OpenPack(const OpenPack&) = delete;
  OpenPack& operator=(const OpenPack&) = delete;

  bool IsOpen() const { return open_; }
  PackLibrary Library() const { return library_; }

  // The picture of that name (".png", else ".jpg"), decoded into memory of its own; a null image
  // when the library has no such picture or it does not decode.
  QImage Picture(std::string_view name) const;
  // Whether the library holds a picture of that name (without decoding it).
  bool Has(std::string_view name) const;
  // Raw bytes of a non-picture resource (for example a colour in text form); empty if missing.
  QByteArray Data(std::string_view name) const;

 private:
  QString PathOf(const QString& fileName) const;

  PackLibrary library_;
  QString file_;  // the registered bundle, empty for the built-in set
  QString root_;  // resource root: "/builtin" or a root of its own per open library
  bool open_ = false;
};

}  // namespace welka::ui
