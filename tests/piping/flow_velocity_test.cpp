/*
 * Checks converters between velocity and flow for round pipes and rectangular ducts. Each table
 * row calls one converter with three numbers and compares the whole list of effects it returns, so
 * a missing or extra message fails just as a wrong figure does. The last rows push the arithmetic
 * past the range of a double, where a message must replace the figure.
 */
#include "piping/flow_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/flows.h"

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

struct ConversionCase {
  const char* name;
  // One signature fits all the converters: a is the known velocity or flow, b and c are the
  // diameter and wall thickness of a pipe or the two sides of a duct.
  std::function<Effects(double, double, double)> convert;
  double a, b, c;
  Effects expected;
};

// A result in the converter's field, a message that keeps the field, a
// message that empties it.
Effects shows(std::string_view field, std::string_view text) { return {Effect::write(field, text)}; }
// With no write in the list, the text already in the field stays.
Effects keeps(std::string_view message) { return {Effect::message(message)}; }
Effects empties(std::string_view field, std::string_view message) {
  return {Effect::message(message), Effect::emptied(field)};
}

TEST(FlowVelocity, ConvertersAndTheirTests) {
  // For the first row the inner diameter is 57 - 2*3.5 = 50 mm, so 2 m/s * 0.0019635 m² * 3600
  // gives 14.14. A 10 mm wall on a 10 mm pipe leaves -10 mm, which is squared and still yields
  // 0.57.
  const ConversionCase cases[] = {
      {"pipe V to Q", pipeVelocityToFlow, 2, 57, 3.5, shows("Text4", "14.14")},
      {"pipe V to Q without a thickness", pipeVelocityToFlow, 2, 57, 0, keeps(kFlowInputMessage)},
      {"pipe V to Q without a diameter", pipeVelocityToFlow, 2, 0, 3.5, keeps(kFlowInputMessage)},
      {"pipe V to Q, a wall thicker than half the diameter", pipeVelocityToFlow, 2, 10, 10, shows("Text4", "0.57")},
      {"pipe V to Q, no inner diameter gives no flow", pipeVelocityToFlow, 2, 10, 5, shows("Text4", "0.00")},
      {"pipe Q to V", pipeFlowToVelocity, 14.14, 57, 3.5, shows("Text8", "2.00")},
      {"pipe Q to V without a thickness", pipeFlowToVelocity, 14.14, 57, 0, keeps(kFlowInputMessage)},
      {"pipe Q to V, no inner diameter", pipeFlowToVelocity, 14.14, 10, 5, keeps(kFlowThicknessMessage)},
      {"duct V to Q", ductVelocityToFlow, 8, 500, 400, shows("Text9", "5760.00")},
      {"duct V to Q from empty fields", ductVelocityToFlow, 0, 0, 0, shows("Text9", "0.00")},
      {"duct Q to V", ductFlowToVelocity, 5760, 500, 400, shows("Text16", "8.00")},
      {"duct Q to V without a side empties the result", ductFlowToVelocity, 5760, 0, 400,
       empties("Text16", kFlowInputMessage)},
      {"duct Q to V, the other side", ductFlowToVelocity, 5760, 500, 0, empties("Text16", kFlowInputMessage)},
      // No finite result: the program's own message, never inf on screen.
      {"pipe V to Q overflowing", pipeVelocityToFlow, 1e300, 1e10, 1, empties("Text4", kOutOfRangeMessage)},
      {"pipe Q to V, an inner diameter that underflows", pipeFlowToVelocity, 1, 1e-200, 1e-300,
       empties("Text8", kOutOfRangeMessage)},
      {"duct V to Q overflowing", ductVelocityToFlow, 1e300, 1e300, 1, empties("Text9", kOutOfRangeMessage)},
      {"a typed velocity beyond the range of numbers", pipeVelocityToFlow, HUGE_VAL, 57, 3.5,
       empties("Text4", kOutOfRangeMessage)},
      {"the converter's own test comes first", pipeVelocityToFlow, HUGE_VAL, 57, 0, keeps(kFlowInputMessage)},
      {"a side beyond the range of numbers", ductFlowToVelocity, 1, HUGE_VAL, 400,
       empties("Text16", kOutOfRangeMessage)},
      {"duct Q to V, sides that underflow", ductFlowToVelocity, 1, 1e-200, 1e-200,
       empties("Text16", kOutOfRangeMessage)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.a, c.b, c.c), c.expected) << c.name;
}

}  // namespace
