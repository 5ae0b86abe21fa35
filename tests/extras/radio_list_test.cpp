/*
 * Checks the radio station list file and the saved player state. The list is written and read as
 * CRLF lines of '#'-separated fields after an optional "#" header. Damaged lines are skipped and
 * named by line number, while the writer refuses any list it could not read back and leaves the
 * old file untouched. The state file is seven lines whose bad values fall back to defaults or are
 * clamped. Volume steps and pictures, the country filter by index and the shipped list are checked
 * as well.
 */
#include "extras/radio_list.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// Fields in order are country code, identifier, name, country name, address, logo and genre. The
// sample mixes non-UTF-8-free names, a query string with '?' and '&', an empty logo and an empty
// genre.
std::vector<RadioStation> SampleStations() {
  return {
      {"RUS", "RUS0001", "Радио России", "Russian Federation",
       "http://icecast.example.ru/rr_mp3_192kbps", "RRADIO_LOGO_RADROSSII", "Talk"},
      {"USA", "USA0001", "WXYZ 93.9 FM", "USA", "https://stream.example.org/wxyz", "RRADIO_LOGO_WXYZ",
       ""},
      {"JAP", "JAP0001", "東京ラジオ", "Japan", "https://example.jp/r1.aac?x=1&y=2", "", "News"},
      {"CZ0", "CZ00001", "Český rozhlas · Vltava", "Czech Republic",
       "https://rozhlas.example/vltava_mp3_128.mp3", "RRADIO_LOGO_VLTAVA", "Culture"},
  };
}

TEST(RadioList, FileRoundTrip) {
  ScratchDir dir;
  const auto path = dir / "QemRadio.rad";
  std::string error;
  // The header yields the first 25 bytes: "# " plus the 21 characters of the title plus CRLF.
  ASSERT_TRUE(WriteRadioListFile(path, SampleStations(), {"Stations of the radio", ""}, &error))
      << error;
  const std::string bytes = ReadBytes(path);
  EXPECT_EQ(bytes.substr(0, 25), "# Stations of the radio\r\n");
  // The station line follows a CRLF, and the Cyrillic name is written unchanged as UTF-8.
  EXPECT_NE(bytes.find("\r\nRUS#RUS0001#Радио России#Russian Federation#"), std::string::npos);

  const RadioListFile file = ReadRadioListFile(path);
  EXPECT_EQ(file.status, RadioListStatus::Ok);
  EXPECT_EQ(file.errors, std::vector<std::string>{});
  EXPECT_EQ(file.stations, SampleStations());
  // Writing leaves no temporary or backup file beside the list.
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"QemRadio.rad"});
}

TEST(RadioList, FieldsByPosition) {
  // Without the closing "#" and without a genre, with LF endings and a byte order mark.
  const auto stations = ParseRadioList(
      "\xEF\xBB\xBF# comment\n"
      "DE0#DE00001#  Deutschlandfunk #Deutschland#https://st01.example.de/dlf.mp3#RRADIO_LOGO_DLF\n");
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0], (RadioStation{"DE0", "DE00001", "Deutschlandfunk", "Deutschland",
                                       "https://st01.example.de/dlf.mp3", "RRADIO_LOGO_DLF", ""}));
}

TEST(RadioList, DamagedLinesAreSkippedAndNamed) {
  const std::string good = "USA#USA0001#Good#USA#http://a.example/s#RRADIO_LOGO_A#\r\n";
  const struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"USA#USA0002#Short#USA#http://a.example/s", "fewer than six fields"},
      {"US#USA0002#Name#USA#http://a.example/s#L#", "country code"},
      {"USA#USA02#Name#USA#http://a.example/s#L#", "identifier is not seven"},
      {"USA#USA0002#   #USA#http://a.example/s#L#", "no name"},
      {"USA#USA0002#Name#USA#file:///etc/passwd#L#", "http://"},
      {"USA#USA0002#Name#USA#javascript:alert(1)#L#", "http://"},
      {"USA#USA0002#Name#USA#http://#L#", "http://"},
      {"USA#USA0002#Name#USA#http://a.example/a b#L#", "http://"},
      {"USA#USA0002#Na\x01me#USA#http://a.example/s#L#", "control character"},
      {"USA#USA0002#Name#USA#http://a.example/s#../../evil#", "resource name"},
      {"USA#USA0001#Twin#USA#http://a.example/t#L#", "used by an earlier station"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    const auto stations = ParseRadioList(good + c.line + "\r\n" + good, &errors);
    ASSERT_EQ(stations.size(), 1u) << c.line;
    EXPECT_EQ(stations[0].name, "Good");
    ASSERT_EQ(errors.size(), 2u) << c.line;  // the bad line, then the repeated good one
    EXPECT_NE(errors[0].find("line 2: "), std::string::npos) << errors[0];
    // Country codes need three characters and identifiers seven. A name of only spaces counts as
    // no name. The address must be a web stream with a host and no spaces, and a logo such as
    // "../../evil" is refused as a resource name.
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << c.line << " -> " << errors[0];
  }
}

TEST(RadioList, CommentsAndBlankLinesAreNeverListed) {
  std::vector<std::string> errors;
  const auto stations = ParseRadioList(
      "#USA#USA0009#Hidden#USA#http://a.example/h#L#\r\n\r\n   \r\n"
      "USA#USA0001#Shown#USA#http://a.example/s#L#\r\n",
      &errors);
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0].name, "Shown");
  EXPECT_TRUE(errors.empty());
}

TEST(RadioList, OlderListsInCodePage1251) {
  // "Маяк" in code page 1251.
  const auto stations =
      ParseRadioList("RUS#RUS0002#\xCC\xE0\xFF\xEA#Russian Federation#http://a.example/m#L#\r\n");
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0].name, "Маяк");
}

// Each case spoils one field of the second station so that the line would not read back as
// written. A '#' or CRLF in the name would split it, and a trailing blank would be trimmed on
// reading. A wrong-length identifier or country code, a non-web address, or a duplicate of RUS0001
// would be refused on reading. The formatter must then return no text, and the file must still
// hold "old list".
TEST(RadioList, WriterRefusesWhatCouldNotBeReadBack) {
  const struct {
    const char* what;
    void (*spoil)(RadioStation&);
  } cases[] = {
      {"#", [](RadioStation& s) { s.name = "A#B"; }},
      {"control", [](RadioStation& s) { s.name = "A\r\nUSA#X#"; }},
      {"identifier", [](RadioStation& s) { s.id = "USA001"; }},
      {"country", [](RadioStation& s) { s.country = "USAA"; }},
      {"http", [](RadioStation& s) { s.address = "ftp://a.example/x"; }},
      {"blank", [](RadioStation& s) { s.genre = "Pop "; }},
      {"twice", [](RadioStation& s) { s.id = "RUS0001"; }},
  };
  ScratchDir dir;
  const auto path = dir / "QemRadio.rad";
  WriteBytes(path, "old list");
  for (const auto& c : cases) {
    auto stations = SampleStations();
    c.spoil(stations[1]);
    std::string error;
    EXPECT_FALSE(FormatRadioList(stations, {}, &error).has_value()) << c.what;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.what << " -> " << error;
    EXPECT_FALSE(WriteRadioListFile(path, stations)) << c.what;
    EXPECT_EQ(ReadBytes(path), "old list");
  }
}

TEST(RadioList, DamagedFiles) {
  ScratchDir dir;
  EXPECT_EQ(ReadRadioListFile(dir / "none.rad").status, RadioListStatus::Missing);
  // A directory at the path reads the same as a missing file.
  EXPECT_EQ(ReadRadioListFile(dir.Path()).status, RadioListStatus::Missing);  // a folder

  // A huge file is no list: nothing of it is listed.
  std::string huge;
  while (huge.size() <= kMaxRadioListBytes)
    huge += "USA#USA" + std::to_string(1000 + huge.size() % 9000) + "#N#USA#http://a.example/s#L#\r\n";
  WriteBytes(dir / "huge.rad", huge);
  const RadioListFile big = ReadRadioListFile(dir / "huge.rad");
  EXPECT_EQ(big.status, RadioListStatus::TooLarge);
  EXPECT_TRUE(big.stations.empty());

  // Binary rubbish reads as a list without stations.
  WriteBytes(dir / "rubbish.rad", std::string("\0\x98\xFF#\n\x01\x02#####", 15));
  const RadioListFile rubbish = ReadRadioListFile(dir / "rubbish.rad");
  EXPECT_EQ(rubbish.status, RadioListStatus::Ok);
  EXPECT_TRUE(rubbish.stations.empty());
  EXPECT_FALSE(rubbish.errors.empty());
}

TEST(RadioList, CountryFilter) {
  auto stations = SampleStations();
  stations.push_back({"USA", "USA0002", "Second", "USA", "http://b.example/s", "L", ""});
  stations.push_back({"XXX", "XXX0001", "Elsewhere", "Nowhere", "http://c.example/s", "L", ""});
  // Filter 0 lists every station, even one with an unknown country. Filter n lists the stations of
  // RadioCountries()[n - 1] in list order, so 13 selects index 12, USA.
  auto names = [&](int filter) {
    std::vector<std::string> out;
    for (const RadioStation* s : FilterStations(stations, filter)) out.push_back(s->name);
    return out;
  };
  ASSERT_EQ(RadioCountries()[12].code, "USA");
  EXPECT_EQ(names(13), (std::vector<std::string>{"WXYZ 93.9 FM", "Second"}));
  EXPECT_EQ(names(0).size(), stations.size());
  EXPECT_EQ(names(1), std::vector<std::string>{"Радио России"});
  EXPECT_TRUE(names(2).empty());   // Ukraine: no station in this list
  EXPECT_TRUE(names(29).empty());  // no such filter
  // Filters outside the table, such as 29 or -1, list nothing rather than everything.
  EXPECT_TRUE(names(-1).empty());
  // Country codes may end in a digit, as "SK0", "CZ0" and "DE0" do.
  EXPECT_EQ(FindRadioCountry("SK0")->name, "South Korea");
  EXPECT_EQ(FindRadioCountry("XXX"), nullptr);
  EXPECT_EQ(FindStation(stations, "USA0002")->name, "Second");
  EXPECT_EQ(FindStation(stations, "USA0003"), nullptr);
}

TEST(RadioState, DefaultsAndRoundTrip) {
  ScratchDir dir;
  const auto path = dir / "QemRadio.ini";
  // A missing state file reads as the defaults.
  const RadioState defaults = ReadRadioStateFile(path);
  EXPECT_EQ(defaults, DefaultRadioState());
  EXPECT_EQ(defaults.countryName, "Russian Federation");
  EXPECT_EQ(defaults.logo, "RRADIO_LOGO_AVTORADIO");
  EXPECT_FALSE(defaults.playing);
  EXPECT_EQ(defaults.volume, 30);
  EXPECT_EQ(defaults.filter, 0);

  RadioState state;
  SetCurrentStation(state, SampleStations()[2]);
  state.playing = true;
  state.volume = 70;
  state.filter = 27;
  ASSERT_TRUE(WriteRadioStateFile(path, state));
  // The seven lines are name, address, country name, logo, playing as "1", volume and filter. The
  // Japanese station has no logo, so the fourth line is empty.
  EXPECT_EQ(ReadBytes(path),
            "東京ラジオ\r\nhttps://example.jp/r1.aac?x=1&y=2\r\nJapan\r\n\r\n1\r\n70\r\n27\r\n");
  RadioState expected = state;
  // The empty logo line is read back as the default logo, so this is the only field that differs
  // from what was written.
  expected.logo = DefaultRadioState().logo;  // an empty line keeps the default
  EXPECT_EQ(ReadRadioStateFile(path), expected);
}

TEST(RadioState, BadValuesKeepTheirDefaults) {
  const std::string station = "Name\r\nhttp://a.example/s\r\nUSA\r\nRRADIO_LOGO_A\r\n";
  const struct {
    const char* tail;
    bool playing;
    int volume;
    int filter;
  } cases[] = {
      {"1\r\n55\r\n13\r\n", true, 55, 13}, {"yes\r\n55\r\n13\r\n", false, 55, 13},
      {"1\r\nloud\r\n13\r\n", true, 30, 13}, {"1\r\n150\r\n13\r\n", true, 100, 13},
      {"1\r\n-5\r\n13\r\n", true, 0, 13},   {"1\r\n55\r\n40\r\n", true, 55, 0},
      {"1\r\n55\r\n-1\r\n", true, 55, 0},   {"1\r\n\r\n\r\n", true, 30, 0},
      {"", false, 30, 0},                   {"1\r\n 60 \r\n2", true, 60, 2},
  };
  for (const auto& c : cases) {
    const RadioState s = ParseRadioState(station + c.tail);
    EXPECT_EQ(s.name, "Name") << c.tail;
    EXPECT_EQ(s.playing, c.playing) << c.tail;
    EXPECT_EQ(s.volume, c.volume) << c.tail;
    EXPECT_EQ(s.filter, c.filter) << c.tail;
  }
  // A saved address that is no web stream is replaced by the default station's.
  const RadioState local = ParseRadioState("Name\r\nfile:///dev/zero\r\nUSA\r\nL\r\n1\r\n");
  EXPECT_EQ(local.address, DefaultRadioState().address);
}

TEST(RadioDialogRules, VolumeStepsAndPictures) {
  const struct {
    int volume, delta, after;
  } steps[] = {{100, 10, 100}, {0, -10, 0}, {95, 10, 100}, {5, -10, 0}, {30, 10, 40}, {30, -10, 20}};
  for (const auto& s : steps) EXPECT_EQ(StepRadioVolume(s.volume, s.delta), s.after) << s.volume;
  const struct {
    int volume;
    const char* picture;
  } pictures[] = {{0, "RRADIO_VOLUME00"},  {1, "RRADIO_VOLUME01"},  {5, "RRADIO_VOLUME01"},
                  {10, "RRADIO_VOLUME01"}, {11, "RRADIO_VOLUME02"}, {50, "RRADIO_VOLUME05"},
                  {91, "RRADIO_VOLUME10"}, {100, "RRADIO_VOLUME10"}};
  for (const auto& p : pictures) EXPECT_EQ(RadioVolumePicture(p.volume), p.picture) << p.volume;
}

TEST(RadioList, ShippedListIsClean) {
  // The shipped list must read without errors. Each station's country code must be in the country
  // table with a matching name, and its logo must carry the RRADIO_LOGO_ prefix with a genre
  // present. The default state's address must be one of the stations.
  const RadioListFile file = ReadRadioListFile(WELKA_SOURCE_DIR "/assets/radio/QemRadio.rad");
  ASSERT_EQ(file.status, RadioListStatus::Ok);
  EXPECT_EQ(file.errors, std::vector<std::string>{});
  EXPECT_GE(file.stations.size(), 20u);
  bool defaultListed = false;
  for (const RadioStation& s : file.stations) {
    const RadioCountry* country = FindRadioCountry(s.country);
    ASSERT_NE(country, nullptr) << s.id;
    EXPECT_EQ(s.countryName, country->name) << s.id;
    // rfind with position 0 only matches at the start, so this checks for a prefix.
    EXPECT_EQ(s.logo.rfind("RRADIO_LOGO_", 0), 0u) << s.id;
    EXPECT_FALSE(s.genre.empty()) << s.id;
    defaultListed = defaultListed || s.address == DefaultRadioState().address;
  }
  EXPECT_TRUE(defaultListed);
}

}  // namespace
}  // namespace welka
