// Where the game keeps its files. Every path of the player files, the settings file, the history
// folder and the shared service files is built here.
//
// The data directory is the executable's own directory when the game may write there and is not
// installed (a portable copy, or a build tree); otherwise $XDG_DATA_HOME/Welka (by default
// ~/.local/share/Welka), which is created and, on the first start, seeded with the player files
// installed with the game. An installed game has a "share/welka" folder beside its executable's
// folder (/usr/games/welka and /usr/share/welka): it reads its installed files from there and
// never writes beside the executable, not even as root. Without any home folder the data
// directory is a private folder of the user's own in the temporary folder, or nothing (Problem()
// says why). Files shared by the maker's games ("QemUser.qem", the chat, news and radio files)
// live in the data directory's parent. Format and rules: docs/formats/data-directory.md.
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
// The files shared by the maker's games, in the data directory's parent.
inline constexpr std::string_view kSharedFiles[] = {"QemUser.qem",  "QemChatQem.ini",
                                                    "QemNewsQem.ini", "QemRadio.rad",
                                                    "QemRadio.ser", "QemRadio.ini"};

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

  // Empty when the directory may hold the game's files; otherwise why not, in the current
  // language (the start-up shows it and stops). Only a directory without a home folder can have
  // a problem: its private folder belongs to someone else or is open to others.
  std::string Problem() const;

  // Creates the directory when missing and gives it each of `installed` (files beside the
  // executable) that it does not hold yet. Each file is written whole under a temporary name and
  // then given its name, so that a crash or a full disk never leaves a short file behind, and a
  // file that appeared meanwhile is never replaced. Returns false, with `error` saying why, when
  // the directory cannot be made or a file cannot be written; a missing installed file is left
  // for the start-up check to report.
  bool Seed(const std::vector<std::filesystem::path>& installed,
            std::string* error = nullptr) const;

  // Removes the temporary files that writers of ours left behind when the game was killed or
  // the machine stopped during a write (only stale ones: see RemoveStaleTemporaryFiles), in the
  // directory and its history folder, and those of the shared files in the parent; and finishes
  // a history append that was cut off while it wrote in place. Returns how many files it removed.
  int CleanUpAfterACrash() const;

  // The start-up's one call, before any file is read: the Problem() if there is one, else the
  // seeding (of a directory that is not portable) and the clean-up above. Returns what to show
  // before stopping, or an empty text when the game can go on.
  std::string PrepareForStart(const std::vector<std::filesystem::path>& installed) const;

 private:
  std::filesystem::path dir_;
  bool portable_;
  std::filesystem::path notPrivate_;  // the private folder that is not private, when it is not
};

// The folder of the files installed with the game (resource libraries, help pages, the initial
// player files): the executable's ../share/welka when it exists, else the executable's own folder.
std::filesystem::path InstalledDataDir(const std::filesystem::path& exeDir);

// True when a file can be created in the directory right now (tried with a probe file that is
// removed again).
bool DirectoryIsWritable(const std::filesystem::path& dir);

}  // namespace welka
