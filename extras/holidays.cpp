/*
 * Turns the holiday table's text into HolidayRow values and finds the rows that fall on a date.
 * ParseHolidayTable splits lines and '#' fields and hands the date field to ParseDate, which picks
 * one of the three date forms. ResolveHolidayDate turns a row into a date of a given year through
 * the calendar functions, and HolidaysOn and HolidayCaption build the calendar's text from the
 * matching rows. The built-in table is parsed once, on first use.
 */
#include "extras/holidays.h"

#include <charconv>

#include "extras/text_fields.h"
#include "settings/words.h"

namespace welka {

// The data file assets/text/holidays.txt, embedded at build time.
extern const char kHolidayTableText[];
extern const std::size_t kHolidayTableText_size;

namespace {

// Digits only, all of them.
std::optional<int> Digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    // The cap keeps v * 10 far from int overflow; longer runs of digits are refused.
    if (v > 100000) return std::nullopt;
  }
  return v;
}

// "000", "-07", "+40".
std::optional<int> Offset(std::string_view text) {
  int sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  const auto v = Digits(text);
  // Offsets are limited to a year of days; "000" gives 0 and "-07" gives -7.
  if (!v || *v > 366) return std::nullopt;
  return sign * *v;
}

bool ParseDate(std::string_view date, HolidayRow& row) {
  if (date.substr(0, 7) == "pasha.p" || date.substr(0, 7) == "pasha.k") {
    // The seventh character chooses the computus, 'p' Orthodox and 'k' Western; the rest of the
    // field is the offset.
    row.kind = date[6] == 'p' ? HolidayRow::Kind::OrthodoxEaster : HolidayRow::Kind::WesternEaster;
    const auto offset = Offset(date.substr(7));
    if (!offset) return false;
    row.offset = *offset;
    return true;
  }
  if (date.substr(0, 4) == "****") {
    const auto parts = SplitOn(date.substr(4), '.');
    if (parts.size() != 3) return false;
    // The order is week number, weekday, month: "****2.1.05" is the second Sunday of May.
    const auto n = Digits(parts[0]), d = Digits(parts[1]), m = Digits(parts[2]);
    if (!n || !d || !m || *n < 1 || *n > 5 || *d < 1 || *d > 7 || *m < 1 || *m > 12)
      return false;
    row.kind = HolidayRow::Kind::NthWeekday;
    row.nth = *n;
    row.weekday = *d;
    row.month = *m;
    return true;
  }
  const auto parts = SplitOn(date, '.');
  if (parts.size() != 3 || parts[0].size() != 2 || parts[1].size() != 2 || parts[2].size() != 4)
    return false;
  const auto d = Digits(parts[0]), m = Digits(parts[1]), y = Digits(parts[2]);
  // Days are checked against the leap year 2000, so 29.02 is accepted here and refused year by
  // year in ResolveHolidayDate.
  if (!d || !m || !y || *m < 1 || *m > 12 || *d < 1 || *d > DaysInMonth(2000, *m)) return false;
  row.kind = HolidayRow::Kind::Fixed;
  row.day = *d;
  row.month = *m;
  row.year = *y;
  return true;
}

}  // namespace

std::vector<HolidayRow> ParseHolidayTable(std::string_view text, std::vector<std::string>* errors) {
  std::vector<HolidayRow> rows;
  int number = 0;
  for (std::string_view line : SplitOn(text, '\n')) {
    // The count includes comment and blank lines, so an error names the line as it stands in the
    // file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.substr(0, 2) == "//") continue;
    const auto fields = SplitOn(line, '#');
    HolidayRow row;
    // Fourteen fields: date, group, picture, ten names, countries; the first name must be present,
    // while the other names may be empty.
    const bool ok = fields.size() == 14 && ParseDate(fields[0], row) && !fields[1].empty() &&
                    !fields[2].empty() && !fields[3].empty();
    if (!ok) {
      if (errors) errors->push_back("line " + std::to_string(number) + ": not a holiday row");
      continue;
    }
    row.group = std::string(fields[1]);
    row.picture = std::string(fields[2]);
    for (int lang = 0; lang < 10; ++lang) row.names[lang] = std::string(fields[3 + lang]);
    row.countries = std::string(fields[13]);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string_view BuiltInHolidayTableText() {
  return std::string_view(kHolidayTableText, kHolidayTableText_size);
}

const std::vector<HolidayRow>& BuiltInHolidays() {
  // Errors of the built-in table are dropped; a malformed row there simply never appears.
  static const std::vector<HolidayRow> table = ParseHolidayTable(BuiltInHolidayTableText());
  return table;
}

std::optional<Date> ResolveHolidayDate(const HolidayRow& row, int year) {
  switch (row.kind) {
    case HolidayRow::Kind::Fixed: {
      Date d{year, row.month, row.day};
      // Programmer's Day is the 256th day of the year: 12 September in leap years.
      if (row.month == 9 && row.day == 13 && IsLeapYear(year)) d.day = 12;
      if (!IsValidDate(d)) return std::nullopt;  // 29 February outside leap years
      return d;
    }
    case HolidayRow::Kind::NthWeekday:
      return NthWeekdayOfMonth(year, row.month, row.nth, row.weekday);
    case HolidayRow::Kind::OrthodoxEaster:
      return AddDays(OrthodoxEaster(year), row.offset);
    case HolidayRow::Kind::WesternEaster:
      return AddDays(WesternEaster(year), row.offset);
  }
  return std::nullopt;
}

std::vector<HolidayToday> HolidaysOn(const std::vector<HolidayRow>& table, const Date& date,
                                     std::size_t limit) {
  std::vector<HolidayToday> today;
  for (const HolidayRow& row : table) {
    // The limit is checked before matching, so no more than limit entries are ever built.
    if (today.size() >= limit) break;
    // A nullopt date (29 February in a common year, a fifth weekday the month lacks) never equals
    // the date, so that row is skipped.
    if (ResolveHolidayDate(row, date.year) != date) continue;
    HolidayToday h;
    h.row = &row;
    // Only fixed rows with a year count anniversaries: a row from 1945 shown in 2024 gives 79, and
    // a row dated after the shown year gives none.
    if (row.kind == HolidayRow::Kind::Fixed && row.year != 0 && row.year <= date.year)
      h.years = date.year - row.year;
    today.push_back(h);
  }
  return today;
}

std::string GroupName(std::string_view group, int language) {
  static constexpr std::string_view kGroups[] = {"ALL", "RUS", "USA", "FRA", "ISP",
                                                 "DEU", "ENG", "PRA", "KAT"};
  for (int i = 0; i < 9; ++i)
    if (group == kGroups[i])
      return std::string(TrIn(static_cast<Word>(static_cast<int>(Word::GroupAll) + i), language));
  return std::string(group);
}

std::string HolidayCaption(const HolidayToday& holiday, int language) {
  if (holiday.row == nullptr) return {};
  // A language outside 0..9 reads column 0, and an empty name in the chosen column falls back to
  // column 0 as well.
  const int column = language >= 0 && language < 10 ? language : 0;
  std::string name = holiday.row->names[column];
  if (name.empty()) name = holiday.row->names[0];
  std::string text = name + " (";
  if (holiday.years >= 0) text += std::to_string(holiday.years) + ", ";
  return text + GroupName(holiday.row->group, language) + ")";
}

}  // namespace welka
