/*
 * Reads, checks and writes the radio station list and the saved radio state. ParseRadioList turns
 * text into stations, keeping only lines in which Problem finds nothing wrong and whose identifier
 * is new; FormatRadioList applies the same rules, plus fields without surrounding blanks, and
 * writes lines that parse back to the same stations. The state file holds one value per line in a
 * fixed order, with values from DefaultRadioState for anything missing or refused. A station
 * filter is 0 for all or a 1-based index into RadioCountries.
 */
#include "extras/radio_list.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "base/file_io.h"
#include "extras/text_fields.h"

namespace welka {
namespace {

constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kIdLength = 7;
constexpr std::size_t kMinFields = 6;  // code, id, name, country, address, logo

bool HasControlCharacter(std::string_view text) {
  // Bytes below 0x20 and DEL count; bytes from 0x80 up, as in UTF-8 text, pass.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// Only web streams: a list must not make the player open local files or other schemes.
bool IsStreamAddress(std::string_view address) {
  const std::size_t hostStart = StartsWithNoCase(address, "http://")    ? 7
                                : StartsWithNoCase(address, "https://") ? 8
                                                                        : 0;
  // A missing scheme, or a scheme with nothing after it, is refused; then blanks, tabs, quotes,
  // angle brackets and backslashes anywhere in the address refuse it.
  if (hostStart == 0 || address.size() == hostStart) return false;
  return address.find_first_of(" \t\"<>\\") == std::string_view::npos;
}

bool IsResourceName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Why the fields are not a station; empty when they are one.
std::string Problem(const RadioStation& s) {
  // The checks run in this order and the first one that fails is reported, so a wrong length is
  // reported before any content fault.
  if (s.country.size() != kCodeLength) return "the country code is not three characters";
  if (s.id.size() != kIdLength) return "the identifier is not seven characters";
  for (const std::string* field : {&s.country, &s.id, &s.name, &s.countryName, &s.address,
                                   &s.logo, &s.genre}) {
    if (HasControlCharacter(*field)) return "a field holds a control character";
    // '#' separates the fields, so a field holding it would split into other fields when the
    // written list is read back.
    if (field->find('#') != std::string::npos) return "a field holds \"#\"";
  }
  if (s.name.empty()) return "the station has no name";
  if (!IsStreamAddress(s.address)) return "the stream address is not an http:// or https:// address";
  if (!IsResourceName(s.logo)) return "the logo is not a resource name";
  return {};
}

std::optional<int> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be the number: "12x" and "" give nullopt, " 40 " gives 40.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::vector<RadioStation> ParseRadioList(std::string_view text, std::vector<std::string>* errors) {
  const std::string utf8 = AsUtf8(text);
  std::vector<RadioStation> stations;
  std::set<std::string, std::less<>> ids;
  int lineNumber = 0;
  auto skip = [&](const std::string& why) {
    if (errors) errors->push_back("line " + std::to_string(lineNumber) + ": " + why);
  };
  for (const std::string_view line : TextLines(utf8)) {
    ++lineNumber;
    // Only a '#' in the first column makes a comment line; a line of blanks is skipped as well.
    if (Trimmed(line).empty() || line.front() == '#') continue;
    // The check comes before the line is parsed, so reading stops at the first station line past
    // the cap, reported once.
    if (stations.size() == kMaxRadioStations) {
      skip("more than " + std::to_string(kMaxRadioStations) + " stations; the rest is not read");
      break;
    }
    const std::vector<std::string_view> fields = SplitOn(line, '#');
    if (fields.size() < kMinFields) {
      skip("fewer than six fields");
      continue;
    }
    // Country code and identifier are kept untrimmed and checked by length alone; the other fields
    // are trimmed. A seventh field is the optional genre, and fields past it are ignored.
    RadioStation s{std::string(fields[0]), std::string(fields[1]),
                   std::string(Trimmed(fields[2])), std::string(Trimmed(fields[3])),
                   std::string(Trimmed(fields[4])), std::string(Trimmed(fields[5])),
                   fields.size() > 6 ? std::string(Trimmed(fields[6])) : std::string()};
    if (const std::string why = Problem(s); !why.empty()) {
      skip(why);
      continue;
    }
    // The first station with an identifier is kept; later ones with the same identifier are
    // reported and dropped.
    if (!ids.insert(s.id).second) {
      skip("the identifier " + s.id + " is used by an earlier station");
      continue;
    }
    stations.push_back(std::move(s));
  }
  return stations;
}

std::optional<std::string> FormatRadioList(const std::vector<RadioStation>& stations,
                                           const std::vector<std::string>& comments,
                                           std::string* error) {
  std::vector<std::string> lines;
  for (const std::string& comment : comments) {
    if (HasControlCharacter(comment)) {
      if (error) *error = "a comment holds a control character";
      return std::nullopt;
    }
    // An empty comment becomes a bare "#" line, which parsing skips like any comment.
    lines.push_back(comment.empty() ? "#" : "# " + comment);
  }
  std::set<std::string, std::less<>> ids;
  for (const RadioStation& s : stations) {
    std::string why = Problem(s);
    // Identifiers are recorded only for stations that passed Problem, and the second use of an
    // identifier is the one reported.
    if (why.empty() && !ids.insert(s.id).second) why = "the identifier is used twice";
    // Trimmed fields would not read back as written.
    for (const std::string* field : {&s.name, &s.countryName, &s.address, &s.logo, &s.genre})
      if (why.empty() && Trimmed(*field).size() != field->size())
        why = "a field begins or ends with a blank";
    if (!why.empty()) {
      if (error) *error = "station " + s.id + ": " + why;
      return std::nullopt;
    }
    // The trailing '#' makes an eighth, empty field, which ParseRadioList ignores.
    lines.push_back(s.country + "#" + s.id + "#" + s.name + "#" + s.countryName + "#" +
                    s.address + "#" + s.logo + "#" + s.genre + "#");
  }
  return JoinCrLfLines(lines);
}

RadioListFile ReadRadioListFile(const std::filesystem::path& path) {
  RadioListFile result;
  const FileBytes file = ReadFileBounded(path, kMaxRadioListBytes);
  // On any status but Ok the result has no stations and no errors.
  switch (file.status) {
    case ReadStatus::Missing: result.status = RadioListStatus::Missing; return result;
    case ReadStatus::Unreadable: result.status = RadioListStatus::Unreadable; return result;
    case ReadStatus::TooLarge: result.status = RadioListStatus::TooLarge; return result;
    case ReadStatus::Ok: break;
  }
  result.status = RadioListStatus::Ok;
  result.stations = ParseRadioList(file.bytes, &result.errors);
  return result;
}

bool WriteRadioListFile(const std::filesystem::path& path, const std::vector<RadioStation>& stations,
                        const std::vector<std::string>& comments, std::string* error) {
  const auto text = FormatRadioList(stations, comments, error);
  // Nothing is written when formatting fails; error then holds the formatting reason.
  return text && ReplaceFileAtomically(path, *text, error);
}

const std::array<RadioCountry, kRadioCountryCount>& RadioCountries() {
  static constexpr std::array<RadioCountry, kRadioCountryCount> kCountries{{
      {"RUS", "Russian Federation", "ru"}, {"UA0", "Ukraine", "ua"},
      {"BEL", "Belarus", "by"},            {"MOL", "Moldova", "md"},
      {"EST", "Estonia", "ee"},            {"LAT", "Latvia", "lv"},
      {"LIT", "Lithuania", "lt"},          {"ARM", "Armenia", "am"},
      {"GEO", "Georgia", "ge"},            {"AZE", "Azerbaijan", "az"},
      {"KZ0", "Kazakhstan", "kz"},         {"UZ0", "Uzbekistan", "uz"},
      {"USA", "USA", "us"},                {"CAN", "Canada", "ca"},
      {"UK0", "United Kingdom", "gb"},     {"AUS", "Australia", "au"},
      {"DE0", "Deutschland", "de"},        {"FRA", "France", "fr"},
      {"ITA", "Italy", "it"},              {"NED", "Netherlands", "nl"},
      {"SWE", "Sweden", "se"},             {"CZ0", "Czech Republic", "cz"},
      {"ESP", "Spain", "es"},              {"BRA", "Brazil", "br"},
      {"IND", "India", "in"},              {"CHI", "China", "cn"},
      {"JAP", "Japan", "jp"},              {"SK0", "South Korea", "kr"},
  }};
  return kCountries;
}

const RadioCountry* FindRadioCountry(std::string_view code) {
  for (const RadioCountry& c : RadioCountries())
    if (c.code == code) return &c;
  return nullptr;
}

std::vector<const RadioStation*> FilterStations(const std::vector<RadioStation>& stations,
                                                int filter) {
  std::vector<const RadioStation*> shown;
  // Filter 0 shows all stations and 1..kRadioCountryCount those of country filter - 1 in
  // RadioCountries; other values show none. The pointers point into stations and stay valid only
  // while it is unchanged.
  if (filter < 0 || filter > kRadioCountryCount) return shown;
  const std::string_view code =
      filter == 0 ? std::string_view() : RadioCountries()[static_cast<std::size_t>(filter - 1)].code;
  for (const RadioStation& s : stations)
    if (filter == 0 || s.country == code) shown.push_back(&s);
  return shown;
}

const RadioStation* FindStation(const std::vector<RadioStation>& stations, std::string_view id) {
  for (const RadioStation& s : stations)
    if (s.id == id) return &s;
  return nullptr;
}

RadioState DefaultRadioState() {
  RadioState state;
  state.name = "Радио России";
  state.address = "http://icecast.vgtrk.cdnvideo.ru/rrzonam_mp3_192kbps";
  state.countryName = "Russian Federation";
  state.logo = "RRADIO_LOGO_AVTORADIO";
  return state;
}

RadioState ParseRadioState(std::string_view text) {
  RadioState state = DefaultRadioState();
  const std::string utf8 = AsUtf8(text);
  const std::vector<std::string_view> lines = TextLines(utf8);
  auto line = [&](std::size_t i) {
    return i < lines.size() ? Trimmed(lines[i]) : std::string_view();
  };
  for (auto [index, field] : {std::pair{0, &state.name}, std::pair{1, &state.address},
                              std::pair{2, &state.countryName}, std::pair{3, &state.logo}}) {
    const std::string_view value = line(static_cast<std::size_t>(index));
    if (!value.empty() && !HasControlCharacter(value)) *field = std::string(value);
  }
  // A saved address that is not a web stream is not played: the default one is.
  if (!IsStreamAddress(state.address)) state.address = DefaultRadioState().address;
  // The logo is checked the same way, falling back to the default logo.
  if (!IsResourceName(state.logo)) state.logo = DefaultRadioState().logo;
  // Only "1" turns playing on; a missing or different line leaves it off.
  state.playing = line(4) == "1";
  // A missing or non-numeric volume keeps the RadioState default; 150 becomes 100.
  if (const auto volume = WholeNumber(line(5))) state.volume = std::clamp(*volume, 0, 100);
  if (const auto filter = WholeNumber(line(6)))
    state.filter = *filter >= 0 && *filter <= kRadioCountryCount ? *filter : 0;
  return state;
}

std::string FormatRadioState(const RadioState& state) {
  auto clean = [](const std::string& text) {
    std::string out = text;
    // A line break inside a field would shift every later line, so it becomes a blank.
    std::replace_if(out.begin(), out.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return out;
  };
  // The volume is clamped on the way out, while the filter is written as it is.
  return JoinCrLfLines({clean(state.name), clean(state.address), clean(state.countryName),
                        clean(state.logo), state.playing ? "1" : "0",
                        std::to_string(std::clamp(state.volume, 0, 100)),
                        std::to_string(state.filter)});
}

RadioState ReadRadioStateFile(const std::filesystem::path& path) {
  // A missing, unreadable or over-64 KiB file gives the defaults.
  const FileBytes file = ReadFileBounded(path, 64 * 1024);
  if (file.status != ReadStatus::Ok) return DefaultRadioState();
  return ParseRadioState(file.bytes);
}

bool WriteRadioStateFile(const std::filesystem::path& path, const RadioState& state,
                         std::string* error) {
  return ReplaceFileAtomically(path, FormatRadioState(state), error);
}

void SetCurrentStation(RadioState& state, const RadioStation& station) {
  state.name = station.name;
  state.address = station.address;
  state.countryName = station.countryName;
  state.logo = station.logo;
}

int StepRadioVolume(int volume, int delta) { return std::clamp(volume + delta, 0, 100); }

std::string RadioVolumePicture(int volume) {
  // Rounds up to a tenth, written as two digits: 0 gives "RRADIO_VOLUME00", 1 and 10 give "01", 55
  // gives "06", 100 gives "10".
  const int step = (std::clamp(volume, 0, 100) + 9) / 10;
  return std::string("RRADIO_VOLUME") + static_cast<char>('0' + step / 10) +
         static_cast<char>('0' + step % 10);
}

}  // namespace welka
