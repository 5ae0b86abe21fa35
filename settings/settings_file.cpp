#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

#include "base/cp1251.h"
#include "base/file_io.h"
#include "settings/text_cipher.h"
#include "settings/words.h"

namespace welka {
namespace {

constexpr unsigned char kGifOn = 0xE8;   // "и"
constexpr unsigned char kGifOff = 0xEB;  // "л"

constexpr std::size_t kNickLength = 12;
constexpr std::size_t kCityLength = 15;

// Highest country index per continent digit 1..6.
constexpr int kCountryMax[7] = {0, 48, 51, 35, 14, 23, 54};

// A decimal number with optional blanks around it and an optional sign.
std::optional<int> ParseNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return std::nullopt;  // "+-3" is no number
  }
  if (text.empty()) return std::nullopt;
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// A text value of the file as the game keeps it: the line without line breaks (a CR or LF alone
// is no line end of the file, but no part of a name either); nullopt when the line holds a byte
// that is no character of the code page, which makes the value unreadable (its default stays).
std::optional<std::string> CleanLine(std::string_view line) {
  if (line.find(static_cast<char>(kCp1251Unassigned)) != std::string_view::npos) return std::nullopt;
  std::string out;
  for (const char c : line)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

// Code page 1251 to UTF-8 (CleanLine has made sure every byte is a character).
std::string Text(std::string_view cp1251) { return Cp1251ToUtf8Lenient(cp1251); }

// UTF-8 to code page 1251 for the file: characters the page lacks become "?", and line breaks
// are dropped so that a value can never split the file's lines.
std::string FileText(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const auto step = DecodeUtf8(utf8);
    if (!step) {
      out += '?';
      utf8.remove_prefix(1);
      continue;
    }
    utf8.remove_prefix(step->length);
    if (step->cp == '\r' || step->cp == '\n') continue;
    out += static_cast<char>(CodePointToCp1251(step->cp).value_or('?'));
  }
  return out;
}

// A text setting as it comes back from the file: written as FileText, read as CleanLine, cut to
// `maxChars`; nullopt when it would read back as no value (shorter than `minChars`).
std::optional<std::string> StoredText(std::string_view utf8, std::size_t minChars,
                                      std::size_t maxChars = std::string::npos) {
  const std::string bytes = FileText(utf8).substr(0, maxChars);
  if (bytes.size() < minChars) return std::nullopt;
  return Text(bytes);
}

// The same for a line of the file.
std::optional<std::string> LineText(std::string_view line, std::size_t minChars,
                                    std::size_t maxChars = std::string::npos) {
  const auto clean = CleanLine(line);
  if (!clean) return std::nullopt;
  const std::string bytes = clean->substr(0, maxChars);
  if (bytes.size() < minChars) return std::nullopt;
  return Text(bytes);
}

std::string Number(int v) { return std::to_string(v); }

std::string FlagChar(bool on) { return on ? "1" : "0"; }

// Decodes line 2, position by position, as far as the line reaches.
void ReadGeneralFlags(std::string_view line, GameSettings& s) {
  const auto at = [&](std::size_t pos) -> int {
    return pos < line.size() ? static_cast<unsigned char>(line[pos]) : -1;
  };
  const auto digit = [&](std::size_t pos, char lo, char hi) -> std::optional<int> {
    const int c = at(pos);
    if (c >= lo && c <= hi) return c - '0';
    return std::nullopt;
  };
  const auto flag = [&](std::size_t pos, bool& target) {
    if (at(pos) == '1') target = true;
    if (at(pos) == '0') target = false;
  };
  if (const int c = at(0); c >= '1' && c <= '9') s.language = c - '0';
  if (const int c = at(0); c >= 'a' && c <= 'k') s.language = 10 + (c - 'a');
  switch (at(1)) {
    case '0': s.soundOn = false; s.musicOn = false; break;
    case '1': s.soundOn = true; s.musicOn = true; break;
    case '2': s.soundOn = true; s.musicOn = false; break;
    case '3': s.soundOn = false; s.musicOn = true; break;
    default: break;
  }
  flag(2, s.gifAnimations);
  flag(3, s.flyingCards);
  if (const auto v = digit(4, '1', '2')) s.listMode = *v;
  flag(5, s.netMode);
  flag(6, s.ownCursor);
  if (const auto v = digit(7, '1', '6')) s.speed = *v;
  if (const auto v = digit(8, '1', '5')) s.windowSize = *v;
  if (at(9) >= 0) s.firstStartReported = at(9) == 'R';
  if (at(10) >= 0) s.likeSent = at(10) == 'L';
  if (at(11) >= 0) s.radioFromServer = at(11) == '0';
  if (const auto v = digit(12, '0', '9')) s.captionStyle = *v;
  flag(13, s.newButtons);
  flag(14, s.auxPackDesign);
  if (const auto v = digit(15, '1', '3')) s.auxDesign = *v;
  if (const auto v = digit(16, '0', '1')) s.menuDesign = *v;
  if (const auto v = digit(17, '0', '1')) s.tableDesign = *v;
  flag(18, s.saluteButtons);
  flag(19, s.saluteCards);
}

bool ValidCountry(std::string_view code) {
  if (code.size() != 5 || code[0] < '1' || code[0] > '6' || code[1] != '-') return false;
  int index = 0;
  for (std::size_t i = 2; i < 5; ++i) {
    if (code[i] < '0' || code[i] > '9') return false;
    index = index * 10 + (code[i] - '0');
  }
  return index <= kCountryMax[code[0] - '0'];
}

// Lines 4 to 35, each value on its own: a line that does not hold a value (too short, not a
// number, not text of the code page) leaves that value as it was — the default — and reading
// goes on with the next line; one odd line never costs the rest of the file. `L(n)` is line n
// (1-based). Returns true when every value was read from its line.
bool ReadValues(const std::vector<std::string_view>& lines, GameSettings& s) {
  const auto L = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  bool all = true;
  const auto take = [&all](const auto& value, auto& target) {
    if (value) {
      target = *value;
    } else {
      all = false;
    }
  };
  take(ParseNumber(L(4)), s.deck);
  const auto back = L(6).size() >= 3 ? ParseNumber(L(6).substr(0, 2)) : std::nullopt;
  take(back, s.back);
  if (back) s.keepOneBack = L(6)[2] == '1';
  s.variant = !L(8).empty() && L(8)[0] == '1' ? 1 : !L(8).empty() && L(8)[0] == '3' ? 3 : 2;
  s.openCardsAtEnd = !(L(8).size() >= 2 && L(8)[1] == '0');

  for (int slot = 0; slot < 4; ++slot) take(LineText(L(10 + slot), 2), s.fonts[slot]);
  for (int slot = 0; slot < 4; ++slot) {
    const auto scale = ParseNumber(L(14 + slot));
    take(scale ? std::optional(std::clamp(*scale, kFontScaleMin, kFontScaleMax)) : std::nullopt,
         s.fontScales[slot]);
  }
  take(LineText(L(19), 1), s.serverIp);
  take(LineText(L(20), 1), s.serverPort);

  const auto background = L(22).size() >= 3 ? ParseNumber(L(22).substr(0, 2)) : std::nullopt;
  const auto tint = L(22).size() >= 3 ? ParseNumber(L(22).substr(2, 1)) : std::nullopt;
  take(background && tint ? background : std::nullopt, s.background);
  take(background && tint ? tint : std::nullopt, s.tint);

  take(LineText(L(24), 1), s.playerName);

  // The world-top-ten fields start again from their defaults (line 25 is not examined).
  const GameSettings defaults;
  s.recordsStored = defaults.recordsStored;
  s.recordsAddress = defaults.recordsAddress;
  s.nick = defaults.nick;
  s.country = defaults.country;
  s.city = defaults.city;
  s.sex = defaults.sex;
  s.statsStored = defaults.statsStored;
  s.statsAddress = defaults.statsAddress;
  if (const auto plain = L(26).empty() ? std::nullopt : DecipherText(L(26))) {
    s.recordsStored = std::string(L(26));
    s.recordsAddress = Text(*plain);
  } else {
    all = false;
  }
  take(LineText(L(27), 1, kNickLength), s.nick);
  if (ValidCountry(L(28))) {
    s.country = std::string(L(28));
  } else {
    all = false;
  }
  take(LineText(L(29), 1, kCityLength), s.city);
  if (const auto sex = LineText(L(30), 1, 1)) {
    s.sex = *sex == "W" ? "W" : "M";
  } else {
    all = false;
  }
  if (const auto plain = DecipherText(L(31))) {  // taken even when empty
    s.statsStored = std::string(L(31));
    s.statsAddress = Text(*plain);
  } else {
    all = false;
  }

  s.saveGif = L(33).size() == 1 && static_cast<unsigned char>(L(33)[0]) == kGifOn;
  take(ParseNumber(L(34)), s.gifSource);
  take(ParseNumber(L(35)), s.gifDelay);
  return all;
}

// The value after a marker of the configuration page: from the second character after the
// marker up to the next "#". nullopt when the marker is absent or no "#" follows.
std::optional<std::string> MarkedValue(std::string_view page, std::string_view marker) {
  const std::size_t at = page.find(marker);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + marker.size() + 1;
  if (start > page.size()) return std::nullopt;
  const std::size_t end = page.find('#', start);
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(page.substr(start, end - start));
}

}  // namespace

SettingsReadEnd ReadSettingsBytes(std::string_view bytes, GameSettings& s) {
  // Lines after the 35th are not read. A file whose line ends have all been turned into LF (an
  // editor, a copy) is read by its LF: a file of 35 lines ended by CR LF always holds a CR LF.
  const std::string_view lineBreak = LineBreakOf(bytes);
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  for (std::string_view line; lines.size() < kSettingsLines && NextLine(bytes, pos, line, lineBreak);)
    lines.push_back(line);
  if (lines.size() < kSettingsLines) return SettingsReadEnd::TooFewLines;
  ReadGeneralFlags(lines[1], s);
  return ReadValues(lines, s) ? SettingsReadEnd::Complete : SettingsReadEnd::Partial;
}

void ApplyServiceConfiguration(GameSettings& s, ServiceConfigFetcher& fetcher) {
  const std::string url = ServiceConfigurationAddress();
  if (const auto page = fetcher.FetchPage(url)) {
    s.chatAvailable = page->find("CTGamesPause") == std::string::npos;
    if (page->find("WTGamesPause") != std::string::npos) {
      s.worldTopTenAvailable = false;
    } else {
      if (const auto stored = MarkedValue(*page, "WTGamesPatt")) {
        if (const auto plain = DecipherText(*stored)) {
          s.recordsStored = *stored;
          s.recordsAddress = Text(*plain);
        }
      }
      s.worldTopTenAvailable = true;
    }
  } else {
    s.worldTopTenAvailable = true;
    s.chatAvailable = true;
  }
  if (const auto page = fetcher.FetchPage(url)) {
    if (const auto stored = MarkedValue(*page, "StatPath")) {
      if (const auto plain = DecipherText(*stored)) {
        s.statsStored = *stored;
        s.statsAddress = Text(*plain);
      }
    }
  }
  s.accountAddress = BuiltInAccountAddress();
  if (const auto page = fetcher.FetchPage(url)) {
    if (const auto stored = MarkedValue(*page, "AccPath")) {
      if (const auto plain = DecipherText(*stored)) s.accountAddress = Text(*plain);
    }
  }
}

GameSettings LoadSettings(const std::filesystem::path& path, ServiceConfigFetcher* fetcher) {
  GameSettings settings;
  FileBytes file = ReadFileBounded(path, kSettingsReadLimit);
  if (file.status == ReadStatus::Unreadable) file = ReadFileBounded(path, kSettingsReadLimit);
  if (file.status == ReadStatus::Missing || file.status == ReadStatus::Unreadable)
    return settings;
  if (file.status == ReadStatus::TooLarge) {
    // Only a prefix was read: its first 35 lines count only when a 36th line begins after them.
    std::size_t pos = 0;
    int complete = 0;
    for (std::string_view line; complete <= kSettingsLines &&
                                NextLine(file.bytes, pos, line, LineBreakOf(file.bytes));)
      ++complete;
    if (complete <= kSettingsLines) return settings;
  }
  const SettingsReadEnd end = ReadSettingsBytes(file.bytes, settings);
  if (end != SettingsReadEnd::TooFewLines && fetcher != nullptr)
    ApplyServiceConfiguration(settings, *fetcher);
  return settings;
}

GameSettings StorableSettings(const GameSettings& in) {
  const GameSettings d;
  GameSettings s = in;
  const auto within = [](int& v, int lo, int hi, int otherwise) {
    if (v < lo || v > hi) v = otherwise;
  };
  within(s.language, 0, 20, d.language);
  within(s.listMode, 1, 2, d.listMode);
  within(s.speed, 1, 6, 4);
  within(s.windowSize, 1, 5, d.windowSize);
  s.captionStyle = s.captionStyle < 0 ? d.captionStyle : Number(s.captionStyle)[0] - '0';
  within(s.auxDesign, 1, 3, 1);
  s.menuDesign = s.menuDesign == 1 ? 1 : 0;
  s.tableDesign = s.tableDesign == 1 ? 1 : 0;
  within(s.back, -9, 99, d.back);  // two characters
  within(s.variant, 1, 3, d.variant);
  for (int slot = 0; slot < 4; ++slot) {
    s.fonts[slot] = StoredText(s.fonts[slot], 2).value_or(d.fonts[slot]);
    s.fontScales[slot] = std::clamp(s.fontScales[slot], kFontScaleMin, kFontScaleMax);
  }
  s.serverIp = StoredText(s.serverIp, 1).value_or(d.serverIp);
  s.serverPort = StoredText(s.serverPort, 1).value_or(d.serverPort);
  if (s.background < -9 || s.background > 99 || s.tint < 0 || s.tint > 9) {  // 2 and 1 characters
    s.background = d.background;
    s.tint = d.tint;
  }
  s.playerName = StoredText(s.playerName, 1).value_or(d.playerName);
  const auto plainRecords = s.recordsStored.empty() ? std::nullopt : DecipherText(s.recordsStored);
  s.recordsStored = plainRecords ? s.recordsStored : d.recordsStored;
  s.recordsAddress = plainRecords ? Text(*plainRecords) : d.recordsAddress;
  s.nick = StoredText(s.nick, 1, kNickLength).value_or(d.nick);
  if (!ValidCountry(s.country)) s.country = d.country;
  s.city = StoredText(s.city, 1, kCityLength).value_or(d.city);
  if (s.sex != "W") s.sex = "M";
  const auto plainStats = DecipherText(s.statsStored);
  s.statsStored = plainStats ? s.statsStored : d.statsStored;
  s.statsAddress = plainStats ? Text(*plainStats) : d.statsAddress;
  return s;
}

std::array<std::string, kSettingsLines> BuildSettingsLines(const GameSettings& s) {
  // The flag strings of lines 2 and 8 follow their own rules for values out of range ("#", or
  // "4" for the speed), which read back as StorableSettings says; every other value is written
  // as the file can hold it.
  const GameSettings stored = StorableSettings(s);
  std::string general(20, '#');
  if (s.language >= 0 && s.language <= 9) general[0] = static_cast<char>('0' + s.language);
  if (s.language >= 10 && s.language <= 20) general[0] = static_cast<char>('a' + s.language - 10);
  general[1] = s.soundOn ? (s.musicOn ? '1' : '2') : (s.musicOn ? '3' : '0');
  general[2] = FlagChar(s.gifAnimations)[0];
  general[3] = FlagChar(s.flyingCards)[0];
  if (s.listMode == 1 || s.listMode == 2) general[4] = static_cast<char>('0' + s.listMode);
  general[5] = FlagChar(s.netMode)[0];
  general[6] = FlagChar(s.ownCursor)[0];
  general[7] = s.speed >= 1 && s.speed <= 6 ? static_cast<char>('0' + s.speed) : '4';
  if (s.windowSize >= 1 && s.windowSize <= 5) general[8] = static_cast<char>('0' + s.windowSize);
  if (s.firstStartReported) general[9] = 'R';
  if (s.likeSent) general[10] = 'L';
  general[11] = s.radioFromServer ? '0' : '1';
  if (s.captionStyle >= 0) general[12] = Number(s.captionStyle)[0];
  general[13] = FlagChar(s.newButtons)[0];
  general[14] = FlagChar(s.auxPackDesign)[0];
  general[15] = s.auxDesign >= 1 && s.auxDesign <= 3 ? static_cast<char>('0' + s.auxDesign) : '1';
  general[16] = s.menuDesign == 1 ? '1' : '0';
  general[17] = s.tableDesign == 1 ? '1' : '0';
  general[18] = FlagChar(s.saluteButtons)[0];
  general[19] = FlagChar(s.saluteCards)[0];

  std::string game(6, '#');
  if (s.variant >= 1 && s.variant <= 3) game[0] = static_cast<char>('0' + s.variant);
  game[1] = FlagChar(s.openCardsAtEnd)[0];

  std::string back = Number(stored.back);
  if (back.size() < 2) back.insert(0, 2 - back.size(), '0');
  std::string background = Number(stored.background) + Number(stored.tint);
  if (background.size() == 2) background.insert(0, "0");

  return {
      "<# General>",
      general,
      "<# Cards>",
      Number(stored.deck),
      "<# Decks>",
      back + FlagChar(stored.keepOneBack),
      "<# Individual>",
      game,
      "<# Fonts>",
      FileText(stored.fonts[0]),
      FileText(stored.fonts[1]),
      FileText(stored.fonts[2]),
      FileText(stored.fonts[3]),
      Number(stored.fontScales[0]),
      Number(stored.fontScales[1]),
      Number(stored.fontScales[2]),
      Number(stored.fontScales[3]),
      "<# IP & Port>",
      FileText(stored.serverIp),
      FileText(stored.serverPort),
      "<# Background>",
      background,
      "<# Name Of Player>",
      FileText(stored.playerName),
      "<# World Top Ten>",
      FileText(stored.recordsStored),
      FileText(stored.nick),
      FileText(stored.country),
      FileText(stored.city),
      FileText(stored.sex),
      FileText(stored.statsStored),
      "<# Save Games as GIF>",
      std::string(1, static_cast<char>(stored.saveGif ? kGifOn : kGifOff)),
      Number(stored.gifSource),
      Number(stored.gifDelay),
  };
}

SettingsWriteResult SaveSettings(const std::filesystem::path& path, const GameSettings& settings,
                                 bool playerFilesOk) {
  SettingsWriteResult result;
  if (!playerFilesOk) return result;
  const auto lines = BuildSettingsLines(settings);
  const std::string bytes = JoinCrLfLines(std::vector<std::string>(lines.begin(), lines.end()));
  result.written = ReplaceFileAtomically(path, bytes) || ReplaceFileAtomically(path, bytes);
  if (!result.written) result.message = std::string(Tr(Word::CantSaveOptions));
  return result;
}

}  // namespace welka
