#include "tools/calendar.h"

#include <cmath>
#include <cstdio>

#include "base/numbers.h"

namespace kelvaro::tools {

namespace {

using std::chrono::days;
using std::chrono::local_days;
using std::chrono::milliseconds;

constexpr long long kMsPerDay = 86'400'000;

constexpr local_days kFirstDay{kFirstDate};
constexpr local_days kLastDay{kLastDate};

bool inRange(local_days d) { return d >= kFirstDay && d <= kLastDay; }

// A shift longer than the whole range of writable dates lands outside it
// from any starting date; refusing it first keeps the day numbers small.
constexpr double kLongestShift = double((kLastDay - kFirstDay).count()) + 2;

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
  if (!dateTimeOf(int(*year), *month, *day)) return {true, std::nullopt};
  return {true, std::chrono::year_month_day{std::chrono::year{int(*year)}, std::chrono::month{*month},
                                            std::chrono::day{*day}}};
}

std::optional<DateTime> dateTimeOf(int year, unsigned month, unsigned day, long long msOfDay) {
  const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  if (!ymd.ok() || msOfDay < 0 || msOfDay >= kMsPerDay) return std::nullopt;
  const local_days d{ymd};
  if (!inRange(d)) return std::nullopt;
  return DateTime{d} + milliseconds{msOfDay};
}

std::string dateText(DateTime t) {
  const std::chrono::year_month_day ymd{std::chrono::floor<days>(t)};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
  return buf;
}

std::optional<std::string> shiftedDateText(DateTime picked, double n, Shift direction) {
  const double shift = direction == Shift::Later ? n : -n;
  if (!std::isfinite(shift) || std::fabs(shift) > kLongestShift) return std::nullopt;

  const local_days pickedDay = std::chrono::floor<days>(picked);
  if (!inRange(pickedDay)) return std::nullopt;

  // Whole days move the date; the fraction moves the time of day, which may
  // cross midnight either way. Both parts are exact in a double here.
  const double whole = std::trunc(shift);
  const double fraction = shift - whole;
  const double msOfDay = double((picked - pickedDay).count());
  const double crossed = std::floor((msOfDay + fraction * double(kMsPerDay)) / double(kMsPerDay));

  const local_days target = pickedDay + days{static_cast<long long>(whole) + static_cast<long long>(crossed)};
  if (!inRange(target)) return std::nullopt;
  return dateText(DateTime{target});
}

std::string dayCountText(DateTime first, DateTime second) {
  // In doubles, so that no pair of values can overflow; exact for every pair
  // of writable dates.
  const double ms = double(first.time_since_epoch().count()) - double(second.time_since_epoch().count());
  return toText(std::fabs(ms) / double(kMsPerDay));
}

Effects shiftEffects(std::optional<DateTime> picked, double n, Shift direction) {
  const std::optional<std::string> to = picked ? shiftedDateText(*picked, n, direction) : std::nullopt;
  if (!to) return {Effect::message(kShiftOutOfRangeMessage), Effect::emptied("Text2")};
  return {Effect::write("Text2", *to)};
}

Effects countEffects(std::optional<DateTime> first, std::optional<DateTime> second) {
  return {Effect::write("Text3", first && second ? dayCountText(*first, *second) : std::string())};
}

std::string clockTime(DateTime now) {
  const std::chrono::hh_mm_ss tod{now - std::chrono::floor<days>(now)};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int(tod.hours().count()), int(tod.minutes().count()),
                int(tod.seconds().count()));
  return buf;
}

std::string clockLine(DateTime now) { return fillIn(kClockLine, {clockTime(now)}); }

}  // namespace kelvaro::tools
