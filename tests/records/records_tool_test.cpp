// welka-tool player-file and history, run in-process as the command line would.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "records/history_file.h"
#include "records/player_file.h"
#include "support/scratch_dir.h"
#include "tool/tool_helpers.h"

namespace welka {
namespace {

using testing::ReadBytes;
using test::RunTool;
using testing::ScratchDir;
using testing::WriteBytes;

// The new command must write exactly the serialized installed lines, and check must then report
// the file valid and writable with exit code 0.
TEST(PlayerFileTool, NewWritesAFileThatCheckAccepts) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.clb").string();
  ASSERT_EQ(RunTool({"player-file", "new", path}).code, 0);
  const auto check = RunTool({"player-file", "check", path});
  EXPECT_EQ(check.code, 0);
  EXPECT_EQ(check.out, "{\"valid\":true,\"reason\":null,\"write_protected\":false}\n");
  // The file on disk equals SerializePlayerFile of InstalledPlayerFileLines byte for byte, so any
  // change to those defaults changes what new writes.
  EXPECT_EQ(ReadBytes(path), SerializePlayerFile(InstalledPlayerFileLines()));

  // --if-missing leaves a played file alone.
  WriteBytes(path, "played");
  // With --if-missing an existing file counts as success (exit 0), and its bytes stay as they
  // were.
  EXPECT_EQ(RunTool({"player-file", "new", path, "--if-missing"}).code, 0);
  EXPECT_EQ(ReadBytes(path), "played");
}

// A path that holds a device, a pipe or a folder is never replaced by a regular file (run as
// root, `new /dev/full` used to put a file in the device's place).
TEST(PlayerFileTool, NewLeavesWhatIsNoRegularFile) {
  ScratchDir dir;
  const std::string pipe = (dir / "pipe").string();
  // The FIFO is created with mode 0600; the ASSERT stops the test if the platform cannot make one.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  // Each non-regular path must make new exit with 1 and name the reason on stderr.
  for (const std::string& path : {pipe, (dir / "folder").string()}) {
    const auto run = RunTool({"player-file", "new", path});
    EXPECT_EQ(run.code, 1) << path;
    EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
  // Only two entries remain in the scratch directory, so new put no file next to the pipe or the
  // folder.
  EXPECT_EQ(dir.Files().size(), 2u);
}

TEST(PlayerFileTool, CheckReasons) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.clb").string();
  // A path that does not exist still gets a JSON answer on stdout with reason "missing", exit code
  // 1 and a message on stderr.
  auto run = RunTool({"player-file", "check", path});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "{\"valid\":false,\"reason\":\"missing\",\"write_protected\":false}\n");
  EXPECT_FALSE(run.err.empty());

  PlayerFileLines lines = InstalledPlayerFileLines();
  std::string bytes = SerializePlayerFile(lines);
  // The first "420" in the serialized bytes becomes "520", while the stored check sums still
  // describe the old value.
  bytes[bytes.find("420")] = '5';  // a score changed behind the check sums' back
  WriteBytes(path, bytes);
  run = RunTool({"player-file", "check", path});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "{\"valid\":false,\"reason\":\"checksum\",\"write_protected\":false}\n");

  lines[15][0] = 'X';
  WriteBytes(path, SerializePlayerFile(lines));
  EXPECT_EQ(RunTool({"player-file", "check", path}).out,
            "{\"valid\":false,\"reason\":\"marker\",\"write_protected\":false}\n");

  // Two extra bytes after a well-formed file are enough for the "layout" reason.
  WriteBytes(path, SerializePlayerFile(InstalledPlayerFileLines()) + "\r\n");
  EXPECT_EQ(RunTool({"player-file", "check", path}).out,
            "{\"valid\":false,\"reason\":\"layout\",\"write_protected\":false}\n");

  WriteBytes(path, SerializePlayerFile(InstalledPlayerFileLines()));
  // A file that is only owner-readable is still valid (exit 0); check only sets write_protected to
  // true.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  run = RunTool({"player-file", "check", path});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"valid\":true,\"reason\":null,\"write_protected\":true}\n");
}

TEST(PlayerFileTool, Show) {
  ScratchDir dir;
  const std::string path = (dir / "Welka.clb").string();
  PlayerFileLines lines = InstalledPlayerFileLines();
  // The first player slot gets a rating of 1.45, 10 games, a score of -20 and a password field.
  // The rest of the installed lines stay as they are.
  lines[0] = BuildPlayerLine("\xC2\xE5\xF0\xE0", 1.45, 10, -20, MakePasswordField("pw"));
  WriteBytes(path, SerializePlayerFile(lines));
  const auto run = RunTool({"player-file", "show", path});
  ASSERT_EQ(run.code, 0) << run.err;
  // rfind with position 0 only matches at the start, so the JSON must begin with these two player
  // objects. The second slot is still the empty line.
  EXPECT_EQ(run.out.rfind(
                "{\"players\":[{\"name\":\"Вера\",\"rating\":1.45,\"games\":10,\"score\":-20,"
                "\"empty\":false},{\"name\":\"\",\"rating\":0,\"games\":0,\"score\":0,\"empty\":true}",
                0),
            0u);
  // The top-ten part comes from the unchanged installed lines, and Anna with 420 is listed first.
  EXPECT_NE(run.out.find("\"top_ten\":[{\"name\":\"Anna\",\"score\":420},{\"name\":\"Пётр\""),
            std::string::npos);

  // Content that does not parse as a player file makes show exit with 1.
  WriteBytes(path, "garbage");
  EXPECT_EQ(RunTool({"player-file", "show", path}).code, 1);
}

// Each of these argument lists must give exit code 2 and a message on stderr. They cover: no
// subcommand, no path, an unknown subcommand, an extra path and an unknown option.
TEST(PlayerFileTool, UsageErrors) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"player-file"}, {"player-file", "check"}, {"player-file", "frob", "x"},
           {"player-file", "check", "a", "b"}, {"player-file", "new", "a", "--force"}}) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_FALSE(run.err.empty());
  }
}

TEST(HistoryTool, Check) {
  ScratchDir dir;
  HistoryEntry e;
  e.HName = "Tom";
  // Two identical entries are appended next to the named player file. The result's ok flag must be
  // set.
  ASSERT_TRUE(AppendHistory(dir.Path(), "Welka.clb", {e, e}, {2024, 1, 2, 3, 4}).ok);
  // The history for Welka.clb is read from Welka_I0001.hst in the same directory.
  const std::string path = (dir / "Welka_I0001.hst").string();
  auto run = RunTool({"history", "check", path});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"valid\":true,\"entries\":2}\n");

  std::string bytes = ReadBytes(path);
  // Overwriting byte 20 makes the whole file invalid. The reported entry count then drops to 0,
  // not to the entries before the damage.
  bytes[20] = 'X';
  WriteBytes(path, bytes);
  run = RunTool({"history", "check", path});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "{\"valid\":false,\"entries\":0}\n");
  // A history path that does not exist exits with 1, while an unknown history subcommand exits
  // with 2.
  EXPECT_EQ(RunTool({"history", "check", (dir / "none.hst").string()}).code, 1);
  EXPECT_EQ(RunTool({"history", "list", path}).code, 2);
}

}  // namespace
}  // namespace welka
