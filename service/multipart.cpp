/*
 * Splits multipart/form-data bodies: MultipartBoundary takes the boundary from the Content-Type,
 * and ParseMultipart cuts the body into parts with it, reading each part's name and filename
 * through Parameter. Header names and keys are matched in a lowered copy; values are taken from
 * the original text.
 */
#include "service/multipart.h"

#include <algorithm>
#include <cctype>

namespace welka::service {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The value of `key` in a header's parameters ('name="nick"'), unquoted.
std::string Parameter(std::string_view header, std::string_view key) {
  const std::string lower = Lower(header);
  std::size_t pos = 0;
  while ((pos = lower.find(key, pos)) != std::string::npos) {
    // A match counts only at the start of the header or after a space or ';', so looking for
    // "name" in 'filename="a.jpg"' skips the hit inside "filename".
    const bool starts = pos == 0 || lower[pos - 1] == ' ' || lower[pos - 1] == ';';
    const std::size_t eq = pos + key.size();
    if (!starts || eq >= header.size() || header[eq] != '=') {
      pos += key.size();
      continue;
    }
    std::string_view rest = header.substr(eq + 1);
    if (!rest.empty() && rest.front() == '"') {
      rest.remove_prefix(1);
      // A quoted value ends at the next quote; with no closing quote it runs to the end of the
      // header.
      return std::string(rest.substr(0, rest.find('"')));
    }
    // An unquoted value runs to the first ';', space or tab, or to the end.
    return std::string(rest.substr(0, rest.find_first_of("; \t")));
  }
  return {};
}

}  // namespace

std::optional<std::string> MultipartBoundary(std::string_view contentType) {
  if (!Lower(contentType.substr(0, 19)).starts_with("multipart/form-data")) return std::nullopt;
  std::string b = Parameter(contentType, "boundary");
  if (b.empty() || b.size() > 70) return std::nullopt;
  return b;
}

std::optional<std::vector<FormPart>> ParseMultipart(std::string_view body, std::string_view boundary,
                                                    std::size_t maxParts) {
  const std::string delimiter = "--" + std::string(boundary);
  std::size_t pos = body.find(delimiter);
  if (pos == std::string_view::npos) return std::nullopt;
  std::vector<FormPart> parts;
  while (true) {
    pos += delimiter.size();
    if (body.substr(pos, 2) == "--") return parts;  // the closing boundary
    // A part beyond maxParts refuses the whole body rather than cutting the list short; with
    // maxParts 0 only a body holding just the closing boundary passes.
    if (body.substr(pos, 2) != "\r\n" || parts.size() == maxParts) return std::nullopt;
    pos += 2;
    const std::size_t headerEnd = body.find("\r\n\r\n", pos);
    if (headerEnd == std::string_view::npos) return std::nullopt;
    const std::string_view headers = body.substr(pos, headerEnd - pos);
    const std::size_t dataStart = headerEnd + 4;
    // A part's data ends just before the CRLF that precedes the next delimiter, so that CRLF is
    // not part of the data.
    const std::size_t next = body.find("\r\n" + delimiter, dataStart);
    if (next == std::string_view::npos) return std::nullopt;
    FormPart part;
    std::size_t line = 0;
    // Walks the header lines, making one pass over an empty line when the headers are empty; a
    // later Content-Disposition line overrides an earlier one.
    while (line <= headers.size()) {
      std::size_t end = headers.find("\r\n", line);
      if (end == std::string_view::npos) end = headers.size();
      const std::string_view h = headers.substr(line, end - line);
      if (Lower(h.substr(0, 20)) == "content-disposition:") {
        part.name = Parameter(h, "name");
        part.filename = Parameter(h, "filename");
      }
      line = end + 2;
    }
    part.data = std::string(body.substr(dataStart, next - dataStart));
    parts.push_back(std::move(part));
    // Steps past the CRLF so that pos stands on the delimiter again at the top of the loop.
    pos = next + 2;
  }
}

}  // namespace welka::service
