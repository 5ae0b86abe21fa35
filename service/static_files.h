// The files the service serves from its data folder, and its built-in pages.
//
// Only plain files directly inside the served folders (musik/, downloads/progr/cards/, avatars/,
// radio/) are ever opened: the path is percent-decoded once, and a name that is empty, starts with
// ".", or holds "/", "\", a control byte or NUL is refused, whatever encoding brought it; the file
// is opened relative to its folder with O_NOFOLLOW and must be a regular file, so a symbolic link
// (inside or out of the folder) is never followed. news.html and config.html come from the data
// folder or, when missing, from built-in pages; musik/_playlist.html is made from the folder's
// "performer~title.mp3" files when missing; downloads/progr/cards/QemRadio.rad falls back to
// radio/QemRadio.rad.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace welka::service {

struct StaticFile {
  enum class Kind { File, Page, NotFound, BadPath };
  Kind kind = Kind::NotFound;
  int fd = -1;           // File: an open descriptor the caller owns
  std::uint64_t size = 0;
  std::string body;      // Page
  std::string contentType;

  static StaticFile Of(Kind kind) {
    StaticFile f;
    f.kind = kind;
    return f;
  }
  static StaticFile PageOf(std::string body, std::string contentType) {
    StaticFile f = Of(Kind::Page);
    f.body = std::move(body);
    f.contentType = std::move(contentType);
    return f;
  }
};

class StaticFiles {
 public:
  // `baseUrl` is the service's address as clients reach it ("http://host:port"), for the
  // built-in configuration page.
  StaticFiles(std::filesystem::path dataDir, std::string baseUrl);

  // The file or page for a request path (the target without its query).
  StaticFile Resolve(std::string_view path) const;

  // The served folders, relative to the data folder (created at start-up).
  static const std::vector<std::string_view>& Folders();
  // The built-in pages.
  std::string BuiltInConfigPage() const;
  static std::string BuiltInNewsPage();

 private:
  StaticFile OpenIn(std::string_view folder, std::string_view name) const;
  StaticFile Playlist() const;

  std::filesystem::path dataDir_;
  std::string baseUrl_;
};

// The Content-Type of a file by its name's ending.
std::string_view ContentTypeOf(std::string_view name);

}  // namespace welka::service
