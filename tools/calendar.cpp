#include "tools/calendar.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "base/numbers.h"

namespace kelvaro::tools {

namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr double kSecondsPerDay = 86'400;

constexpr Date kFirstDay{kFirstDate};
constexpr Date kLastDay{kLastDate};

bool inRange(Date d) { return d >= kFirstDay && d <= kLastDay; }

// A shift longer than the whole range of writable dates lands outside it
// from any starting date; refusing it first keeps the second counts small.
constexpr double kLongestShift = double((kLastDay - kFirstDay).count()) + 2;

// "hh:mm:ss" of a time of day, 24-hour clock.
template <class Duration>
std::string timeOfDayText(Duration sinceMidnight) {
  const std::chrono::hh_mm_ss tod{sinceMidnight};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(tod.hours().count()), int(tod.minutes().count()),
                int(tod.seconds().count()));
  return buf;
}

}  // namespace

TypedDate typedDate(std::string_view text, bool ended) {
  constexpr TypedDate sections{}, going{Typing::Going, std::nullopt}, noDate{Typing::Whole, std::nullopt};
  std::size_t at = 0;
  // Up to `most` digits from `at`: how many, and their value.
  const auto digits = [&](std::size_t most) {
    std::pair<std::size_t, unsigned> read{0, 0};
    for (; at < text.size() && read.first < most && text[at] >= '0' && text[at] <= '9'; ++at, ++read.first)
      read.second = read.second * 10 + unsigned(text[at] - '0');
    return read;
  };
  const auto mark = [&](std::string_view m) {
    if (text.substr(at).substr(0, m.size()) != m) return false;
    at += m.size();
    return true;
  };
  const auto whole = [](unsigned year, unsigned month, unsigned day) -> TypedDate {
    const std::optional<Date> d = dateOf(int(year), month, day);
    if (!d) return {Typing::Whole, std::nullopt};
    return {Typing::Whole, std::chrono::year_month_day{*d}};
  };

  // Up to four digits a year section takes by itself.
  const auto [yearDigits, year] = digits(4);
  if (yearDigits < 4 || at == text.size()) return sections;

  if (text[at] >= '0' && text[at] <= '9') {
    // "yyyymmdd": eight digits, nothing after them.
    const auto [count, monthDay] = digits(4);
    if (at < text.size()) return noDate;
    if (count < 4) return ended ? noDate : going;
    return whole(year, monthDay / 100, monthDay % 100);
  }

  // The mark after the year says which follow the month and the day.
  std::string_view afterMonth, afterDay;
  for (const std::string_view separator : {"-", "/", "."})
    if (afterMonth.empty() && mark(separator)) afterMonth = afterDay = separator;
  if (afterMonth.empty()) {
    if (!mark("年")) return noDate;
    afterMonth = "月";
    afterDay = "日";
  }
  const auto [monthDigits, month] = digits(2);
  if (at == text.size()) return ended ? noDate : going;
  if (monthDigits == 0 || !mark(afterMonth)) return noDate;
  const auto [dayDigits, day] = digits(2);
  if (dayDigits == 0) return at == text.size() && !ended ? going : noDate;
  // A one-digit day may still get its second digit.
  if (dayDigits == 1 && at == text.size() && !ended) return going;
  mark(afterDay);
  if (at != text.size()) return noDate;
  return whole(year, month, day);
}

std::optional<Date> dateOf(int year, unsigned month, unsigned day) {
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  if (!ymd.ok()) return std::nullopt;
  const Date d{ymd};
  if (!inRange(d)) return std::nullopt;
  return d;
}

std::string dateText(Date d) {
  const std::chrono::year_month_day ymd{d};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return buf;
}

std::optional<Moment> shifted(Date picked, double n, Shift direction) {
  const double shift = direction == Shift::Later ? n : -n;
  if (!std::isfinite(shift) || std::fabs(shift) > kLongestShift || !inRange(picked)) return std::nullopt;
  // In seconds, to the nearest: a double holds any shift up to kLongestShift
  // to far below a second, and rounding lets a typed third of a day
  // (0.333333333333333) land on 08:00:00, not a hair before it.
  const Moment at = Moment{picked} + seconds{std::llround(shift * kSecondsPerDay)};
  if (at < Moment{kFirstDay} || at >= Moment{kLastDay + days{1}}) return std::nullopt;
  return at;
}

std::string shiftedText(Moment at) {
  const Date day = std::chrono::floor<days>(at);
  if (at == Moment{day}) return dateText(day);
  return dateText(day) + ' ' + timeOfDayText(at - day);
}

std::optional<std::string> shiftedDateText(Date picked, double n, Shift direction) {
  const std::optional<Moment> at = shifted(picked, n, direction);
  if (!at) return std::nullopt;
  return shiftedText(*at);
}

std::string dayCountText(Date first, Date second) { return toText(std::fabs(double((first - second).count()))); }

Effects shiftEffects(std::optional<Date> picked, double n, Shift direction) {
  const std::optional<std::string> to = picked ? shiftedDateText(*picked, n, direction) : std::nullopt;
  if (!to) return {Effect::message(kShiftOutOfRangeMessage), Effect::emptied("Text2")};
  return {Effect::write("Text2", *to)};
}

Effects countEffects(std::optional<Date> first, std::optional<Date> second) {
  return {Effect::write("Text3", first && second ? dayCountText(*first, *second) : std::string())};
}

std::string clockTime(DateTime now) { return timeOfDayText(now - std::chrono::floor<days>(now)); }

std::string clockLine(DateTime now) { return fillIn(kClockLine, {clockTime(now)}); }

}  // namespace kelvaro::tools
