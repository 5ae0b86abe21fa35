#include "base/file_io.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define WELKA_POSIX_FILES 1
#endif

namespace welka {
namespace {

namespace fs = std::filesystem;

thread_local const ScopedWriteFailure* tActiveFailure = nullptr;

std::string ErrnoText(const char* what, int err) {
  return std::string(what) + ": " + std::strerror(err);
}

fs::path TemporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
#ifdef WELKA_POSIX_FILES
  const long pid = static_cast<long>(::getpid());
#else
  const long pid = 0;
#endif
  fs::path tmp = target;
  tmp.replace_filename("." + target.filename().string() + ".tmp" + std::to_string(pid) + "-" +
                       std::to_string(counter.fetch_add(1)));
  return tmp;
}

#ifdef WELKA_POSIX_FILES

// Writes all bytes, obeying an active ScopedWriteFailure. Returns 0 or an errno value.
int WriteAll(int fd, std::string_view bytes) {
  std::size_t limit = bytes.size();
  const bool inject = tActiveFailure != nullptr;
  if (inject && tActiveFailure->failAfterBytes < limit) limit = tActiveFailure->failAfterBytes;
  std::size_t done = 0;
  while (done < limit) {
    const ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return inject ? ENOSPC : 0;
}

void SyncDirectoryOf(const fs::path& target) {
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // the rename already happened; the directory sync only hastens it
  ::fsync(fd);
  ::close(fd);
}

// The file that a write to `link` reaches: a symbolic link is followed (the player keeps the
// file elsewhere on purpose), so the rename replaces its target and the link stays.
fs::path WriteTarget(const fs::path& link) {
  fs::path path = link;
  for (int hops = 0; hops < 40; ++hops) {  // a loop of links ends at the limit, as open() does
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return path;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

bool ReplacePosix(const fs::path& requested, std::string_view bytes, std::string* error) {
  const fs::path path = WriteTarget(requested);
  const fs::path tmp = TemporaryPathFor(path);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (error) *error = ErrnoText("cannot create a temporary file", errno);
    return false;
  }
  // The new file keeps the old one's permissions (a file the player made private stays so).
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  int err = WriteAll(fd, bytes);
  const char* step = "cannot write";
  if (err == 0 && ::fsync(fd) != 0) {
    err = errno;
    step = "cannot flush to disk";
  }
  if (::close(fd) != 0 && err == 0) {
    err = errno;
    step = "cannot close";
  }
  if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) {
    err = errno;
    step = "cannot rename over the file";
  }
  if (err != 0) {
    if (tActiveFailure == nullptr || !tActiveFailure->abandonTemporary) ::unlink(tmp.c_str());
    if (error) *error = ErrnoText(step, err);
    return false;
  }
  SyncDirectoryOf(path);
  return true;
}

#else

bool ReplacePortable(const fs::path& path, std::string_view bytes, std::string* error) {
  const fs::path tmp = TemporaryPathFor(path);
  bool ok = false;
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (out) {
      std::size_t limit = bytes.size();
      const bool inject = tActiveFailure != nullptr;
      if (inject && tActiveFailure->failAfterBytes < limit) limit = tActiveFailure->failAfterBytes;
      out.write(bytes.data(), static_cast<std::streamsize>(limit));
      out.flush();
      ok = out.good() && !inject;
    }
  }
  std::error_code ec;
  if (ok) fs::rename(tmp, path, ec);
  if (!ok || ec) {
    if (tActiveFailure == nullptr || !tActiveFailure->abandonTemporary) fs::remove(tmp, ec);
    if (error) *error = "cannot write the file";
    return false;
  }
  return true;
}

#endif

}  // namespace

FileBytes ReadFileBounded(const fs::path& path, std::size_t maxBytes) {
  FileBytes result;
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  // Only regular files (or links to them): a folder, a device or a pipe of that name is no file
  // of ours, and reading a pipe could wait for ever.
  if (ec || !fs::is_regular_file(st)) {
    result.status = ReadStatus::Missing;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.status = ReadStatus::Unreadable;
    return result;
  }
  char buf[65536];
  while (true) {
    const std::size_t room = maxBytes - result.bytes.size();
    // Ask for one byte more than the room so that a file of exactly maxBytes reads as complete.
    const std::size_t want = room + 1 < sizeof buf ? room + 1 : sizeof buf;
    in.read(buf, static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > room) {
      result.bytes.append(buf, room);
      result.status = ReadStatus::TooLarge;
      return result;
    }
    result.bytes.append(buf, got);
    if (!in) break;
  }
  result.status = in.bad() ? ReadStatus::Unreadable : ReadStatus::Ok;
  if (result.status != ReadStatus::Ok) result.bytes.clear();
  return result;
}

bool ReplaceFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
#ifdef WELKA_POSIX_FILES
  return ReplacePosix(path, bytes, error);
#else
  return ReplacePortable(path, bytes, error);
#endif
}

bool HasNoWriteBits(const fs::path& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (ec || !fs::exists(st)) return false;
  const fs::perms p = st.permissions();
  if (p == fs::perms::unknown) return false;
  constexpr fs::perms kAnyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (p & kAnyWrite) == fs::perms::none;
}

bool NextCrLfLine(std::string_view text, std::size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  const std::size_t end = text.find("\r\n", pos);
  if (end == std::string_view::npos) {
    line = text.substr(pos);
    pos = text.size();
  } else {
    line = text.substr(pos, end - pos);
    pos = end + 2;
  }
  return true;
}

std::vector<std::string_view> SplitCrLfLines(std::string_view text, std::size_t maxLines) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  std::string_view line;
  while (lines.size() < maxLines && NextCrLfLine(text, pos, line)) lines.push_back(line);
  return lines;
}

std::string JoinCrLfLines(const std::vector<std::string>& lines) {
  std::string out;
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  out.reserve(size);
  for (const auto& line : lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

ScopedWriteFailure::ScopedWriteFailure(std::size_t failAfter, bool abandon)
    : previous_(tActiveFailure), failAfterBytes(failAfter), abandonTemporary(abandon) {
  tActiveFailure = this;
}

ScopedWriteFailure::~ScopedWriteFailure() { tActiveFailure = previous_; }

}  // namespace welka
