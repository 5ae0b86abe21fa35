#include "base/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "support/file_faults.h"
#include "support/scratch_dir.h"

namespace welka {
namespace {

using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

TEST(FileIo, SplitCrLfLines) {
  const struct {
    const char* text;
    std::vector<std::string_view> lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\r\n", {""}},
      {"a\nb\n", {"a\nb\n"}},        // LF alone ends nothing
      {"a\rb\r\n", {"a\rb"}},        // nor does CR alone
      {"a\r\r\n\nb", {"a\r", "\nb"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCrLfLines(c.text), c.lines) << c.text;
    // The first lines alone, and the same lines one at a time.
    const std::size_t two = c.lines.size() < 2 ? c.lines.size() : 2;
    EXPECT_EQ(SplitCrLfLines(c.text, 2), std::vector<std::string_view>(c.lines.begin(),
                                                                        c.lines.begin() + two))
        << c.text;
    std::vector<std::string_view> one;
    std::size_t pos = 0;
    for (std::string_view line; NextCrLfLine(c.text, pos, line);) one.push_back(line);
    EXPECT_EQ(one, c.lines) << c.text;
  }
  EXPECT_EQ(JoinCrLfLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(FileIo, ReadFileBounded) {
  ScratchDir dir;
  WriteBytes(dir / "f", "12345");
  const struct {
    std::size_t limit;
    ReadStatus status;
    const char* bytes;
  } cases[] = {{5, ReadStatus::Ok, "12345"}, {6, ReadStatus::Ok, "12345"},
               {4, ReadStatus::TooLarge, "1234"}, {0, ReadStatus::TooLarge, ""}};
  for (const auto& c : cases) {
    const FileBytes f = ReadFileBounded(dir / "f", c.limit);
    EXPECT_EQ(f.status, c.status) << c.limit;
    EXPECT_EQ(f.bytes, c.bytes) << c.limit;
  }
  EXPECT_EQ(ReadFileBounded(dir / "none", 10).status, ReadStatus::Missing);
  EXPECT_EQ(ReadFileBounded(dir.Path(), 10).status, ReadStatus::Missing);
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadFileBounded(dir / "pipe", 10).status, ReadStatus::Missing);  // never blocks
  EXPECT_EQ(ReadFileBounded("/dev/zero", 10).status, ReadStatus::Missing);
}

TEST(FileIo, ReplaceFileAtomically) {
  ScratchDir dir;
  const auto path = dir / "f";
  ASSERT_TRUE(ReplaceFileAtomically(path, "first"));
  EXPECT_EQ(ReadBytes(path), "first");
  ASSERT_TRUE(ReplaceFileAtomically(path, "second, longer"));
  EXPECT_EQ(ReadBytes(path), "second, longer");
  {
    ScopedWriteFailure fault(3);
    std::string error;
    EXPECT_FALSE(ReplaceFileAtomically(path, "third", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(ReadBytes(path), "second, longer");
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"f"});
  std::string error;
  EXPECT_FALSE(ReplaceFileAtomically(dir / "no/such/folder/f", "x", &error));
  EXPECT_FALSE(error.empty());
}

// Replacing keeps what the player set on the file: its permissions, and a symbolic link to a
// file kept elsewhere (the target gets the new bytes, the link stays a link).
TEST(FileIo, ReplacingKeepsPermissionsAndSymbolicLinks) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  const auto path = dir / "private";
  WriteBytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(ReplaceFileAtomically(path, "new"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  fs::create_directories(dir / "elsewhere");
  const auto target = dir / "elsewhere" / "file";
  WriteBytes(target, "old");
  fs::create_symlink(target, dir / "link");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "link", "through the link"));
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(ReadBytes(target), "through the link");

  fs::create_symlink(dir / "nothing-yet", dir / "dangling");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "dangling", "created"));
  EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
  EXPECT_EQ(ReadBytes(dir / "nothing-yet"), "created");
}

TEST(FileIo, WriteBitsDecideProtection) {
  ScratchDir dir;
  const auto path = dir / "f";
  WriteBytes(path, "x");
  namespace fs = std::filesystem;
  const struct {
    fs::perms perms;
    bool noWriteBits;
  } cases[] = {
      {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
      {fs::perms::none, true},
      {fs::perms::owner_read | fs::perms::owner_write, false},
      {fs::perms::owner_read | fs::perms::group_write, false},
      {fs::perms::others_write, false},
  };
  for (const auto& c : cases) {
    fs::permissions(path, c.perms);
    EXPECT_EQ(HasNoWriteBits(path), c.noWriteBits) << static_cast<int>(c.perms);
  }
  EXPECT_FALSE(HasNoWriteBits(dir / "none"));
}

namespace fs = std::filesystem;

// What stands at a path that is not a regular file stays as it is: the writer refuses.
TEST(FileIo, WritersLeaveWhatIsNoRegularFile) {
  ScratchDir dir;
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> unchanged;
  } cases[] = {
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); }},
      {"a link to a pipe",
       [&](const fs::path& p) {
         ASSERT_EQ(::mkfifo((p.string() + "-pipe").c_str(), 0600), 0);
         fs::create_symlink(p.string() + "-pipe", p);
       },
       [](const fs::path& p) { return fs::is_fifo(fs::status(p)); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    const fs::path path = dir / ("target" + std::to_string(n++));
    c.make(path);
    std::string error;
    EXPECT_FALSE(ReplaceFileAtomically(path, "bytes", &error)) << c.what;
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(RewriteTailInPlace(path, 0, "bytes"), TailWrite::Untouched) << c.what;
    EXPECT_EQ(CreateFileAtomically(path, "bytes"), CreateOutcome::AlreadyThere) << c.what;
    EXPECT_TRUE(c.unchanged(path)) << c.what;
  }
  for (const auto& name : dir.Files()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// A folder that is not the user's (and that others may write to) can hold a planted link: the
// writer does not follow it. The user's own links keep working (ReplacingKeepsPermissions...).
TEST(FileIo, LinksInAFolderOfSomeoneElseAreNotFollowed) {
  ScratchDir dir;
  const fs::path victim = dir / "victim";
  WriteBytes(victim, "the user's own file");
  fs::path foreign = "/tmp";
  if (::geteuid() == 0) {
    foreign = dir / "foreign";
    fs::create_directory(foreign);
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);
    fs::permissions(foreign, fs::perms::all);
  }
  const fs::path planted = foreign / ("welka-planted-" + std::to_string(::getpid()));
  fs::create_symlink(victim, planted);
  std::string error;
  EXPECT_FALSE(ReplaceFileAtomically(planted, "overwritten", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(RewriteTailInPlace(planted, 0, "overwritten"), TailWrite::Untouched);
  EXPECT_EQ(ReadBytes(victim), "the user's own file");
  EXPECT_TRUE(fs::is_symlink(planted));
  fs::remove(planted);
}

TEST(FileIo, CreatingNeverReplaces) {
  ScratchDir dir;
  EXPECT_EQ(CreateFileAtomically(dir / "new", "first"), CreateOutcome::Created);
  EXPECT_EQ(ReadBytes(dir / "new"), "first");
  EXPECT_EQ(CreateFileAtomically(dir / "new", "second"), CreateOutcome::AlreadyThere);
  EXPECT_EQ(ReadBytes(dir / "new"), "first");
  fs::create_symlink(dir / "nowhere", dir / "dangling");
  EXPECT_EQ(CreateFileAtomically(dir / "dangling", "x"), CreateOutcome::AlreadyThere);
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  {
    // A full disk (or a crash) in the middle: no file of that name, short or empty.
    ScopedWriteFailure fault(2);
    std::string error;
    EXPECT_EQ(CreateFileAtomically(dir / "full", "complete bytes", &error), CreateOutcome::Failed);
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(fs::exists(dir / "full"));
  EXPECT_EQ(dir.Files().size(), 2u);  // "new" and "dangling": no temporary file left

  EXPECT_TRUE(RenameWithoutReplacing(dir / "new", dir / "moved"));
  EXPECT_EQ(ReadBytes(dir / "moved"), "first");
  WriteBytes(dir / "other", "other");
  EXPECT_FALSE(RenameWithoutReplacing(dir / "other", dir / "moved"));
  EXPECT_EQ(ReadBytes(dir / "moved"), "first");
  EXPECT_EQ(ReadBytes(dir / "other"), "other");
}

TEST(FileIo, TemporaryFileNames) {
  const struct {
    const char* name;
    long pid;  // 0: not a temporary file of ours
  } cases[] = {
      {".Welka.clb.tmp1234-0", 1234},  {".Welka_I0001.hst.tmp77-12", 77},
      {".a.tmp.tmp5-5", 5},             {"Welka.clb.tmp1234-0", 0},
      {".Welka.clb.tmp-0", 0},          {".Welka.clb.tmp12-", 0},
      {".Welka.clb.tmp12-3x", 0},       {".tmp12-3", 0},
      {".Welka.clb.tmpx12-3", 0},       {".Welka.clb", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TemporaryFileProcess(c.name).value_or(0), c.pid) << c.name;
}

// A process number that is certainly not running: that of a child that has exited.
long DeadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(FileIo, StaleTemporaryFilesAreRemovedOthersStay) {
  ScratchDir dir;
  const std::string dead = std::to_string(DeadProcess());
  const std::string live = std::to_string(::getppid());
  const std::string own = std::to_string(::getpid());
  const auto make = [&](const std::string& name) { WriteBytes(dir / name, "partial"); };
  make(".Welka.clb.tmp" + dead + "-0");    // a crashed writer: removed
  make(".Welka.ini.tmp" + live + "-1");    // a live writer: stays
  make(".Welka.net.tmp" + own + "-2");     // this process's own: stays
  make(".Welka.net.tmp" + live + "-3");    // a live number but a day old: removed
  fs::last_write_time(dir / (".Welka.net.tmp" + live + "-3"),
                      fs::file_time_type::clock::now() - std::chrono::hours(25));
  make("Welka.clb");                       // not a temporary file
  make("notes.tmp" + dead + "-0");         // not named as ours
  fs::create_directory(dir / (".dir.tmp" + dead + "-0"));                   // not a file
  fs::create_symlink(dir / "Welka.clb", dir / (".link.tmp" + dead + "-0"));  // not a file
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 2);
  std::vector<std::string> left = dir.Files();
  std::sort(left.begin(), left.end());
  std::vector<std::string> expected = {".Welka.ini.tmp" + live + "-1",
                                       ".Welka.net.tmp" + own + "-2",
                                       ".dir.tmp" + dead + "-0",
                                       ".link.tmp" + dead + "-0",
                                       "Welka.clb",
                                       "notes.tmp" + dead + "-0"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);

  make(".Other.tmp" + dead + "-0");
  make(".QemUser.qem.tmp" + dead + "-0");
  EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path(), "QemUser.qem"), 1);  // only that file's
  EXPECT_TRUE(fs::exists(dir / (".Other.tmp" + dead + "-0")));
}

TEST(FileIo, TailRewrittenInPlace) {
  ScratchDir dir;
  const auto path = dir / "f";
  WriteBytes(path, "kept lines|old end|old total");
  ASSERT_EQ(RewriteTailInPlace(path, 11, "new line|new end|new total"), TailWrite::Written);
  EXPECT_EQ(ReadBytes(path), "kept lines|new line|new end|new total");
  ASSERT_EQ(RewriteTailInPlace(path, 11, "short"), TailWrite::Written);
  EXPECT_EQ(ReadBytes(path), "kept lines|short");
  EXPECT_FALSE(FinishInterruptedTailWrite(path));  // nothing to finish: untouched
  EXPECT_EQ(ReadBytes(path), "kept lines|short");
  EXPECT_EQ(RewriteTailInPlace(path, 17, "beyond the end"), TailWrite::Untouched);

  // A copy whose bytes do not match its check sum (the disk kept the trailer but not all of the
  // copy) is not written anywhere.
  testing::LeaveInterruptedTailWrite(path, "kept lines|short", 11, "a tail of some length");
  std::string bytes = ReadBytes(path);
  const std::string torn = bytes;
  bytes[bytes.find("a tail of", 16)] = 'A';
  WriteBytes(path, bytes);
  EXPECT_FALSE(FinishInterruptedTailWrite(path));
  EXPECT_EQ(ReadBytes(path), bytes);
  WriteBytes(path, torn);
  EXPECT_TRUE(FinishInterruptedTailWrite(path));
  EXPECT_EQ(ReadBytes(path), "kept lines|a tail of some length");
  EXPECT_EQ(RewriteTailInPlace(dir / "missing", 0, "x"), TailWrite::Untouched);
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A crash or a full disk after any number of bytes: what the file's readers see (the bytes up to
// the old end) is the old file, or, once the interrupted write is finished, exactly the new one.
TEST(FileIo, TailRewriteSurvivesAFailureAtEveryByte) {
  ScratchDir dir;
  const auto path = dir / "f";
  const std::string old = "kept|old end\r\n";
  const std::string tail = "new|end\r\n";
  const std::string expected = "kept|" + tail;
  for (const bool crash : {false, true}) {
    for (std::size_t failAfter = 0;; ++failAfter) {
      WriteBytes(path, old);
      TailWrite result;
      {
        ScopedWriteFailure fault(failAfter, crash);
        result = RewriteTailInPlace(path, 5, tail);
      }
      const std::string what = (crash ? "crash after " : "full disk after ") +
                               std::to_string(failAfter) + " bytes";
      if (result == TailWrite::Written) {
        EXPECT_EQ(ReadBytes(path), expected) << what;
        break;
      }
      if (result == TailWrite::Untouched) {
        EXPECT_EQ(ReadBytes(path).substr(0, old.size()), old) << what;
        if (!crash) {
          EXPECT_EQ(ReadBytes(path), old) << what;
        }
        EXPECT_FALSE(FinishInterruptedTailWrite(path)) << what;  // a partial copy is not used
        EXPECT_EQ(ReadBytes(path).substr(0, old.size()), old) << what;
      } else {
        EXPECT_TRUE(FinishInterruptedTailWrite(path)) << what;
        EXPECT_EQ(ReadBytes(path), expected) << what;
      }
      ASSERT_LT(failAfter, 1000u);
    }
  }
}

TEST(FileIo, LineBreaks) {
  const struct {
    const char* text;
    const char* lineBreak;
  } cases[] = {
      {"a\r\nb\r\n", "\r\n"},
      {"a\nb\n", "\n"},          // every line end turned into LF
      {"a\r\nb\nc\n", "\r\n"},  // mixed: read as written, the LF is part of a line
      {"one line", "\r\n"},
      {"", "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(LineBreakOf(c.text), c.lineBreak) << c.text;
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  const std::string_view text = "a\nb\r\nc";
  for (std::string_view line; NextLine(text, pos, line, "\n");) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"a", "b\r", "c"}));
}

}  // namespace
}  // namespace welka
