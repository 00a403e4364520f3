// Fuzzes the date pickers' reading of a typed whole date with arbitrary
// bytes, against the rules of the reading written out a second way, as
// patterns of the shapes it takes:
//  - four more digits after the year, or the month and the day of one or
//    two digits each after the year and the month, behind the same "-", "/"
//    or "." or behind 年 and 月;
//  - a two-digit day, or the mark after the day (the separator again, or
//    日), or the end of the typing completes the date; a text on its way to
//    one of these shapes is going on, unless the typing has ended;
//  - at most four digits of a year, or a text that does not begin with four
//    digits, is left to the picker's sections;
//  - every other text names no date; a complete one names the date its
//    digits say, or none for a day the calendar does not have.
// Every beginning of a text that is going on is itself going on or left to
// the sections, so the picker never acts on a part of a date; and a text
// complete without a date stays so whatever follows, so the picker need
// not keep the keys after it.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "tools/calendar.h"

namespace {

using namespace kelvaro::tools;

[[noreturn]] void broken(const char* what, std::string_view text, bool ended) {
  std::fprintf(stderr, "typed_date_fuzz: %s: \"%.*s\"%s\n", what, static_cast<int>(text.size()), text.data(),
               ended ? " (ended)" : "");
  std::abort();
}

// The date of a year, a month and a day as the reading must give it.
TypedDate named(const std::string& year, const std::string& month, const std::string& day) {
  using namespace std::chrono;
  const year_month_day d{std::chrono::year{std::stoi(year)}, std::chrono::month{unsigned(std::stoi(month))},
                         std::chrono::day{unsigned(std::stoi(day))}};
  if (!d.ok() || d < kFirstDate || d > kLastDate) return {Typing::Whole, std::nullopt};
  return {Typing::Whole, d};
}

TypedDate expected(const std::string& text, bool ended) {
  static const std::regex sections(R"(^([0-9]{0,3}([^0-9][\s\S]*)?|[0-9]{4})$)");
  static const std::regex compact(R"(^([0-9]{4})([0-9]{2})([0-9]{2})$)");
  static const std::regex compactGoing(R"(^[0-9]{5,7}$)");
  static const std::regex separated(R"(^([0-9]{4})([-/.])([0-9]{1,2})\2([0-9]{2}\2?|[0-9]\2)$)");
  static const std::regex separatedEnded(R"(^([0-9]{4})([-/.])([0-9]{1,2})\2([0-9])$)");
  static const std::regex separatedGoing(R"(^[0-9]{4}([-/.])([0-9]{0,2}|[0-9]{1,2}\1[0-9]?)$)");
  static const std::regex chinese(R"(^([0-9]{4})年([0-9]{1,2})月([0-9]{2}(日)?|[0-9]日)$)");
  static const std::regex chineseEnded(R"(^([0-9]{4})年([0-9]{1,2})月([0-9])$)");
  static const std::regex chineseGoing(R"(^[0-9]{4}年([0-9]{0,2}|[0-9]{1,2}月[0-9]?)$)");
  const auto digitsOf = [](const std::string& s) {
    std::string d;
    for (char c : s)
      if (c >= '0' && c <= '9') d += c;
    return d;
  };
  std::smatch m;
  if (std::regex_match(text, sections)) return {};
  if (std::regex_match(text, m, compact)) return named(m[1], m[2], m[3]);
  if (std::regex_match(text, m, separated) || (ended && std::regex_match(text, m, separatedEnded)))
    return named(m[1], m[3], digitsOf(m[4]));
  if (std::regex_match(text, m, chinese) || (ended && std::regex_match(text, m, chineseEnded)))
    return named(m[1], m[2], digitsOf(m[3]));
  if (!ended && (std::regex_match(text, compactGoing) || std::regex_match(text, separatedGoing) ||
                 std::regex_match(text, chineseGoing)))
    return {Typing::Going, std::nullopt};
  return {Typing::Whole, std::nullopt};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool ended : {false, true}) {
    const TypedDate read = typedDate(text, ended);
    if (ended && read.typing == Typing::Going) broken("an ended text is still going on", text, ended);
    if (read.typing != Typing::Whole && read.date) broken("a date for a text not whole", text, ended);
    // The patterns only for texts as short as typing makes them.
    if (size <= 32 && !(read == expected(text, ended))) broken("the reading differs from its rules", text, ended);
  }
  // The picker reads after each character typed, so at characters' ends.
  const auto characterEnd = [&](std::size_t n) { return (static_cast<unsigned char>(text[n]) & 0xC0) != 0x80; };
  const TypedDate whole = typedDate(text);
  for (std::size_t n = 1; n < size; ++n) {
    if (!characterEnd(n)) continue;
    const TypedDate beginning = typedDate(std::string_view(text).substr(0, n));
    if (whole.typing == Typing::Going && beginning.typing == Typing::Whole)
      broken("a text going on has a complete beginning", text.substr(0, n), false);
    // The picker takes no more keys into a text that names no date.
    if (beginning.typing == Typing::Whole && !beginning.date && !(whole == beginning))
      broken("more after a text that names no date makes it something else", text, false);
  }
  return 0;
}
