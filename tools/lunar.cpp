/*
 * Answers lunar dates, solar terms and festivals from two constant tables, with nothing
 * astronomical worked out at run time. A date is first checked against the Gregorian range; a
 * binary search then finds its lunar year's row, which is unpacked into months, and the days since
 * 正月初一 are counted off month by month. Solar terms take a separate path, indexed directly by
 * Gregorian year, and the festival look-up joins the two. No state is kept between calls, so their
 * order is free.
 */
#include "tools/lunar.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace kelvaro::tools {

namespace {

using namespace std::chrono;

// Bit 0 of the lengths is 正月; a leap year's 13 months still fit the 16 bits.
struct LunarYearRow {
  std::int16_t year;
  std::uint8_t month, day;  // of 正月初一
  std::uint16_t lengths;    // bit i: the i-th month of the year has 30 days
  std::uint8_t leap;        // the number of the month the leap month follows, 0 for none
  std::uint8_t months;
};

// A leap year runs to 527040 minutes, too many for 16 bits. The entries stand in the order of
// SolarTerm, whose values index them.
struct SolarTermRow {
  std::int16_t year;
  std::array<std::uint32_t, 24> minutes;  // from 1 January 00:00, Beijing time
};

#include "tools/lunar_table.inc"

constexpr local_days firstDayOf(const LunarYearRow& row) {
  return local_days{year{row.year} / int(row.month) / int(row.day)};
}

// Goes by the Gregorian year, so dates in 1900 and 2101 are refused although the rows of lunar
// 1900 and 2100 reach into them.
bool inRange(local_days date) {
  const year y = year_month_day{date}.year();
  return y >= year{kLunarFirstYear} && y <= year{kLunarLastYear};
}

// The row of the lunar year that holds `date`, which lies within the range.
const LunarYearRow& rowOf(local_days date) {
  // Finds the first row starting after the date, so the row before it holds the date. The rows
  // must ascend, and the 1900 row gives January 1901 a predecessor.
  auto after = std::upper_bound(std::begin(kLunarYears), std::end(kLunarYears), date,
                                [](local_days d, const LunarYearRow& row) { return d < firstDayOf(row); });
  return *std::prev(after);
}

LunarYear yearOf(const LunarYearRow& row) {
  LunarYear y{firstDayOf(row), {}};
  unsigned number = 1;
  for (unsigned i = 0; i < row.months; ++i) {
    // Indexes count from 0, so the leap month after month n sits at index n: with leap 6, index 5
    // is month 6, index 6 is leap month 6 and index 7 is month 7.
    const bool leap = row.leap != 0 && i == row.leap;
    if (i > 0 && !leap) number = std::min(number + 1, 12u);
    y.months.push_back({number, leap, (row.lengths >> i) & 1u ? 30u : 29u});
  }
  return y;
}

// The row is found by position, so the table needs one row per year, ascending and without gaps.
const SolarTermRow* termsOf(int y) {
  if (y < kLunarFirstYear || y > kLunarLastYear) return nullptr;
  return &kSolarTerms[y - kLunarFirstYear];
}

constexpr std::array<std::string_view, 30> kDayNames = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八",
                                                        "初九", "初十", "十一", "十二", "十三", "十四", "十五", "十六",
                                                        "十七", "十八", "十九", "二十", "廿一", "廿二", "廿三", "廿四",
                                                        "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
constexpr std::array<std::string_view, 12> kMonthNames = {"正月", "二月", "三月", "四月", "五月",   "六月",
                                                          "七月", "八月", "九月", "十月", "十一月", "腊月"};
constexpr std::array<std::string_view, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                        "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                       "马", "羊", "猴", "鸡", "狗", "猪"};
constexpr std::array<std::string_view, 24> kTermNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
constexpr std::array<std::string_view, 9> kFestivalNames = {"春节",   "元宵节", "端午节", "七夕", "中秋节",
                                                            "重阳节", "腊八节", "除夕",   "清明"};

// The place of a lunar year in the cycle of sixty; 1984 was 甲子.
unsigned cycleOf(int year) { return unsigned(((year - 1984) % 60 + 60) % 60); }

}  // namespace

// One row more than the 200 Gregorian years, since January 1901 still belongs to lunar 1900.
static_assert(std::size(kLunarYears) == kLunarLastYear - kLunarFirstYear + 2, "lunar years 1900 to 2100");
static_assert(std::size(kSolarTerms) == kLunarLastYear - kLunarFirstYear + 1, "solar terms 1901 to 2100");

std::optional<LunarDate> lunarDate(local_days date) {
  if (!inRange(date)) return std::nullopt;
  const LunarYearRow& row = rowOf(date);
  const LunarYear y = yearOf(row);
  auto offset = unsigned((date - y.firstDay).count());
  for (const LunarMonth& m : y.months) {
    // After a first month of 29 days, offset 28 is its day 29, while offset 29 drops to 0 and
    // gives day 1 of the next month.
    if (offset < m.days) return LunarDate{row.year, m.number, m.leap, offset + 1, m.days};
    offset -= m.days;
  }
  return std::nullopt;  // beyond the table's last year: not within the range
}

std::optional<LunarYear> lunarYear(int y) {
  const auto* row =
      std::find_if(std::begin(kLunarYears), std::end(kLunarYears), [y](const LunarYearRow& r) { return r.year == y; });
  if (row == std::end(kLunarYears)) return std::nullopt;
  return yearOf(*row);
}

std::optional<local_time<minutes>> solarTermMoment(int y, SolarTerm term) {
  const SolarTermRow* row = termsOf(y);
  if (!row) return std::nullopt;
  return local_days{year{y} / January / 1} + minutes{row->minutes[std::size_t(term)]};
}

std::optional<SolarTerm> solarTermOn(local_days date) {
  const int y = int(year_month_day{date}.year());
  const SolarTermRow* row = termsOf(y);
  if (!row) return std::nullopt;
  // Counts from 0, as the table's minutes do: 5 January is day 4, matched by minutes 5760 to 7199.
  const auto dayOfYear = (date - local_days{year{y} / January / 1}).count();
  for (std::size_t k = 0; k < row->minutes.size(); ++k)
    if (row->minutes[k] / (24 * 60) == dayOfYear) return SolarTerm(k);
  return std::nullopt;
}

// 清明 follows the sun, so it is tested first and wins over a lunar festival on the same day. New
// Year's Eve comes before the leap test, so a year ending in a leap month would still have one.
std::optional<Festival> festivalOn(local_days date) {
  if (solarTermOn(date) == SolarTerm::PureBrightness) return Festival::Qingming;
  const auto lunar = lunarDate(date);
  if (!lunar) return std::nullopt;
  // The last day of the year, whatever the length of its last month.
  if (const auto next = lunarDate(date + days{1}); next && next->year != lunar->year) return Festival::NewYearsEve;
  if (lunar->leap) return std::nullopt;
  struct Fixed {
    unsigned month, day;
    Festival festival;
  };
  constexpr Fixed kFixed[] = {{1, 1, Festival::SpringFestival}, {1, 15, Festival::Lantern},
                              {5, 5, Festival::DragonBoat},     {7, 7, Festival::Qixi},
                              {8, 15, Festival::MidAutumn},     {9, 9, Festival::DoubleNinth},
                              {12, 8, Festival::Laba}};
  for (const Fixed& f : kFixed)
    if (lunar->month == f.month && lunar->day == f.day) return f.festival;
  return std::nullopt;
}

std::string_view lunarDayName(unsigned day) { return day >= 1 && day <= 30 ? kDayNames[day - 1] : ""; }

std::string lunarMonthName(unsigned month, bool leap) {
  if (month < 1 || month > 12) return {};
  return (leap ? std::string("闰") : std::string()) + std::string(kMonthNames[month - 1]);
}

// For 2024 the place is 40: 40 % 10 = 0 gives 甲 and 40 % 12 = 4 gives 辰, hence 甲辰.
std::string yearStemBranch(int year) {
  const unsigned c = cycleOf(year);
  return std::string(kStems[c % 10]) + std::string(kBranches[c % 12]);
}

std::string_view yearAnimal(int year) { return kAnimals[cycleOf(year) % 12]; }

// The enum value is the index, unchecked, so names and enumerators must keep the same order.
std::string_view solarTermName(SolarTerm term) { return kTermNames[std::size_t(term)]; }

std::string_view festivalName(Festival festival) { return kFestivalNames[std::size_t(festival)]; }

}  // namespace kelvaro::tools
