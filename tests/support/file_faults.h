// Test helpers that leave a file as a crash in the middle of a write would.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "support/scratch_dir.h"

namespace welka::testing {

// Writes `before` to the file, then rewrites its tail from `offset` with `tail` and "crashes"
// while the tail is being written in place (after its copy was flushed). The file is left torn,
// for FinishInterruptedTailWrite to complete: the first byte of the tail is in its place.
inline void LeaveInterruptedTailWrite(const std::filesystem::path& path, const std::string& before,
                                      std::uint64_t offset, std::string_view tail) {
  // The crash must come after the copy and before the end of the tail: find the first byte
  // count at which the write no longer leaves the file untouched.
  std::size_t low = 0, high = 1 << 20;
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    WriteBytes(path, before);
    ScopedWriteFailure probe(mid, /*abandonTemporary=*/true);
    if (RewriteTailInPlace(path, offset, tail) == TailWrite::Untouched) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  WriteBytes(path, before);
  ScopedWriteFailure crash(low + 1, /*abandonTemporary=*/true);
  RewriteTailInPlace(path, offset, tail);
}

}  // namespace welka::testing
