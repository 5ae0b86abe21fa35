// The address and port fields of the welcome dialog in local-network mode.
#pragma once

#include <optional>
#include <string_view>

namespace welka {

// What the fields let through as they are typed: the address only digits and ".", the port only
// digits (any other character puts the field back to its last accepted text).
bool AcceptsAddressText(std::string_view text);
bool AcceptsPortText(std::string_view text);

// A server address on OK: exactly three "." between four groups of one to three digits, each at
// most 255.
bool IsServerAddress(std::string_view text);

// A port on OK: 1 to 65535; nullopt for an empty field or anything else.
std::optional<int> ServerPort(std::string_view text);

}  // namespace welka
