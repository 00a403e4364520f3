#pragma once
// The perpetual calendar's arithmetic: a date moved forward or back by a
// number of days, the days between two dates, and the clock line. Civil
// (wall-clock) dates of the proleptic Gregorian calendar, with no time zone:
// adding a day moves the calendar date by one whatever the clock does, and
// half a day from a date's midnight is its noon.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::tools {

// A calendar date, as a date picker holds it. A date stands for its start
// (midnight), so that a fractional shift counts from there.
using Date = std::chrono::local_days;

// Where a shift lands: a date and a time of day, to the second.
using Moment = std::chrono::local_seconds;

// The clock's reading, to the millisecond.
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

// The calendar date; nullopt for a date that does not exist or lies outside
// kFirstDate..kLastDate.
std::optional<Date> dateOf(int year, unsigned month, unsigned day);

// A date in the pattern "yyyy-mm-dd" (leading zeros).
std::string dateText(Date d);

// The keys typed into a date picker in one go, read as a whole date: four
// digits of the year, then either four more digits ("20240220") or the month
// and the day of one or two digits each, after the year and the month the
// same "-", "/" or "." ("2024-1-5", "2024/01/05"), or 年 and 月 ("2024年1月5日").
// A two-digit day completes the date at once; a one-digit day may go on, so
// the text is complete once the separator (or 日) follows it, or once the
// typing ends (`ended`: Tab, Enter, a click, another key, the focus gone).
enum class Typing {
  Sections,  // no whole date begun (at most the four digits of a year, or
             // a text that does not begin so): the picker's sections take it
  Going,     // a whole date begun that may still go on
  Whole,     // complete, or no longer able to become a date: `date`
};
struct TypedDate {
  Typing typing = Typing::Sections;
  // With Typing::Whole: the date named, none for a day that does not exist,
  // one outside kFirstDate..kLastDate, or a text that names no date (the
  // picker then keeps the date from before, never a part of the text).
  std::optional<std::chrono::year_month_day> date;
  bool operator==(const TypedDate&) const = default;
};
TypedDate typedDate(std::string_view text, bool ended = false);

enum class Shift {
  Later,    // "向 后": the date plus n days
  Earlier,  // "向 前": the date minus n days
};

// Where the start of `picked` moved by n days (whole or fractional; a
// negative n reverses the direction) lands, to the nearest second. nullopt
// when that falls outside kFirstDate..kLastDate or n is not finite: the form
// then shows kShiftOutOfRangeMessage.
std::optional<Moment> shifted(Date picked, double n, Shift direction);

// The shifted date text of a moment: "yyyy-mm-dd" at midnight, which every
// whole shift lands on; otherwise followed by the time of day, as
// "yyyy-mm-dd hh:mm:ss" (24-hour clock), so that a fractional shift shows
// where in the day it lands.
std::string shiftedText(Moment at);

// shifted() as its shifted date text.
std::optional<std::string> shiftedDateText(Date picked, double n, Shift direction);

// The whole days between two dates, made positive, by the number-to-text
// conversion.
std::string dayCountText(Date first, Date second);

// The shift buttons: the shifted date of the picked one into `Text2`; with no
// date picked or none to reach, kShiftOutOfRangeMessage and `Text2` emptied.
Effects shiftEffects(std::optional<Date> picked, double n, Shift direction);

// The count button: the day count into `Text3`, emptied when a picker holds
// no date.
Effects countEffects(std::optional<Date> first, std::optional<Date> second);

// "现在：" and the time of day of `now` as "hh:mm:ss" (24-hour clock).
inline constexpr std::string_view kClockLine = KV_TR("Kelvaro", "现在：%1");
std::string clockTime(DateTime now);
std::string clockLine(DateTime now);

}  // namespace kelvaro::tools
