#include "extras/calendar.h"

#include <cstdio>

namespace welka {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(const Date& d) {
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// Howard Hinnant's days_from_civil / civil_from_days.
long long DaysFromCivil(const Date& d) {
  const long long y = static_cast<long long>(d.year) - (d.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (d.month + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + d.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Date CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

Date AddDays(const Date& d, long long days) { return CivilFromDays(DaysFromCivil(d) + days); }

int Weekday(const Date& d) {
  // 1970-01-01 was a Thursday (5 in Sunday = 1 numbering).
  const long long z = DaysFromCivil(d);
  const long long w = ((z + 4) % 7 + 7) % 7;  // 0 Sunday
  return static_cast<int>(w) + 1;
}

std::optional<Date> NthWeekdayOfMonth(int year, int month, int n, int weekday) {
  if (month < 1 || month > 12 || n < 1 || n > 5 || weekday < 1 || weekday > 7) return std::nullopt;
  const int first = Weekday({year, month, 1});
  const int day = 1 + (weekday - first + 7) % 7 + 7 * (n - 1);
  if (day > DaysInMonth(year, month)) return std::nullopt;
  return Date{year, month, day};
}

Date WesternEaster(int year) {
  // Knuth, The Art of Computer Programming, vol. 1, 1.3.2 exercise 14.
  const int golden = year % 19 + 1;
  const int century = year / 100 + 1;
  const int skippedLeap = 3 * century / 4 - 12;             // X
  const int moonCorrection = (8 * century + 5) / 25 - 5;    // Z
  const int sunday = 5 * year / 4 - skippedLeap - 10;       // D: March ((-D) mod 7) is a Sunday
  int epact = (11 * golden + 20 + moonCorrection - skippedLeap) % 30;
  if (epact < 0) epact += 30;
  if ((epact == 25 && golden > 11) || epact == 24) ++epact;
  int fullMoon = 44 - epact;  // day of March
  if (fullMoon < 21) fullMoon += 30;
  const int easter = fullMoon + 7 - (sunday + fullMoon) % 7;
  return easter > 31 ? Date{year, 4, easter - 31} : Date{year, 3, easter};
}

Date OrthodoxEaster(int year) {
  // Meeus, Astronomical Algorithms: Easter Sunday in the Julian calendar.
  const int a = year % 4;
  const int b = year % 7;
  const int c = year % 19;
  const int d = (19 * c + 15) % 30;
  const int e = (2 * a + 4 * b - d + 34) % 7;
  const int month = (d + e + 114) / 31;
  const int day = (d + e + 114) % 31 + 1;
  // Julian to Gregorian: the calendars drift apart by a day in each century year that is not
  // a multiple of 400 (13 days from 1900 to 2099, 14 from 2100). Easter falls after February,
  // so the difference of the year itself applies.
  const int difference = year / 100 - year / 400 - 2;
  // The Julian date as if it were Gregorian, moved on by the difference.
  return AddDays(Date{year, month, day}, difference);
}

std::string IsoDate(const Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

}  // namespace welka
