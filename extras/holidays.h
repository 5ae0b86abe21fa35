// The holiday table of the main menu's calendar: one text row per holiday (the data file
// assets/text/holidays.txt, built into the program), resolved to a date for any year.
//
// Row: date "#" group "#" picture "#" ten names (English ... Korean) each followed by "#", then
// the comma-separated countries. Date forms: "dd.mm.yyyy" (year 0000: no anniversary),
// "****w.d.mm" (the w-th weekday d of month mm, d 1 Sunday .. 7 Saturday), "pasha.p" or
// "pasha.k" followed by "000" or a signed day offset (Orthodox or Western Easter).
// See docs/formats/holidays.md.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "extras/calendar.h"

namespace welka {

struct HolidayRow {
  enum class Kind { Fixed, NthWeekday, OrthodoxEaster, WesternEaster };
  Kind kind = Kind::Fixed;
  int day = 0, month = 0, year = 0;  // Fixed (year 0: no anniversary)
  int nth = 0, weekday = 0;          // NthWeekday (with month)
  int offset = 0;                    // the Easter rows: days after (or before) Easter
  std::string group;                 // "ALL", "RUS", "USA", "FRA", "ISP", "DEU", "ENG", "PRA", "KAT"
  std::string picture;               // resource name of the picture, e.g. "R_NEWYEAR"
  std::array<std::string, 10> names; // UTF-8, in the languages' order
  std::string countries;             // e.g. "RUS,USA,FRA,ISP"
};

// Parses the table; a malformed row is skipped and described in `errors` (when given).
std::vector<HolidayRow> ParseHolidayTable(std::string_view text,
                                          std::vector<std::string>* errors = nullptr);

// The table built into the program, and its text.
const std::vector<HolidayRow>& BuiltInHolidays();
std::string_view BuiltInHolidayTableText();

// The row's date in `year`. A fixed 13 September (Programmer's Day, the 256th day of the year)
// moves to 12 September in leap years.
std::optional<Date> ResolveHolidayDate(const HolidayRow& row, int year);

struct HolidayToday {
  const HolidayRow* row = nullptr;
  int years = -1;  // years since the row's year, or -1 for a row without an anniversary
};

// Today's holidays in table order, at most `limit` of them.
std::vector<HolidayToday> HolidaysOn(const std::vector<HolidayRow>& table, const Date& date,
                                     std::size_t limit = 7);

// The holiday's text for the calendar picture: the name in the language, then in brackets the
// years and the group: "Victory Day (79, Russia)", "New Year's Day (International)".
std::string HolidayCaption(const HolidayToday& holiday, int language);

// The group's name in the language ("Russia", "Orthodox", ...); the code itself when unknown.
std::string GroupName(std::string_view group, int language);

}  // namespace welka
