// Whole-file reading with a size bound, crash-safe replacement of a file, and the line split of
// the game's text files (lines ended by CR LF). Every file the engine reads or rewrites goes
// through here, so that no reader trusts a file's size and no writer leaves half a file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace welka {

enum class ReadStatus {
  Ok,          // the whole file is in `bytes`
  Missing,     // no regular file at the path (nothing, a folder, a device, a pipe)
  Unreadable,  // it exists but cannot be opened or read
  TooLarge,    // larger than the bound: `bytes` holds its first maxBytes bytes
};

struct FileBytes {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
};

// Reads at most maxBytes bytes of the file; never allocates more than maxBytes + one buffer.
FileBytes ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file with `bytes` so that a crash, a full disk or a failed write at any moment
// leaves either the old file or the new one, never a mixture: the bytes go to a temporary file
// in the same folder, which is flushed to the disk and then renamed over the target. On failure
// the temporary file is removed, the old file is untouched and `error` (when given) says why.
// The new file keeps the old one's permission bits, and a symbolic link is followed: its target
// is replaced and the link stays.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error = nullptr);

// True when the file's permission bits grant writing to nobody (owner, group and others all
// lack the write bit). This is the file's own "read-only" mark; unlike access(), it does not
// depend on who asks, so it says the same for root.
bool HasNoWriteBits(const std::filesystem::path& path);

// The lines of a text whose lines are ended by CR LF. Only the pair CR LF ends a line: a lone CR
// or LF is an ordinary character of its line. A final CR LF ends the last line (it does not
// start an empty one); text after the last CR LF is a last line without an ending. With
// `maxLines`, only the first lines are split off (the rest of the text is not looked at).
std::vector<std::string_view> SplitCrLfLines(std::string_view text,
                                             std::size_t maxLines = static_cast<std::size_t>(-1));

// The same lines one at a time, for a reader that may stop early: the line that starts at `pos`,
// with `pos` moved past its CR LF; false at the end of the text.
bool NextCrLfLine(std::string_view text, std::size_t& pos, std::string_view& line);

// Joins lines, each followed by CR LF.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

// Test seam: while an object of this type lives on the current thread, ReplaceFileAtomically
// stops after writing `failAfterBytes` bytes of the temporary file (all of them when there are
// fewer) and reports a write error, as a full disk would. With `abandonTemporary` it leaves the temporary file behind instead of
// cleaning up, as a crash in the middle of the write would.
class ScopedWriteFailure {
 public:
  explicit ScopedWriteFailure(std::size_t failAfterBytes, bool abandonTemporary = false);
  ~ScopedWriteFailure();
  ScopedWriteFailure(const ScopedWriteFailure&) = delete;
  ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;

 private:
  const ScopedWriteFailure* previous_;

 public:
  const std::size_t failAfterBytes;
  const bool abandonTemporary;
};

}  // namespace welka
