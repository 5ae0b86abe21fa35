/*
 * Checks the holiday table end to end. The built-in table text must parse without errors into as
 * many rows as BuiltInHolidays holds, and every row must resolve to a date in 2024. HolidaysOn
 * picks the rows that fall on a date, and HolidayCaption renders a row with its count of years and
 * its group in a chosen language. ParseHolidayTable keeps the good rows and reports each refused
 * row in the error vector. The easter tool is run through test::RunTool, and its JSON output and
 * exit codes are compared.
 */
#include "extras/holidays.h"

#include <gtest/gtest.h>

#include "settings/words.h"
#include "tool/tool_helpers.h"

namespace welka {
namespace {

// Collects the first name of every holiday on d, which is the text the assertions below compare
// with English names.
std::vector<std::string> NamesOn(const Date& d) {
  std::vector<std::string> names;
  for (const HolidayToday& h : HolidaysOn(BuiltInHolidays(), d)) names.push_back(h.row->names[0]);
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(Holidays, BuiltInTableIsWellFormed) {
  std::vector<std::string> errors;
  const auto table = ParseHolidayTable(BuiltInHolidayTableText(), &errors);
  EXPECT_EQ(errors, std::vector<std::string>{});
  ASSERT_EQ(table.size(), BuiltInHolidays().size());
  for (const HolidayRow& row : table) {
    for (const std::string& name : row.names) EXPECT_FALSE(name.empty()) << row.names[0];
    // Fails when the Russian group name is just the row's group code returned unchanged.
    EXPECT_NE(GroupName(row.group, kRussian), row.group) << row.names[0];
    // 2024 is a leap year, so even a row dated 29 February has a date there.
    EXPECT_TRUE(ResolveHolidayDate(row, 2024).has_value()) << row.names[0];
  }
}

TEST(Holidays, ResolvedDates) {
  EXPECT_TRUE(Has(NamesOn({2024, 5, 5}), "Orthodox Easter"));
  EXPECT_TRUE(Has(NamesOn({2024, 3, 31}), "Easter"));
  EXPECT_TRUE(Has(NamesOn({2024, 3, 29}), "Good Friday"));
  EXPECT_TRUE(Has(NamesOn({2024, 6, 23}), "Trinity Sunday"));  // Orthodox Easter + 49
  EXPECT_TRUE(Has(NamesOn({2024, 11, 28}), "Thanksgiving Day"));
  EXPECT_TRUE(Has(NamesOn({2024, 9, 12}), "Programmer's Day"));  // leap year: 12 September
  EXPECT_FALSE(Has(NamesOn({2024, 9, 13}), "Programmer's Day"));
  EXPECT_TRUE(Has(NamesOn({2023, 9, 13}), "Programmer's Day"));
  EXPECT_TRUE(NamesOn({2024, 8, 20}).empty());
}

TEST(Holidays, Captions) {
  const auto victory = HolidaysOn(BuiltInHolidays(), {2023, 5, 9});
  ASSERT_EQ(victory.size(), 1u);
  // For 2023 the row counts 78 years, so its count starts from 1945.
  EXPECT_EQ(victory[0].years, 78);
  EXPECT_EQ(HolidayCaption(victory[0], kEnglish), "Victory Day (78, Russia)");
  EXPECT_EQ(HolidayCaption(victory[0], kRussian), "День Победы (78, Россия)");
  // An unknown language number such as 15 gives the English caption.
  EXPECT_EQ(HolidayCaption(victory[0], 15), "Victory Day (78, Russia)");
  const auto newYear = HolidaysOn(BuiltInHolidays(), {2025, 1, 1});
  ASSERT_EQ(newYear.size(), 1u);
  // Without a count of years the caption holds only the translated group name.
  EXPECT_EQ(HolidayCaption(newYear[0], kGerman), "Neujahr (International)");
  EXPECT_EQ(HolidayCaption(newYear[0], kJapanese), "元日 (国際)");
}

TEST(Holidays, ParsingRowsAndRefusingBadOnes) {
  // Ten names, each closed by '#', fill the ten name slots; row 0 checks below that names[9] is
  // "j".
  const std::string names = "a#b#c#d#e#f#g#h#i#j#";
  std::vector<std::string> errors;
  const auto rows = ParseHolidayTable(
      "// comment\n"
      "29.02.2000#ALL#P#" + names + "RUS\r\n"
      "****5.2.02#USA#P#" + names + "USA\n"
      "pasha.k+60#KAT#P#" + names + "DEU\n"
      "pasha.p-07#PRA#P#" + names + "RUS\n"
      "31.02.0000#ALL#P#" + names + "RUS\n"   // no such day
      "****0.2.02#ALL#P#" + names + "RUS\n"   // no 0th weekday
      "pasha.x000#ALL#P#" + names + "RUS\n"   // no such Easter
      "01.01.0000#ALL#P#a#b#RUS\n"            // too few names
      "\n",
      &errors);
  // The comment line and the blank line give neither a row nor an error, so four of the eight data
  // lines are kept and each of the other four adds one error.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(errors.size(), 4u);
  EXPECT_EQ(ResolveHolidayDate(rows[0], 2024), (Date{2024, 2, 29}));
  // 2023 has no 29 February, so the row has no date that year rather than a shifted one.
  EXPECT_EQ(ResolveHolidayDate(rows[0], 2023), std::nullopt);
  EXPECT_EQ(ResolveHolidayDate(rows[1], 2024), std::nullopt);  // February 2024: no fifth Monday
  // Row "k" counts from western Easter: 31 March 2024 plus 60 days is 30 May. Row "p" counts from
  // Orthodox Easter: 5 May minus 7 days is 28 April.
  EXPECT_EQ(ResolveHolidayDate(rows[2], 2024), (Date{2024, 5, 30}));
  EXPECT_EQ(ResolveHolidayDate(rows[3], 2024), (Date{2024, 4, 28}));
  // Row 0 ended in CRLF, yet its country field has no trailing carriage return.
  EXPECT_EQ(rows[0].countries, "RUS");
  EXPECT_EQ(rows[0].names[9], "j");
}

TEST(Holidays, AtMostSevenADay) {
  std::string table;
  for (int i = 0; i < 9; ++i) table += "01.01.0000#ALL#P#a#b#c#d#e#f#g#h#i#j#RUS\n";
  // Nine rows fall on 1 January, but HolidaysOn returns seven of them.
  EXPECT_EQ(HolidaysOn(ParseHolidayTable(table), {2024, 1, 1}).size(), 7u);
}

TEST(Holidays, EasterTool) {
  const auto run = test::RunTool({"easter", "--year", "2024"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "{\"western\":\"2024-03-31\",\"orthodox\":\"2024-05-05\"}\n");
  // In 2025 both Easters fall on 20 April.
  EXPECT_EQ(test::RunTool({"easter", "--year", "2025"}).out,
            "{\"western\":\"2025-04-20\",\"orthodox\":\"2025-04-20\"}\n");
  // Each argument list is a usage error: no year, a flag without a value, a non-number, a year out
  // of range, or an extra argument. Every one must exit with code 2 and write to the error stream.
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"easter"}, {"easter", "--year"}, {"easter", "--year", "abc"},
           {"easter", "--year", "1200"}, {"easter", "--year", "2024", "x"}}) {
    const auto r = test::RunTool(bad);
    EXPECT_EQ(r.code, 2);
    EXPECT_FALSE(r.err.empty());
  }
}

}  // namespace
}  // namespace welka
