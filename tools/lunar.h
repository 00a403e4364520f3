#pragma once
// The Chinese lunar calendar (农历) and the 24 solar terms (节气) for the
// Gregorian years 1901 to 2100, from a table computed once with an ephemeris
// by tools/lunar/generate_lunar_table.py (the rules of GB/T 33661-2017: Beijing
// time, a month starts on the day of the new moon, the 11th month holds the
// winter solstice, the first month without a major term of a 13-month year is
// the leap month). For a date outside those years every look-up answers
// none: the table is the whole truth, no rule is extrapolated beyond it.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::tools {

// The Gregorian dates the table answers for: 1901-01-01 to 2100-12-31.
inline constexpr int kLunarFirstYear = 1901;
inline constexpr int kLunarLastYear = 2100;

struct LunarDate {
  int year = 0;        // the lunar year, named by the Gregorian year of its 正月初一
  unsigned month = 0;  // 1 (正月) to 12 (腊月); a leap month bears the number of the month before it
  bool leap = false;
  unsigned day = 0;        // 1 to 30
  unsigned monthDays = 0;  // 29 or 30
  bool operator==(const LunarDate&) const = default;
};

std::optional<LunarDate> lunarDate(std::chrono::local_days date);

// One lunar year as the table holds it: its first day and its months in order.
struct LunarMonth {
  unsigned number = 0;
  bool leap = false;
  unsigned days = 0;
};
struct LunarYear {
  std::chrono::local_days firstDay;
  std::vector<LunarMonth> months;
};
// The lunar years 1900 (which holds January 1901) to 2100.
std::optional<LunarYear> lunarYear(int year);

// In the order of a Gregorian year, from 小寒 (the sun at 285°) every 15°.
enum class SolarTerm {
  MinorCold,
  MajorCold,
  StartOfSpring,
  RainWater,
  AwakeningOfInsects,
  SpringEquinox,
  PureBrightness,
  GrainRain,
  StartOfSummer,
  GrainBuds,
  GrainInEar,
  SummerSolstice,
  MinorHeat,
  MajorHeat,
  StartOfAutumn,
  EndOfHeat,
  WhiteDew,
  AutumnEquinox,
  ColdDew,
  FrostsDescent,
  StartOfWinter,
  MinorSnow,
  MajorSnow,
  WinterSolstice,
};

// The moment of a term in a year, Beijing time, to the minute (rounded down,
// so that it stays on the day of the moment itself).
std::optional<std::chrono::local_time<std::chrono::minutes>> solarTermMoment(int year, SolarTerm term);

// The term that falls on a day (Beijing time), if any.
std::optional<SolarTerm> solarTermOn(std::chrono::local_days date);

enum class Festival {
  SpringFestival,  // 春节, 正月初一
  Lantern,         // 元宵节, 正月十五
  DragonBoat,      // 端午节, 五月初五
  Qixi,            // 七夕, 七月初七
  MidAutumn,       // 中秋节, 八月十五
  DoubleNinth,     // 重阳节, 九月初九
  Laba,            // 腊八节, 腊月初八
  NewYearsEve,     // 除夕, the last day of the lunar year (腊月廿九 or 三十)
  Qingming,        // 清明, the day of the term
};

// The festival of a day, if any; a leap month holds none.
std::optional<Festival> festivalOn(std::chrono::local_days date);

// The Chinese names.
std::string_view lunarDayName(unsigned day);            // 初一 … 三十; empty outside 1..30
std::string lunarMonthName(unsigned month, bool leap);  // 正月 … 腊月, 闰六月; empty outside 1..12
std::string yearStemBranch(int year);                   // 甲子 …, of a lunar year
std::string_view yearAnimal(int year);                  // 鼠 … 猪, of a lunar year
std::string_view solarTermName(SolarTerm term);         // 小寒 … 冬至
std::string_view festivalName(Festival festival);       // 春节 …

}  // namespace kelvaro::tools
