#include "tools/calendar.h"

#include <cmath>
#include <cstdio>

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

TypedDate typedDate(std::string_view text) {
  std::size_t at = 0;
  const auto number = [&](std::size_t least, std::size_t most) -> std::optional<unsigned> {
    unsigned value = 0;
    std::size_t count = 0;
    while (at < text.size() && count < most && text[at] >= '0' && text[at] <= '9') {
      value = value * 10 + unsigned(text[at++] - '0');
      ++count;
    }
    if (count < least) return std::nullopt;
    return value;
  };
  const bool separated = text.size() > 4 && (text[4] == '-' || text[4] == '/' || text[4] == '.');
  const std::optional<unsigned> year = number(4, 4);
  std::optional<unsigned> month, day;
  if (separated) {
    const char separator = text[at++];
    month = number(1, 2);
    if (at >= text.size() || text[at++] != separator) return {};
  } else {
    month = number(2, 2);
  }
  day = number(2, 2);
  if (!year || !month || !day || at != text.size()) return {};
  const std::optional<Date> date = dateOf(int(*year), *month, *day);
  if (!date) return {true, std::nullopt};
  return {true, std::chrono::year_month_day{*date}};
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
