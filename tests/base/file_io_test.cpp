#include "base/file_io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

}  // namespace
}  // namespace welka
