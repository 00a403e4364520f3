#include "tools/calculator.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "base/elementary.h"
#include "base/numbers.h"

namespace kelvaro::tools {

namespace {

// The display form of a number text: a blank before values of 0 and above,
// and no "0" before the point.
std::string displayForm(std::string s, bool negative) {
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return negative ? s : s.insert(0, 1, ' ');
}

// A whole number held in a double that fits the 32-bit integers.
bool fits32(double whole) {
  return whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max();
}

// The operation each operator key leaves pending.
constexpr std::pair<Key, Operation> kOperators[] = {
    {Key::Plus, Operation::Add},
    {Key::Minus, Operation::Subtract},
    {Key::Divide, Operation::Divide},
    {Key::Multiply, Operation::Multiply},
    {Key::Equals, Operation::Equals},
    {Key::Ncr, Operation::Combinations},
    {Key::Percent, Operation::Remainder},
    {Key::Npr, Operation::Permutations},
    {Key::Power, Operation::Power},
    {Key::And, Operation::And},
    {Key::Or, Operation::Or},
};

// What the digit keys and the point type into the entry.
constexpr std::pair<Key, std::string_view> kTyped[] = {
    {Key::Digit0, "0"}, {Key::Digit1, "1"}, {Key::Digit2, "2"},      {Key::Digit3, "3"},
    {Key::Digit4, "4"}, {Key::Digit5, "5"}, {Key::Digit6, "6"},      {Key::Digit7, "7"},
    {Key::Digit8, "8"}, {Key::Digit9, "9"}, {Key::DoubleZero, "00"}, {Key::Point, "."},
};

// True when a key's result can be shown; a result beyond the range of a
// double, or none at all (its message already given), changes nothing.
bool showable(std::optional<double> result, Messages& m) {
  if (!result) return false;
  if (isShowable(*result)) return true;
  m.push_back(text::kTooBig);
  return false;
}

// The value a key has in one of the tables above, or none.
template <class T, std::size_t N>
const T* lookUp(const std::pair<Key, T> (&table)[N], Key key) {
  for (const auto& [k, value] : table)
    if (k == key) return &value;
  return nullptr;
}

// Exponents up to this many multiplications run the literal loop (a few
// tenths of a second at most), so that every exponent in the millions gives
// the product's own digits; beyond, e^(y ln x) gives its value, rounded
// once rather than at every step, without a loop of up to billions of steps.
constexpr double kLoopedExponents = 1e8;

}  // namespace

std::string displayText(double x) { return displayForm(toText(x), x < 0); }

std::string displayText(float x) { return displayForm(toText(x, 7), x < 0); }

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
    product = wholePower(base, y);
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
  ang_ = kPi / 180;
  clearAll();
}

// What Load and "AC" both reset; the angle unit is not a key's state and
// stays with "AC".
void Calculator::clearAll() {
  memo_ = 0;
  accumulator_ = 0;
  entering_ = point_ = operator_ = false;
  pending_ = Operation::Add;
  qt_ = qh_ = 0;
}

void Calculator::setAngle(AngleUnit unit) {
  switch (unit) {
    case AngleUnit::Degree:
      ang_ = kPi / 180;
      break;
    case AngleUnit::Radian:
      ang_ = 1;
      break;
    case AngleUnit::Grad:
      ang_ = kPi / 200;
      break;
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

std::optional<double> Calculator::operand(Messages& m) const {
  const double x = v();
  // A typed number beyond the range of a double takes part in nothing.
  if (std::isfinite(x)) return x;
  m.push_back(text::kTooBig);
  return std::nullopt;
}

Messages Calculator::press(Key key) {
  Messages m;
  if (const Operation* operation = lookUp(kOperators, key)) {
    operatorKey(*operation, m);
  } else if (const std::string_view* typed = lookUp(kTyped, key)) {
    digit(*typed, m);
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
      case Key::Random:
        constant(displayText(hooks_.random()));
        break;
      case Key::Pi:
        constant(toText(kPi));
        break;
      case Key::E:
        constant(toText(kE));
        break;
      case Key::G:
        constant("9.86");
        break;
      case Key::H:
        constant("6.625");
        break;
      case Key::Back:
        if (!entry_.empty()) setEntry(entry_.substr(0, entry_.size() - 1));
        break;
      case Key::Clear:
        setEntry(" 0");
        break;
      case Key::AllClear:
        clearAll();
        setEntry(" 0");
        break;
      case Key::Push:
        push(m);
        break;
      case Key::Del:
        del(m);
        break;
      case Key::Copy:
        copy(m);
        break;
      default:
        ofEntry(key, m);
        break;
    }
  }
  return m;
}

void Calculator::digit(std::string_view typed, Messages& m) {
  if (pending_ == Operation::Equals) {
    accumulator_ = 0;
    setEntry(" ");
    pending_ = Operation::Add;
  }
  operator_ = false;
  if (!entering_) setEntry(" ");
  entering_ = true;
  if (typed == ".") {
    if (point_) {
      m.push_back(text::kIllegalPoint);
      return;
    }
    setEntry(entry_ + ".");
    point_ = true;
    return;
  }
  if (entry_ == " 0") entry_ = " ";
  // Appended in place: a long typed or pasted number costs no copies.
  entry_.append(typed);
  shown_ = true;
}

void Calculator::operatorKey(Operation operation, Messages& m) {
  if (operation == Operation::Equals || !operator_) {
    apply(pending_, m);
    setEntry(displayText(accumulator_));
    entering_ = false;
  }
  operator_ = true;
  point_ = false;
  pending_ = operation;
}

namespace {

// "ncr" and "npr" of the accumulator a (n) and the entry x (r).
std::optional<double> arrangements(Operation operation, double a, double x, Messages& m) {
  const double r = std::trunc(x);
  const double n = std::trunc(readStrict(toText(a)));
  if (!(n >= r && n >= 1 && r >= 0)) {
    m.push_back(text::kIllegalNR);
    return std::nullopt;
  }
  // fact stops at 12!; larger n is refused once, with its message.
  if (n > 12) {
    m.push_back(text::kFactorialTooLarge);
    return std::nullopt;
  }
  const auto ni = static_cast<std::int32_t>(n), ri = static_cast<std::int32_t>(r);
  const double top = fact(ni, m);
  if (operation == Operation::Combinations) return top / (fact(ni - ri, m) * fact(ri, m));
  return top / fact(ni - ri, m);
}

// "%" of the rounded integers; whole numbers of any size, as fmod is exact
// and keeps the dividend's sign.
std::optional<double> remainderOf(double a, double x, Messages& m) {
  const double divisor = roundedInteger(x);
  if (divisor == 0) {
    m.push_back(text::kDivideZero);
    return std::nullopt;
  }
  return std::fmod(roundedInteger(a), divisor);
}

// "AND" and "OR" of the rounded integers, in 32 bits.
std::optional<double> bitwise(Operation operation, double a, double x, Messages& m) {
  const double left = roundedInteger(a), right = roundedInteger(x);
  if (!fits32(left) || !fits32(right)) {
    m.push_back(text::kTooLarge);
    return std::nullopt;
  }
  const auto l = static_cast<std::int32_t>(left), r = static_cast<std::int32_t>(right);
  return operation == Operation::And ? (l & r) : (l | r);
}

}  // namespace

void Calculator::apply(Operation operation, Messages& m) {
  if (operation == Operation::Equals) return;
  const std::optional<double> typed = operand(m);
  if (!typed) return;
  const double x = *typed;
  const double a = accumulator_;
  std::optional<double> result;
  switch (operation) {
    case Operation::Add:
      result = a + x;
      break;
    case Operation::Subtract:
      result = a - x;
      break;
    case Operation::Divide:
      if (x == 0) {
        m.push_back(text::kDivideZero);
        return;
      }
      result = a / x;
      break;
    case Operation::Multiply:
      result = a * x;
      break;
    case Operation::Equals:
      return;
    case Operation::Combinations:
    case Operation::Permutations:
      result = arrangements(operation, a, x, m);
      break;
    case Operation::Remainder:
      result = remainderOf(a, x, m);
      break;
    case Operation::Power:
      if (a == 0 || entry_.empty()) {
        m.push_back(text::kInvalidPower);
        return;
      }
      result = power(a, std::trunc(x), m);
      break;
    case Operation::And:
    case Operation::Or:
      result = bitwise(operation, a, x, m);
      break;
  }
  if (showable(result, m)) accumulator_ = *result;
}

namespace {

// "ln", "log" and "e(x)".
std::optional<double> logarithmic(Key key, double x, Messages& m) {
  if (key == Key::Exp) {
    if (x >= 700) {
      m.push_back(text::kTooBig);
      return std::nullopt;
    }
    return exponential(x);
  }
  if (x <= 0) {
    m.push_back(key == Key::Ln ? text::kLnNonPositive : text::kLogNonPositive);
    return std::nullopt;
  }
  return key == Key::Ln ? ln(x) : ln(x) / ln(10.0);
}

// The functions that work on the rounded integer of the entry: "1/X",
// "X^2 ", "X^3 ", "n!" and "NOT".
std::optional<double> ofRoundedInteger(Key key, double x, Messages& m) {
  const double k = roundedInteger(x);
  switch (key) {
    case Key::Reciprocal:
      if (k == 0) {
        m.push_back(text::kDivideZero);
        return std::nullopt;
      }
      return 1 / k;
    case Key::Square:
    case Key::Cube: {
      if (std::fabs(x) >= (key == Key::Square ? 46300 : 1290)) {
        m.push_back(text::kTooLarge);
        return std::nullopt;
      }
      // Below these bounds the square and the cube fit the 32-bit integers.
      const auto a = static_cast<std::int32_t>(k);
      return key == Key::Square ? a * a : a * a * a;
    }
    case Key::Factorial:
      // Beyond the 32-bit integers fact's own limits apply: the message and k.
      if (!fits32(k)) {
        m.push_back(k < 0 ? text::kNegativeFactorial : text::kFactorialTooLarge);
        return k;
      }
      return fact(static_cast<std::int32_t>(k), m);
    case Key::Not:
      if (!fits32(k)) {
        m.push_back(text::kTooLarge);
        return std::nullopt;
      }
      return ~static_cast<std::int32_t>(k);
    default:
      return std::nullopt;
  }
}

// "√" of the unrounded entry.
std::optional<double> root(double x, Messages& m) {
  if (x < 0) {
    m.push_back(text::kNegativeRoot);
    return std::nullopt;
  }
  return std::sqrt(x);
}

}  // namespace

// "sin" to "atan", in the selected angle unit.
std::optional<double> Calculator::trigonometric(Key key, double x, Messages& m) const {
  // The two arc functions divide by sqrt(1 - x^2); at exactly 1 and -1 they
  // take the value the formula tends to, arctan(+-infinity) = +-pi/2.
  const double quarter = 2 * arctan(1.0);
  // In every unit the angle is v × ang in radians, with the calculator's own
  // pi, before any reduction: 90 degrees is a double just below pi/2, whose
  // tan is large but finite. An angle typed in degrees or grads is not
  // reduced in its own unit, as that would give other digits than v × ang.
  switch (key) {
    case Key::Sin:
      return sinCos(x * ang_).sin;
    case Key::Cos:
      return sinCos(x * ang_).cos;
    case Key::Tan: {
      const SinCos t = sinCos(x * ang_);
      return t.sin / t.cos;
    }
    case Key::Asin:
    case Key::Acos: {
      const double rest = 1 - x * x;
      if (rest < 0) {
        m.push_back(text::kCannotCompute);
        return std::nullopt;
      }
      const double s = key == Key::Asin ? x : -x;
      const double arc = rest == 0 ? std::copysign(quarter, s) : arctan(s / std::sqrt(rest));
      return (key == Key::Asin ? arc : arc + quarter) / ang_;
    }
    case Key::Atan:
      return arctan(x) / ang_;
    default:
      return std::nullopt;
  }
}

// A function of the entry: its result replaces the entry; the flags, the
// accumulator and the pending operation stay.
void Calculator::ofEntry(Key key, Messages& m) {
  const std::optional<double> typed = operand(m);
  if (!typed) return;
  const double x = *typed;
  std::optional<double> result;
  switch (key) {
    case Key::Sin:
    case Key::Cos:
    case Key::Tan:
    case Key::Asin:
    case Key::Acos:
    case Key::Atan:
      result = trigonometric(key, x, m);
      break;
    case Key::Ln:
    case Key::Log:
    case Key::Exp:
      result = logarithmic(key, x, m);
      break;
    case Key::Reciprocal:
    case Key::Square:
    case Key::Cube:
    case Key::Factorial:
    case Key::Not:
      result = ofRoundedInteger(key, x, m);
      break;
    case Key::Root:
      result = root(x, m);
      break;
    case Key::Negate:
      result = x * -1;
      break;
    default:
      return;
  }
  if (showable(result, m)) setEntry(displayText(*result));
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
  const std::optional<double> typed = operand(m);
  if (!typed) return;
  const double x = *typed;
  double result = memo_;
  switch (key) {
    case Key::MemoryPlus:
      result = memo_ + x;
      break;
    case Key::MemoryMinus:
      result = memo_ - x;
      break;
    case Key::MemoryTimes:
      result = memo_ * x;
      break;
    case Key::MemoryDivide:
      if (x == 0) {
        m.push_back(text::kMemoryDivideZero);
        return;
      }
      result = memo_ / x;
      break;
    default:
      return;
  }
  if (showable(result, m)) memo_ = result;
}

void Calculator::constant(std::string text) {
  setEntry(std::move(text));
  operator_ = false;
  entering_ = true;
}

// "push" keeps the entry's value on a stack of kSlots values (the oldest
// makes room when it is full) and ends the number, as an operator does;
// "del" takes the latest back into the entry as if it had been typed;
// "copy" puts the entry's value on the clipboard as the number-to-text
// conversion writes it.
void Calculator::push(Messages& m) {
  const std::optional<double> typed = operand(m);
  if (!typed) return;
  const double x = *typed;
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
  enterValue(x);
}

Messages Calculator::enter(double value) {
  Messages m;
  if (showable(value, m)) enterValue(value);
  return m;
}

void Calculator::enterValue(double x) {
  // As if the value had been typed: after "=" it starts a new calculation.
  if (pending_ == Operation::Equals) {
    accumulator_ = 0;
    pending_ = Operation::Add;
  }
  operator_ = entering_ = point_ = false;
  setEntry(displayText(x));
}

void Calculator::copy(Messages& m) {
  const std::optional<double> typed = operand(m);
  if (!typed) return;
  const double x = *typed;
  if (hooks_.copyToClipboard) hooks_.copyToClipboard(toText(x));
}

Effects shownBy(const Calculator& calculator) {
  return {Effect::write("Text1", calculator.entry()), Effect::write("Label2", calculator.display())};
}

Effects shownAfter(const Messages& messages, const Calculator& calculator) {
  Effects effects;
  for (std::string_view m : messages) effects.push_back(Effect::message(m));
  const Effects shown = shownBy(calculator);
  effects.insert(effects.end(), shown.begin(), shown.end());
  return effects;
}

Effects pressKey(Calculator& calculator, Key key) { return shownAfter(calculator.press(key), calculator); }

}  // namespace kelvaro::tools
