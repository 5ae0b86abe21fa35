// Whole-file reading with a size bound, crash-safe replacement of a file, and the line split of
// the game's text files (lines ended by CR LF). Every file the engine reads or rewrites goes
// through here, so that no reader trusts a file's size and no writer leaves half a file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
// The new file keeps the old one's permission bits.
//
// What is at the path must be a regular file, or nothing: a device, a pipe, a folder or a socket
// of that name is refused (replacing it would put a file where the system keeps something else).
// A symbolic link is followed, so that a player may keep the file elsewhere (its target is
// replaced and the link stays), but only a link that lies in a folder of the user's own (or in a
// folder that only root can write to): a link planted in someone else's folder is refused.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error = nullptr);

// The same crash safety for a file that must not replace anything: the new file appears under
// its name only when nothing of that name exists at that moment (otherwise it is discarded and
// the result is AlreadyThere).
enum class CreateOutcome { Created, AlreadyThere, Failed };
CreateOutcome CreateFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                   std::string* error = nullptr);

// Renames `from` to `to` only when nothing named `to` exists; `from` stays where it was otherwise.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to,
                            std::string* error = nullptr);

// Rewrites a file from byte `offset` on with `tail` in place, writing only the tail, for formats
// that never read the bytes after their last line. A copy of the tail is first written after the
// end of the file with a check sum and flushed (the file still reads as before, the copy being
// beyond its last line); then the tail goes to its place, is flushed, and the file is cut after
// it. A crash in the middle of the second step is finished by FinishInterruptedTailWrite.
enum class TailWrite {
  Written,      // the file ends with the new tail
  Untouched,    // failed before anything the file's readers look at changed
  Interrupted,  // failed while writing in place: FinishInterruptedTailWrite completes it
};
TailWrite RewriteTailInPlace(const std::filesystem::path& path, std::uint64_t offset,
                             std::string_view tail, std::string* error = nullptr);
// Completes a tail rewrite that was interrupted after its copy was flushed: true when the file
// ended with such a copy (it is then written to its place and the file cut after it). A file
// without one is not touched.
bool FinishInterruptedTailWrite(const std::filesystem::path& path);

// The temporary files of the writers above are named ".NAME.tmpPID-N" beside the file. A crash
// before the rename leaves one behind. This removes those in `folder` that are stale: named so,
// regular files of the user's own, written by a process that is no longer running (or not
// written to for a day, whatever runs under that number now). Those of a live process stay.
// With `ofFile`, only the temporary files of the file of that name count (for a folder shared
// with other programs). Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder, std::string_view ofFile = {});
// The process number in a temporary file name of ours; nullopt for any other name.
std::optional<long> TemporaryFileProcess(std::string_view fileName);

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
// with `pos` moved past its line break; false at the end of the text. `lineBreak` is "\r\n"
// unless the caller says otherwise (see LineBreakOf).
bool NextCrLfLine(std::string_view text, std::size_t& pos, std::string_view& line);
bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line,
              std::string_view lineBreak);

// The line break that a file of ours written with CR LF has now: "\r\n", or "\n" for a text that
// holds no CR LF at all but does hold LF — the whole file's line ends turned into LF by an
// editor or a copy. A text of two or more lines written with CR LF always holds a CR LF, so this
// never reads such a text differently.
std::string_view LineBreakOf(std::string_view text);

// Joins lines, each followed by CR LF.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

// Test seam: while an object of this type lives on the current thread, the writers above stop
// after writing `failAfterBytes` bytes (counted over all the writes of one call; all of them when
// there are fewer) and report a write error, as a full disk would. With `abandonTemporary` they
// leave what they wrote behind instead of cleaning up (the temporary file, the copy of a tail),
// as a crash in the middle of the write would.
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
