#pragma once
// The pocket calculator of the form `科学计算器`: keys in, the display text
// and message texts out. Plain C++ that speaks in its own keys and
// operations; the form maps its buttons to keys by the key table
// (tools/calculator_keys.h) and hands the clipboard and the random source in
// as hooks.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::tools {

// Every key of the calculator.
enum class Key {
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Point,
  DoubleZero,
  Plus,
  Minus,
  Divide,
  Multiply,
  Equals,
  Ncr,
  Percent,
  Npr,
  Power,
  Sin,
  Cos,
  Tan,
  Asin,
  Acos,
  Atan,
  Reciprocal,
  Square,
  Root,
  Factorial,
  Cube,
  Ln,
  Log,
  Exp,
  MemoryPlus,
  MemoryMinus,
  MemoryTimes,
  MemoryDivide,
  MemoryRecall,
  MemoryClear,
  Random,
  Pi,
  E,
  G,
  H,
  Back,
  Negate,
  Clear,
  AllClear,
  Push,
  Del,
  Copy,
  And,
  Or,
  Not,
};

// What an operator key leaves pending for the next one to apply: the nine
// operations of the design ("+" to "x^y", with "=" applying nothing), and
// "AND" and "OR", which chain like them.
enum class Operation {
  Add,
  Subtract,
  Divide,
  Multiply,
  Equals,
  Combinations,
  Remainder,
  Permutations,
  Power,
  And,
  Or,
};

// The angle unit of the `Frame3` "angle" options.
enum class AngleUnit { Degree, Radian, Grad };

// The calculator's messages, exactly as its message boxes show them.
namespace text {
inline constexpr std::string_view kIllegalPoint = "ILLEGAL QUORIX";
inline constexpr std::string_view kDivideZero = " ILLEGAL  DIVIDE  0 ";
inline constexpr std::string_view kIllegalNR = "ILLEGAL  ENTRIES  of  N ,R ";
inline constexpr std::string_view kInvalidPower = "ILLEGAL.  INVALIED ENTRIES";
inline constexpr std::string_view kNegativePower = "ILLEGAL. POWER LESTHAN 0.";
inline constexpr std::string_view kNegativeFactorial = "ILLEGAL  NEAGETIVE  FACTORIAL";
inline constexpr std::string_view kFactorialTooLarge = "VALUE TOO LARGE";
inline constexpr std::string_view kCannotCompute = KV_TR("Kelvaro", "不能计算  ");
inline constexpr std::string_view kLnNonPositive = " ILLEGAL.  LOG  NON  POSITIVE ";
inline constexpr std::string_view kLogNonPositive = " ILLEGAL. LOG  NON  POSITIVE ";
inline constexpr std::string_view kTooBig = " OVERFLOW. VALUE TOO BIG ";
inline constexpr std::string_view kTooLarge = "OVERFLOW. VALUE TOO LARGE ";
inline constexpr std::string_view kNegativeRoot = " ILLEGAL  ATTEMPTING  NEGETIVE  ROOT";
inline constexpr std::string_view kMemoryDivideZero = "ILLEGAL. DIVIDE 0 ERROR ";
// The value stack of "push" and "del" holds nothing to take back.
inline constexpr std::string_view kStackEmpty = "ILLEGAL. STACK EMPTY ";
}  // namespace text

// The messages one key raised, in order; each is shown before the display
// takes its new text.
using Messages = std::vector<std::string_view>;

// The calculator's pi and e, to 15 significant digits.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kE = 2.71828182845905;

// The display text of a number: the number-to-text conversion with a leading
// blank for values of 0 and above and no "0" before the point (" .5", "-.25").
// Only for finite values.
std::string displayText(double x);

// The display text of a single-precision value: the same, with at most 7
// significant digits (the random number).
std::string displayText(float x);

// The rounded integer of a value (nearest, halves to even), kept as a double
// so that it can be formed for any finite value.
double roundedInteger(double x);

// n! for 1 <= k <= 12 (1 for 0). Below 0 it raises kNegativeFactorial, above
// 12 kFactorialTooLarge, and gives k itself.
std::int32_t fact(std::int32_t k, Messages& messages);

// x to the whole power y: 1 multiplied by x, y times in a row. A negative y
// raises kNegativePower and gives 0. The loop ends early where the product
// has settled (0, 1, past the range of a double); exponents above 10^8 take
// e^(y ln x) (wholePower) instead of the loop.
double power(double x, double y, Messages& messages);

// The built-in pseudo-random numbers: one fixed sequence of single-precision
// values in [0, 1), the same in every run.
class RandomSequence {
 public:
  float next();

 private:
  std::uint32_t state_ = 0x2F6B1D35u;
};

// The program's one sequence, continued by every calculator opened in a run.
float programRandom();

// "AC" and Load leave the clipboard alone: emptying it would throw away
// what the user had copied in any program.
struct CalculatorHooks {
  std::function<void(const std::string&)> copyToClipboard;  // "copy"
  std::function<float()> random = programRandom;            // "Rnd"
};

class Calculator {
 public:
  explicit Calculator(CalculatorHooks hooks = {});

  // The form's Load step: the designed state.
  void load();

  // One key; returns the messages it raised.
  Messages press(Key key);

  void setAngle(AngleUnit unit);

  // A whole value entered as if it had been typed (what "del" takes back, a
  // pasted number): after "=" it starts a new calculation, and a digit typed
  // next starts a new number. A value that cannot be shown raises
  // kTooBig and changes nothing.
  Messages enter(double value);

  // What the display label `Label2` shows: "0." until the entry first
  // changes, then the entry text exactly.
  std::string display() const { return shown_ ? entry_ : std::string("0."); }

  // The state, for tests and for the form's own checks.
  const std::string& entry() const { return entry_; }
  double accumulator() const { return accumulator_; }
  // The operation the next operator key applies.
  Operation pending() const { return pending_; }
  bool entering() const { return entering_; }
  bool point() const { return point_; }
  bool operatorFlag() const { return operator_; }
  double memo() const { return memo_; }
  double ang() const { return ang_; }
  std::int16_t qt() const { return qt_; }
  std::int16_t qh() const { return qh_; }

  // (p + 1) mod qt; 0 when p + 1 leaves the 16-bit range or qt is 0.
  std::int16_t qnext(std::int16_t p) const;

  // The slots of the value stack of "push" and "del".
  static constexpr int kSlots = 8;

 private:
  void setEntry(std::string text);
  double v() const;
  std::optional<double> operand(Messages& m) const;
  void digit(std::string_view typed, Messages& m);
  void operatorKey(Operation operation, Messages& m);
  void apply(Operation operation, Messages& m);
  void ofEntry(Key key, Messages& m);
  std::optional<double> trigonometric(Key key, double x, Messages& m) const;
  void memory(Key key, Messages& m);
  void constant(std::string text);
  void clearAll();
  void push(Messages& m);
  void del(Messages& m);
  void enterValue(double x);
  void copy(Messages& m);

  CalculatorHooks hooks_;
  std::string entry_;
  bool shown_ = false;
  double accumulator_ = 0;
  Operation pending_ = Operation::Add;
  bool entering_ = false;
  bool point_ = false;
  bool operator_ = false;
  double memo_ = 0;
  double ang_ = kPi / 180;
  std::int16_t qt_ = 0;  // values held by the stack
  std::int16_t qh_ = 0;  // slot of the most recent one
  std::array<double, kSlots> qv_{};
};

// What the form shows of a calculator: the entry in the text box `Text1`, the
// display in the label `Label2`.
Effects shownBy(const Calculator& calculator);

// The messages a key raised, each shown before the display takes its new
// text, then what the form shows.
Effects shownAfter(const Messages& messages, const Calculator& calculator);

// One key pressed on the form: the messages it raised, each shown before the
// display takes its new text, then what the form shows.
Effects pressKey(Calculator& calculator, Key key);

}  // namespace kelvaro::tools
