#include "base/file_io.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace welka {
namespace {

namespace fs = std::filesystem;

thread_local const ScopedWriteFailure* tActiveFailure = nullptr;

constexpr std::string_view kTemporaryMark = ".tmp";

std::string ErrnoText(const char* what, int err) {
  return std::string(what) + ": " + std::strerror(err);
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

bool Abandoning() { return tActiveFailure != nullptr && tActiveFailure->abandonTemporary; }

// The bytes that one writing call may still write under an active ScopedWriteFailure.
class WriteBudget {
 public:
  WriteBudget()
      : inject_(tActiveFailure != nullptr),
        left_(inject_ ? tActiveFailure->failAfterBytes : 0) {}
  // Writes all bytes at `offset` (or at the current position when offset < 0). Returns 0 or an
  // errno value; ENOSPC when the injected failure strikes.
  int Write(int fd, std::string_view bytes, off_t offset = -1) {
    std::size_t limit = bytes.size();
    if (inject_ && left_ < limit) limit = left_;
    std::size_t done = 0;
    while (done < limit) {
      const ssize_t n =
          offset < 0 ? ::write(fd, bytes.data() + done, limit - done)
                     : ::pwrite(fd, bytes.data() + done, limit - done,
                                offset + static_cast<off_t>(done));
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += static_cast<std::size_t>(n);
    }
    if (inject_) left_ -= limit;
    return limit < bytes.size() ? ENOSPC : 0;
  }

 private:
  bool inject_;
  std::size_t left_;
};

fs::path TemporaryPathFor(const fs::path& target) {
  static std::atomic<unsigned> counter{0};
  fs::path tmp = target;
  tmp.replace_filename("." + target.filename().string() + std::string(kTemporaryMark) +
                       std::to_string(static_cast<long>(::getpid())) + "-" +
                       std::to_string(counter.fetch_add(1)));
  return tmp;
}

void SyncDirectoryOf(const fs::path& target) {
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the rename already happened; the directory sync only hastens it
  ::fsync(fd);
  ::close(fd);
}

// True when nobody but the user (or root) can have put a link into the folder: the folder is the
// user's own, or root's and writable by root alone.
bool FolderOfTrust(const fs::path& folder) {
  struct stat st {};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
  if (st.st_uid == ::geteuid()) return true;
  return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file that a write to `requested` reaches. A symbolic link is followed (the player keeps the
// file elsewhere on purpose), so the rename replaces its target and the link stays; a link in a
// folder that others can write to is refused. The file reached must be a regular file or
// nothing.
std::optional<fs::path> WriteTarget(const fs::path& requested, std::string* error) {
  fs::path path = requested;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;  // nothing there yet: created by the write
      Fail(error, ErrnoText("cannot look at the file", errno));
      return std::nullopt;
    }
    if (S_ISREG(st.st_mode)) return path;
    if (!S_ISLNK(st.st_mode)) {
      Fail(error, "\"" + path.string() + "\" is not a regular file; it is left as it is");
      return std::nullopt;
    }
    if (hops == 40) {  // a loop of links ends at the limit, as open() does
      Fail(error, ErrnoText("cannot follow the link", ELOOP));
      return std::nullopt;
    }
    if (!FolderOfTrust(path.parent_path())) {
      Fail(error, "\"" + path.string() +
                      "\" is a link in a folder that others can write to; it is not followed");
      return std::nullopt;
    }
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      Fail(error, "cannot read the link: " + ec.message());
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
}

// Writes `bytes` to a new temporary file beside `target`, flushed to the disk, with the
// permission bits of the file at `target` when there is one. Returns its path, or nullopt (the
// temporary file removed unless a crash is being simulated).
std::optional<fs::path> WriteTemporaryFile(const fs::path& target, std::string_view bytes,
                                           std::string* error) {
  const fs::path tmp = TemporaryPathFor(target);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    Fail(error, ErrnoText("cannot create a temporary file", errno));
    return std::nullopt;
  }
  // The new file keeps the old one's permissions (a file the player made private stays so).
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  WriteBudget budget;
  int err = budget.Write(fd, bytes);
  const char* step = "cannot write";
  if (err == 0 && ::fsync(fd) != 0) {
    err = errno;
    step = "cannot flush to disk";
  }
  if (::close(fd) != 0 && err == 0) {
    err = errno;
    step = "cannot close";
  }
  if (err != 0) {
    if (!Abandoning()) ::unlink(tmp.c_str());
    Fail(error, ErrnoText(step, err));
    return std::nullopt;
  }
  return tmp;
}

// The copy of a tail written after the end of a file: the tail, then a trailer line that says
// where the tail belongs, how long it is and its check sum.
constexpr std::string_view kTailMark = "\r\n#welka-tail ";
constexpr std::size_t kTrailerSize = kTailMark.size() + 3 * 16 + 2 + 2;  // 3 numbers, 2 blanks, CR LF

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = 14695981039346656037ull) {
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

std::string Hex16(std::uint64_t v) {
  char buf[17];
  for (int i = 15; i >= 0; --i) {
    buf[i] = "0123456789abcdef"[v & 15];
    v >>= 4;
  }
  return std::string(buf, 16);
}

std::optional<std::uint64_t> ParseHex16(std::string_view s) {
  if (s.size() != 16) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return std::nullopt;
    v = v << 4 | static_cast<unsigned>(d);
  }
  return v;
}

std::uint64_t TailSum(std::uint64_t offset, std::string_view tail) {
  return Fnv1a(tail, Fnv1a(Hex16(offset) + Hex16(tail.size())));
}

std::string Trailer(std::uint64_t offset, std::string_view tail) {
  return std::string(kTailMark) + Hex16(offset) + " " + Hex16(tail.size()) + " " +
         Hex16(TailSum(offset, tail)) + "\r\n";
}

bool ReadAt(int fd, std::string& out, std::size_t size, off_t offset) {
  out.resize(size);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out.data() + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Opens the regular file a write to `path` reaches, for reading and writing; -1 on failure.
int OpenExistingForWriting(const fs::path& path, std::string* error) {
  const auto target = WriteTarget(path, error);
  if (!target) return -1;
  const int fd = ::open(target->c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) Fail(error, ErrnoText("cannot open the file", errno));
  return fd;
}

bool ProcessIsRunning(long pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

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

bool ReplaceFileAtomically(const fs::path& requested, std::string_view bytes, std::string* error) {
  const auto path = WriteTarget(requested, error);
  if (!path) return false;
  const auto tmp = WriteTemporaryFile(*path, bytes, error);
  if (!tmp) return false;
  if (::rename(tmp->c_str(), path->c_str()) != 0) {
    const int err = errno;
    if (!Abandoning()) ::unlink(tmp->c_str());
    return Fail(error, ErrnoText("cannot rename over the file", err));
  }
  SyncDirectoryOf(*path);
  return true;
}

CreateOutcome CreateFileAtomically(const fs::path& path, std::string_view bytes,
                                   std::string* error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) return CreateOutcome::AlreadyThere;
  const auto tmp = WriteTemporaryFile(path, bytes, error);
  if (!tmp) return CreateOutcome::Failed;
  // A hard link gives the file its name only when the name is free; the temporary name goes.
  std::string why;
  const bool linked = RenameWithoutReplacing(*tmp, path, &why);
  if (!linked) {
    ::unlink(tmp->c_str());
    if (::lstat(path.c_str(), &st) == 0) return CreateOutcome::AlreadyThere;
    Fail(error, why);
    return CreateOutcome::Failed;
  }
  SyncDirectoryOf(path);
  return CreateOutcome::Created;
}

bool RenameWithoutReplacing(const fs::path& from, const fs::path& to, std::string* error) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  const int err = errno;
  if (err == EEXIST) return Fail(error, "\"" + to.string() + "\" exists already");
  // A file system without hard links: a rename after a look (the look and the rename are not one
  // step there, which only matters when two processes race for the same new name).
  if (err == EPERM || err == EOPNOTSUPP || err == EMLINK || err == EXDEV) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0)
      return Fail(error, "\"" + to.string() + "\" exists already");
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, ErrnoText("cannot rename", errno));
  }
  return Fail(error, ErrnoText("cannot rename", err));
}

TailWrite RewriteTailInPlace(const fs::path& path, std::uint64_t offset, std::string_view tail,
                             std::string* error) {
  const int fd = OpenExistingForWriting(path, error);
  if (fd < 0) return TailWrite::Untouched;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Fail(error, "not a regular file");
    return TailWrite::Untouched;
  }
  const auto size = static_cast<std::uint64_t>(st.st_size);
  if (offset > size) {
    Fail(error, "the tail would start beyond the end of the file");
    return TailWrite::Untouched;
  }
  // The copy goes where the tail's own place cannot reach it. The filler in between is written
  // too, so that the second step needs no new room on the disk.
  const std::uint64_t copyAt = std::max(size, offset + tail.size());
  std::string copy(copyAt - size, '#');
  copy += tail;
  copy += Trailer(offset, tail);
  WriteBudget budget;
  int err = budget.Write(fd, copy, static_cast<off_t>(size));
  if (err == 0 && ::fdatasync(fd) != 0) err = errno;
  if (err != 0) {
    if (!Abandoning() && ::ftruncate(fd, static_cast<off_t>(size)) == 0) ::fdatasync(fd);
    Fail(error, ErrnoText("cannot write", err));
    return TailWrite::Untouched;
  }
  err = budget.Write(fd, tail, static_cast<off_t>(offset));
  if (err == 0 && ::fdatasync(fd) != 0) err = errno;
  if (err != 0) {
    Fail(error, ErrnoText("cannot write in place", err));
    return TailWrite::Interrupted;
  }
  // Cutting the copy off is tidiness: a copy left after the end is never read, and finishing it
  // again writes the same bytes.
  ::ftruncate(fd, static_cast<off_t>(offset + tail.size()));
  return TailWrite::Written;
}

bool FinishInterruptedTailWrite(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::uint64_t>(st.st_size) < kTrailerSize)
    return false;
  const int fd = OpenExistingForWriting(path, nullptr);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0) return false;
  const auto size = static_cast<std::uint64_t>(st.st_size);
  std::string trailer;
  if (size < kTrailerSize || !ReadAt(fd, trailer, kTrailerSize, static_cast<off_t>(size - kTrailerSize)))
    return false;
  if (trailer.compare(0, kTailMark.size(), kTailMark) != 0) return false;
  const std::string_view fields = std::string_view(trailer).substr(kTailMark.size());
  const auto offset = ParseHex16(fields.substr(0, 16));
  const auto length = ParseHex16(fields.substr(17, 16));
  const auto sum = ParseHex16(fields.substr(34, 16));
  if (!offset || !length || !sum || fields[16] != ' ' || fields[33] != ' ' ||
      fields.substr(50) != "\r\n")
    return false;
  if (*length > size - kTrailerSize || *offset + *length > size - kTrailerSize - *length)
    return false;  // the copy must lie beyond the place of the tail
  std::string tail;
  if (!ReadAt(fd, tail, *length, static_cast<off_t>(size - kTrailerSize - *length))) return false;
  if (TailSum(*offset, tail) != *sum) return false;
  WriteBudget budget;
  if (budget.Write(fd, tail, static_cast<off_t>(*offset)) != 0 || ::fdatasync(fd) != 0) return false;
  ::ftruncate(fd, static_cast<off_t>(*offset + *length));
  return true;
}

std::optional<long> TemporaryFileProcess(std::string_view name) {
  // ".NAME.tmpPID-N": a dot, a name, ".tmp", digits, "-", digits.
  const auto digitsBack = [](std::string_view s, std::size_t end) {
    std::size_t i = end;
    while (i > 0 && s[i - 1] >= '0' && s[i - 1] <= '9') --i;
    return i;
  };
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos || dash + 1 == name.size() ||
      digitsBack(name, name.size()) != dash + 1)
    return std::nullopt;
  const std::size_t pidStart = digitsBack(name, dash);
  if (pidStart == dash || pidStart < kTemporaryMark.size() + 2 || dash - pidStart > 9) return std::nullopt;
  if (name.substr(pidStart - kTemporaryMark.size(), kTemporaryMark.size()) != kTemporaryMark)
    return std::nullopt;
  if (name[0] != '.') return std::nullopt;
  long pid = 0;
  for (std::size_t i = pidStart; i < dash; ++i) pid = pid * 10 + (name[i] - '0');
  return pid;
}

int RemoveStaleTemporaryFiles(const fs::path& folder, std::string_view ofFile) {
  constexpr auto kAbandonedAfter = std::chrono::hours(24);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return 0;
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    const auto pid = TemporaryFileProcess(name);
    if (!pid || *pid == static_cast<long>(::getpid())) continue;
    if (!ofFile.empty() && name.rfind("." + std::string(ofFile) + std::string(kTemporaryMark), 0) != 0)
      continue;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    std::error_code tec;
    const auto written = fs::last_write_time(path, tec);
    const bool abandoned = !tec && now - written > kAbandonedAfter;
    if (ProcessIsRunning(*pid) && !abandoned) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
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

bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line,
              std::string_view lineBreak) {
  if (pos >= text.size()) return false;
  const std::size_t end = text.find(lineBreak, pos);
  if (end == std::string_view::npos) {
    line = text.substr(pos);
    pos = text.size();
  } else {
    line = text.substr(pos, end - pos);
    pos = end + lineBreak.size();
  }
  return true;
}

bool NextCrLfLine(std::string_view text, std::size_t& pos, std::string_view& line) {
  return NextLine(text, pos, line, "\r\n");
}

std::string_view LineBreakOf(std::string_view text) {
  if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
    return "\n";
  return "\r\n";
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
