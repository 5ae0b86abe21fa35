#include "settings/settings_file.h"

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

// Code page 1251 line to UTF-8 (the reader has made sure every byte is a character).
std::string Text(std::string_view line) { return Cp1251ToUtf8Lenient(line); }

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

// Step 8 of reading: the values after line 8, each step only when the one before succeeded.
// `L(n)` is line n (1-based). Returns true when the chain ran to its end.
bool ReadChain(const std::vector<std::string_view>& lines, GameSettings& s) {
  const auto L = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  for (int slot = 0; slot < 4; ++slot) {
    if (L(10 + slot).size() < 2) return false;
    s.fonts[slot] = Text(L(10 + slot));
  }
  for (int slot = 0; slot < 4; ++slot) {
    const auto v = ParseNumber(L(14 + slot));
    if (!v) return false;
    s.fontScales[slot] = *v;
  }
  if (L(18).empty() || L(19).empty()) return false;
  s.serverIp = Text(L(19));
  if (L(20).empty()) return false;
  s.serverPort = Text(L(20));

  if (L(21).empty() || L(22).size() < 3) return false;
  const auto background = ParseNumber(L(22).substr(0, 2));
  const auto tint = ParseNumber(L(22).substr(2, 1));
  if (!background || !tint) return false;
  s.background = *background;
  s.tint = *tint;

  if (L(23).empty() || L(24).empty()) return false;
  s.playerName = Text(L(24));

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
  if (L(26).empty()) return false;
  if (const auto plain = DecipherText(L(26))) {
    s.recordsStored = std::string(L(26));
    s.recordsAddress = Text(*plain);
  }
  if (L(27).empty()) return false;
  s.nick = Text(L(27).substr(0, 12));
  if (L(28).empty()) return false;
  if (ValidCountry(L(28))) s.country = std::string(L(28));
  if (L(29).empty()) return false;
  s.city = Text(L(29).substr(0, 15));
  if (L(30).empty()) return false;
  const std::string_view sex = L(30).substr(0, 1);
  s.sex = sex == "M" || sex == "W" ? std::string(sex) : "M";
  if (const auto plain = DecipherText(L(31))) {  // taken even when empty
    s.statsStored = std::string(L(31));
    s.statsAddress = Text(*plain);
  }

  s.saveGif = L(33).size() == 1 && static_cast<unsigned char>(L(33)[0]) == kGifOn;
  const auto source = ParseNumber(L(34));
  if (!source) return false;
  s.gifSource = *source;
  const auto delay = ParseNumber(L(35));
  if (!delay) return false;
  s.gifDelay = *delay;
  return true;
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
  // Lines after the 35th are not read.
  const std::vector<std::string_view> lines = SplitCrLfLines(bytes, kSettingsLines);
  if (lines.size() < kSettingsLines) return SettingsReadEnd::TooFewLines;
  for (const std::string_view line : lines)
    if (line.find(static_cast<char>(kCp1251Unassigned)) != std::string_view::npos)
      return SettingsReadEnd::NoFile;  // not text of the code page: read as no file at all

  GameSettings read = s;
  const auto L = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  ReadGeneralFlags(L(2), read);
  SettingsReadEnd end = SettingsReadEnd::Stopped;
  // Lines 4, 6 and 8, then the chain; a failure keeps what was read before it.
  if (const auto deck = ParseNumber(L(4))) {
    read.deck = *deck;
    if (L(6).size() >= 3) {
      if (const auto back = ParseNumber(L(6).substr(0, 2))) {
        read.back = *back;
        read.keepOneBack = L(6)[2] == '1';
        read.variant = !L(8).empty() && L(8)[0] == '1'   ? 1
                       : !L(8).empty() && L(8)[0] == '3' ? 3
                                                         : 2;
        read.openCardsAtEnd = !(L(8).size() >= 2 && L(8)[1] == '0');
        if (ReadChain(lines, read)) end = SettingsReadEnd::Complete;
      }
    }
  }
  s = read;
  return end;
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
    if (SplitCrLfLines(file.bytes, kSettingsLines + 1).size() <= kSettingsLines) return settings;
  }
  const SettingsReadEnd end = ReadSettingsBytes(file.bytes, settings);
  if (end == SettingsReadEnd::Complete && fetcher != nullptr)
    ApplyServiceConfiguration(settings, *fetcher);
  return settings;
}

std::array<std::string, kSettingsLines> BuildSettingsLines(const GameSettings& s) {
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

  std::string back = Number(s.back);
  if (back.size() < 2) back.insert(0, 2 - back.size(), '0');
  std::string background = Number(s.background) + Number(s.tint);
  if (background.size() == 2) background.insert(0, "0");

  return {
      "<# General>",
      general,
      "<# Cards>",
      Number(s.deck),
      "<# Decks>",
      back + FlagChar(s.keepOneBack),
      "<# Individual>",
      game,
      "<# Fonts>",
      FileText(s.fonts[0]),
      FileText(s.fonts[1]),
      FileText(s.fonts[2]),
      FileText(s.fonts[3]),
      Number(s.fontScales[0]),
      Number(s.fontScales[1]),
      Number(s.fontScales[2]),
      Number(s.fontScales[3]),
      "<# IP & Port>",
      FileText(s.serverIp),
      FileText(s.serverPort),
      "<# Background>",
      background,
      "<# Name Of Player>",
      FileText(s.playerName),
      "<# World Top Ten>",
      FileText(s.recordsStored),
      FileText(s.nick),
      FileText(s.country),
      FileText(s.city),
      FileText(s.sex),
      FileText(s.statsStored),
      "<# Save Games as GIF>",
      std::string(1, static_cast<char>(s.saveGif ? kGifOn : kGifOff)),
      Number(s.gifSource),
      Number(s.gifDelay),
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
