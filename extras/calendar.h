// Calendar arithmetic for the holiday table: Gregorian dates, weekdays, day offsets, the n-th
// weekday of a month, and Easter by the Western (Gregorian) and the Orthodox (Julian) computus.
#pragma once

#include <compare>
#include <optional>
#include <string>

namespace welka {

// A date of the Gregorian calendar.
struct Date {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  auto operator<=>(const Date&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(const Date& d);

// Days since 1970-01-01 and back (proleptic Gregorian).
long long DaysFromCivil(const Date& d);
Date CivilFromDays(long long days);
Date AddDays(const Date& d, long long days);

// 1 Sunday, 2 Monday, ... 7 Saturday (the numbering of the holiday table).
int Weekday(const Date& d);

// The n-th (1..5) given weekday (1 Sunday .. 7 Saturday) of the month; nullopt when the month has
// no such day (a fifth Monday, say) or an argument is out of range.
std::optional<Date> NthWeekdayOfMonth(int year, int month, int n, int weekday);

// Western Easter Sunday by the Gregorian computus (golden number, century corrections, epact with
// its 24/25 adjustment, then the next Sunday). Years from 1583.
Date WesternEaster(int year);

// Orthodox Easter Sunday: the Julian computus (Meeus), moved to the Gregorian calendar by the
// difference between the calendars in that year (13 days from 1900 to 2099).
Date OrthodoxEaster(int year);

// "2024-03-31".
std::string IsoDate(const Date& d);

}  // namespace welka
