// Reading and writing whole files for the sound builders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace welka::soundgen {

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes);
// Writes through a temporary file in the same folder and a rename.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace welka::soundgen
