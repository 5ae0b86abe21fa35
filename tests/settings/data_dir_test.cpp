#include "settings/data_dir.h"

#include <gtest/gtest.h>

#include <map>

#include "support/scratch_dir.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;
namespace fs = std::filesystem;

EnvironmentLookup Env(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    const auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(DataDirectory, PortableWhenTheExecutablesFolderIsWritable) {
  ScratchDir exe;
  const DataDirectory d = DataDirectory::Resolve(exe.Path(), Env({{"HOME", "/home/x"}}));
  EXPECT_TRUE(d.Portable());
  EXPECT_EQ(d.Dir(), exe.Path());
  EXPECT_EQ(d.PlayerFile(false), exe / "Welka.clb");
  EXPECT_EQ(d.PlayerFile(true), exe / "Welka.net");
  EXPECT_EQ(d.SettingsFile(), exe / "Welka.ini");
  EXPECT_EQ(d.HistoryDir(), exe / "History");
  EXPECT_EQ(d.Parent(), exe.Path().parent_path());
  EXPECT_EQ(d.SharedFile("QemUser.qem"), exe.Path().parent_path() / "QemUser.qem");
  EXPECT_EQ(exe.Files(), std::vector<std::string>{});  // the probe file is gone
}

TEST(DataDirectory, XdgDataHomeOtherwise) {
  const fs::path nowhere = "/nonexistent/welka/bin";
  const struct {
    std::map<std::string, std::string> env;
    const char* dir;
  } cases[] = {
      {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/x"}}, "/data/Welka"},
      {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/x"}}, "/home/x/.local/share/Welka"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/x"}}, "/home/x/.local/share/Welka"},
      {{{"HOME", "/home/y"}}, "/home/y/.local/share/Welka"},
  };
  for (const auto& c : cases) {
    const DataDirectory d = DataDirectory::Resolve(nowhere, Env(c.env));
    EXPECT_FALSE(d.Portable());
    EXPECT_EQ(d.Dir(), fs::path(c.dir));
  }
  EXPECT_EQ(DataDirectory::Resolve(nowhere, Env({{"XDG_DATA_HOME", "/data"}})).Parent(),
            fs::path("/data"));
}

TEST(DataDirectory, SeedingCopiesOnlyMissingFiles) {
  ScratchDir root;
  fs::create_directories(root / "install");
  WriteBytes(root / "install/Welka.clb", "installed clb");
  WriteBytes(root / "install/Welka.net", "installed net");
  fs::permissions(root / "install/Welka.net", fs::perms::owner_read);

  const DataDirectory d(root / "share/Welka", false);
  ASSERT_TRUE(d.Seed({root / "install/Welka.clb", root / "install/Welka.net"}));
  EXPECT_EQ(ReadBytes(d.PlayerFile(false)), "installed clb");
  EXPECT_NE(fs::status(d.PlayerFile(true)).permissions() & fs::perms::owner_write,
            fs::perms::none);  // a read-only installation does not make the player's file read-only

  WriteBytes(d.PlayerFile(false), "played");
  ASSERT_TRUE(d.Seed({root / "install/Welka.clb", root / "install/Welka.net"}));
  EXPECT_EQ(ReadBytes(d.PlayerFile(false)), "played");
}

TEST(DataDirectory, AnInstalledGameReadsShareWelkaAndWritesOnlyToTheXdgFolder) {
  // /usr/games/welka with /usr/share/welka beside it; the executable's folder is writable here,
  // as it is for root, and must still not receive the player's files.
  ScratchDir usr;
  fs::create_directories(usr / "games");
  fs::create_directories(usr / "share/welka");
  for (const fs::path exe : {usr / "games", usr.Path() / "games" / ""}) {
    EXPECT_EQ(InstalledDataDir(exe), usr / "share/welka") << exe;
    const DataDirectory d = DataDirectory::Resolve(exe, Env({{"XDG_DATA_HOME", "/data"}}));
    EXPECT_FALSE(d.Portable());
    EXPECT_EQ(d.Dir(), fs::path("/data/Welka"));
  }
  EXPECT_EQ(usr.Files().size(), 2u);  // no probe file, nothing written beside the executable
  EXPECT_TRUE(fs::is_empty(usr / "games"));
}

TEST(DataDirectory, APortableCopyOrBuildTreeReadsItsOwnFolder) {
  ScratchDir root;
  fs::create_directories(root / "bin");
  WriteBytes(root / "share", "a file, not the installed folder");
  EXPECT_EQ(InstalledDataDir(root / "bin"), root / "bin");
  EXPECT_TRUE(DataDirectory::Resolve(root / "bin", Env({{"HOME", "/home/x"}})).Portable());

  fs::remove(root / "share");
  fs::create_directories(root / "share/other");
  EXPECT_EQ(InstalledDataDir(root / "bin"), root / "bin");
}

}  // namespace
}  // namespace welka
