/*
 * Turns the command-line words into ParsedOptions, checking each option's value as it is read and
 * stopping at the first error with a one-line message in `error`; SplitHostPort and Port do the
 * checks of --listen and --tour-port-base.
 */
#include "service/options.h"

#include <charconv>

namespace welka::service {
namespace {

std::optional<int> Port(std::string_view text, int min, int max) {
  int n = 0;
  // The text must be a number with nothing after it and within [min, max]: "80x" fails on the end
  // check and "-5" on the minimum.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < min || n > max)
    return std::nullopt;
  return n;
}

// "HOST:PORT" or "[V6]:PORT".
bool SplitHostPort(std::string_view text, std::string& host, std::uint16_t& port) {
  // Splitting at the last colon keeps the colons of a bracketed IPv6 address in the host:
  // "[::1]:8080" gives host "::1" and port 8080.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string_view h = text.substr(0, colon);
  if (h.front() == '[') {
    if (h.back() != ']') return false;
    h = h.substr(1, h.size() - 2);
  }
  const auto p = Port(text.substr(colon + 1), 0, 65535);
  // The brackets are removed before this check, so "[]:80" is refused here.
  if (h.empty() || !p) return false;
  host = std::string(h);
  port = static_cast<std::uint16_t>(*p);
  return true;
}

}  // namespace

std::optional<ParsedOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  ParsedOptions parsed;
  ServiceOptions& o = parsed.options;
  bool haveData = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help and version end the scan at once, so the words after them are not checked.
    if (a == "--help" || a == "-h") {
      parsed.help = true;
      return parsed;
    }
    if (a == "--version") {
      parsed.version = true;
      return parsed;
    }
    const bool known = a == "--data" || a == "--listen" || a == "--db" ||
                       a == "--tour-port-base" || a == "--public-host";
    if (!known) {
      error = "unknown argument " + a;
      return std::nullopt;
    }
    // A following word that starts with "--" is still taken as the value.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // A repeated option keeps its last value.
    const std::string& v = args[++i];
    if (a == "--data") {
      o.dataDir = v;
      haveData = true;
    } else if (a == "--listen") {
      if (!SplitHostPort(v, o.listenHost, o.listenPort)) {
        error = "--listen takes HOST:PORT, not " + v;
        return std::nullopt;
      }
    } else if (a == "--db") {
      if (!v.starts_with("sqlite:") && !IsPostgresUrl(v)) {
        error = "--db takes sqlite:PATH or postgresql://USER@HOST:PORT/DB, not " + v;
        return std::nullopt;
      }
      o.database = v;
    } else if (a == "--tour-port-base") {
      // The base stops at 65525, leaving ten ports above it within 65535.
      const auto b = Port(v, 1, 65535 - 10);
      if (!b) {
        error = "--tour-port-base takes a port from 1 to 65525, not " + v;
        return std::nullopt;
      }
      o.tourPortBase = *b;
    } else {
      o.publicHost = v;
    }
  }
  if (!haveData) {
    error = "--data DIR is required";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace welka::service
