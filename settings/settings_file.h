// The settings file "Welka.ini": 35 positional lines in code page 1251 ended by CR LF, read once
// at start-up and written when the program closes. What the writer writes, the reader reads back
// as the same settings; one odd line costs only its own value. Format, reading rules and edge
// cases: docs/formats/settings-file.md.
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
// Font scales are percent within these bounds (a scale read or written beyond them is held at
// the nearer bound).
inline constexpr int kFontScaleMin = 50;
inline constexpr int kFontScaleMax = 150;

// The network look-up of the service configuration at start-up (a GET of the configuration page
// whose address ServiceConfigurationAddress() gives). The online layer implements it; without
// one no look-up happens and World Top Ten and Chat stay unavailable.
class ServiceConfigFetcher {
 public:
  virtual ~ServiceConfigFetcher() = default;
  // The page as UTF-8 text, or nullopt when the request failed.
  virtual std::optional<std::string> FetchPage(const std::string& url) = 0;
};

// How reading went.
enum class SettingsReadEnd {
  TooFewLines,  // fewer than 35 lines: all defaults
  Partial,      // some lines held no value (too short, not a number, not text of the code page):
                // those values keep their defaults, every other value was read
  Complete,     // every value read from its line
};

// Reads the 35 lines of a settings file's bytes into `settings` (which holds the defaults).
SettingsReadEnd ReadSettingsBytes(std::string_view bytes, GameSettings& settings);

// Applies the service configuration: three fetches of the configuration page, looking for
// "CTGamesPause", "WTGamesPause", "WTGamesPatt", "StatPath" and "AccPath".
void ApplyServiceConfiguration(GameSettings& settings, ServiceConfigFetcher& fetcher);

// Start-up: every default, then the file if it can be read, then (after a file of 35 lines, and
// with a fetcher) the service configuration.
GameSettings LoadSettings(const std::filesystem::path& path,
                          ServiceConfigFetcher* fetcher = nullptr);

// The settings as the file holds them: what writing and then reading them gives. A value the file
// cannot hold is replaced the way the writer's rules say (speed 7 becomes 4, window size 0 the
// default 1), a text without its line breaks and in code page 1251 ("?" for what the page lacks),
// cut to its length (nickname 12, city 15), and a text that would read back as no value (an
// empty name, a font name of one character) or a country code the reader refuses becomes the
// default. Font scales are held within 50..150. Settings that came from reading a file are
// returned unchanged.
GameSettings StorableSettings(const GameSettings& settings);

// The 35 lines the writer produces from StorableSettings(settings) (code page 1251, without line
// ends).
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
