/*
 * Builds and parses the service's name=value request bodies. Both encoders join fields with "&" in
 * form order, one with raw values and one through PercentEncode; ParseFormBody splits a body into
 * pieces, decodes each with PercentDecode and keeps the first field of each name.
 */
#include "net/web_form.h"

namespace welka::web {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool IsPieceEnd(char c) { return c == '&' || c == '\r' || c == '\n'; }

}  // namespace

std::string PercentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      // Hex digits are upper case: a blank becomes "%20" and byte 0xE0 "%E0"; PercentDecode reads
      // either case.
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A "%" without two hex digits after it is kept as it is, so "%4" decodes to itself; "%2B"
    // gives "+", not a blank, since only a literal "+" becomes one.
    if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
        HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else if (c == '+') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

std::string EncodeStringBody(const Form& form) {
  std::string out;
  for (const FormField& f : form) {
    if (!out.empty()) out += '&';
    out += f.name;
    out += '=';
    out += f.value;
  }
  return out;
}

std::string EncodeFormBody(const Form& form) {
  std::string out;
  for (const FormField& f : form) {
    if (!out.empty()) out += '&';
    out += PercentEncode(f.name);
    out += '=';
    out += PercentEncode(f.value);
  }
  return out;
}

Form ParseFormBody(std::string_view body) {
  Form form;
  std::size_t pos = 0;
  while (pos < body.size()) {
    std::size_t end = pos;
    while (end < body.size() && !IsPieceEnd(body[end])) ++end;
    const std::string_view piece = body.substr(pos, end - pos);
    // Steps past the separator, so "a=1\r\nb=2" leaves an empty piece between CR and LF, skipped
    // below.
    pos = end + 1;
    if (piece.empty()) continue;
    const std::size_t eq = piece.find('=');
    std::string name = PercentDecode(piece.substr(0, eq));
    // A piece without "=" becomes a name with an empty value; "=x" has an empty name and is
    // dropped.
    std::string value = eq == std::string_view::npos ? std::string() : PercentDecode(piece.substr(eq + 1));
    if (name.empty() || HasField(form, name)) continue;
    form.push_back({std::move(name), std::move(value)});
  }
  return form;
}

const std::string* FindField(const Form& form, std::string_view name) {
  for (const FormField& f : form)
    if (f.name == name) return &f.value;
  return nullptr;
}

bool HasField(const Form& form, std::string_view name) { return FindField(form, name) != nullptr; }

void AddField(Form& form, std::string_view name, std::string_view value) {
  form.push_back({std::string(name), std::string(value)});
}

void AddField(Form& form, std::string_view name, long long value) {
  AddField(form, name, std::to_string(value));
}

}  // namespace welka::web
