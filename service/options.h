// The command line of welka-service:
//   welka-service --data DIR [--listen HOST:PORT] [--db URL] [--tour-port-base B] [--public-host H]
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "service/service.h"

namespace welka::service {

inline constexpr const char* kUsage =
    "usage: welka-service --data DIR [--listen HOST:PORT] [--db URL] [--tour-port-base B] "
    "[--public-host H] | --help | --version";

struct ParsedOptions {
  ServiceOptions options;
  bool help = false;
  bool version = false;
};

// The options, or nullopt with `error` set to one line.
std::optional<ParsedOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);

}  // namespace welka::service
