// The settings file "Welka.ini": 35 positional lines in code page 1251 ended by CR LF, read once
// at start-up and written when the program closes. Format, reading chain and edge cases:
// docs/formats/settings-file.md.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "settings/game_settings.h"

namespace welka {

inline constexpr int kSettingsLines = 35;
// Only the first 35 lines are read; they must lie within this many bytes of the file.
inline constexpr std::size_t kSettingsReadLimit = 64u << 20;

// The network look-up of the service configuration at start-up (a GET of the configuration page
// whose address ServiceConfigurationAddress() gives). The online layer implements it; without
// one no look-up happens and World Top Ten and Chat stay unavailable.
class ServiceConfigFetcher {
 public:
  virtual ~ServiceConfigFetcher() = default;
  // The page as UTF-8 text, or nullopt when the request failed.
  virtual std::optional<std::string> FetchPage(const std::string& url) = 0;
};

// How far reading went.
enum class SettingsReadEnd {
  NoFile,         // missing, unreadable, or not text of the code page: all defaults
  TooFewLines,    // fewer than 35 lines: all defaults
  Stopped,        // a short or non-numeric value stopped reading; later values keep defaults
  Complete,       // every value read: the service configuration may be fetched
};

// Reads the 35 lines of a settings file's bytes into `settings` (which holds the defaults).
SettingsReadEnd ReadSettingsBytes(std::string_view bytes, GameSettings& settings);

// Applies the service configuration: three fetches of the configuration page, looking for
// "CTGamesPause", "WTGamesPause", "WTGamesPatt", "StatPath" and "AccPath".
void ApplyServiceConfiguration(GameSettings& settings, ServiceConfigFetcher& fetcher);

// Start-up: every default, then the file if it can be read, then (after a complete file and with
// a fetcher) the service configuration.
GameSettings LoadSettings(const std::filesystem::path& path,
                          ServiceConfigFetcher* fetcher = nullptr);

// The 35 lines the writer produces (code page 1251, without line ends).
std::array<std::string, kSettingsLines> BuildSettingsLines(const GameSettings& settings);

struct SettingsWriteResult {
  bool written = false;
  std::string message;  // on failure: "Can`t save options!" in the current language
};

// Shutdown: writes the file from the settings, atomically, trying twice. Nothing is written when
// the start-up found the player files missing or damaged (playerFilesOk false). Deleting the
// temporary menu-music file, which comes first at every call, is the caller's.
SettingsWriteResult SaveSettings(const std::filesystem::path& path, const GameSettings& settings,
                                 bool playerFilesOk = true);

}  // namespace welka
