/*
 * Whole-file input and output for the sound tool. ReadFileBytes loads a file into a byte vector.
 * WriteFileAtomically writes everything to "<path>.part" first and then renames that file over the
 * target, so the target is replaced only after the whole file has been written.
 */
#include "tools/soundgen/files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace welka::soundgen {

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Reaching the end of the file sets eof and fail, which is expected here; only bad() signals a
  // failed read.
  return !in.bad();
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temp = path + ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace welka::soundgen
