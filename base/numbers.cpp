#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kelvaro {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A well-formed decimal number split into its parts.
struct Decimal {
  bool negative = false;
  std::string digits;      // significant digits, no leading zeros
  long long exponent = 0;  // value = 0.digits x 10^exponent
};

// Keeps a digit string short enough to convert while rounding the same way:
// 800 significant digits decide every halfway case of a double, and a
// trailing 1 stands for any non-zero digits dropped after them.
constexpr std::size_t kKeptDigits = 800;

double toDouble(const Decimal& d) {
  if (d.digits.empty()) return d.negative ? -0.0 : 0.0;
  // Far outside the range of a double: decide without converting.
  if (d.exponent > 400) return d.negative ? -HUGE_VAL : HUGE_VAL;
  if (d.exponent < -400) return d.negative ? -0.0 : 0.0;
  std::string s;
  s.reserve(kKeptDigits + 16);
  if (d.negative) s += '-';
  s += "0.";
  if (d.digits.size() > kKeptDigits) {
    s.append(d.digits, 0, kKeptDigits);
    s += '1';
  } else {
    s += d.digits;
  }
  s += 'e';
  s += std::to_string(d.exponent);
  // from_chars reads "." whatever the user's locale (Qt sets the process
  // locale from the environment) and rounds correctly on every system. A
  // value beyond a double's range is left to us: overflow and underflow, by
  // the exponent's sign, as the C library's strtod gives them.
  double value = 0;
  const std::errc error = std::from_chars(s.data(), s.data() + s.size(), value).ec;
  if (error == std::errc()) return value;
  const double beyond = error == std::errc::result_out_of_range && d.exponent > 0 ? HUGE_VAL : 0.0;
  return d.negative ? -beyond : beyond;
}

// A reading's number, and where in the text it stopped: the position of
// the first character it did not take.
struct Scanned {
  Decimal decimal;
  std::size_t stop = 0;
};

// Reads sign, digits, point and exponent from a stream of characters that
// next() hands out (0 at the end); here() is the position in the text of the
// character next() handed out last (the text's size at the end). Shared by
// both readings; they differ only in what they skip and which exponent
// letters they accept.
template <class Next, class Here>
Scanned scan(Next next, Here here, bool acceptD) {
  Decimal d;
  char c = next();
  const std::size_t start = here();
  if (c == '+' || c == '-') {
    d.negative = (c == '-');
    c = next();
  }
  bool sawDigit = false, sawPoint = false;
  long long pointShift = 0;  // digits before the point, counted after the first significant digit
  for (;; c = next()) {
    if (isDigit(c)) {
      sawDigit = true;
      if (d.digits.empty() && c == '0') {
        if (sawPoint) --pointShift;  // leading zero after the point
        continue;
      }
      if (d.digits.size() <= kKeptDigits) {
        d.digits += c;
      } else if (c != '0' && d.digits.back() == '0') {
        d.digits.back() = '1';  // remember that something non-zero was dropped
      }
      if (!sawPoint) ++pointShift;
    } else if (c == '.' && !sawPoint) {
      sawPoint = true;
    } else {
      break;
    }
  }
  // A text without digits is read as nothing at all, its sign included.
  if (!sawDigit) return {Decimal{}, start};
  std::size_t stop = here();
  bool isExp = (c == 'e' || c == 'E' || (acceptD && (c == 'd' || c == 'D')));
  long long exp = 0;
  if (isExp) {
    char e = next();
    bool expNegative = false;
    if (e == '+' || e == '-') {
      expNegative = (e == '-');
      e = next();
    }
    bool sawExpDigit = false;
    for (; isDigit(e); e = next()) {
      sawExpDigit = true;
      if (exp < 100000000) exp = exp * 10 + (e - '0');
    }
    // An exponent letter without digits ends the number before the letter.
    if (sawExpDigit) stop = here();
    if (expNegative) exp = -exp;
  }
  d.exponent = pointShift + exp;
  // Trailing zeros carry no value; drop them so the digit count stays honest.
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return {d, stop};
}

// The first n significant digits of a finite, non-zero |x| (1 <= n <= 17)
// and its decimal exponent e, so that |x| ~ d1.d2...dn x 10^e.
struct Significant {
  char digits[18];
  int exponent;
};

Significant significant(double x, int n) {
  // to_chars rounds correctly and alike on every system, as the C
  // libraries' printf need not.
  char buf[40] = {};
  std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x), std::chars_format::scientific, n - 1);
  Significant r{};
  int k = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (isDigit(*p)) r.digits[k++] = *p;
  r.digits[k] = '\0';
  r.exponent = std::atoi(p + 1);
  return r;
}

}  // namespace

LenientReading readLenientPart(std::string_view text) {
  std::size_t i = 0, at = 0;
  auto next = [&]() -> char {
    while (i < text.size()) {
      at = i;
      char c = text[i++];
      if (c == ' ' || c == '\t' || c == '\n') continue;
      return c == '\0' ? '\x01' : c;
    }
    at = text.size();
    return '\0';
  };
  const Scanned scanned = scan(
      next, [&] { return at; }, true);
  return {toDouble(scanned.decimal), scanned.stop};
}

double readLenient(std::string_view text) { return readLenientPart(text).value; }

double readStrict(std::string_view text) {
  std::size_t i = 0, at = 0;
  auto next = [&]() -> char {
    at = i;
    if (i >= text.size()) return '\0';
    char c = text[i++];
    return c == '\0' ? '\x01' : c;
  };
  return toDouble(scan(
                      next, [&] { return at; }, false)
                      .decimal);
}

std::string toText(double x, int digits) {
  if (!std::isfinite(x)) return {};
  if (x == 0) return "0";
  digits = std::clamp(digits, 1, 17);
  Significant d = significant(x, digits);
  int n = digits;
  while (n > 1 && d.digits[n - 1] == '0') --n;
  std::string s;
  if (x < 0) s += '-';
  const int e = d.exponent;
  if (e < -4 || e >= digits) {
    s += d.digits[0];
    if (n > 1) {
      s += '.';
      s.append(d.digits + 1, n - 1);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    s += exp;
  } else if (e < 0) {
    s += "0.";
    s.append(static_cast<std::size_t>(-e - 1), '0');
    s.append(d.digits, n);
  } else {
    const int intDigits = e + 1;
    for (int k = 0; k < intDigits; ++k) s += k < n ? d.digits[k] : '0';
    if (n > intDigits) {
      s += '.';
      s.append(d.digits + intDigits, n - intDigits);
    }
  }
  return s;
}

bool isShowable(double x) {
  // Only the top of the range can round past the largest double.
  if (!std::isfinite(x)) return false;
  if (std::fabs(x) < 1.7e308) return true;
  return std::isfinite(readStrict(toText(x)));
}

int placesOfMask(std::string_view mask) {
  auto point = mask.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

std::string formatFixedValue(double x, int places) {
  if (!std::isfinite(x)) return {};
  places = std::clamp(places, 0, 60);
  // Digits of the 15-digit decimal text; value = 0.digits x 10^(e+1).
  std::string digits;
  int e = 0;
  if (x != 0) {
    Significant d = significant(x, 15);
    digits = d.digits;
    e = d.exponent;
  }
  // Keep the digits down to 10^-places, rounding the first dropped one.
  const long long kept = digits.empty() ? 0 : static_cast<long long>(e) + 1 + places;
  std::string number;  // all digits of the rounded value, scaled by 10^places
  if (kept <= 0) {
    number.assign(1, (kept == 0 && !digits.empty() && digits[0] >= '5') ? '1' : '0');
  } else {
    if (kept < static_cast<long long>(digits.size())) {
      bool up = digits[static_cast<std::size_t>(kept)] >= '5';
      number = digits.substr(0, static_cast<std::size_t>(kept));
      for (std::size_t k = number.size(); up && k-- > 0;) {
        if (number[k] == '9') {
          number[k] = '0';
        } else {
          ++number[k];
          up = false;
        }
      }
      if (up) number.insert(number.begin(), '1');
    } else {
      number = digits;
      number.append(static_cast<std::size_t>(kept) - digits.size(), '0');
    }
  }
  if (number.size() < static_cast<std::size_t>(places) + 1)
    number.insert(0, static_cast<std::size_t>(places) + 1 - number.size(), '0');
  const bool allZero = number.find_first_not_of('0') == std::string::npos;
  std::string s;
  if (x < 0 && !allZero) s += '-';
  s.append(number, 0, number.size() - static_cast<std::size_t>(places));
  if (places > 0) {
    s += '.';
    s.append(number, number.size() - static_cast<std::size_t>(places), std::string::npos);
  }
  return s;
}

std::string formatFixed(std::string_view text, int places) {
  if (text.empty()) return {};
  return formatFixedValue(readStrict(text), places);
}

std::string formatPlaces(std::string_view resultText, Places places) {
  return places ? formatFixed(resultText, *places) : std::string(resultText);
}

double pi() {
  static const double value = readStrict("3.141592654");
  return value;
}

}  // namespace kelvaro
