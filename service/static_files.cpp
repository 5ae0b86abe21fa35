/*
 * Maps a request path to a file in the data folder or to a generated page. Resolve percent-decodes
 * the path once and answers /news.html and /config.html from the data folder or from built-in
 * pages. For each served folder it checks the name before OpenIn opens the file relative to that
 * folder. A missing musik/_playlist.html is built by Playlist, and a missing cards/QemRadio.rad is
 * looked up in radio/. A File result carries an open descriptor the caller must close; the other
 * kinds carry none.
 */
#include "service/static_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "net/web_form.h"
#include "settings/text_cipher.h"

namespace welka::service {
namespace {

constexpr std::string_view kPlaylist = "_playlist.html";
constexpr std::string_view kRadioList = "QemRadio.rad";

bool EndsWith(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// A name of a plain file directly inside a folder (see the header).
bool IsSafeName(std::string_view name) {
  // Rejects, for example, "", ".hidden", ".." and "a/b". 255 bytes is the usual limit on one file
  // name.
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') return false;
  }
  return true;
}

// Percent-decoding of a path ("+" stays "+" in a path).
std::string DecodePath(std::string_view path) {
  std::string plusSafe;
  // Each "+" is escaped before decoding so it comes back as "+": "/musik/A+B%20C.mp3" decodes to
  // "/musik/A+B C.mp3".
  for (const char c : path) plusSafe += c == '+' ? std::string("%2B") : std::string(1, c);
  return web::PercentDecode(plusSafe);
}

}  // namespace

std::string_view ContentTypeOf(std::string_view name) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"}, {".htm", "text/html; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"}, {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},               {".png", "image/png"},
      {".gif", "image/gif"},                 {".mp3", "audio/mpeg"},
      {".ogg", "audio/ogg"},                 {".m3u", "audio/x-mpegurl"},
      {".pls", "audio/x-scpls"}};
  // Endings are compared case-sensitively, so "x.JPG" falls through to application/octet-stream.
  for (const auto& [end, type] : kTypes)
    if (EndsWith(name, end)) return type;
  return "application/octet-stream";
}

StaticFiles::StaticFiles(std::filesystem::path dataDir, std::string baseUrl)
    : dataDir_(std::move(dataDir)), baseUrl_(std::move(baseUrl)) {}

const std::vector<std::string_view>& StaticFiles::Folders() {
  static const std::vector<std::string_view> folders = {"musik", "downloads/progr/cards",
                                                        "avatars", "radio"};
  return folders;
}

std::string StaticFiles::BuiltInConfigPage() const {
  // The game finds each address after its marker and one separator, enciphered, ended by "#".
  const auto line = [&](std::string_view marker, std::string_view path) {
    return "<p>" + std::string(marker) + "=" + EncipherText(baseUrl_ + std::string(path)) +
           "#</p>\n";
  };
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Welka club</title></head>"
         "<body>\n" +
         line("WTGamesPatt", "/records.php") + line("StatPath", "/stats.php") +
         line("AccPath", "/account.php") + "</body></html>\n";
}

std::string StaticFiles::BuiltInNewsPage() {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Welka club news</title>"
         "</head><body>\n<!-- QemNews00000 -->\n<p>No news yet.</p>\n</body></html>\n";
}

StaticFile StaticFiles::Resolve(std::string_view rawPath) const {
  const std::string path = DecodePath(rawPath);
  // This check runs after decoding, so "%00" and "%5C" are refused too.
  if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos)
    return StaticFile::Of(StaticFile::Kind::BadPath);
  for (const std::string_view page : {"news.html", "config.html"}) {
    // Only an exact match counts, and the file is looked for in the data folder itself (the empty
    // folder name).
    if (path != "/" + std::string(page)) continue;
    StaticFile f = OpenIn("", page);
    if (f.kind != StaticFile::Kind::NotFound) return f;
    return StaticFile::PageOf(page == "news.html" ? BuiltInNewsPage() : BuiltInConfigPage(),
                              "text/html; charset=utf-8");
  }
  for (const std::string_view folder : Folders()) {
    const std::string prefix = "/" + std::string(folder) + "/";
    if (!path.starts_with(prefix)) continue;
    const std::string_view name = std::string_view(path).substr(prefix.size());
    // An encoded slash is decoded before this check, so "/avatars/..%2Fx" gives the name "../x"
    // and is refused.
    if (!IsSafeName(name)) return StaticFile::Of(StaticFile::Kind::BadPath);
    StaticFile f = OpenIn(folder, name);
    if (f.kind != StaticFile::Kind::NotFound) return f;
    if (folder == "musik" && name == kPlaylist) return Playlist();
    if (folder == "downloads/progr/cards" && name == kRadioList) return OpenIn("radio", name);
    return f;
  }
  return StaticFile::Of(StaticFile::Kind::NotFound);
}

StaticFile StaticFiles::OpenIn(std::string_view folder, std::string_view name) const {
  const std::filesystem::path dir = dataDir_ / folder;
  // Opening the name relative to this descriptor keeps the lookup inside the folder.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return StaticFile::Of(StaticFile::Kind::NotFound);
  // O_NONBLOCK keeps the open from hanging on a FIFO with no writer; fstat then refuses anything
  // that is not a regular file.
  const int fd = ::openat(dirFd, std::string(name).c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  ::close(dirFd);
  if (fd < 0) return StaticFile::Of(StaticFile::Kind::NotFound);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return StaticFile::Of(StaticFile::Kind::NotFound);
  }
  // Reads must block normally from here on.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  StaticFile f = StaticFile::PageOf({}, std::string(ContentTypeOf(name)));
  f.kind = StaticFile::Kind::File;
  f.fd = fd;
  // The size comes from the same descriptor that will be read, taken at open time.
  f.size = static_cast<std::uint64_t>(st.st_size);
  return f;
}

StaticFile StaticFiles::Playlist() const {
  std::vector<std::string> tracks;
  std::error_code ec;
  // The error_code overloads make a missing or unreadable folder give an empty list rather than
  // throw.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir_ / "musik", ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && IsSafeName(name) &&
        EndsWith(name, ".mp3") && name.find('~') != std::string::npos)
      tracks.push_back(name);
  }
  std::sort(tracks.begin(), tracks.end());
  std::string body;
  // Sorted names go one per line, ended by CRLF, e.g. "A~One.mp3\r\nB~Two.mp3\r\n".
  for (const std::string& t : tracks) body += t + "\r\n";
  return StaticFile::PageOf(std::move(body), "text/html; charset=utf-8");
}

}  // namespace welka::service
