// Where the game keeps its files. Every path of the player files, the settings file, the history
// folder and the shared service files is built here.
//
// The data directory is the executable's own directory when the game may write there and is not
// installed (a portable copy, or a build tree); otherwise $XDG_DATA_HOME/Welka (by default
// ~/.local/share/Welka), which is created and, on the first start, seeded with the player files
// installed with the game. An installed game has a "share/welka" folder beside its executable's
// folder (/usr/games/welka and /usr/share/welka): it reads its installed files from there and
// never writes beside the executable, not even as root. Files shared by the maker's games
// ("QemUser.qem", the chat, news and radio files) live in the data directory's parent.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka {

inline constexpr std::string_view kLocalPlayerFile = "Welka.clb";
inline constexpr std::string_view kNetPlayerFile = "Welka.net";
inline constexpr std::string_view kSettingsFile = "Welka.ini";
inline constexpr std::string_view kHistoryFolder = "History";

// Looks up an environment variable; nullopt when it is not set. Tests pass their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

class DataDirectory {
 public:
  // Chooses the data directory for an executable in `exeDir` (see above).
  static DataDirectory Resolve(const std::filesystem::path& exeDir,
                               const EnvironmentLookup& env = ProcessEnvironment);
  // A data directory fixed by the caller (tests, tools).
  explicit DataDirectory(std::filesystem::path dir, bool portable = true);

  const std::filesystem::path& Dir() const { return dir_; }
  bool Portable() const { return portable_; }
  // The parent directory, home of the files shared by the maker's games.
  std::filesystem::path Parent() const;

  std::filesystem::path PlayerFile(bool netMode) const;
  std::filesystem::path SettingsFile() const;
  std::filesystem::path HistoryDir() const;
  std::filesystem::path File(std::string_view name) const;   // a file of the data directory
  std::filesystem::path SharedFile(std::string_view name) const;  // a file of the parent

  // Creates the directory when missing and copies each of `installed` (files beside the
  // executable) into it unless a file of that name is already there. Returns false when the
  // directory cannot be created; a file that cannot be copied is left for the start-up check
  // to report.
  bool Seed(const std::vector<std::filesystem::path>& installed) const;

 private:
  std::filesystem::path dir_;
  bool portable_;
};

// The folder of the files installed with the game (resource libraries, help pages, the initial
// player files): the executable's ../share/welka when it exists, else the executable's own folder.
std::filesystem::path InstalledDataDir(const std::filesystem::path& exeDir);

// True when a file can be created in the directory right now (tried with a probe file that is
// removed again).
bool DirectoryIsWritable(const std::filesystem::path& dir);

}  // namespace welka
