// Request bodies of the web service: ordered name=value fields in code page 1251, in the two forms
// the service accepts. The game's client builds its bodies here and the service parses them here,
// so both sides agree on every byte.
//
// - The string body is the fields joined by "&" with the values as they are (the historical form:
//   a value holding "&", "=", "%" or "+" cannot be told from the form's own syntax).
// - The form body percent-encodes every byte of names and values except A-Z a-z 0-9 - . _ ~, so
//   that any value travels unharmed. Clients should send this form.
//
// The parser reads both: pieces are separated by "&", CR or LF (a form list posted line by line),
// a piece's name ends at its first "=", "%XX" (two hex digits) is the byte XX and "+" a blank
// (the HTML form convention); every other byte is taken as it is, so raw code page 1251 letters
// pass. Empty pieces are skipped; of two fields with the same name the first counts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka::web {

struct FormField {
  std::string name;
  std::string value;  // code page 1251 bytes
  bool operator==(const FormField&) const = default;
};
using Form = std::vector<FormField>;

// The body forms above.
std::string EncodeStringBody(const Form& form);
std::string EncodeFormBody(const Form& form);
Form ParseFormBody(std::string_view body);

// Percent-encoding of one piece (the form body's rule) and its inverse ("+" decodes to a blank).
std::string PercentEncode(std::string_view bytes);
std::string PercentDecode(std::string_view text);

// The value of the first field of that name; nullptr when the form has none.
const std::string* FindField(const Form& form, std::string_view name);
bool HasField(const Form& form, std::string_view name);

// A form with one more field (builders chain these).
void AddField(Form& form, std::string_view name, std::string_view value);
void AddField(Form& form, std::string_view name, long long value);

}  // namespace welka::web
