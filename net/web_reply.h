// Replies of the web service, as bytes in code page 1251, and the numbers inside them. The service
// writes its replies with the writers below and the game's client reads them with the readers, so
// both follow one set of rules:
//
// - Status markers: the client looks for the two letters "ok", "is" or "no" anywhere in a reply.
// - Number reply: "$" followed by digits; the value is the run of digits after the last "$".
// - Record: "$" then the fields joined by one separator (a blank; "~" in profile records). A list
//   is records each ended by "*"; a single record ends at the next "$" or the end of the reply.
//
// Because a marker counts anywhere, a reply must not spell one by accident inside its data (a
// city "Sonora" would turn a good sign-in into a failure). So every field of a record is escaped:
// "%" + two upper-case hex digits stands for a byte that would be read as syntax ("%", "$", "*",
// the separator, a control byte) and for the second letter of "ok", "is" or "no" ("Sonora" goes
// out as "Son%6Fra"). A field therefore never holds a marker, a separator or an end of record,
// whatever was stored, and UnescapeField gives back the stored bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace welka::web {

inline constexpr std::string_view kMarkerOk = "ok";
inline constexpr std::string_view kMarkerIs = "is";
inline constexpr std::string_view kMarkerNo = "no";
inline constexpr char kFieldSeparator = ' ';
inline constexpr char kProfileSeparator = '~';

// True when the two-letter marker occurs anywhere in the reply (case matters).
bool HasMarker(std::string_view reply, std::string_view marker);

// The run of digits after the last "$"; nullopt without a "$", without a digit after it, or for
// more than 18 digits.
std::optional<std::int64_t> ReadNumberReply(std::string_view reply);

// The first record: from after the first "$" to the next "$" or the end; nullopt without "$".
std::optional<std::string_view> FirstRecord(std::string_view reply);
// The records of a list: each from after a "$" to the next "*", "$" or the end.
std::vector<std::string_view> ListRecords(std::string_view reply);
// The fields of a record, unescaped: element 0 is field 1 of the catalogue.
std::vector<std::string> RecordFields(std::string_view record, char separator = kFieldSeparator);

// Field escaping (see above). Unescaping leaves a "%" that is not followed by two hex digits as
// it is.
std::string EscapeField(std::string_view value, char separator = kFieldSeparator);
std::string UnescapeField(std::string_view field);

// Writers: "$" + the escaped fields; a list of such records, each followed by "*"; "$" + n.
std::string RecordReply(const std::vector<std::string>& fields, char separator = kFieldSeparator);
std::string ListReply(const std::vector<std::vector<std::string>>& records,
                      char separator = kFieldSeparator);
std::string NumberReply(std::int64_t n);

// Numbers inside fields. Integers: an optional "-" and 1 to 18 digits, nothing else. Decimals:
// an optional "-", digits with at most one "." or "," (either is accepted as the decimal point),
// finite. Decimals are written with "." and as few digits as give back the same double.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseDecimal(std::string_view text);
std::string FormatDecimal(double value);

}  // namespace welka::web
