#include "settings/data_dir.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "base/file_io.h"
#include "settings/words.h"

namespace welka {

namespace fs = std::filesystem;

namespace {

// No installed file the game seeds is anywhere near this size.
constexpr std::size_t kInstalledFileLimit = 1u << 20;

std::optional<fs::path> AbsoluteVariable(const EnvironmentLookup& env, const char* name) {
  const auto value = env(name);
  if (!value || !fs::path(*value).is_absolute()) return std::nullopt;
  return fs::path(*value);
}

// Makes `folder` (a folder that only this user may use) when missing. True when it is then a
// real folder, not a link, owned by the user and closed to everyone else.
bool MakePrivateFolder(const fs::path& folder) {
  ::mkdir(folder.c_str(), 0700);  // an existing folder is judged below like a new one
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 077) == 0;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool DirectoryIsWritable(const fs::path& dir) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return false;
  const fs::path probe =
      dir / (".welka-probe-" + std::to_string(counter.fetch_add(1)) + ".tmp");
  bool created = false;
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    created = static_cast<bool>(out);
  }
  if (created) fs::remove(probe, ec);
  return created;
}

fs::path InstalledDataDir(const fs::path& exeDir) {
  fs::path dir = exeDir;
  if (!dir.has_filename()) dir = dir.parent_path();  // "/usr/games/" -> "/usr/games"
  if (dir.empty()) return exeDir;
  std::error_code ec;
  const fs::path installed = dir.parent_path() / "share" / "welka";
  return fs::is_directory(installed, ec) ? installed : exeDir;
}

DataDirectory DataDirectory::Resolve(const fs::path& exeDir, const EnvironmentLookup& env) {
  if (!exeDir.empty() && InstalledDataDir(exeDir) == exeDir && DirectoryIsWritable(exeDir))
    return DataDirectory(exeDir, true);
  // The XDG base directory rules: a relative or empty XDG_DATA_HOME is ignored (and so is a
  // relative HOME, which names no place).
  if (const auto xdg = AbsoluteVariable(env, "XDG_DATA_HOME")) return DataDirectory(*xdg / "Welka", false);
  if (const auto home = AbsoluteVariable(env, "HOME"))
    return DataDirectory(*home / ".local" / "share" / "Welka", false);
  // No home at all. A folder of a fixed name in the shared temporary folder could be made first
  // by anyone, and filled with links that the game would follow: the folder must be the user's
  // own and closed to others, or the game does not use it.
  const fs::path temp = AbsoluteVariable(env, "TMPDIR").value_or("/tmp");
  const fs::path own = temp / ("welka-" + std::to_string(static_cast<long>(::geteuid())));
  DataDirectory data(own / "Welka", false);
  if (!MakePrivateFolder(own)) data.notPrivate_ = own;
  return data;
}

DataDirectory::DataDirectory(fs::path dir, bool portable)
    : dir_(std::move(dir)), portable_(portable) {}

std::string DataDirectory::Problem() const {
  if (notPrivate_.empty()) return {};
  return std::string(Tr(Word::NoPrivateDataFolder)) + " \"" + notPrivate_.string() + "\"";
}

fs::path DataDirectory::Parent() const {
  fs::path d = dir_;
  if (!d.has_filename()) d = d.parent_path();  // "/a/b/" -> "/a/b"
  return d.parent_path();
}

fs::path DataDirectory::PlayerFile(bool netMode) const {
  return File(netMode ? kNetPlayerFile : kLocalPlayerFile);
}
fs::path DataDirectory::SettingsFile() const { return File(kSettingsFile); }
fs::path DataDirectory::HistoryDir() const { return File(kHistoryFolder); }
fs::path DataDirectory::File(std::string_view name) const { return dir_ / fs::path(name); }
fs::path DataDirectory::SharedFile(std::string_view name) const {
  return Parent() / fs::path(name);
}

bool DataDirectory::Seed(const std::vector<fs::path>& installed, std::string* error) const {
  if (!notPrivate_.empty()) {
    if (error) *error = Problem();
    return false;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (!fs::is_directory(dir_, ec)) {
    if (error) *error = "cannot create \"" + dir_.string() + "\"";
    return false;
  }
  bool ok = true;
  for (const fs::path& source : installed) {
    const fs::path target = dir_ / source.filename();
    if (fs::exists(fs::symlink_status(target, ec))) continue;  // never replace what is there
    const FileBytes bytes = ReadFileBounded(source, kInstalledFileLimit);
    if (bytes.status != ReadStatus::Ok) continue;  // the start-up check reports the missing file
    // The new file gets the user's usual permissions, so an installed read-only file does not
    // make the player's copy read-only: only the player's own mark protects a player file.
    std::string why;
    if (CreateFileAtomically(target, bytes.bytes, &why) == CreateOutcome::Failed) {
      if (error && ok) *error = "cannot create \"" + target.string() + "\": " + why;
      ok = false;
    }
  }
  return ok;
}

int DataDirectory::CleanUpAfterACrash() const {
  int removed = RemoveStaleTemporaryFiles(dir_) + RemoveStaleTemporaryFiles(HistoryDir());
  // The parent is shared with other programs: only temporary files of the shared files count.
  for (const std::string_view shared : kSharedFiles) removed += RemoveStaleTemporaryFiles(Parent(), shared);
  std::error_code ec;
  for (fs::directory_iterator it(HistoryDir(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".hst") FinishInterruptedTailWrite(it->path());
  }
  return removed;
}

std::string DataDirectory::PrepareForStart(const std::vector<fs::path>& installed) const {
  if (!notPrivate_.empty()) return Problem();
  std::string error;
  if (!portable_ && !Seed(installed, &error)) return error;
  CleanUpAfterACrash();
  return {};
}

}  // namespace welka
