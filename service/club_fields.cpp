/*
 * Reads the form fields of a request into the web records for a new account, a profile and a game
 * record, refusing at the first bad field with its reason in why. FormReader looks fields up in
 * the form: Text gives "" for a missing field, and Int gives nullopt for a missing, unparsable or
 * out-of-range number. Each reader fills the record as it goes, so after a false return the record
 * may be partly filled and must not be used.
 */
#include "service/club_fields.h"

#include <limits>

#include "net/web_fields.h"
#include "net/web_reply.h"
#include "net/web_requests.h"

namespace welka::service {
namespace {

using web::FieldGrade;
using web::FieldKind;
using web::GradeField;

// The 32-bit bounds held as int64, so that a number Int accepts within them converts to int32_t
// exactly.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Profile fields: their limits in the order of web::field::kProfile (the dialog's 20, 50 and 60
// characters; "About" gets room for a sentence).
constexpr std::size_t kProfileLimits[] = {20, 20, 250, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};

std::string Prefixed(std::string_view name) {
  return std::string(web::kGamePrefix) + std::string(name);
}

}  // namespace

bool IsPlainText(std::string_view text, std::size_t max) {
  // The length is in bytes; a text over max is refused before its bytes are looked at.
  if (text.size() > max) return false;
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    // Below 0x20 includes tab and line breaks; every other byte from 0x80 up passes.
    if (c < 0x20 || c == 0x7F || c == 0x98) return false;
  }
  return true;
}

std::string FormReader::Text(std::string_view name) const {
  const std::string* v = web::FindField(form_, name);
  return v ? *v : std::string();
}

std::optional<std::int64_t> FormReader::Int(std::string_view name, std::int64_t min,
                                            std::int64_t max) const {
  const std::string* v = web::FindField(form_, name);
  if (!v) return std::nullopt;
  const auto n = web::ParseInteger(*v);
  // min and max are both allowed.
  if (!n || *n < min || *n > max) return std::nullopt;
  return n;
}

bool ReadNewAccount(const FormReader& in, web::TQemUser& u, std::string& why) {
  namespace f = web::field;
  u.Nick = in.Text(f::kNick);
  u.Pw = in.Text(f::kPw);
  u.City = in.Text(f::kCity);
  u.Country1 = in.Text(f::kCountry1);
  u.Country2 = in.Text(f::kCountry2);
  u.Sex = in.Text(f::kSex);
  u.EMail = in.Text(f::kEmail);
  // Checked in this order, the first failure giving why; the city need only be acceptable, while
  // nick, password and e-mail must be good, and Sex must be "M" or "W".
  if (GradeField(FieldKind::Nick, u.Nick) != FieldGrade::Good) why = "bad nick";
  else if (GradeField(FieldKind::Password, u.Pw) != FieldGrade::Good) why = "bad password";
  else if (!web::AtLeastAcceptable(GradeField(FieldKind::City, u.City))) why = "bad city";
  else if (GradeField(FieldKind::EMail, u.EMail) != FieldGrade::Good) why = "bad e-mail";
  else if (!web::IsCountryCode(u.Country2)) why = "bad country code";
  else if (u.Country1.empty() || !IsPlainText(u.Country1, 30)) why = "bad country name";
  else if (u.Sex != "M" && u.Sex != "W") why = "bad sex";
  if (!why.empty()) return false;
  std::string* strings[] = {&u.R01, &u.R02, &u.R03};
  const char* names[] = {"R01", "R02", "R03"};
  for (int i = 0; i < 3; ++i) {
    *strings[i] = in.Has(names[i]) ? in.Text(names[i]) : "xxx";
    if (strings[i]->empty() || !IsPlainText(*strings[i], 30)) {
      why = std::string("bad ") + names[i];
      return false;
    }
  }
  std::int32_t* numbers[] = {&u.R04, &u.R05, &u.R06};
  const char* numberNames[] = {"R04", "R05", "R06"};
  for (int i = 0; i < 3; ++i) {
    // A missing R04..R06 leaves the record's value as it was; one that is sent must be a 32-bit
    // whole number.
    if (!in.Has(numberNames[i])) continue;
    const auto n = in.Int(numberNames[i], kInt32Min, kInt32Max);
    if (!n) {
      why = std::string("bad ") + numberNames[i];
      return false;
    }
    *numbers[i] = static_cast<std::int32_t>(*n);
  }
  return true;
}

bool ReadProfile(const FormReader& in, web::TInfo14& info, std::string& why) {
  std::string* values[] = {&info.Name1, &info.Name2, &info.About, &info.Telephone,
                           &info.EMailO, &info.WebSite, &info.Skype, &info.OK,
                           &info.VK, &info.Telegram, &info.FaceBook, &info.Twitter,
                           &info.Instagramm, &info.YouTube};
  // values and kProfileLimits are read with the same index n, so both must follow kProfile's order
  // and have an entry for each of its names.
  for (std::size_t n = 0; n < web::field::kProfile.size(); ++n) {
    std::string v = in.Text(web::field::kProfile[n]);
    if (!IsPlainText(v, kProfileLimits[n])) {
      why = "bad " + std::string(web::field::kProfile[n]);
      return false;
    }
    // The dialog turns the record syntax into blanks; so does the service.
    for (char& c : v)
      if (c == '$' || c == '~') c = ' ';
    *values[n] = std::move(v);
  }
  return true;
}

bool ReadGameRecord(const FormReader& in, web::TQemGame& g, std::string& why) {
  // Writes `out` only when the number is readable, and reports whether it was.
  const auto count = [&](std::string_view name, std::int32_t& out) {
    const auto n = in.Int(Prefixed(name), kInt32Min, kInt32Max);
    if (n) out = static_cast<std::int32_t>(*n);
    return n.has_value();
  };
  const auto rating = web::ParseDecimal(in.Text(Prefixed("rating")));
  g.R2 = in.Text(Prefixed("R2"));
  // "||" stops at the first field that fails, so later fields are not read into g; every failure
  // gets the same reason.
  if (!count("kon", g.Kon) || !count("best", g.Best) || !count("ses", g.Sessions) ||
      !count("konl", g.KonL) || !count("score", g.Score) || !count("R1", g.R1) || !rating ||
      g.R2.empty() || !IsPlainText(g.R2, 30)) {
    why = "the record's fields are not all numbers";
    return false;
  }
  g.Rating = *rating;
  return true;
}

}  // namespace welka::service
