#pragma once
// The perpetual calendar's arithmetic: a date moved forward or back by a
// number of days, the days between two dates, and the clock line. Civil
// (wall-clock) dates of the proleptic Gregorian calendar, with no time zone:
// adding a day moves the calendar date by one whatever the clock does.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::tools {

// A date with a time of day, as a date picker holds it, to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The dates the pattern "yyyy-mm-dd" can write: four-digit years only.
inline constexpr std::chrono::year_month_day kFirstDate{std::chrono::year{1}, std::chrono::January,
                                                        std::chrono::day{1}};
inline constexpr std::chrono::year_month_day kLastDate{std::chrono::year{9999}, std::chrono::December,
                                                       std::chrono::day{31}};

// Shown instead of a shifted date that would fall outside kFirstDate..kLastDate
// (a huge number of days, or one beyond the range of a double).
inline constexpr std::string_view kShiftOutOfRangeMessage =
    KV_TR("Kelvaro", "推算的日期超出计算范围（0001-01-01至9999-12-31），无法得出结果，请检查输入的天数。");

// The date-time of a calendar date and a time of day in milliseconds after
// midnight; nullopt for a date that does not exist or lies outside
// kFirstDate..kLastDate, or a time of day outside 0..86399999.
std::optional<DateTime> dateTimeOf(int year, unsigned month, unsigned day, long long msOfDay = 0);

// The calendar date of a date-time in the pattern "yyyy-mm-dd" (leading zeros).
std::string dateText(DateTime t);

// A date typed into a date picker as a whole: "20240220", or "2024-02-20"
// with "-", "/" or "." between the parts (the month may have one digit, the
// day has two, so that the text is known to be complete). `whole`: the text
// has that shape; `date`: the date it names, none for any other text, a date
// that does not exist or one outside kFirstDate..kLastDate.
struct TypedDate {
  bool whole = false;
  std::optional<std::chrono::year_month_day> date;
};
TypedDate typedDate(std::string_view text);

enum class Shift {
  Later,    // "向 后": the date plus n days
  Earlier,  // "向 前": the date minus n days
};

// The calendar date of `picked` moved by n days (whole or fractional; a
// negative n reverses the direction), as the shifted date text. nullopt when
// the date would fall outside kFirstDate..kLastDate or n is not finite: the
// form then shows kShiftOutOfRangeMessage.
std::optional<std::string> shiftedDateText(DateTime picked, double n, Shift direction);

// The difference of two date-times in days, made positive, by the
// number-to-text conversion: "365", or a fraction when the times of day differ.
std::string dayCountText(DateTime first, DateTime second);

// The shift buttons: the shifted date of the picked one into `Text2`; with no
// date picked or none to reach, kShiftOutOfRangeMessage and `Text2` emptied.
Effects shiftEffects(std::optional<DateTime> picked, double n, Shift direction);

// The count button: the day count into `Text3`, emptied when a picker holds
// no date.
Effects countEffects(std::optional<DateTime> first, std::optional<DateTime> second);

// "现在：" and the time of day of `now` as "hh:mm:ss" (24-hour clock).
inline constexpr std::string_view kClockLine = KV_TR("Kelvaro", "现在：%1");
std::string clockTime(DateTime now);
std::string clockLine(DateTime now);

}  // namespace kelvaro::tools
