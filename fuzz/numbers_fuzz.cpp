// Fuzzes the four number rules with arbitrary bytes. Besides crashes and
// undefined behaviour it checks what the rules promise:
//  - the lenient reading never gives NaN, and blanks anywhere change nothing;
//  - the part of the text it says it read gives the same number alone, and
//    what it left unread starts with a character other than a blank;
//  - the number-to-text conversion of a finite double is a well-formed text
//    of at most 15 significant digits that the strict reading takes back to a
//    double with the same text (and the lenient reading agrees). The one
//    exception is the band just below the largest double, whose 15 digits
//    round up to 1.79769313486232E+308, beyond the largest double: that text
//    reads back as infinity;
//  - with fewer digits n (the single-precision display takes 7) the text has
//    the same shape with at most n significant digits, the exponent form from
//    1E+n, and it is its own conversion again wherever it reads back finite;
//  - the fixed-decimal formatting of any text is empty (an empty text, or
//    one whose number is not finite) or an optional minus, digits, and for n
//    places a point and exactly n digits, never "-0.00", within half a unit
//    of the last place of the 15-digit value;
//  - a text the copy takes for a number (shownNumber) is shown again as it
//    stands by the format it gets: the fixed-decimal formatting of its value
//    to the format's places gives the text back, and an exponent form's
//    value has the text's 15-digit conversion; and any text makes a
//    workbook of the copy, whole sectors of a compound file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "base/copied_calculation.h"
#include "base/copied_workbook.h"
#include "base/numbers.h"

namespace {

using namespace kelvaro;

[[noreturn]] void broken(const char* what, std::string_view detail) {
  std::fprintf(stderr, "numbers_fuzz: %s: \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a toText result: -?D(.D+)?E[+-]DD or -?D+(.D+)?, no trailing
// zero after a point, at most `digits` significant digits.
void checkTextShape(const std::string& t, std::size_t digits = 15) {
  std::size_t i = 0, significant = 0;
  bool seenNonZero = false;
  if (i < t.size() && t[i] == '-') ++i;
  const std::size_t start = i;
  for (; i < t.size() && digit(t[i]); ++i)
    if ((seenNonZero |= t[i] != '0')) ++significant;
  if (i == start) broken("toText gave no digits", t);
  const std::size_t wholeDigits = i - start;
  if (i < t.size() && t[i] == '.') {
    const std::size_t point = i++;
    for (; i < t.size() && digit(t[i]); ++i)
      if ((seenNonZero |= t[i] != '0')) ++significant;
    if (i == point + 1 || t[i - 1] == '0') broken("toText gave a bare point or a trailing zero", t);
  }
  if (i < t.size() && t[i] == 'E') {
    if (i - start > 1 && t[start + 1] != '.') broken("toText gave an exponent after several digits", t);
    if (i + 3 > t.size() || (t[i + 1] != '+' && t[i + 1] != '-')) broken("toText gave a bad exponent", t);
    for (i += 2; i < t.size() && digit(t[i]); ++i) {
    }
  }
  if (i != t.size()) broken("toText gave something else", t);
  if (significant > digits) broken("toText gave more significant digits than asked", t);
  if (t.find('E') == std::string::npos && wholeDigits > digits)
    broken("toText gave more whole digits than asked without the exponent", t);
}

void checkToText(double x) {
  const std::string t = toText(x);
  if (!std::isfinite(x)) {
    if (!t.empty()) broken("toText of a value that is not finite", t);
    return;
  }
  checkTextShape(t);
  const double y = readStrict(t);
  const std::string_view magnitude = std::string_view(t).substr(t[0] == '-' ? 1 : 0);
  if (magnitude == "1.79769313486232E+308") {
    // The band next to the largest double.
    if (std::fabs(x) < 1.797693134862315e308 * (1 - 1e-15) || !std::isinf(y))
      broken("the band next to the largest double is not where it should be", t);
    return;
  }
  if (!std::isfinite(y)) broken("the text of a finite value reads back beyond range", t);
  if (toText(y) != t) broken("toText does not read back to the same text", t);
  if (readLenient(t) != y) broken("the lenient reading disagrees with the strict one on the program's text", t);
  if (std::signbit(y) != std::signbit(x) && x != 0) broken("toText lost the sign", t);
}

void checkFewerDigits(double x, int digits) {
  const std::string t = toText(x, digits);
  if (!std::isfinite(x)) {
    if (!t.empty()) broken("toText of a value that is not finite", t);
    return;
  }
  checkTextShape(t, static_cast<std::size_t>(digits));
  const double y = readStrict(t);
  // Below the smallest normal double the steps between doubles grow to a
  // few per cent of the value (1E-322 reads as 9.88E-323), so a short text
  // need not come back from the double nearest to it.
  if (std::fabs(y) < std::numeric_limits<double>::min()) return;
  if (std::isfinite(y) && toText(y, digits) != t) broken("toText with fewer digits is not its own conversion", t);
}

void checkFixed(std::string_view text, int places) {
  const std::string r = formatFixed(text, places);
  const double x = text.empty() ? 0 : readStrict(text);
  if (r.empty()) {
    if (!text.empty() && std::isfinite(x)) broken("formatFixed gave nothing for a finite number", text);
    return;
  }
  if (text.empty() || !std::isfinite(x)) broken("formatFixed gave a text for no number", text);
  std::size_t i = (r[0] == '-') ? 1 : 0;
  const std::size_t start = i;
  for (; i < r.size() && digit(r[i]); ++i) {
  }
  if (i == start) broken("formatFixed gave no whole digits", r);
  if (places > 0) {
    if (i >= r.size() || r[i] != '.') broken("formatFixed gave no point", r);
    if (r.size() - i - 1 != static_cast<std::size_t>(places)) broken("formatFixed gave the wrong number of places", r);
    for (++i; i < r.size(); ++i)
      if (!digit(r[i])) broken("formatFixed gave a non-digit after the point", r);
  } else if (i != r.size()) {
    broken("formatFixed gave a point for no places", r);
  }
  if (r[0] == '-' && r.find_first_of("123456789") == std::string::npos) broken("formatFixed gave a negative zero", r);
  // Within half a unit of the last place of the 15-digit value.
  const double shown = readStrict(r);
  const double value = readStrict(toText(x));
  if (std::isfinite(shown) && std::isfinite(value)) {
    const double tolerance = 0.5 * std::pow(10.0, -places) + 4 * std::ldexp(std::fabs(value) + std::fabs(shown), -52);
    if (std::fabs(shown - value) > tolerance) broken("formatFixed is not the rounded value", r);
  }
}

}  // namespace

void checkShownNumber(std::string_view text) {
  const std::optional<ShownNumber> number = shownNumber(text);
  if (!number) return;
  const std::size_t point = number->format.find('.'), e = number->format.find('E');
  if (e == std::string::npos) {
    const int places = point == std::string::npos ? 0 : int(number->format.size() - point - 1);
    if (formatFixedValue(number->value, places) != text) broken("a copied number is not shown as its text", text);
  } else if (readStrict(toText(number->value)) != readStrict(text)) {
    broken("a copied number in exponent form is not its text's value", text);
  }
  const std::string workbook = copiedWorkbook(text, {copiedRow(text, {std::string(text)}, {std::string(text)})});
  if (workbook.size() % 512 != 0 || workbook.size() < 512 + 2 * 512 + 4096)
    broken("a copy's workbook is not whole sectors", text);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double lenient = readLenient(text);
  if (std::isnan(lenient)) broken("the lenient reading gave NaN", text);
  if (size > 0) {
    std::string blanked(text);
    blanked.insert(data[0] % (size + 1), data[size - 1] % 2 ? " " : "\t");
    if (readLenient(blanked) != lenient && !(std::isnan(readLenient(blanked))))
      broken("a blank changed the lenient reading", text);
  }
  const LenientReading part = readLenientPart(text);
  if (part.read > size) broken("the lenient reading read more than the text", text);
  if (part.read < size && (text[part.read] == ' ' || text[part.read] == '\t' || text[part.read] == '\n'))
    broken("the lenient reading left a blank unread", text);
  const double alone = readLenient(text.substr(0, part.read));
  if (alone != lenient || std::signbit(alone) != std::signbit(lenient) || part.value != lenient)
    broken("the part the lenient reading read does not give its number", text);

  const double strict = readStrict(text);
  if (std::isnan(strict)) broken("the strict reading gave NaN", text);

  checkToText(lenient);
  checkToText(strict);
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data, sizeof bits);  // any double at all, from its bit pattern
    checkToText(bits);
    checkFewerDigits(bits, 1 + data[size - 1] % 15);
    checkFixed(toText(bits), data[size - 1] % 61);
  }

  const int places = size > 0 ? data[0] % 16 : 2;
  checkFixed(text, places);
  checkShownNumber(text);
  return 0;
}
