#include "settings/data_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "base/file_io.h"
#include "settings/words.h"
#include "support/file_faults.h"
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

long DeadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

std::string Uid() { return std::to_string(static_cast<long>(::geteuid())); }

// Without any home the files go to a private folder of the user's own in the temporary folder
// (never to a folder of a fixed name that anyone could make first).
TEST(DataDirectory, WithoutAHomeAPrivateFolder) {
  ScratchDir tmp;
  const fs::path nowhere = "/nonexistent/welka/bin";
  for (const auto& env : {std::map<std::string, std::string>{{"TMPDIR", tmp.Path().string()}},
                          std::map<std::string, std::string>{{"TMPDIR", tmp.Path().string()},
                                                             {"HOME", "relative/home"}}}) {
    const DataDirectory d = DataDirectory::Resolve(nowhere, Env(env));
    const fs::path own = tmp / ("welka-" + Uid());
    EXPECT_EQ(d.Dir(), own / "Welka");
    EXPECT_EQ(d.Parent(), own);  // the shared files stay private too
    EXPECT_EQ(d.Problem(), "");
    struct stat st {};
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(d.PrepareForStart({}), "");
    EXPECT_TRUE(fs::is_directory(d.Dir()));
  }
}

// A private folder that someone else made first, or that is open to others, or a link planted
// in its place: the game refuses to use it, says why, and writes nothing there.
TEST(DataDirectory, APrivateFolderThatIsNotPrivateIsRefused) {
  SetLanguage(kEnglish);
  const struct {
    const char* what;
    std::function<void(const fs::path& own, const ScratchDir& tmp)> plant;
  } cases[] = {
      {"open to others",
       [](const fs::path& own, const ScratchDir&) {
         fs::create_directory(own);
         fs::permissions(own, fs::perms::all);
       }},
      {"a link to a folder",
       [](const fs::path& own, const ScratchDir& tmp) {
         fs::create_directory(tmp / "elsewhere");
         fs::permissions(tmp / "elsewhere", fs::perms::owner_all);
         fs::create_directory_symlink(tmp / "elsewhere", own);
       }},
      {"someone else's",
       [](const fs::path& own, const ScratchDir&) {
         if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a folder of someone else";
         fs::create_directory(own);
         fs::permissions(own, fs::perms::owner_all);
         ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
       }},
  };
  for (const auto& c : cases) {
    ScratchDir tmp;
    const fs::path own = tmp / ("welka-" + Uid());
    c.plant(own, tmp);
    const DataDirectory d = DataDirectory::Resolve(
        "/nonexistent/welka/bin", Env({{"TMPDIR", tmp.Path().string()}}));
    EXPECT_NE(d.Problem().find("HOME"), std::string::npos) << c.what;
    EXPECT_NE(d.Problem().find(own.string()), std::string::npos) << c.what;
    EXPECT_EQ(d.PrepareForStart({}), d.Problem()) << c.what;
    std::string error;
    EXPECT_FALSE(d.Seed({}, &error)) << c.what;
    EXPECT_FALSE(fs::exists(own / "Welka")) << c.what;
  }
}

// Seeding writes each file whole or not at all: a crash or a full disk in the middle leaves no
// short file that every later start would call invalid, and it is reported.
TEST(DataDirectory, SeedingIsAtomicAndReportsFailure) {
  ScratchDir root;
  fs::create_directories(root / "install");
  const std::string installed(645, 'c');
  WriteBytes(root / "install/Welka.clb", installed);
  const DataDirectory d(root / "share/Welka", false);
  for (const bool crash : {false, true}) {
    ScopedWriteFailure fault(100, crash);
    std::string error;
    EXPECT_FALSE(d.Seed({root / "install/Welka.clb"}, &error));
    EXPECT_NE(error.find("Welka.clb"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(d.PlayerFile(false)));
  }
  // The next start (the crashed process has gone): its temporary file goes, the file comes whole.
  const std::string dead = std::to_string(DeadProcess());
  for (const auto& name : testing::ScratchDirFiles(d.Dir())) {
    const auto at = name.find(".tmp" + std::to_string(::getpid()) + "-");
    ASSERT_NE(at, std::string::npos) << name;
    fs::rename(d.Dir() / name, d.Dir() / (name.substr(0, at) + ".tmp" + dead + "-0"));
  }
  EXPECT_EQ(d.PrepareForStart({root / "install/Welka.clb"}), "");
  EXPECT_EQ(ReadBytes(d.PlayerFile(false)), installed);
  EXPECT_EQ(testing::ScratchDirFiles(d.Dir()), std::vector<std::string>{"Welka.clb"});
}

TEST(DataDirectory, CleanUpAfterACrash) {
  ScratchDir root;
  const DataDirectory d(root / "data", true);
  fs::create_directories(d.HistoryDir());
  const std::string dead = std::to_string(DeadProcess());
  const std::vector<fs::path> stale = {d.Dir() / (".Welka.clb.tmp" + dead + "-0"),
                                       d.HistoryDir() / (".Welka_I0001.hst.tmp" + dead + "-1"),
                                       d.Parent() / (".QemUser.qem.tmp" + dead + "-2")};
  const fs::path otherProgram = d.Parent() / (".notes.txt.tmp" + dead + "-0");
  for (const auto& p : stale) WriteBytes(p, "partial");
  WriteBytes(otherProgram, "someone else's");
  // A history append cut off in the middle of its write in place.
  const fs::path history = d.HistoryDir() / "Welka_I0001.hst";
  testing::LeaveInterruptedTailWrite(history, "entries|end|total", 8, "new entry|end|new total");
  ASSERT_NE(ReadBytes(history).substr(0, 17), "entries|end|total");

  EXPECT_EQ(d.PrepareForStart({}), "");
  for (const auto& p : stale) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(otherProgram));
  EXPECT_EQ(ReadBytes(history), "entries|new entry|end|new total");
}

}  // namespace
}  // namespace welka
