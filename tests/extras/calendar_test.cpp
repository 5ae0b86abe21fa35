/*
 * Checks the date helpers against known dates. Western and Orthodox Easter are compared with fixed
 * tables, and every year from 1583 to 4099 is swept to check that both fall on a Sunday and that
 * the Western date stays within its season. Day arithmetic, the leap-year rules and the lookup of
 * the nth weekday of a month are also covered. Weekdays are numbered from 1 for Sunday, so Monday
 * is 2 and Thursday is 5.
 */
#include "extras/calendar.h"

#include <gtest/gtest.h>

namespace welka {
namespace {

// 1818 and 2285 give the earliest date, 22 March, and 1943 and 2038 give the latest, 25 April.
// 1583 is the first year in the tables.
TEST(Calendar, WesternEaster) {
  const struct {
    int year;
    Date easter;
  } cases[] = {
      {2024, {2024, 3, 31}}, {2025, {2025, 4, 20}}, {2000, {2000, 4, 23}}, {2019, {2019, 4, 21}},
      {1818, {1818, 3, 22}}, {2285, {2285, 3, 22}}, {1943, {1943, 4, 25}}, {2038, {2038, 4, 25}},
      {1954, {1954, 4, 18}}, {1981, {1981, 4, 19}}, {2049, {2049, 4, 18}}, {1583, {1583, 4, 10}},
  };
  for (const auto& c : cases) EXPECT_EQ(WesternEaster(c.year), c.easter) << c.year;
}

TEST(Calendar, OrthodoxEaster) {
  const struct {
    int year;
    Date easter;
  } cases[] = {
      {2024, {2024, 5, 5}},  {2025, {2025, 4, 20}}, {2023, {2023, 4, 16}}, {2021, {2021, 5, 2}},
      {2000, {2000, 4, 30}}, {2010, {2010, 4, 4}},  {2016, {2016, 5, 1}},  {1990, {1990, 4, 15}},
  };
  for (const auto& c : cases) EXPECT_EQ(OrthodoxEaster(c.year), c.easter) << c.year;
}

TEST(Calendar, EasterIsASundayInItsSeasonInEveryYear) {
  // The Orthodox date is only a Sunday when the calendar difference of its century is right
  // (13 days up to 2099, 14 from 2100, ...).
  for (int year = 1583; year <= 4099; ++year) {
    const Date w = WesternEaster(year);
    ASSERT_EQ(Weekday(w), 1) << year;
    ASSERT_GE(w, (Date{year, 3, 22})) << year;
    ASSERT_LE(w, (Date{year, 4, 25})) << year;
    const Date o = OrthodoxEaster(year);
    ASSERT_EQ(Weekday(o), 1) << year;
    // The Orthodox date is never earlier than the Western date.
    ASSERT_GE(o, w) << year;
  }
}

TEST(Calendar, DaysAndWeekdays) {
  EXPECT_EQ(Weekday({2024, 3, 31}), 1);  // Sunday
  EXPECT_EQ(Weekday({1970, 1, 1}), 5);   // Thursday
  EXPECT_EQ(Weekday({1900, 1, 1}), 2);   // Monday
  EXPECT_EQ(AddDays({2024, 2, 28}, 1), (Date{2024, 2, 29}));
  EXPECT_EQ(AddDays({2023, 2, 28}, 1), (Date{2023, 3, 1}));
  // Ash Wednesday falls 46 days before Easter Sunday.
  EXPECT_EQ(AddDays({2024, 3, 31}, -46), (Date{2024, 2, 14}));  // Ash Wednesday
  EXPECT_EQ(AddDays({2024, 12, 31}, 1), (Date{2025, 1, 1}));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  // The year is zero-padded to four digits.
  EXPECT_EQ(IsoDate({987, 6, 5}), "0987-06-05");
}

TEST(Calendar, NthWeekdayOfMonth) {
  // Arguments are year, month, n and weekday, so this asks for the fourth Thursday. A missing
  // fifth Monday, month 13 and weekday 8 all yield nullopt.
  EXPECT_EQ(NthWeekdayOfMonth(2024, 11, 4, 5), (Date{2024, 11, 28}));  // Thanksgiving
  EXPECT_EQ(NthWeekdayOfMonth(2023, 11, 4, 5), (Date{2023, 11, 23}));
  EXPECT_EQ(NthWeekdayOfMonth(2024, 9, 1, 2), (Date{2024, 9, 2}));     // first Monday
  EXPECT_EQ(NthWeekdayOfMonth(2024, 9, 5, 2), (Date{2024, 9, 30}));
  EXPECT_EQ(NthWeekdayOfMonth(2023, 2, 5, 2), std::nullopt);           // no fifth Monday
  EXPECT_EQ(NthWeekdayOfMonth(2024, 13, 1, 1), std::nullopt);
  EXPECT_EQ(NthWeekdayOfMonth(2024, 1, 1, 8), std::nullopt);
}

}  // namespace
}  // namespace welka
