/*
 * Checks the conversion of dates to the Chinese lunar calendar, its festivals, the 24 solar terms
 * and the names of years, months and days. Known days near hard boundaries are compared as text,
 * while whole-table walks check rules that must hold in each year and that the lookups by date
 * agree with the year data. The walks cover one more lunar year than solar years, because the
 * first January still belongs to the lunar year before. The small helpers turn optional answers
 * into text, so that a missing answer can stand in a table too.
 */
#include "tools/lunar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

using namespace kelvaro::tools;
using namespace std::chrono;

namespace {

// The date "yyyy-mm-dd".
local_days on(const char* date) {
  int y = 0;
  unsigned m = 0, d = 0;
  EXPECT_EQ(std::sscanf(date, "%d-%u-%u", &y, &m, &d), 3) << date;
  // The date is not validated here: a day past the end of its month rolls on, so 2023-02-30 would
  // become 2023-03-02. Dates in the tables have to be real ones.
  return local_days{year{y} / int(m) / int(d)};
}

// "丁未羊 正月初一", "闰六月廿九": the lunar year (its 干支 and animal), month and day.
std::string described(local_days date) {
  const auto l = lunarDate(date);
  if (!l) return "none";
  // The year is the lunar one, which changes at 正月初一 and not on 1 January: 2025-01-07 still reads
  // 甲辰龙, the name of 2024.
  return yearStemBranch(l->year) + std::string(yearAnimal(l->year)) + " " + lunarMonthName(l->month, l->leap) +
         std::string(lunarDayName(l->day));
}

std::string festival(local_days date) {
  const auto f = festivalOn(date);
  // An empty text stands for no festival, so ordinary days fit the same table as festivals.
  return f ? std::string(festivalName(*f)) : "";
}

std::string term(local_days date) {
  const auto t = solarTermOn(date);
  // Days without a term and days outside the table both come out empty.
  return t ? std::string(solarTermName(*t)) : "";
}

struct KnownDay {
  const char* date;
  const char* lunar;
  const char* festival;
  const char* why;
};

// Days that a calendar computed by rule of thumb, or by a library with a
// coarser ephemeris, gets wrong.
TEST(LunarDate, KnownDays) {
  // Many rows come in pairs, the last day of one month and the first of the next, so a start that
  // slips by one day fails on both. The new moon of 2027-02-06 falls four minutes before midnight;
  // placed after it, the month would start on the 7th. 除夕 cannot be tied to a fixed day number: it
  // is 廿九 in one year and 三十 in another.
  const KnownDay cases[] = {
      {"1987-01-29", "丁卯兔 正月初一", "春节", "the year of 1987's leap month"},
      {"2027-02-05", "丙午马 腊月廿九", "除夕", "a 29-day last month ends its year"},
      {"2027-02-06", "丁未羊 正月初一", "春节", "new moon at 23:56 Beijing time: the month starts that day"},
      {"2030-02-02", "己酉鸡 腊月三十", "除夕", "a 30-day last month ends its year"},
      {"2030-02-03", "庚戌狗 正月初一", "春节", "new moon at 00:07 Beijing time: the month starts that day"},
      {"1917-03-22", "丁巳蛇 二月廿九", "", "1917's leap month follows its second"},
      {"1917-03-23", "丁巳蛇 闰二月初一", "", "1917's leap month follows its second"},
      {"1922-06-25", "壬戌狗 闰五月初一", "", "1922's leap month follows its fifth"},
      {"1987-07-26", "丁卯兔 闰六月初一", "", "1987's leap month follows its sixth, not its seventh"},
      {"1987-08-23", "丁卯兔 闰六月廿九", "", "and has 29 days"},
      {"1987-08-24", "丁卯兔 七月初一", "", "the seventh month follows the leap month"},
      {"2033-12-21", "癸丑牛 十一月三十", "", "the eleventh month holds the winter solstice"},
      {"2033-12-22", "癸丑牛 闰十一月初一", "", "the first month without a major term after it is the leap month"},
      {"2034-01-20", "癸丑牛 腊月初一", "", "the twelfth month follows the leap eleventh"},
      {"2057-09-27", "丁丑牛 八月廿九", "", "the eighth month is short"},
      {"2057-09-28", "丁丑牛 九月初一", "", "new moon 10 seconds before midnight Beijing time"},
      {"2097-08-06", "丁巳蛇 六月廿九", "", "the sixth month is short"},
      {"2097-08-07", "丁巳蛇 七月初一", "", "new moon 42 seconds before midnight Beijing time"},
      {"2024-02-10", "甲辰龙 正月初一", "春节", "a recent Spring Festival"},
      {"2024-02-24", "甲辰龙 正月十五", "元宵节", "the Lantern Festival"},
      {"2024-06-10", "甲辰龙 五月初五", "端午节", "the Dragon Boat Festival"},
      {"2024-09-17", "甲辰龙 八月十五", "中秋节", "the Mid-Autumn Festival"},
      {"2024-10-11", "甲辰龙 九月初九", "重阳节", "the Double Ninth"},
      {"2025-01-07", "甲辰龙 腊月初八", "腊八节", "the Laba Festival"},
      {"2024-04-04", "甲辰龙 二月廿六", "清明", "清明 is the day of the term"},
      {"2023-06-22", "癸卯兔 五月初五", "端午节", "a festival of a month that has a leap month after it"},
      {"2023-03-26", "癸卯兔 闰二月初五", "", "a leap month holds no festival"},
      {"1901-01-01", "庚子鼠 十一月十一", "", "the first day answered belongs to the lunar year 1900"},
      {"2100-12-31", "庚申猴 腊月初一", "", "the last day answered"},
      {"1900-12-31", "none", "", "before the table"},
      {"2101-01-01", "none", "", "after the table"},
  };
  for (const auto& c : cases) {
    // The texts once more as they are: GoogleTest shows UTF-8 as escapes.
    const std::string lunar = described(on(c.date)), fest = festival(on(c.date));
    EXPECT_EQ(lunar, c.lunar) << c.date << ": " << c.why << " (" << lunar << ")";
    EXPECT_EQ(fest, c.festival) << c.date << ": " << c.why << " (" << fest << ")";
  }
  // Six days after 初一. If the month started a day late, this would be its sixth day and the
  // festival would move to the 14th.
  EXPECT_EQ(festival(on("2097-08-13")), "七夕") << "七月初七 counts from the first day of 2097-08-07";
}

// Every lunar year of the table as the rules shape it: 12 months, or 13 with
// one leap month; months of 29 or 30 days; each year starts where the one
// before ends; every Spring Festival between 21 January and 20 February.
TEST(LunarYear, EveryYearIsWellFormed) {
  // Empty for the first year, which has no earlier one to join on to.
  std::optional<local_days> expectedStart;
  // The loop covers 201 lunar years, 1900 to 2100. In whole numbers 201 * 7 / 19 is 74, so a count
  // from 72 to 76 passes.
  int leapYears = 0;
  // Starts a year early because the dates from 1 January 1901 to that year's Spring Festival need
  // the lunar year 1900.
  for (int y = kLunarFirstYear - 1; y <= kLunarLastYear; ++y) {
    const auto lunar = lunarYear(y);
    // ASSERT leaves the test here, since the lines below read the optional.
    ASSERT_TRUE(lunar.has_value()) << y;
    const year_month_day first{lunar->firstDay};
    EXPECT_EQ(first.year(), year{y}) << y;
    EXPECT_GE(first, year{y} / January / 21) << y;
    EXPECT_LE(first, year{y} / February / 20) << y;
    if (expectedStart) {
      EXPECT_EQ(lunar->firstDay, *expectedStart) << y;
    }

    int leaps = 0;
    // The number of the last ordinary month. In 1987 it runs 1 to 6, stays at 6 for the leap month
    // and goes on to 12, which makes 13 months with one leap.
    unsigned number = 0;
    local_days start = lunar->firstDay;
    for (const LunarMonth& m : lunar->months) {
      EXPECT_TRUE(m.days == 29 || m.days == 30) << y;
      if (m.leap) {
        ++leaps;
        EXPECT_EQ(m.number, number) << y << ": a leap month repeats the number before it";
      } else {
        EXPECT_EQ(m.number, number + 1) << y;
        number = m.number;
      }
      // Every day of the month reads back as it.
      const auto firstDay = lunarDate(start), lastDay = lunarDate(start + days{m.days - 1});
      // Lunar years at the ends of the table hold months that reach outside the dates lunarDate
      // answers. A month is compared when both its ends lie inside: the one starting on 2100-12-31
      // runs into 2101 and is skipped.
      if (year_month_day{start}.year() >= year{kLunarFirstYear} &&
          year_month_day{start + days{m.days - 1}}.year() <= year{kLunarLastYear}) {
        ASSERT_TRUE(firstDay && lastDay) << y;
        EXPECT_EQ(*firstDay, (LunarDate{y, m.number, m.leap, 1, m.days})) << y;
        // On the last day the day's number equals the month's length, so m.days stands twice.
        EXPECT_EQ(*lastDay, (LunarDate{y, m.number, m.leap, m.days, m.days})) << y;
      }
      // Adding up the lengths leaves start on the day after the last month, which must be the next
      // year's first day. One wrong length therefore shows even if each year looks right by
      // itself.
      start += days{m.days};
    }
    EXPECT_EQ(number, 12u) << y;
    // Together with the final number 12 this rules out a month that is missing or doubled.
    EXPECT_EQ(lunar->months.size(), 12u + unsigned(leaps)) << y;
    EXPECT_LE(leaps, 1) << y;
    leapYears += leaps;
    expectedStart = start;
  }
  // Seven leap months in nineteen years.
  EXPECT_NEAR(leapYears, 201 * 7 / 19, 2);
  // One year before the first is still answered, as the loop above needs it, so the first refusal
  // is two years before.
  EXPECT_FALSE(lunarYear(kLunarFirstYear - 2));
  EXPECT_FALSE(lunarYear(kLunarLastYear + 1));
}

// Each year's 24 terms, in order and about 15.2 days apart, and the day of
// each named by solarTermOn; terms a minute from midnight stay on their day.
TEST(SolarTerms, EveryYearInOrderAndOnItsDay) {
  for (int y = kLunarFirstYear; y <= kLunarLastYear; ++y) {
    // Begins anew with each year, so the gaps compared are those between terms of the same year.
    std::optional<local_time<minutes>> before;
    for (int k = 0; k < 24; ++k) {
      // This relies on the enumerators running from 0 to 23 in the order the terms fall from
      // January on.
      const auto t = SolarTerm(k);
      const auto at = solarTermMoment(y, t);
      ASSERT_TRUE(at.has_value()) << y << " " << k;
      // Moments before 1970 are negative counts. floor rounds down to the day's own midnight,
      // where a cast would cut toward zero and give the next day.
      EXPECT_EQ(year_month_day{floor<days>(*at)}.year(), year{y}) << y << " " << k;
      if (before) {
        // The bounds are about 21024 and 22752 minutes. The gaps are not equal, since the Earth
        // moves faster along its orbit in January than in July.
        EXPECT_GT(*at - *before, minutes{int(14.6 * 24 * 60)}) << y << " " << k;
        EXPECT_LT(*at - *before, minutes{int(15.8 * 24 * 60)}) << y << " " << k;
      }
      before = at;
      EXPECT_EQ(solarTermOn(floor<days>(*at)), t) << y << " " << k;
    }
  }
  struct Case {
    const char* date;
    const char* term;
    const char* why;
  };
  // The terms at 23:59 and 00:00 are each checked with the neighbouring day as well, so an error
  // of a minute or two that crosses midnight is caught.
  const Case cases[] = {
      {"2024-02-04", "立春", "a term"},
      {"2024-02-05", "", "the day after"},
      {"2024-12-21", "冬至", "the winter solstice"},
      {"2021-12-21", "冬至", "at 23:59 Beijing time"},
      {"2021-12-22", "", "not the day after"},
      {"1911-05-07", "立夏", "at 00:00 Beijing time"},
      {"1911-05-06", "", "not the day before"},
      {"1900-12-22", "", "before the table"},
      {"2101-01-05", "", "after the table"},
  };
  for (const auto& c : cases) EXPECT_EQ(term(on(c.date)), c.term) << c.date << ": " << c.why;
  // Unlike lunarYear, the terms have no extra year before the first.
  EXPECT_FALSE(solarTermMoment(kLunarFirstYear - 1, SolarTerm::MinorCold));
  EXPECT_FALSE(solarTermMoment(kLunarLastYear + 1, SolarTerm::MinorCold));
}

TEST(LunarNames, NamesOfDaysMonthsAndYears) {
  EXPECT_EQ(lunarDayName(1), "初一");
  EXPECT_EQ(lunarDayName(10), "初十");
  EXPECT_EQ(lunarDayName(20), "二十");
  EXPECT_EQ(lunarDayName(21), "廿一");
  EXPECT_EQ(lunarDayName(30), "三十");
  // Numbers outside 1 to 30 give an empty name instead of a failure, as month 13 does below.
  EXPECT_EQ(lunarDayName(0), "");
  EXPECT_EQ(lunarDayName(31), "");
  EXPECT_EQ(lunarMonthName(1, false), "正月");
  EXPECT_EQ(lunarMonthName(6, true), "闰六月");
  EXPECT_EQ(lunarMonthName(12, false), "腊月");
  EXPECT_EQ(lunarMonthName(13, false), "");
  struct Year {
    int year;
    const char* name;
  };
  // Names repeat every 60 years, so 1983 and 2043 share one. 1984 opens a cycle with 甲子, and the
  // year before it must wrap round to the last pair, 癸亥. 2024 is 40 years on: the stem is back at
  // the first of ten and the branch is the fifth of twelve.
  const Year years[] = {{1984, "甲子鼠"}, {2043, "癸亥猪"}, {1983, "癸亥猪"}, {2024, "甲辰龙"},
                        {1901, "辛丑牛"}, {2100, "庚申猴"}, {1900, "庚子鼠"}};
  for (const auto& y : years) EXPECT_EQ(yearStemBranch(y.year) + std::string(yearAnimal(y.year)), y.name) << y.year;
}

}  // namespace
