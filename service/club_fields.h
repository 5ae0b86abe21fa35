// Reading and checking the fields of a request. Nicks, passwords, cities and e-mails follow the
// dialogs' field check (net/web_fields.h); every other text must be plain: no control byte, no
// byte 0x98 (which code page 1251 leaves unassigned) and within its length. A request with a
// field that fails is refused as a whole: nothing of it is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/web_form.h"
#include "net/web_records.h"

namespace welka::service {

// Plain text of 0..max bytes (see above).
bool IsPlainText(std::string_view text, std::size_t max);

class FormReader {
 public:
  explicit FormReader(const web::Form& form) : form_(form) {}
  bool Has(std::string_view name) const { return web::HasField(form_, name); }
  // The value, or "" when the field is missing.
  std::string Text(std::string_view name) const;
  // A whole number within [min, max]; nullopt when missing or not such a number.
  std::optional<std::int64_t> Int(std::string_view name, std::int64_t min, std::int64_t max) const;

 private:
  const web::Form& form_;
};

bool ReadNewAccount(const FormReader& in, web::TQemUser& user, std::string& why);
bool ReadProfile(const FormReader& in, web::TInfo14& info, std::string& why);
bool ReadGameRecord(const FormReader& in, web::TQemGame& game, std::string& why);

}  // namespace welka::service
