#include "tools/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

using namespace kelvaro::tools;
using kelvaro::Effect;
using kelvaro::Effects;

namespace {

// The date-time of "yyyy-mm-dd" at hh:mm:ss.
DateTime at(const std::string& date, int h = 0, int m = 0, int s = 0, int ms = 0) {
  int y = 0;
  unsigned mo = 0, d = 0;
  EXPECT_EQ(std::sscanf(date.c_str(), "%d-%u-%u", &y, &mo, &d), 3) << date;
  auto t = dateTimeOf(y, mo, d, ((h * 60LL + m) * 60 + s) * 1000 + ms);
  EXPECT_TRUE(t.has_value()) << date;
  return t.value_or(DateTime{});
}

struct ShiftCase {
  const char* name;
  DateTime picked;
  double n;
  Shift direction;
  const char* expected;
};

TEST(DateShift, MovesTheCalendarDate) {
  const ShiftCase cases[] = {
      {"into March of a leap year", at("2024-02-20"), 10, Shift::Later, "2024-03-01"},
      {"into March of a common year", at("2023-02-20"), 10, Shift::Later, "2023-03-02"},
      {"back four weeks", at("2024-02-20"), 28, Shift::Earlier, "2024-01-23"},
      {"2100 is not a leap year", at("2100-02-28"), 1, Shift::Later, "2100-03-01"},
      {"2000 is a leap year", at("2000-02-28"), 1, Shift::Later, "2000-02-29"},
      {"1900 is not a leap year", at("1900-03-01"), 1, Shift::Earlier, "1900-02-28"},
      {"a negative n with later goes back", at("2024-02-20"), -5, Shift::Later, "2024-02-15"},
      {"a negative n with earlier goes on", at("2024-02-20"), -5, Shift::Earlier, "2024-02-25"},
      {"zero days later keeps the date", at("2024-02-20", 13, 45), 0, Shift::Later, "2024-02-20"},
      {"zero days earlier keeps the date", at("2024-02-20", 13, 45), 0, Shift::Earlier, "2024-02-20"},
      {"over the end of a year", at("2023-12-31", 23, 59, 59), 1, Shift::Later, "2024-01-01"},
      {"before the Gregorian reform, proleptically", at("1582-10-15"), 1, Shift::Earlier, "1582-10-14"},
      {"leading zeros of a small year", at("0099-12-31"), 1, Shift::Later, "0100-01-01"},
      {"to the first writable date", at("9999-12-31"), 3652058, Shift::Earlier, "0001-01-01"},
      {"to the last writable date", at("0001-01-01"), 3652058, Shift::Later, "9999-12-31"},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), c.expected) << c.name;
}

// A fraction of a day moves the time of day the picker holds, and the date
// changes only where that crosses midnight.
TEST(DateShift, FractionalDaysMoveTheTimeOfDay) {
  const ShiftCase cases[] = {
      {"half a day from the morning stays", at("2024-02-20", 9), 0.5, Shift::Later, "2024-02-20"},
      {"half a day from the evening crosses midnight", at("2024-02-20", 18), 0.5, Shift::Later, "2024-02-21"},
      {"half a day from noon lands on midnight", at("2024-02-20", 12), 0.5, Shift::Later, "2024-02-21"},
      {"half a day back from the morning crosses midnight", at("2024-02-20", 9), 0.5, Shift::Earlier, "2024-02-19"},
      {"half a day back from the evening stays", at("2024-02-20", 18), 0.5, Shift::Earlier, "2024-02-20"},
      {"any time back from midnight is the day before", at("2024-03-01"), 1e-9, Shift::Earlier, "2024-02-29"},
      {"a negative fraction with later", at("2024-03-01", 6), -0.3, Shift::Later, "2024-02-29"},
      {"whole and fraction together", at("2024-02-20", 20), 9.25, Shift::Later, "2024-03-01"},
      {"whole and fraction back", at("2024-02-20", 4), 9.25, Shift::Earlier, "2024-02-10"},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), c.expected) << c.name;
}

TEST(DateShift, BeyondTheWritableDatesHasNoDate) {
  const ShiftCase cases[] = {
      {"a day after the last date", at("9999-12-31"), 1, Shift::Later, nullptr},
      {"a day before the first date", at("0001-01-01"), 1, Shift::Earlier, nullptr},
      {"the evening of the last date plus half a day", at("9999-12-31", 18), 0.5, Shift::Later, nullptr},
      {"a negative n past the first date", at("0001-01-01", 6), -0.3, Shift::Later, nullptr},
      {"more days than the range holds", at("2024-02-20"), 1e7, Shift::Later, nullptr},
      {"a huge n", at("2024-02-20"), 1e300, Shift::Earlier, nullptr},
      {"an n beyond the range of a double", at("2024-02-20"), HUGE_VAL, Shift::Later, nullptr},
      {"a negative n beyond the range of a double", at("2024-02-20"), -HUGE_VAL, Shift::Later, nullptr},
      {"an n just beyond the 64-bit integers", at("2024-02-20"), 9.3e18, Shift::Later, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), std::nullopt) << c.name;
  EXPECT_EQ(shiftedDateText(at("9999-12-31"), std::nan(""), Shift::Later), std::nullopt);
}

TEST(DateShift, TheFormShowsTheDateOrSaysThereIsNone) {
  EXPECT_EQ(shiftEffects(at("2024-02-20"), 10, Shift::Later), Effects{Effect::write("Text2", "2024-03-01")});
  const Effects none{Effect::message(kShiftOutOfRangeMessage), Effect::emptied("Text2")};
  EXPECT_EQ(shiftEffects(at("9999-12-31"), 1, Shift::Later), none);
  EXPECT_EQ(shiftEffects(std::nullopt, 1, Shift::Later), none) << "a picker without a date";
}

struct ReferenceShift {
  const char* picked;
  long long n;
  const char* expected;
};
const ReferenceShift kReferenceShifts[] = {
#include "calendar_shifts.inc"
};

TEST(DateShift, AgreesWithAnIndependentCalendar) {
  for (const auto& r : kReferenceShifts) {
    const double n = double(r.n);
    // The time of day does not matter for a whole number of days.
    EXPECT_EQ(shiftedDateText(at(r.picked), n, Shift::Later), r.expected) << r.picked << " " << n;
    EXPECT_EQ(shiftedDateText(at(r.picked, 23, 59, 59), -n, Shift::Earlier), r.expected) << r.picked << " " << n;
    EXPECT_EQ(shiftedDateText(at(r.expected, 12), n, Shift::Earlier), r.picked) << r.expected << " " << n;
  }
}

struct CountCase {
  const char* name;
  DateTime first;
  DateTime second;
  const char* expected;
};

TEST(DayCount, IsTheDistanceInDays) {
  const CountCase cases[] = {
      {"a leap year", at("2024-01-01"), at("2024-12-31"), "365"},
      {"the two dates swapped", at("2024-12-31"), at("2024-01-01"), "365"},
      {"two equal dates", at("2024-05-06", 10, 11, 12), at("2024-05-06", 10, 11, 12), "0"},
      {"a common year", at("2023-01-01"), at("2023-12-31"), "364"},
      {"over the end of February 2100", at("2100-02-28"), at("2100-03-01"), "1"},
      {"the whole range of dates", at("0001-01-01"), at("9999-12-31"), "3652058"},
      {"half a day apart", at("2024-05-06", 12), at("2024-05-07"), "0.5"},
      {"one second apart", at("2024-05-06", 0, 0, 1), at("2024-05-06"), "1.15740740740741E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(dayCountText(c.first, c.second), c.expected) << c.name;
}

TEST(DayCount, TheFormShowsTheCountOrNothing) {
  EXPECT_EQ(countEffects(at("2024-01-01"), at("2024-12-31")), Effects{Effect::write("Text3", "365")});
  EXPECT_EQ(countEffects(at("2024-01-01"), std::nullopt), Effects{Effect::emptied("Text3")});
  EXPECT_EQ(countEffects(std::nullopt, at("2024-01-01")), Effects{Effect::emptied("Text3")});
}

struct ReferenceCount {
  const char* first;
  const char* second;
  long long days;
};
const ReferenceCount kReferenceCounts[] = {
#include "calendar_counts.inc"
};

TEST(DayCount, AgreesWithAnIndependentCalendar) {
  for (const auto& r : kReferenceCounts)
    EXPECT_EQ(dayCountText(at(r.first, 8), at(r.second, 8)), std::to_string(r.days)) << r.first << " " << r.second;
}

TEST(DateTimeOf, AcceptsOnlyRealWritableDates) {
  EXPECT_TRUE(dateTimeOf(2024, 2, 29));
  EXPECT_TRUE(dateTimeOf(2000, 2, 29));
  EXPECT_TRUE(dateTimeOf(1, 1, 1));
  EXPECT_TRUE(dateTimeOf(9999, 12, 31, 86'399'999));
  EXPECT_FALSE(dateTimeOf(2023, 2, 29));
  EXPECT_FALSE(dateTimeOf(2100, 2, 29));
  EXPECT_FALSE(dateTimeOf(2024, 13, 1));
  EXPECT_FALSE(dateTimeOf(2024, 4, 31));
  EXPECT_FALSE(dateTimeOf(0, 12, 31));
  EXPECT_FALSE(dateTimeOf(10000, 1, 1));
  EXPECT_FALSE(dateTimeOf(2024, 1, 1, -1));
  EXPECT_FALSE(dateTimeOf(2024, 1, 1, 86'400'000));
}

TEST(TypedDate, WholeDatesInTheUsualWays) {
  using namespace std::chrono;
  const year_month_day feb20{year{2024}, February, day{20}};
  const std::optional<year_month_day> none;
  const struct {
    const char* typed;
    bool whole;
    std::optional<year_month_day> date;
  } cases[] = {
      {"20240220", true, feb20},
      {"2024-02-20", true, feb20},
      {"2024/02/20", true, feb20},
      {"2024.02.20", true, feb20},
      {"2024-2-20", true, feb20},
      {"00010101", true, year_month_day{year{1}, January, day{1}}},
      {"99991231", true, year_month_day{year{9999}, December, day{31}}},
      {"2023-02-29", true, none},  // whole, but no such day
      {"20241301", true, none},
      {"00000101", true, none},
      {"2024-02-2", false, none},  // the day may go on
      {"2024022", false, none},
      {"202402201", false, none},
      {"2024-02/20", false, none},
      {"2024--0220", false, none},
      {"", false, none},
      {"-2024-02-20", false, none},
      {"2024-02-20 ", false, none},
  };
  for (const auto& c : cases) {
    const TypedDate read = typedDate(c.typed);
    EXPECT_EQ(read.whole, c.whole) << c.typed;
    EXPECT_EQ(read.date, c.date) << c.typed;
  }
}

TEST(ClockLine, ShowsTheTimeOfDay) {
  EXPECT_EQ(clockLine(at("2024-02-20", 9, 5, 3)), "现在：09:05:03");
  EXPECT_EQ(clockLine(at("2024-02-20")), "现在：00:00:00");
  // The seconds are cut, never rounded up to the next minute.
  EXPECT_EQ(clockLine(at("2024-02-20", 23, 59, 59, 999)), "现在：23:59:59");
  EXPECT_EQ(clockLine(at("0001-01-01", 13, 0, 0)), "现在：13:00:00");
}

}  // namespace
