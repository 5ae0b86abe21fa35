/*
 * Checks the text of the welcome dialog's address and port fields: a character filter while
 * typing, and on OK a dotted four-group address or a port from 1 to 65535.
 */
#include "net/lan_address.h"

#include <algorithm>

namespace welka {
namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool AcceptsAddressText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return Digit(c) || c == '.'; });
}

bool AcceptsPortText(std::string_view text) { return std::all_of(text.begin(), text.end(), Digit); }

bool IsServerAddress(std::string_view text) {
  int groups = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    const std::string_view group = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
    // An empty group fails, so an empty text, a leading or trailing dot and "1..2.3" all return
    // false; at most three digits keeps the value below 1000 before the 255 check.
    if (group.empty() || group.size() > 3 || !AcceptsPortText(group)) return false;
    int value = 0;
    for (const char c : group) value = value * 10 + (c - '0');
    if (value > 255) return false;
    ++groups;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return groups == 4;
}

std::optional<int> ServerPort(std::string_view text) {
  // At most five digits keeps the value within 99999, so the int cannot overflow; "00000" passes
  // the digit checks but fails the range check as 0.
  if (text.empty() || text.size() > 5 || !AcceptsPortText(text)) return std::nullopt;
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  if (value < 1 || value > 65535) return std::nullopt;
  return value;
}

}  // namespace welka
