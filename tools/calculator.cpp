#include "tools/calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "shell/numbers.h"

namespace kelvaro::tools {

using B = Block;

// clang-format off
const std::array<KeyRow, 56> kKeyTable{{
    // Left block (green box)
    {"sin",  "Command5",  0, Key::Sin,         B::Left, 0, 0},
    {"cos",  "Command5",  1, Key::Cos,         B::Left, 0, 1},
    {"tan",  "Command5",  2, Key::Tan,         B::Left, 0, 2},
    {"asin", "Command5",  3, Key::Asin,        B::Left, 0, 3},
    {"acos", "Command5",  4, Key::Acos,        B::Left, 0, 4},
    {"atan", "Command5",  5, Key::Atan,        B::Left, 0, 5},
    {"1",    "Command1",  1, Key::Digit1,      B::Left, 1, 0},
    {"2",    "Command1",  2, Key::Digit2,      B::Left, 1, 1},
    {"3",    "Command1",  3, Key::Digit3,      B::Left, 1, 2},
    {"+",    "Command2",  0, Key::Plus,        B::Left, 1, 3},
    {"-",    "Command2",  1, Key::Minus,       B::Left, 1, 4},
    {"e(x)", "Command10", 2, Key::Exp,         B::Left, 1, 5},
    {"4",    "Command1",  4, Key::Digit4,      B::Left, 2, 0},
    {"5",    "Command1",  5, Key::Digit5,      B::Left, 2, 1},
    {"6",    "Command1",  6, Key::Digit6,      B::Left, 2, 2},
    {"/",    "Command2",  2, Key::Divide,      B::Left, 2, 3},
    {"*",    "Command2",  3, Key::Multiply,    B::Left, 2, 4},
    {"ln",   "Command10", 0, Key::Ln,          B::Left, 2, 5},
    {"7",    "Command1",  7, Key::Digit7,      B::Left, 3, 0},
    {"8",    "Command1",  8, Key::Digit8,      B::Left, 3, 1},
    {"9",    "Command1",  9, Key::Digit9,      B::Left, 3, 2},
    {"%",    "Command2",  6, Key::Percent,     B::Left, 3, 3},
    {"+/-",  "Command14", -1, Key::Negate,     B::Left, 3, 4},
    {"x^y",  "Command2",  8, Key::Power,       B::Left, 3, 5},
    {"0",    "Command1",  0, Key::Digit0,      B::Left, 4, 0},
    {"00",   "Command1", 11, Key::DoubleZero,  B::Left, 4, 1},
    {".",    "Command1", 10, Key::Point,       B::Left, 4, 2},
    {"1/X",  "Command6",  0, Key::Reciprocal,  B::Left, 4, 3},
    {"X^2 ", "Command6",  1, Key::Square,      B::Left, 4, 4},
    {"X^3 ", "Command6",  8, Key::Cube,        B::Left, 4, 5},
    {"log",  "Command10", 1, Key::Log,         B::Left, 5, 0},
    {"n!",   "Command6",  4, Key::Factorial,   B::Left, 5, 1},
    {"del",  "Command8",  2, Key::Del,         B::Left, 5, 2},
    {"copy", "Command8",  3, Key::Copy,        B::Left, 5, 3},
    {"push", "Command8",  0, Key::Push,        B::Left, 5, 4},
    {"√",    "Command6",  2, Key::Root,        B::Left, 5, 5},
    // The large "=" key between the blocks, the form's default button
    {"=",    "Command2",  4, Key::Equals,      B::Middle, 0, 0},
    // Right block (red box); row 0, column 1 stays empty
    {"Back", "Command11", -1, Key::Back,       B::Right, 0, 0},
    {"C",    "Command3",  0, Key::Clear,       B::Right, 0, 2},
    {"AC",   "Command4",  0, Key::AllClear,    B::Right, 0, 3},
    {"pi",   "Command9",  1, Key::Pi,          B::Right, 1, 0},
    {"M+",   "Command7",  0, Key::MemoryPlus,  B::Right, 1, 1},
    {"M-",   "Command7",  1, Key::MemoryMinus, B::Right, 1, 2},
    {"AND",  "Command12", 0, Key::And,         B::Right, 1, 3},
    {"ncr",  "Command2",  5, Key::Ncr,         B::Right, 2, 0},
    {"M*",   "Command7",  2, Key::MemoryTimes, B::Right, 2, 1},
    {"M/",   "Command7",  3, Key::MemoryDivide, B::Right, 2, 2},
    {"OR",   "Command12", 1, Key::Or,          B::Right, 2, 3},
    {"npr",  "Command2",  7, Key::Npr,         B::Right, 3, 0},
    {"MR",   "Command7",  4, Key::MemoryRecall, B::Right, 3, 1},
    {"MC",   "Command7",  5, Key::MemoryClear, B::Right, 3, 2},
    {"NOT",  "Command12", 2, Key::Not,         B::Right, 3, 3},
    {"Rnd",  "Command9",  0, Key::Random,      B::Right, 4, 0},
    {"e",    "Command9",  2, Key::E,           B::Right, 4, 1},
    {"g",    "Command9",  3, Key::G,           B::Right, 4, 2},
    {"h",    "Command9",  4, Key::H,           B::Right, 4, 3},
}};
// clang-format on

std::string objectName(const KeyRow& row) {
  std::string name(row.control);
  if (row.index >= 0) name.append("(").append(std::to_string(row.index)).append(")");
  return name;
}

const KeyRow& keyRow(Key key) {
  auto it = std::find_if(kKeyTable.begin(), kKeyTable.end(),
                         [key](const KeyRow& r) { return r.key == key; });
  return *it;  // every key has its row (checked by the tests)
}

namespace {

// The display form of a number text: a blank before values of 0 and above,
// and no "0" before the point.
std::string displayForm(std::string s, bool negative) {
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return negative ? s : s.insert(0, 1, ' ');
}

// The number-to-text conversion with 7 significant digits, for the
// single-precision random number.
std::string sevenDigitText(double x) {
  if (x == 0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(x));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int e = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string s = x < 0 ? "-" : "";
  if (e < -4 || e >= 7) {
    s += digits[0];
    if (digits.size() > 1) s.append(".").append(digits, 1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    s += exp;
  } else if (e < 0) {
    s.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(digits);
  } else {
    const std::size_t whole = static_cast<std::size_t>(e) + 1;
    if (digits.size() < whole) digits.append(whole - digits.size(), '0');
    s.append(digits, 0, whole);
    if (digits.size() > whole) s.append(".").append(digits, whole);
  }
  return s;
}

// A whole number held in a double that fits the 32-bit integers.
bool fits32(double whole) {
  return whole >= std::numeric_limits<std::int32_t>::min() &&
         whole <= std::numeric_limits<std::int32_t>::max();
}

// Pending operations beyond the nine operator keys: "AND" and "OR" chain
// like them.
constexpr int kAnd = 9;
constexpr int kOr = 10;

// The operator index of each operator key.
int operatorIndex(Key key) {
  switch (key) {
    case Key::And: return kAnd;
    case Key::Or: return kOr;
    default: return keyRow(key).index;
  }
}

bool isOperator(Key key) {
  const KeyRow& row = keyRow(key);
  return row.control == "Command2" || key == Key::And || key == Key::Or;
}

// Exponents up to this many multiplications run the literal loop (a few
// tenths of a second at most), so that every exponent in the millions gives
// the product's own digits; beyond, the library power gives its value, rounded
// once rather than at every step, without a loop of up to billions of steps.
constexpr double kLoopedExponents = 1e8;

}  // namespace

std::string displayText(double x) {
  return displayForm(toText(x), x < 0);
}

std::string displayText(float x) {
  return displayForm(sevenDigitText(x), x < 0);
}

double roundedInteger(double x) {
  const double down = std::floor(x);
  const double fraction = x - down;
  if (fraction > 0.5) return down + 1;
  if (fraction < 0.5) return down;
  return std::fmod(down, 2) == 0 ? down : down + 1;
}

std::int32_t fact(std::int32_t k, Messages& messages) {
  if (k < 0) {
    messages.push_back(text::kNegativeFactorial);
    return k;
  }
  if (k > 12) {
    messages.push_back(text::kFactorialTooLarge);
    return k;
  }
  double product = 1;
  for (int i = 1; i <= k; ++i) product *= i;
  return static_cast<std::int32_t>(roundedInteger(product));
}

double power(double x, double y, Messages& messages) {
  if (y < 0) {
    messages.push_back(text::kNegativePower);
    return 0;
  }
  // Rounding is symmetric, so the product of a negative x is that of |x|
  // with the sign of an odd count; on |x| a product that no longer changes
  // (1, 0, the overflow, or one that x cannot move) stays there.
  const bool negative = std::signbit(x) && std::fmod(y, 2) == 1;
  const double base = std::fabs(x);
  double product = 1;
  if (y > kLoopedExponents) {
    product = std::pow(base, y);
  } else {
    for (double i = 0; i < y; ++i) {
      const double next = product * base;
      if (next == product) break;
      product = next;
    }
  }
  return negative ? -product : product;
}

float RandomSequence::next() {
  // A linear congruential step modulo 2^32; its top 24 bits make the value,
  // which a float holds exactly.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

float programRandom() {
  static RandomSequence sequence;
  return sequence.next();
}

Calculator::Calculator(CalculatorHooks hooks) : hooks_(std::move(hooks)) {
  if (!hooks_.random) hooks_.random = programRandom;
}

void Calculator::load() {
  entry_.clear();
  shown_ = false;
  accumulator_ = 0;
  pending_ = 0;
  entering_ = point_ = operator_ = false;
  memo_ = 0;
  ang_ = kPi / 180;
  qt_ = qh_ = 0;
  if (hooks_.emptyClipboard) hooks_.emptyClipboard();
}

void Calculator::setAngle(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Degree: ang_ = kPi / 180; break;
    case AngleUnit::Radian: ang_ = 1; break;
    case AngleUnit::Grad: ang_ = kPi / 200; break;
  }
}

std::int16_t Calculator::qnext(std::int16_t p) const {
  if (qt_ == 0 || p == std::numeric_limits<std::int16_t>::max()) return 0;
  return static_cast<std::int16_t>((p + 1) % qt_);
}

void Calculator::setEntry(std::string text) {
  if (text.size() != entry_.size() || text.compare(entry_) != 0) shown_ = true;
  entry_ = std::move(text);
}

double Calculator::v() const { return readLenient(entry_); }

Messages Calculator::press(Key key) {
  Messages m;
  const KeyRow& row = keyRow(key);
  if (row.control == "Command1") {
    digit(row.caption, m);
  } else if (isOperator(key)) {
    operatorKey(operatorIndex(key), m);
  } else {
    switch (key) {
      case Key::MemoryPlus:
      case Key::MemoryMinus:
      case Key::MemoryTimes:
      case Key::MemoryDivide:
      case Key::MemoryRecall:
      case Key::MemoryClear:
        memory(key, m);
        break;
      case Key::Random: constant(displayText(hooks_.random())); break;
      case Key::Pi: constant(toText(kPi)); break;
      case Key::E: constant(toText(kE)); break;
      case Key::G: constant("9.86"); break;
      case Key::H: constant("6.625"); break;
      case Key::Back:
        if (!entry_.empty()) setEntry(entry_.substr(0, entry_.size() - 1));
        break;
      case Key::Clear: setEntry(" 0"); break;
      case Key::AllClear:
        memo_ = 0;
        accumulator_ = 0;
        entering_ = point_ = operator_ = false;
        pending_ = 0;
        qt_ = qh_ = 0;
        if (hooks_.emptyClipboard) hooks_.emptyClipboard();
        setEntry(" 0");
        break;
      case Key::Push: push(m); break;
      case Key::Del: del(m); break;
      case Key::Copy: copy(m); break;
      default: function(key, m); break;
    }
  }
  return m;
}

void Calculator::digit(std::string_view caption, Messages& m) {
  if (pending_ == 4) {
    accumulator_ = 0;
    setEntry(" ");
    pending_ = 0;
  }
  operator_ = false;
  if (!entering_) setEntry(" ");
  entering_ = true;
  if (caption == ".") {
    if (point_) {
      m.push_back(text::kIllegalPoint);
      return;
    }
    setEntry(entry_ + ".");
    point_ = true;
    return;
  }
  std::string next = entry_ == " 0" ? std::string(" ") : entry_;
  setEntry(next.append(caption));
}

void Calculator::operatorKey(int index, Messages& m) {
  if (index == 4 || !operator_) {
    apply(pending_, m);
    setEntry(displayText(accumulator_));
    entering_ = false;
  }
  operator_ = true;
  point_ = false;
  pending_ = index;
}

void Calculator::apply(int operation, Messages& m) {
  if (operation == 4) return;
  const double x = v();
  // A typed number beyond the range of a double takes part in nothing.
  if (!std::isfinite(x)) {
    m.push_back(text::kTooBig);
    return;
  }
  const double a = accumulator_;
  double result = a;
  switch (operation) {
    case 0: result = a + x; break;
    case 1: result = a - x; break;
    case 2:
      if (x == 0) {
        m.push_back(text::kDivideZero);
        return;
      }
      result = a / x;
      break;
    case 3: result = a * x; break;
    case 5:
    case 7: {
      const double r = std::trunc(x);
      const double n = std::trunc(readStrict(toText(a)));
      if (!(n >= r && n >= 1 && r >= 0)) {
        m.push_back(text::kIllegalNR);
        return;
      }
      // fact stops at 12!; larger n is refused once, with its message.
      if (n > 12) {
        m.push_back(text::kFactorialTooLarge);
        return;
      }
      const auto ni = static_cast<std::int32_t>(n), ri = static_cast<std::int32_t>(r);
      const double top = fact(ni, m);
      if (operation == 5) result = top / (fact(ni - ri, m) * fact(ri, m));
      else result = top / fact(ni - ri, m);
      break;
    }
    case 6: {
      const double divisor = roundedInteger(x);
      if (divisor == 0) {
        m.push_back(text::kDivideZero);
        return;
      }
      // Whole numbers of any size: fmod is exact and keeps the dividend's sign.
      result = std::fmod(roundedInteger(a), divisor);
      break;
    }
    case 8:
      if (a == 0 || entry_.empty()) {
        m.push_back(text::kInvalidPower);
        return;
      }
      result = power(a, std::trunc(x), m);
      break;
    case kAnd:
    case kOr: {
      const double left = roundedInteger(a), right = roundedInteger(x);
      if (!fits32(left) || !fits32(right)) {
        m.push_back(text::kTooLarge);
        return;
      }
      const auto l = static_cast<std::int32_t>(left), r = static_cast<std::int32_t>(right);
      result = operation == kAnd ? (l & r) : (l | r);
      break;
    }
    default: return;
  }
  if (!isShowable(result)) {
    m.push_back(text::kTooBig);
    return;
  }
  accumulator_ = result;
}

void Calculator::function(Key key, Messages& m) {
  const double x = v();
  if (!std::isfinite(x)) {
    m.push_back(text::kTooBig);
    return;
  }
  // The two arc functions divide by sqrt(1 - x^2); at exactly 1 and -1 they
  // take the value the formula tends to, arctan(+-infinity) = +-pi/2.
  const double quarter = 2 * std::atan(1.0);
  double result = 0;
  switch (key) {
    case Key::Sin: result = std::sin(x * ang_); break;
    case Key::Cos: result = std::cos(x * ang_); break;
    case Key::Tan: result = std::sin(x * ang_) / std::cos(x * ang_); break;
    case Key::Asin:
    case Key::Acos: {
      const double rest = 1 - x * x;
      if (rest < 0) {
        m.push_back(text::kCannotCompute);
        return;
      }
      const double s = key == Key::Asin ? x : -x;
      const double arc = rest == 0 ? std::copysign(quarter, s) : std::atan(s / std::sqrt(rest));
      result = (key == Key::Asin ? arc : arc + quarter) / ang_;
      break;
    }
    case Key::Atan: result = std::atan(x) / ang_; break;
    case Key::Ln:
    case Key::Log:
      if (x <= 0) {
        m.push_back(key == Key::Ln ? text::kLnNonPositive : text::kLogNonPositive);
        return;
      }
      result = key == Key::Ln ? std::log(x) : std::log(x) / std::log(10.0);
      break;
    case Key::Exp:
      if (x >= 700) {
        m.push_back(text::kTooBig);
        return;
      }
      result = std::exp(x);
      break;
    case Key::Reciprocal: {
      const double a = roundedInteger(x);
      if (a == 0) {
        m.push_back(text::kDivideZero);
        return;
      }
      result = 1 / a;
      break;
    }
    case Key::Square:
    case Key::Cube: {
      if (std::fabs(x) >= (key == Key::Square ? 46300 : 1290)) {
        m.push_back(text::kTooLarge);
        return;
      }
      // Below these bounds the square and the cube fit the 32-bit integers.
      const auto a = static_cast<std::int32_t>(roundedInteger(x));
      result = key == Key::Square ? a * a : a * a * a;
      break;
    }
    case Key::Root:
      if (x < 0) {
        m.push_back(text::kNegativeRoot);
        return;
      }
      result = std::sqrt(x);
      break;
    case Key::Factorial: {
      const double k = roundedInteger(x);
      // Beyond the 32-bit integers fact's own limits apply: the message and k.
      if (!fits32(k)) {
        m.push_back(k < 0 ? text::kNegativeFactorial : text::kFactorialTooLarge);
        result = k;
      } else {
        result = fact(static_cast<std::int32_t>(k), m);
      }
      break;
    }
    case Key::Negate: result = x * -1; break;
    case Key::Not: {
      const double k = roundedInteger(x);
      if (!fits32(k)) {
        m.push_back(text::kTooLarge);
        return;
      }
      result = ~static_cast<std::int32_t>(k);
      break;
    }
    default: return;
  }
  if (!isShowable(result)) {
    m.push_back(text::kTooBig);
    return;
  }
  setEntry(displayText(result));
}

void Calculator::memory(Key key, Messages& m) {
  if (key == Key::MemoryClear) {
    memo_ = 0;
    return;
  }
  if (key == Key::MemoryRecall) {
    setEntry(displayText(memo_));
    accumulator_ = readLenient(entry_);
    return;
  }
  const double x = v();
  if (!std::isfinite(x)) {
    m.push_back(text::kTooBig);
    return;
  }
  double result = memo_;
  switch (key) {
    case Key::MemoryPlus: result = memo_ + x; break;
    case Key::MemoryMinus: result = memo_ - x; break;
    case Key::MemoryTimes: result = memo_ * x; break;
    case Key::MemoryDivide:
      if (x == 0) {
        m.push_back(text::kMemoryDivideZero);
        return;
      }
      result = memo_ / x;
      break;
    default: return;
  }
  if (!isShowable(result)) {
    m.push_back(text::kTooBig);
    return;
  }
  memo_ = result;
}

void Calculator::constant(std::string text) {
  setEntry(std::move(text));
  operator_ = false;
  entering_ = true;
}

// "push" keeps the entry's value on a stack of kSlots values (the oldest
// makes room when it is full) and ends the number, as an operator does;
// "del" takes the latest back into the entry as if it had been typed;
// "copy" puts the entry's value on the
// clipboard as the number-to-text conversion writes it.
void Calculator::push(Messages& m) {
  const double x = v();
  if (!std::isfinite(x)) {
    m.push_back(text::kTooBig);
    return;
  }
  qh_ = qt_ == 0 ? 0 : static_cast<std::int16_t>((qh_ + 1) % kSlots);
  qv_[static_cast<std::size_t>(qh_)] = x;
  if (qt_ < kSlots) ++qt_;
  entering_ = point_ = false;  // the next digit starts a new number
}

void Calculator::del(Messages& m) {
  if (qt_ == 0) {
    m.push_back(text::kStackEmpty);
    return;
  }
  const double x = qv_[static_cast<std::size_t>(qh_)];
  --qt_;
  qh_ = static_cast<std::int16_t>((qh_ + kSlots - 1) % kSlots);
  // As if the value had been typed: after "=" it starts a new calculation.
  if (pending_ == 4) {
    accumulator_ = 0;
    pending_ = 0;
  }
  operator_ = entering_ = point_ = false;
  setEntry(displayText(x));
}

void Calculator::copy(Messages& m) {
  const double x = v();
  if (!std::isfinite(x)) {
    m.push_back(text::kTooBig);
    return;
  }
  if (hooks_.copyToClipboard) hooks_.copyToClipboard(toText(x));
}

}  // namespace kelvaro::tools
