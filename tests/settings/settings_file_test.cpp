#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <vector>

#include "base/file_io.h"
#include "support/scratch_dir.h"
#include "base/cp1251.h"
#include "settings/text_cipher.h"
#include "settings/words.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

std::vector<std::string> Lines(const GameSettings& s) {
  const auto a = BuildSettingsLines(s);
  return std::vector<std::string>(a.begin(), a.end());
}

GameSettings ReadBack(const std::vector<std::string>& lines, SettingsReadEnd* end = nullptr) {
  GameSettings s;
  const SettingsReadEnd e = ReadSettingsBytes(JoinCrLfLines(lines), s);
  if (end) *end = e;
  return s;
}

// Every stored field, for comparing two records.
std::vector<std::string> Fields(const GameSettings& s) {
  std::vector<std::string> f;
  for (int v : {s.language, s.listMode, s.speed, s.windowSize, s.captionStyle, s.auxDesign,
                s.menuDesign, s.tableDesign, s.deck, s.back, s.variant, s.background, s.tint,
                s.gifSource, s.gifDelay, s.fontScales[0], s.fontScales[1], s.fontScales[2],
                s.fontScales[3]})
    f.push_back(std::to_string(v));
  for (bool v : {s.soundOn, s.musicOn, s.gifAnimations, s.flyingCards, s.netMode, s.ownCursor,
                 s.firstStartReported, s.likeSent, s.radioFromServer, s.newButtons,
                 s.auxPackDesign, s.saluteButtons, s.saluteCards, s.keepOneBack,
                 s.openCardsAtEnd, s.saveGif})
    f.push_back(v ? "on" : "off");
  for (const std::string& v : {s.fonts[0], s.fonts[1], s.fonts[2], s.fonts[3], s.serverIp,
                               s.serverPort, s.playerName, s.recordsStored, s.recordsAddress,
                               s.nick, s.country, s.city, s.sex, s.statsStored, s.statsAddress})
    f.push_back(v);
  return f;
}

TEST(SettingsFile, DefaultsWrittenAndReadBack) {
  const GameSettings defaults;
  const std::vector<std::string> lines = Lines(defaults);
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], "<# General>");
  EXPECT_EQ(lines[1], "011110141RL010020011");
  EXPECT_EQ(lines[3], "0");
  EXPECT_EQ(lines[5], "000");
  EXPECT_EQ(lines[7], "21####");
  EXPECT_EQ(lines[21], "020");
  EXPECT_EQ(lines[23], "Mr.X");
  EXPECT_EQ(lines[25], kBuiltInRecordsStored);
  EXPECT_EQ(lines[32], "\xEB");
  SettingsReadEnd end;
  EXPECT_EQ(Fields(ReadBack(lines, &end)), Fields(defaults));
  EXPECT_EQ(end, SettingsReadEnd::Complete);
  EXPECT_EQ(defaults.recordsAddress, "http://welka.example/records.php");
}

TEST(SettingsFile, EveryValueSurvivesAWriteAndARead) {
  GameSettings s;
  s.language = 9;
  s.soundOn = false;
  s.musicOn = true;
  s.gifAnimations = false;
  s.flyingCards = false;
  s.listMode = 2;
  s.netMode = true;
  s.ownCursor = false;
  s.speed = 6;
  s.windowSize = 5;
  s.firstStartReported = false;
  s.likeSent = false;
  s.radioFromServer = false;
  s.captionStyle = 7;
  s.newButtons = true;
  s.auxPackDesign = true;
  s.auxDesign = 3;
  s.menuDesign = 1;
  s.tableDesign = 1;
  s.saluteButtons = false;
  s.saluteCards = false;
  s.deck = 47;
  s.back = 12;
  s.keepOneBack = true;
  s.variant = 3;
  s.openCardsAtEnd = false;
  s.fonts = {"DejaVu Sans", "Liberation Serif", "Noto Mono", "FreeMono"};
  s.fontScales = {50, 150, 75, 125};
  s.serverIp = "192.168.1.20";
  s.serverPort = "31000";
  s.background = 10;
  s.tint = 6;
  s.playerName = "Вера Иванова";
  s.recordsAddress = "http://records.welka.example/r.php";
  s.recordsStored = EncipherText(s.recordsAddress);
  s.nick = "Ёжик";
  s.country = "6-054";
  s.city = "Praha";
  s.sex = "W";
  s.statsAddress = "";
  s.statsStored = "";
  s.saveGif = true;
  s.gifSource = 2;
  s.gifDelay = 10;
  EXPECT_EQ(Fields(ReadBack(Lines(s))), Fields(s));
}

TEST(SettingsFile, WriterEncodings) {
  const struct {
    const char* what;
    std::function<void(GameSettings&)> set;
    int line;  // 1-based
    const char* text;
  } cases[] = {
      {"sound on, music off", [](GameSettings& s) { s.musicOn = false; }, 2, "02"},
      {"sound off, music on", [](GameSettings& s) { s.soundOn = false; }, 2, "03"},
      {"both off", [](GameSettings& s) { s.soundOn = s.musicOn = false; }, 2, "00"},
      {"language 12", [](GameSettings& s) { s.language = 12; }, 2, "c"},
      {"language 21", [](GameSettings& s) { s.language = 21; }, 2, "#"},
      {"speed 7", [](GameSettings& s) { s.speed = 7; }, 2, "0111101" "4"},
      {"window size 0", [](GameSettings& s) { s.windowSize = 0; }, 2, "01111014#"},
      {"card back 7, keep one", [](GameSettings& s) { s.back = 7; s.keepOneBack = true; }, 6, "071"},
      {"card back 12, alternate", [](GameSettings& s) { s.back = 12; }, 6, "120"},
      {"background 2, tint 0", [](GameSettings&) {}, 22, "020"},
      {"background 10, tint 3", [](GameSettings& s) { s.background = 10; s.tint = 3; }, 22, "103"},
      {"variant 5", [](GameSettings& s) { s.variant = 5; }, 8, "#1####"},
      {"GIF saving on", [](GameSettings& s) { s.saveGif = true; }, 33, "\xE8"},
      {"a name the code page lacks", [](GameSettings& s) { s.playerName = "Ann 安"; }, 24, "Ann ?"},
      {"a line break in a value", [](GameSettings& s) { s.city = "Os\r\nlo"; }, 29, "Oslo"},
  };
  for (const auto& c : cases) {
    GameSettings s;
    c.set(s);
    const std::string line = Lines(s)[c.line - 1];
    EXPECT_EQ(line.substr(0, std::string(c.text).size()), c.text) << c.what;
    if (c.line != 2) {
      EXPECT_EQ(line, c.text) << c.what;
    }
  }
  GameSettings s;
  s.windowSize = 0;
  EXPECT_EQ(ReadBack(Lines(s)).windowSize, 1);  // "#" reads as the default
}

TEST(SettingsFile, ReaderRules) {
  const GameSettings d;
  const auto Edit = [](const std::function<void(std::vector<std::string>&)>& edit) {
    GameSettings s;
    s.language = 5;  // line 2 says Chinese in every case below
    s.variant = 3;
    s.playerName = "Tom";
    std::vector<std::string> lines = Lines(s);
    edit(lines);
    return lines;
  };
  SettingsReadEnd end;

  // A 34-line file is ignored entirely.
  GameSettings s = ReadBack(Edit([](auto& l) { l.pop_back(); }), &end);
  EXPECT_EQ(end, SettingsReadEnd::TooFewLines);
  EXPECT_EQ(Fields(s), Fields(d));

  // Lines after the 35th are not read.
  s = ReadBack(Edit([](auto& l) { l.push_back("junk"); }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Complete);
  EXPECT_EQ(s.language, 5);

  // A non-numeric deck keeps the default deck; the rest is read.
  s = ReadBack(Edit([](auto& l) { l[3] = "x7"; }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Partial);
  EXPECT_EQ(s.language, 5);
  EXPECT_EQ(s.deck, 0);
  EXPECT_EQ(s.variant, 3);
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[3] = "+-3"; }), &end).deck, 0);  // no number either
  EXPECT_EQ(end, SettingsReadEnd::Partial);
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[3] = " +17 "; })).deck, 17);

  // Line 6 shorter than 3 characters keeps the default back.
  s = ReadBack(Edit([](auto& l) { l[5] = "07"; }));
  EXPECT_EQ(s.back, 0);
  EXPECT_EQ(s.variant, 3);

  // A too-short font line keeps that font's default; the lines after it are read all the same.
  s = ReadBack(Edit([](auto& l) { l[11] = "F"; }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Partial);
  EXPECT_EQ(s.variant, 3);
  EXPECT_EQ(s.fonts[1], "Comic Sans MS");
  EXPECT_EQ(s.playerName, "Tom");

  // The world-top-ten fields: country checks, cuts.
  s = ReadBack(Edit([](auto& l) {
    l[26] = "TwentyCharacterNick!";
    l[27] = "1-049";
    l[28] = "Sankt-Peterburg-Leningrad";
    l[29] = "Woman";
  }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Partial);  // the country code was not taken
  EXPECT_EQ(s.nick, "TwentyCharac");
  EXPECT_EQ(s.country, "1-001");
  EXPECT_EQ(s.city, "Sankt-Peterburg");
  EXPECT_EQ(s.sex, "W");
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[27] = "7-001"; })).country, "1-001");
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[27] = "6-054"; })).country, "6-054");
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[29] = "X"; })).sex, "M");

  // Line 31 is taken even when empty; an empty line 27 keeps the default nickname only.
  s = ReadBack(Edit([](auto& l) { l[30] = ""; }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Complete);
  EXPECT_EQ(s.statsStored, "");
  s = ReadBack(Edit([](auto& l) { l[26] = ""; l[32] = "\xE8"; }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Partial);
  EXPECT_EQ(s.nick, "Incognito");
  EXPECT_TRUE(s.saveGif);

  // Text that is not of the code page keeps that value's default, and only that one.
  s = ReadBack(Edit([](auto& l) { l[23] = "T\x98m"; }), &end);
  EXPECT_EQ(end, SettingsReadEnd::Partial);
  EXPECT_EQ(s.playerName, "Mr.X");
  EXPECT_EQ(s.language, 5);
  EXPECT_EQ(s.variant, 3);

  // A file whose line ends were all turned into LF is read by them; a file with CR LF line ends
  // and an LF inside a value keeps the LF out of the value.
  GameSettings lf;
  std::string bytes;
  for (const auto& line : Edit([](auto&) {})) bytes += line + "\n";
  EXPECT_EQ(ReadSettingsBytes(bytes, lf), SettingsReadEnd::Complete);
  EXPECT_EQ(lf.language, 5);
  EXPECT_EQ(lf.playerName, "Tom");
  EXPECT_EQ(ReadBack(Edit([](auto& l) { l[23] = "T\nom"; })).playerName, "Tom");
}

// Values that the reader used to take in but the writer could not give back: written, they
// made the next start stop at their line, and every later setting went back to its default.
TEST(SettingsFile, AnOddValueCostsNothingElse) {
  const auto laterValues = [](GameSettings& s) {
    s.city = "Praha";
    s.sex = "W";
    s.saveGif = true;
    s.gifDelay = 250;
  };
  const struct {
    const char* what;
    std::function<void(GameSettings&)> set;        // a value set in the game
    std::function<void(std::vector<std::string>&)> edit;  // or a line of the file
  } cases[] = {
      {"a font name holding a carriage return", nullptr,
       [](auto& l) { l[11] = "\rX"; }},
      {"an empty player name", [](GameSettings& s) { s.playerName = ""; }, nullptr},
      {"a one-character font name", [](GameSettings& s) { s.fonts[2] = "X"; }, nullptr},
      {"a nickname of line breaks", [](GameSettings& s) { s.nick = "\r\n"; }, nullptr},
      {"an address of blanks only", [](GameSettings& s) { s.serverIp = ""; }, nullptr},
      {"a background of three digits", [](GameSettings& s) { s.background = 100; }, nullptr},
  };
  ScratchDir dir;
  const auto path = dir / "Welka.ini";
  for (const auto& c : cases) {
    GameSettings s;
    laterValues(s);
    if (c.set) c.set(s);
    if (c.edit) {
      std::vector<std::string> lines = Lines(s);
      c.edit(lines);
      WriteBytes(path, JoinCrLfLines(lines));
    } else {
      ASSERT_TRUE(SaveSettings(path, s).written) << c.what;
    }
    const GameSettings first = LoadSettings(path);  // the start after the odd value
    ASSERT_TRUE(SaveSettings(path, first).written) << c.what;
    const GameSettings second = LoadSettings(path);  // and the one after that
    EXPECT_EQ(Fields(second), Fields(first)) << c.what;
    for (const GameSettings* read : {&first, &second}) {
      EXPECT_EQ(read->city, "Praha") << c.what;
      EXPECT_EQ(read->sex, "W") << c.what;
      EXPECT_TRUE(read->saveGif) << c.what;
      EXPECT_EQ(read->gifDelay, 250) << c.what;
    }
  }
}

TEST(SettingsFile, FontScalesStayWithinTheirRange) {
  const struct {
    const char* line;
    int scale;
  } cases[] = {{"10", 50}, {"49", 50}, {"50", 50}, {"120", 120}, {"150", 150}, {"151", 150},
               {"500", 150}, {"-3", 50}, {"2147483647", 150}};
  for (const auto& c : cases) {
    std::vector<std::string> lines = Lines(GameSettings());
    lines[14] = c.line;  // the small font's scale
    EXPECT_EQ(ReadBack(lines).fontScales[1], c.scale) << c.line;
    GameSettings s;
    s.fontScales[1] = std::stoi(c.line);
    EXPECT_EQ(Lines(s)[14], std::to_string(c.scale)) << c.line;  // and written so
  }
}

// Random settings, built to hit the edges: numbers at and beyond their ranges, texts holding
// line breaks, characters the code page lacks, nothing, one character, too many.
class SettingsGenerator {
 public:
  explicit SettingsGenerator(unsigned seed) : rng_(seed) {}

  int Number() {
    static constexpr int kEdges[] = {INT_MIN, -1000, -100, -11, -10, -9, -1, 0, 1, 2, 3, 4, 5,
                                     6, 7, 9, 10, 11, 12, 13, 19, 20, 21, 47, 48, 49, 50, 99,
                                     100, 101, 149, 150, 151, 1000, 5000, INT_MAX};
    if (Chance(3)) return static_cast<int>(rng_() % 401) - 200;
    return kEdges[rng_() % std::size(kEdges)];
  }
  bool Flag() { return rng_() & 1; }
  std::string Text() {
    static const char* kPieces[] = {"", "a", "Z", "Mr.X", "Вера", "Ёжик", "安", "\r", "\n",
                                    "\r\n", " ", "#", "\xC2\x98", "-", "1-001", "Comic Sans MS",
                                    "12345678901234567890", "\xE2\x82\xAC", "\x80bad"};
    std::string text;
    for (int n = static_cast<int>(rng_() % 5); n > 0; --n) text += kPieces[rng_() % std::size(kPieces)];
    return text;
  }
  std::string OneOf(std::initializer_list<const char*> options) {
    return *(options.begin() + rng_() % options.size());
  }
  std::string Stored() {
    if (Chance(4)) return OneOf({"", "#not enciphered#", "k", "\r\n"});
    return EncipherText(Utf8ToCp1251(OneOf({"http://a.example/x", "", "ä"})).value_or("?"));
  }
  GameSettings Settings() {
    GameSettings s;
    for (int* v : {&s.language, &s.listMode, &s.speed, &s.windowSize, &s.captionStyle,
                   &s.auxDesign, &s.menuDesign, &s.tableDesign, &s.deck, &s.back, &s.variant,
                   &s.background, &s.tint, &s.gifSource, &s.gifDelay, &s.fontScales[0],
                   &s.fontScales[1], &s.fontScales[2], &s.fontScales[3]})
      *v = Number();
    for (bool* v : {&s.soundOn, &s.musicOn, &s.gifAnimations, &s.flyingCards, &s.netMode,
                    &s.ownCursor, &s.firstStartReported, &s.likeSent, &s.radioFromServer,
                    &s.newButtons, &s.auxPackDesign, &s.saluteButtons, &s.saluteCards,
                    &s.keepOneBack, &s.openCardsAtEnd, &s.saveGif})
      *v = Flag();
    for (std::string* v : {&s.fonts[0], &s.fonts[1], &s.fonts[2], &s.fonts[3], &s.serverIp,
                           &s.serverPort, &s.playerName, &s.nick, &s.city, &s.recordsAddress,
                           &s.statsAddress})
      *v = Text();
    s.country = OneOf({"1-001", "6-054", "1-049", "7-001", "", "1-0011", "3-035"});
    s.sex = OneOf({"M", "W", "X", "", "w", "WM"});
    s.recordsStored = Stored();
    s.statsStored = Stored();
    return s;
  }
  // A line of the file as a hand, an editor or a damaged disk might leave it.
  std::string Line() {
    static constexpr char kBytes[] = "0123456789-+ aZ#$\r\n\x98\xE8\xEB\xC2";
    std::string line;
    for (int n = static_cast<int>(rng_() % 8); n > 0; --n) line += kBytes[rng_() % (sizeof kBytes - 1)];
    return line;
  }
  bool Chance(int oneIn) { return rng_() % static_cast<unsigned>(oneIn) == 0; }
  unsigned Below(unsigned n) { return rng_() % n; }

 private:
  std::mt19937 rng_;
};

// Whatever the settings, the writer writes a file that reads back complete, as the settings the
// file can hold, and those settings are written and read again unchanged.
TEST(SettingsFile, WrittenSettingsReadBackTheSame) {
  SettingsGenerator gen(20240331);
  for (int i = 0; i < 3000; ++i) {
    const GameSettings s = gen.Settings();
    const std::string bytes = JoinCrLfLines(Lines(s));
    GameSettings read;
    ASSERT_EQ(ReadSettingsBytes(bytes, read), SettingsReadEnd::Complete) << i;
    ASSERT_EQ(Fields(read), Fields(StorableSettings(s))) << i;
    GameSettings again;
    ASSERT_EQ(ReadSettingsBytes(JoinCrLfLines(Lines(read)), again), SettingsReadEnd::Complete) << i;
    ASSERT_EQ(Fields(again), Fields(read)) << i;
  }
}

// Read, write, read gives the same settings, whatever the file held.
TEST(SettingsFile, ReadWriteReadGivesTheSameSettings) {
  SettingsGenerator gen(7);
  for (int i = 0; i < 3000; ++i) {
    std::vector<std::string> lines = Lines(gen.Settings());
    for (int n = 1 + static_cast<int>(gen.Below(4)); n > 0; --n) lines[gen.Below(35)] = gen.Line();
    std::string bytes = JoinCrLfLines(lines);
    if (gen.Chance(5)) {  // an editor turned every line end into LF
      std::string lf;
      for (const auto& line : lines) lf += line + "\n";
      bytes = lf;
    }
    GameSettings first;
    if (ReadSettingsBytes(bytes, first) == SettingsReadEnd::TooFewLines) continue;
    ASSERT_EQ(Fields(StorableSettings(first)), Fields(first)) << i;
    GameSettings second;
    ASSERT_EQ(ReadSettingsBytes(JoinCrLfLines(Lines(first)), second), SettingsReadEnd::Complete) << i;
    ASSERT_EQ(Fields(second), Fields(first)) << i;
  }
}

TEST(SettingsFile, LoadFromDisk) {
  ScratchDir dir;
  EXPECT_EQ(Fields(LoadSettings(dir / "missing.ini")), Fields(GameSettings()));

  GameSettings s;
  s.language = 1;
  WriteBytes(dir / "Welka.ini", JoinCrLfLines(Lines(s)) + std::string(10 << 20, 'x'));
  EXPECT_EQ(LoadSettings(dir / "Welka.ini").language, 1);  // 35 lines, then 10 MB never read

  WriteBytes(dir / "huge.ini", std::string(10 << 20, '\x01'));
  EXPECT_EQ(LoadSettings(dir / "huge.ini").language, 0);

  // A line of 10 MB among the 35 is read like any other, and so are the lines after it.
  s.playerName = std::string(10 << 20, 'N');
  s.gifDelay = 250;
  WriteBytes(dir / "long.ini", JoinCrLfLines(Lines(s)));
  const GameSettings read = LoadSettings(dir / "long.ini");
  EXPECT_EQ(read.playerName.size(), std::size_t{10} << 20);
  EXPECT_EQ(read.gifDelay, 250);
}

TEST(SettingsFile, SaveIsAtomicAndReportsFailure) {
  SetLanguage(kEnglish);
  ScratchDir dir;
  const auto path = dir / "Welka.ini";
  GameSettings s;
  ASSERT_TRUE(SaveSettings(path, s).written);
  const std::string before = ReadBytes(path);
  s.language = 3;
  {
    ScopedWriteFailure fault(40);
    const SettingsWriteResult r = SaveSettings(path, s);
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.message, "Can`t save options!");
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"Welka.ini"});

  // Nothing is written when the start-up found the player files missing or damaged.
  EXPECT_FALSE(SaveSettings(path, s, /*playerFilesOk=*/false).written);
  EXPECT_EQ(ReadBytes(path), before);
  ASSERT_TRUE(SaveSettings(path, s).written);
  EXPECT_EQ(LoadSettings(path).language, 3);
}

// A configuration page server for the start-up look-up.
class FakeFetcher : public ServiceConfigFetcher {
 public:
  explicit FakeFetcher(std::vector<std::optional<std::string>> pages) : pages_(std::move(pages)) {}
  std::optional<std::string> FetchPage(const std::string& url) override {
    urls.push_back(url);
    if (urls.size() > pages_.size()) return std::nullopt;
    return pages_[urls.size() - 1];
  }
  std::vector<std::string> urls;

 private:
  std::vector<std::optional<std::string>> pages_;
};

TEST(SettingsFile, ServiceConfiguration) {
  ScratchDir dir;
  const auto path = dir / "Welka.ini";
  ASSERT_TRUE(SaveSettings(path, GameSettings()).written);

  // Without a look-up both services stay unavailable.
  GameSettings s = LoadSettings(path);
  EXPECT_FALSE(s.worldTopTenAvailable);
  EXPECT_FALSE(s.chatAvailable);

  const std::string records = EncipherText("http://new.welka.example/rec.php");
  const std::string stats = EncipherText("http://new.welka.example/st.php");
  const std::string account = EncipherText("http://new.welka.example/acc.php");
  const std::string page = "<p>WTGamesPatt=" + records + "# StatPath:" + stats + "# AccPath " +
                           account + "#</p>";
  FakeFetcher fetcher({page, page, page});
  s = LoadSettings(path, &fetcher);
  EXPECT_EQ(fetcher.urls, std::vector<std::string>(3, "http://welka.example/config.txt"));
  EXPECT_TRUE(s.worldTopTenAvailable);
  EXPECT_TRUE(s.chatAvailable);
  EXPECT_EQ(s.recordsAddress, "http://new.welka.example/rec.php");
  EXPECT_EQ(s.statsAddress, "http://new.welka.example/st.php");
  EXPECT_EQ(s.accountAddress, "http://new.welka.example/acc.php");
  EXPECT_EQ(BuildSettingsLines(s)[30], stats);  // written to line 31 at the next write

  // The pause marker wins over a new address; the chat pause switches the chat off.
  FakeFetcher paused({"WTGamesPause WTGamesPatt=" + records + "# CTGamesPause"});
  s = LoadSettings(path, &paused);
  EXPECT_FALSE(s.worldTopTenAvailable);
  EXPECT_FALSE(s.chatAvailable);
  EXPECT_EQ(s.recordsAddress, "http://welka.example/records.php");
  EXPECT_EQ(s.accountAddress, "http://welka.example/account.php");

  // A failed first fetch makes both available.
  FakeFetcher failing({std::nullopt});
  s = LoadSettings(path, &failing);
  EXPECT_TRUE(s.worldTopTenAvailable);
  EXPECT_TRUE(s.chatAvailable);

  // After a broken-off file nothing is fetched.
  std::string bytes = ReadBytes(path);
  WriteBytes(path, bytes.substr(0, bytes.find("<# IP")) + std::string(20, '\r'));
  FakeFetcher unused({page});
  LoadSettings(path, &unused);
  EXPECT_TRUE(unused.urls.empty());
}

}  // namespace
}  // namespace welka
