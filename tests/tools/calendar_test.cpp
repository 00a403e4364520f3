/*
 * Checks moving a date by a number of days, counting the days between two dates, reading dates as
 * they are typed, and the clock text. Shifts and counts are tested first as plain text from tables
 * of named cases, then as the effects a form receives, and then against reference rows pulled in
 * from .inc files. The helpers below turn readable dates into the values these functions take, so
 * a bad date in a table shows up as a failure of its own. The tests share no changing state and
 * can run in any order.
 */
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

// The date "yyyy-mm-dd".
Date on(const std::string& date) {
  int y = 0;
  unsigned mo = 0, d = 0;
  // %d and %u read decimal digits whatever zeros lead them, so "0099-12-31" gives the year 99 and
  // "08" gives 8.
  EXPECT_EQ(std::sscanf(date.c_str(), "%d-%u-%u", &y, &mo, &d), 3) << date;
  auto t = dateOf(y, mo, d);
  EXPECT_TRUE(t.has_value()) << date;
  // EXPECT records a failure but does not stop the test, so an unreadable or impossible date still
  // needs some value here; reading an empty optional would be undefined.
  return t.value_or(Date{});
}

// The clock's reading on "yyyy-mm-dd" at hh:mm:ss.
DateTime at(const std::string& date, int h = 0, int m = 0, int s = 0, int ms = 0) {
  // 09:05:03 becomes ((9 * 60 + 5) * 60 + 3) * 1000 = 32703000 ms after the date's midnight.
  return DateTime{on(date)} + std::chrono::milliseconds{((h * 60LL + m) * 60 + s) * 1000 + ms};
}

// One row for the shift tests. The name is printed when the row fails, so it should say which rule
// the row pins.
struct ShiftCase {
  const char* name;
  Date picked;
  double n;
  Shift direction;
  // Null in the table of shifts that have no date. That test compares with nullopt and must not
  // read this field, since a null pointer cannot be compared as text.
  const char* expected;
};

// Whole shifts must give the date alone, with no time after it. The sign of n and the direction
// combine, so -5 days earlier is 5 days later.
TEST(DateShift, MovesTheCalendarDate) {
  // From 2024-02-20, nine days reach the 29th and the tenth is 1 March; in 2023 February ends a
  // day sooner, so the same shift gives 2 March. The years 1 to 9999 hold 9999 * 365 + 2424 leap
  // days = 3652059 days, so the first and last dates lie 3652058 apart.
  const ShiftCase cases[] = {
      {"into March of a leap year", on("2024-02-20"), 10, Shift::Later, "2024-03-01"},
      {"into March of a common year", on("2023-02-20"), 10, Shift::Later, "2023-03-02"},
      {"back four weeks", on("2024-02-20"), 28, Shift::Earlier, "2024-01-23"},
      {"2100 is not a leap year", on("2100-02-28"), 1, Shift::Later, "2100-03-01"},
      {"2000 is a leap year", on("2000-02-28"), 1, Shift::Later, "2000-02-29"},
      {"1900 is not a leap year", on("1900-03-01"), 1, Shift::Earlier, "1900-02-28"},
      {"a negative n with later goes back", on("2024-02-20"), -5, Shift::Later, "2024-02-15"},
      {"a negative n with earlier goes on", on("2024-02-20"), -5, Shift::Earlier, "2024-02-25"},
      {"zero days later keeps the date", on("2024-02-20"), 0, Shift::Later, "2024-02-20"},
      {"zero days earlier keeps the date", on("2024-02-20"), 0, Shift::Earlier, "2024-02-20"},
      {"over the end of a year", on("2023-12-31"), 1, Shift::Later, "2024-01-01"},
      {"before the Gregorian reform, proleptically", on("1582-10-15"), 1, Shift::Earlier, "1582-10-14"},
      {"leading zeros of a small year", on("0099-12-31"), 1, Shift::Later, "0100-01-01"},
      {"to the first writable date", on("9999-12-31"), 3652058, Shift::Earlier, "0001-01-01"},
      {"to the last writable date", on("0001-01-01"), 3652058, Shift::Later, "9999-12-31"},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), c.expected) << c.name;
}

// A fraction of a day counts from the picked date's midnight and shows the
// time of day it lands on, to the nearest second; what rounds to a midnight
// shows the date alone, as a whole shift does.
TEST(DateShift, FractionalDaysShowWhereInTheDayTheyLand) {
  // A day has 86400 seconds. Going back 0.3 of it is 25920 s or 7:12 hours, which from midnight
  // lands on 16:48 the day before. 0.00001 of a day is 0.864 s and rounds to one second; 0.99999
  // is 86399.136 s and stays at 23:59:59. 1.9999999999 days ends about 9 microseconds before
  // midnight, so it has to carry into the next date and drop the time.
  const ShiftCase cases[] = {
      {"half a day is noon", on("2024-02-20"), 0.5, Shift::Later, "2024-02-20 12:00:00"},
      {"a day and a half", on("2024-02-20"), 1.5, Shift::Later, "2024-02-21 12:00:00"},
      {"half a day back is the noon before", on("2024-02-20"), 0.5, Shift::Earlier, "2024-02-19 12:00:00"},
      {"back into a leap day", on("2024-03-01"), 0.25, Shift::Earlier, "2024-02-29 18:00:00"},
      {"a negative fraction with later", on("2024-03-01"), -0.3, Shift::Later, "2024-02-29 16:48:00"},
      {"a third of a day as typed digits", on("2024-02-20"), 0.333333333333333, Shift::Later, "2024-02-20 08:00:00"},
      {"a fraction of a second rounds to the second", on("2024-02-20"), 0.00001, Shift::Later, "2024-02-20 00:00:01"},
      {"less than half a second is the date itself", on("2024-03-01"), 1e-9, Shift::Earlier, "2024-03-01"},
      {"a hair short of whole days is whole", on("2024-02-20"), 1.9999999999, Shift::Later, "2024-02-22"},
      {"the last second of the range", on("9999-12-31"), 0.99999, Shift::Later, "9999-12-31 23:59:59"},
      {"the first date's noon", on("0001-01-02"), 0.5, Shift::Earlier, "0001-01-01 12:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), c.expected) << c.name;
}

// The limits hold for the rounded result, not just for the whole part of n: 0.999999999 of a day
// after 9999-12-31 is within 0.1 ms of the next midnight, so it rounds out of the range.
TEST(DateShift, BeyondTheWritableDatesHasNoDate) {
  // The huge values guard the conversion to an integer. 9.3e18 is above the 64-bit limit of about
  // 9.22e18, and converting such a double is undefined, so the size of n has to be tested while it
  // is still a double.
  const ShiftCase cases[] = {
      {"a day after the last date", on("9999-12-31"), 1, Shift::Later, nullptr},
      {"a day before the first date", on("0001-01-01"), 1, Shift::Earlier, nullptr},
      {"half a day before the first date", on("0001-01-01"), 0.5, Shift::Earlier, nullptr},
      {"a negative n past the first date", on("0001-01-01"), -0.3, Shift::Later, nullptr},
      {"the last date plus what rounds to a day", on("9999-12-31"), 0.999999999, Shift::Later, nullptr},
      {"more days than the range holds", on("2024-02-20"), 1e7, Shift::Later, nullptr},
      {"a huge n", on("2024-02-20"), 1e300, Shift::Earlier, nullptr},
      {"a huge negative n", on("2024-02-20"), -1e300, Shift::Earlier, nullptr},
      {"an n beyond the range of a double", on("2024-02-20"), HUGE_VAL, Shift::Later, nullptr},
      {"a negative n beyond the range of a double", on("2024-02-20"), -HUGE_VAL, Shift::Later, nullptr},
      {"an n just beyond the 64-bit integers", on("2024-02-20"), 9.3e18, Shift::Later, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(shiftedDateText(c.picked, c.n, c.direction), std::nullopt) << c.name;
  // NaN compares false with every number, so a check that looks for n too small or too large lets
  // it through; it needs a test that passes only what lies inside the range.
  EXPECT_EQ(shiftedDateText(on("9999-12-31"), std::nan(""), Shift::Later), std::nullopt);
}

TEST(DateShift, TheFormShowsTheDateOrSaysThereIsNone) {
  EXPECT_EQ(shiftEffects(on("2024-02-20"), 10, Shift::Later), Effects{Effect::write("Text2", "2024-03-01")});
  EXPECT_EQ(shiftEffects(on("2024-02-20"), 1.5, Shift::Later), Effects{Effect::write("Text2", "2024-02-21 12:00:00")});
  // The message comes first and then the emptied field, so the result of an earlier shift does not
  // stay on the form. A picker without a date gives the same pair as a shift out of range.
  const Effects none{Effect::message(kShiftOutOfRangeMessage), Effect::emptied("Text2")};
  EXPECT_EQ(shiftEffects(on("9999-12-31"), 1, Shift::Later), none);
  EXPECT_EQ(shiftEffects(std::nullopt, 1, Shift::Later), none) << "a picker without a date";
}

// One reference row: picked moved n days later is expected. Both dates are text, so a row can be
// read in either direction.
struct ReferenceShift {
  const char* picked;
  long long n;
  const char* expected;
};
// The included text stands inside the braces, so it must be a list of initialisers in the order
// picked, n, expected. It needs at least one row, because the array takes its size from it.
const ReferenceShift kReferenceShifts[] = {
#include "calendar_shifts.inc"
};

TEST(DateShift, AgreesWithAnIndependentCalendar) {
  for (const auto& r : kReferenceShifts) {
    // A double holds whole numbers exactly up to 2^53, far beyond the 3652058 days of the range,
    // so nothing is lost here.
    const double n = double(r.n);
    // Each row is checked three ways: forwards, with both the sign and the direction turned, and
    // back from the result to the start. The way back needs expected to be a real date, so a shift
    // without one does not belong in this data.
    EXPECT_EQ(shiftedDateText(on(r.picked), n, Shift::Later), r.expected) << r.picked << " " << n;
    EXPECT_EQ(shiftedDateText(on(r.picked), -n, Shift::Earlier), r.expected) << r.picked << " " << n;
    EXPECT_EQ(shiftedDateText(on(r.expected), n, Shift::Earlier), r.picked) << r.expected << " " << n;
  }
}

struct CountCase {
  const char* name;
  Date first;
  Date second;
  const char* expected;
};

// The count is a distance: swapping the dates does not change it, and one end is left out. 1
// January to 31 December 2024 is 365, though that year has 366 days.
TEST(DayCount, IsTheDistanceInDays) {
  const CountCase cases[] = {
      {"a leap year", on("2024-01-01"), on("2024-12-31"), "365"},
      {"the two dates swapped", on("2024-12-31"), on("2024-01-01"), "365"},
      {"two equal dates", on("2024-05-06"), on("2024-05-06"), "0"},
      {"a common year", on("2023-01-01"), on("2023-12-31"), "364"},
      {"over the end of February 2100", on("2100-02-28"), on("2100-03-01"), "1"},
      {"the whole range of dates", on("0001-01-01"), on("9999-12-31"), "3652058"},
  };
  for (const auto& c : cases) EXPECT_EQ(dayCountText(c.first, c.second), c.expected) << c.name;
}

TEST(DayCount, TheFormShowsTheCountOrNothing) {
  EXPECT_EQ(countEffects(on("2024-01-01"), on("2024-12-31")), Effects{Effect::write("Text3", "365")});
  // Either date missing empties the field without a message, unlike a shift that has no date.
  EXPECT_EQ(countEffects(on("2024-01-01"), std::nullopt), Effects{Effect::emptied("Text3")});
  EXPECT_EQ(countEffects(std::nullopt, on("2024-01-01")), Effects{Effect::emptied("Text3")});
}

struct ReferenceCount {
  const char* first;
  const char* second;
  long long days;
};
// Rows are first, second, days. The days must not be negative, whichever date is earlier, since
// the count has no sign.
const ReferenceCount kReferenceCounts[] = {
#include "calendar_counts.inc"
};

TEST(DayCount, AgreesWithAnIndependentCalendar) {
  for (const auto& r : kReferenceCounts)
    EXPECT_EQ(dayCountText(on(r.first), on(r.second)), std::to_string(r.days)) << r.first << " " << r.second;
}

// 2000 divides by 400 and keeps its 29 February, while 2100 divides by 100 but not by 400 and has
// none. The years 0 and 10000 fall just outside the accepted 1 to 9999.
TEST(DateOf, AcceptsOnlyRealWritableDates) {
  EXPECT_TRUE(dateOf(2024, 2, 29));
  EXPECT_TRUE(dateOf(2000, 2, 29));
  EXPECT_TRUE(dateOf(1, 1, 1));
  EXPECT_TRUE(dateOf(9999, 12, 31));
  EXPECT_FALSE(dateOf(2023, 2, 29));
  EXPECT_FALSE(dateOf(2100, 2, 29));
  EXPECT_FALSE(dateOf(2024, 13, 1));
  EXPECT_FALSE(dateOf(2024, 4, 31));
  EXPECT_FALSE(dateOf(0, 12, 31));
  EXPECT_FALSE(dateOf(10000, 1, 1));
}

TEST(TypedDate, WholeDatesInTheUsualWays) {
  using namespace std::chrono;
  const year_month_day feb20{year{2024}, February, day{20}}, jan5{year{2024}, January, day{5}};
  // Besides a whole date there are three readings: text left to the picker's sections, text that
  // may still become a date, and text that is finished or spoiled without giving one.
  const TypedDate sections{}, going{Typing::Going, std::nullopt}, noDate{Typing::Whole, std::nullopt};
  // Hides the file's on() inside this test: it wraps a date in the expected reading instead of
  // parsing text.
  const auto on = [](year_month_day d) { return TypedDate{Typing::Whole, d}; };
  // The same text can read differently once the typing has ended: "2024-12" is still going while
  // open and no date when ended. Four digits alone belong to the sections; a fifth digit or a
  // separator claims the text as a date. The second separator must match the first, so
  // "2024-02/20" is refused.
  const struct {
    const char* typed;
    bool ended;  // Tab, Enter, a click, another key or the focus gone after it
    TypedDate read;
  } cases[] = {
      {"20240220", false, on(feb20)},
      {"2024-02-20", false, on(feb20)},
      {"2024/02/20", false, on(feb20)},
      {"2024.02.20", false, on(feb20)},
      {"2024-2-20", false, on(feb20)},
      {"00010101", false, on(year_month_day{year{1}, January, day{1}})},
      {"99991231", false, on(year_month_day{year{9999}, December, day{31}})},
      // A one-digit day may go on, until its separator or the end of the
      // typing closes it.
      {"2024-1-5", false, going},
      {"2024-1-5", true, on(jan5)},
      {"2024/1/5", true, on(jan5)},
      {"2024.1.5", true, on(jan5)},
      {"2024-1-5-", false, on(jan5)},
      {"2024.1.5.", false, on(jan5)},
      {"2024-01-05-", false, on(jan5)},
      {"2024年1月5日", false, on(jan5)},
      {"2024年1月5", false, going},
      {"2024年1月5", true, on(jan5)},
      {"2024年01月05", false, on(jan5)},
      // On the way.
      {"20240", false, going},
      {"2024022", false, going},
      {"2024-", false, going},
      {"2024-12", false, going},
      {"2024-1-", false, going},
      {"2024年", false, going},
      // Complete, but no such day: the date from before stays.
      {"2023-02-29", false, noDate},
      {"20241301", false, noDate},
      {"00000101", false, noDate},
      {"2024-0-5", true, noDate},
      // Ended before it was whole, or no longer a date's shape.
      {"2024022", true, noDate},
      {"2024-1-", true, noDate},
      {"2024-12", true, noDate},
      {"202402201", false, noDate},
      {"2024-02/20", false, noDate},
      {"2024-1-5/", false, noDate},
      {"2024年1-5", false, noDate},
      {"2024--0220", false, noDate},
      {"2024-123", false, noDate},
      {"2024-02-20 ", false, noDate},
      // Left to the sections: a year alone, one section's digits, a text
      // that does not begin with a year.
      {"", true, sections},
      {"2024", true, sections},
      {"07", true, sections},
      {"-31", false, sections},
      {"-2024-02-20", false, sections},
  };
  for (const auto& c : cases) EXPECT_EQ(typedDate(c.typed, c.ended), c.read) << c.typed << (c.ended ? " ended" : "");
}

TEST(ClockLine, ShowsTheTimeOfDay) {
  // Each part keeps two digits, so 9:05:03 shows its leading zeros.
  EXPECT_EQ(clockLine(at("2024-02-20", 9, 5, 3)), "现在：09:05:03");
  EXPECT_EQ(clockLine(at("2024-02-20")), "现在：00:00:00");
  // The seconds are cut, never rounded up to the next minute.
  EXPECT_EQ(clockLine(at("2024-02-20", 23, 59, 59, 999)), "现在：23:59:59");
  // The hours run on past 12, and the date plays no part, even at the first one.
  EXPECT_EQ(clockLine(at("0001-01-01", 13, 0, 0)), "现在：13:00:00");
}

}  // namespace
