#pragma once
// What a calculation hands back to its form, and the two calculation flows
// that the family forms share (one result; one piece and a total), as pure
// functions from an outcome to the effects on the form.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/effects.h"
#include "base/numbers.h"
#include "base/texts.h"

namespace kelvaro {

// The program's own word for a calculation whose result is not a finite
// number (an overflow, a division by zero, a typed number beyond range).
inline constexpr std::string_view kOutOfRangeMessage =
    KV_TR("Kelvaro", "数值超出计算范围，无法得出结果，请检查输入的数据。");

// What a form says after a calculation.
enum class Notice {
  None,        // a result to show
  Rejected,    // the form's own test found an input invalid: its own message
  OutOfRange,  // no finite result: kOutOfRangeMessage
};

// The outcome of a form's `cal`: a finite value, a rejected input, or no
// finite result.
struct Outcome {
  Notice notice = Notice::Rejected;
  double value = 0;

  static Outcome of(double v);  // OutOfRange when v cannot be shown as a number
  static Outcome rejected() { return {Notice::Rejected, 0}; }
  static Outcome outOfRange() { return {Notice::OutOfRange, 0}; }
  bool ok() const { return notice == Notice::None; }
  // The result text: the number-to-text conversion, or empty.
  std::string text() const;
};

// An input field as the flows read it.
struct InputRead {
  std::string_view text;
  bool halved = false;  // a typed diameter, halved to a radius before `cal`
};

// The lenient reading of each input, halved where marked.
std::vector<double> readInputs(std::span<const InputRead> inputs);

// True when every value is finite; typed numbers beyond the range of a double
// make a calculation out of range before it starts.
bool allFinite(std::span<const double> values);

// Where a flow puts what it finds: the result field (flow B: the one piece),
// the total field (flow B only), and the form's own message for a rejected
// input.
struct FlowFields {
  std::string_view result;
  std::string_view total = {};
  std::string_view message = {};
};

// Flow A, one result. `announce` is true for the calculate button (a message
// is shown for an empty result) and false for an option click (silent). The
// message comes first, then the result field is written, empty when there is
// no result.
Effects flowA(const Outcome& outcome, Places places, bool announce, const FlowFields& fields);

// Flow B, one piece and a total N x (the one piece as shown): a message, or
// the one piece and then the total. A field not written keeps what it shows.
Effects flowB(const Outcome& outcome, double count, Places places, bool announce, const FlowFields& fields);

}  // namespace kelvaro
