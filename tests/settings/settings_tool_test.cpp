// welka-tool settings show|write, run in-process as the command line would.
#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "tool/tool_helpers.h"

namespace welka {
namespace {

using testing::ReadBytes;
using test::RunTool;
using testing::ScratchDir;

// Every key with a value other than its default, in the order `show` prints them.
const char kEveryKey[] =
    "{\"language\":8,\"sound\":false,\"music\":true,\"gif_animations\":false,"
    "\"flying_cards\":false,\"list_mode\":2,\"net_mode\":true,\"own_cursor\":false,\"speed\":1,"
    "\"window_size\":3,\"first_start_reported\":false,\"like_sent\":false,"
    "\"radio_from_server\":false,\"caption_style\":5,\"new_buttons\":true,"
    "\"aux_pack_design\":true,\"aux_design\":3,\"menu_design\":1,\"table_design\":1,"
    "\"salute_buttons\":false,\"salute_cards\":false,\"deck\":33,\"back\":9,"
    "\"keep_one_back\":true,\"variant\":1,\"open_cards_at_end\":false,"
    "\"fonts\":[\"DejaVu Sans\",\"Liberation Serif\",\"Noto Mono\",\"FreeMono\"],"
    "\"font_scales\":[50,150,80,120],\"server_ip\":\"10.0.0.7\",\"server_port\":\"30001\","
    "\"background\":7,\"tint\":4,\"player_name\":\"Вера\",\"nick\":\"Ёжик\",\"country\":\"3-035\","
    "\"city\":\"Brno\",\"sex\":\"W\",\"save_gif\":true,\"gif_source\":2,\"gif_delay\":250,"
    "\"records_address\":\"http://r.welka.example/a\",\"stats_address\":\"http://s.welka.example/b\"}\n";

// The JSON goes to the tool on standard input, and `show` must print it back byte for byte,
// trailing newline included, so the key order in kEveryKey has to match the order `show` prints.
TEST(SettingsTool, WriteThenShowRoundTripsEveryKey) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.ini").string();
  const auto write = RunTool({"settings", "write", path}, kEveryKey);
  ASSERT_EQ(write.code, 0) << write.err;
  const auto show = RunTool({"settings", "show", path});
  EXPECT_EQ(show.code, 0);
  EXPECT_EQ(show.out, kEveryKey);
  // The file itself is code page 1251 with CR LF.
  const std::string bytes = ReadBytes(path);
  // The match needs CR LF on both sides, so a file written with bare LF line ends, or with the
  // value left as UTF-8, fails here.
  EXPECT_NE(bytes.find("\r\n\xC2\xE5\xF0\xE0\r\n"), std::string::npos);
}

TEST(SettingsTool, ShowOfAMissingFileGivesTheDefaults) {
  ScratchDir dir;
  const auto show = RunTool({"settings", "show", (dir / "none.ini").string()});
  EXPECT_EQ(show.code, 0);
  // rfind with position 0 can only match at the start, so this checks that the output begins with
  // these keys.
  EXPECT_EQ(show.out.rfind("{\"language\":0,\"sound\":true,\"music\":true,", 0), 0u);
  EXPECT_NE(show.out.find("\"player_name\":\"Mr.X\",\"nick\":\"Incognito\",\"country\":\"1-001\","
                          "\"city\":\"Moscow\",\"sex\":\"M\""),
            std::string::npos);
}

TEST(SettingsTool, WriteFollowsTheWritersRules) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.ini").string();
  ASSERT_EQ(RunTool({"settings", "write", path}, "{\"speed\":7,\"window_size\":0}").code, 0);
  const auto show = RunTool({"settings", "show", path});
  // The tool holds numbers to the writer's rules. Speed 7 comes back as 4. Window size 0 is
  // written as "#", which reads back as the default 1.
  EXPECT_NE(show.out.find("\"speed\":4,\"window_size\":1"), std::string::npos);
}

// A text the file cannot hold as given is refused (exit 1) instead of being written so that the
// next start reads something else (or, before, stopped reading there).
TEST(SettingsTool, WriteRefusesTextsTheFileCannotHold) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.ini").string();
  // These are texts the file cannot hold as given: a one-character font, an empty name, a line
  // break, a carriage return in a font, a nickname over the cut, an unchecked country, an unknown
  // sex, and a character missing from the code page.
  const char* refused[] = {
      "{\"fonts\":[\"Comic Sans MS\",\"X\",\"FixedSys\",\"Courier New\"]}",
      "{\"player_name\":\"\"}",
      "{\"city\":\"Os\\r\\nlo\"}",
      "{\"fonts\":[\"\\rX\",\"Comic Sans MS\",\"FixedSys\",\"Courier New\"]}",
      "{\"nick\":\"TwentyCharacterNick!\"}",
      "{\"country\":\"1-049\"}",
      "{\"sex\":\"X\"}",
      "{\"player_name\":\"安\"}",
  };
  for (const char* input : refused) {
    const auto run = RunTool({"settings", "write", path}, input);
    EXPECT_EQ(run.code, 1) << input;
    EXPECT_NE(run.err.find("cannot be stored"), std::string::npos) << run.err;
  }
  // Because no refused input left a file behind, refusal happens before anything reaches the disk.
  EXPECT_FALSE(std::filesystem::exists(path));

  // Numbers follow the writer's rules instead: a font scale is held within 50..150.
  ASSERT_EQ(RunTool({"settings", "write", path}, "{\"font_scales\":[10,500,100,150]}").code, 0);
  EXPECT_NE(RunTool({"settings", "show", path}).out.find("\"font_scales\":[50,150,100,150]"),
            std::string::npos);
}

TEST(SettingsTool, BadInput) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.ini").string();
  // Exit 2 is for input that is not an object of the right shapes and types. The last case is
  // well-formed JSON whose number exceeds the int range, and it gets exit 1.
  const struct {
    const char* input;
    int code;
  } cases[] = {
      {"not json", 2},
      {"[1,2]", 2},
      {"{\"sound\":1}", 2},
      {"{\"speed\":\"4\"}", 2},
      {"{\"fonts\":[\"a\"]}", 2},
      {"{\"speed\":99999999999}", 1},
  };
  for (const auto& c : cases) {
    const auto run = RunTool({"settings", "write", path}, c.input);
    EXPECT_EQ(run.code, c.code) << c.input;
    EXPECT_FALSE(run.err.empty());
  }
  // No bad input creates the file, whatever its exit code.
  EXPECT_FALSE(std::filesystem::exists(path));
  // A missing path and an unknown subcommand are both usage errors with exit 2.
  EXPECT_EQ(RunTool({"settings", "show"}).code, 2);
  EXPECT_EQ(RunTool({"settings", "read", path}).code, 2);
}

}  // namespace
}  // namespace welka
