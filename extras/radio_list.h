// The internet radio's data: the station list "QemRadio.rad" (its reader and writer), the
// countries of its filter, the radio's own state file "QemRadio.ini" and the small rules of the
// radio dialog (volume steps and pictures). See docs/formats/radio-list.md.
//
// Station line: characters 1-3 the country code, "#", characters 5-11 the station identifier,
// then "#"-separated fields: 2 name, 3 country name, 4 stream address, 5 logo resource name,
// 6 genre (optional). Lines starting with "#" are comments.
//   RUS#RUS0001#Radio Rossii#Russian Federation#http://host/stream#RRADIO_LOGO_RADROSSII#Talk#
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka {

inline constexpr std::string_view kRadioListFile = "QemRadio.rad";        // on disk
inline constexpr std::string_view kRadioServerListFile = "QemRadio.ser";  // as downloaded
inline constexpr std::string_view kRadioStateFile = "QemRadio.ini";
inline constexpr std::string_view kRadioLibraryFile = "QemRadio02.dll";

// A list larger than this is not a station list.
inline constexpr std::size_t kMaxRadioListBytes = 1 << 20;
inline constexpr std::size_t kMaxRadioStations = 5000;

struct RadioStation {
  std::string country;      // "RUS": the code of the filter's country
  std::string id;           // seven characters, unique in the list
  std::string name;         // UTF-8
  std::string countryName;  // "Russian Federation"
  std::string address;      // http:// or https:// stream address
  std::string logo;         // resource name in the radio library ("RRADIO_LOGO_..."), may be empty
  std::string genre;        // may be empty
  bool operator==(const RadioStation&) const = default;
};

// Reads a station list. Text that is not UTF-8 is read as code page 1251. A line that is not a
// station (too few fields, a country code or identifier of the wrong length, an empty name, an
// address that is not http:// or https://, a control character, a logo name that is not a
// resource name, an identifier seen before) is skipped and described in `errors` when given.
std::vector<RadioStation> ParseRadioList(std::string_view text,
                                         std::vector<std::string>* errors = nullptr);

// Writes a list: the comment lines (each written after "# "), then one line per station, CR LF
// endings, UTF-8. Nullopt when a station could not be read back as it is (a field holding "#" or
// a line break, a code or identifier of the wrong length, ...); `error` says which.
std::optional<std::string> FormatRadioList(const std::vector<RadioStation>& stations,
                                           const std::vector<std::string>& comments = {},
                                           std::string* error = nullptr);

enum class RadioListStatus { Ok, Missing, Unreadable, TooLarge };
struct RadioListFile {
  RadioListStatus status = RadioListStatus::Missing;
  std::vector<RadioStation> stations;
  std::vector<std::string> errors;  // lines that were skipped
};
RadioListFile ReadRadioListFile(const std::filesystem::path& path);
// Replaces the file atomically; false (with the reason) when the list cannot be written.
bool WriteRadioListFile(const std::filesystem::path& path, const std::vector<RadioStation>& stations,
                        const std::vector<std::string>& comments = {}, std::string* error = nullptr);

// --- The countries of the filter ------------------------------------------------------------

struct RadioCountry {
  std::string_view code;  // "RUS"
  std::string_view name;  // "Russian Federation" (the list entry)
  std::string_view flag;  // ISO 3166 code of its flag picture: "ru"
};
inline constexpr int kRadioCountryCount = 28;
// In list order (entry 1 .. 28 of the filter; entry 0 is "All").
const std::array<RadioCountry, kRadioCountryCount>& RadioCountries();
// The country of a code; nullptr when the code is not one of the 28.
const RadioCountry* FindRadioCountry(std::string_view code);

// The stations the filter shows, in list order: every station for filter 0 ("All"), those of
// the country for 1..28, none for another filter.
std::vector<const RadioStation*> FilterStations(const std::vector<RadioStation>& stations,
                                                int filter);
const RadioStation* FindStation(const std::vector<RadioStation>& stations, std::string_view id);

// --- The radio's state ("QemRadio.ini") -------------------------------------------------------

inline constexpr int kDefaultRadioVolume = 30;

struct RadioState {
  std::string name;
  std::string address;
  std::string countryName;
  std::string logo;
  bool playing = false;
  int volume = kDefaultRadioVolume;  // 0..100
  int filter = 0;                    // 0 "All", 1..28 a country
  bool operator==(const RadioState&) const = default;
};

// The built-in default station (a public broadcaster of the Russian Federation), stopped,
// volume 30, filter "All".
RadioState DefaultRadioState();

// Seven lines: name, address, country name, logo, "1" when playing, volume, filter. A missing
// or empty line keeps its default; a volume or filter that is no number keeps its default; a
// number out of range is brought into range.
RadioState ParseRadioState(std::string_view text);
std::string FormatRadioState(const RadioState& state);
// The state of the file, or the defaults when it is missing or unreadable.
RadioState ReadRadioStateFile(const std::filesystem::path& path);
bool WriteRadioStateFile(const std::filesystem::path& path, const RadioState& state,
                         std::string* error = nullptr);

// The station as the current one of the state (name, address, country, logo).
void SetCurrentStation(RadioState& state, const RadioStation& station);

// --- Small rules of the dialog ----------------------------------------------------------------

// The volume after a press of plus (+10) or minus (-10), within 0..100.
int StepRadioVolume(int volume, int delta);
// "RRADIO_VOLUME00" for 0, "...01" for 1..10, "...02" for 11..20, ... "...10" for 91..100.
std::string RadioVolumePicture(int volume);

}  // namespace welka
