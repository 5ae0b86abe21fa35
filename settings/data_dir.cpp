#include "settings/data_dir.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace welka {

namespace fs = std::filesystem;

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
  // The XDG base directory rules: a relative or empty XDG_DATA_HOME is ignored.
  fs::path base;
  if (const auto xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    base = *xdg;
  } else if (const auto home = env("HOME"); home && !home->empty()) {
    base = fs::path(*home) / ".local" / "share";
  } else {
    base = fs::temp_directory_path();  // no home at all: still somewhere to keep the files
  }
  return DataDirectory(base / "Welka", false);
}

DataDirectory::DataDirectory(fs::path dir, bool portable)
    : dir_(std::move(dir)), portable_(portable) {}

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

bool DataDirectory::Seed(const std::vector<fs::path>& installed) const {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (!fs::is_directory(dir_, ec)) return false;
  for (const fs::path& source : installed) {
    const fs::path target = dir_ / source.filename();
    if (fs::exists(target, ec)) continue;
    fs::copy_file(source, target, fs::copy_options::skip_existing, ec);
    // An installed read-only file stays writable in the data directory: only the player's own
    // read-only mark protects a player file.
    if (!ec)
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                      fs::perm_options::add, ec);
  }
  return true;
}

}  // namespace welka
