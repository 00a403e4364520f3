#include "piping/flow_velocity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shell/flows.h"

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

struct ConversionCase {
  const char* name;
  std::function<Conversion(double, double, double)> convert;
  double a, b, c;
  Conversion expected;
};

Conversion shows(std::string text) { return {std::nullopt, std::move(text)}; }
Conversion keeps(std::string_view message) { return {message, std::nullopt}; }
Conversion empties(std::string_view message) { return {message, std::string()}; }

TEST(FlowVelocity, ConvertersAndTheirTests) {
  const ConversionCase cases[] = {
      {"pipe V to Q", pipeVelocityToFlow, 2, 57, 3.5, shows("14.14")},
      {"pipe V to Q without a thickness", pipeVelocityToFlow, 2, 57, 0, keeps(kFlowInputMessage)},
      {"pipe V to Q without a diameter", pipeVelocityToFlow, 2, 0, 3.5, keeps(kFlowInputMessage)},
      {"pipe V to Q, a wall thicker than half the diameter", pipeVelocityToFlow, 2, 10, 10,
       shows("0.57")},
      {"pipe V to Q, no inner diameter gives no flow", pipeVelocityToFlow, 2, 10, 5, shows("0.00")},
      {"pipe Q to V", pipeFlowToVelocity, 14.14, 57, 3.5, shows("2.00")},
      {"pipe Q to V without a thickness", pipeFlowToVelocity, 14.14, 57, 0, keeps(kFlowInputMessage)},
      {"pipe Q to V, no inner diameter", pipeFlowToVelocity, 14.14, 10, 5, keeps(kFlowThicknessMessage)},
      {"duct V to Q", ductVelocityToFlow, 8, 500, 400, shows("5760.00")},
      {"duct V to Q from empty fields", ductVelocityToFlow, 0, 0, 0, shows("0.00")},
      {"duct Q to V", ductFlowToVelocity, 5760, 500, 400, shows("8.00")},
      {"duct Q to V without a side empties the result", ductFlowToVelocity, 5760, 0, 400,
       empties(kFlowInputMessage)},
      {"duct Q to V, the other side", ductFlowToVelocity, 5760, 500, 0, empties(kFlowInputMessage)},
      // No finite result: the program's own message, never inf on screen.
      {"pipe V to Q overflowing", pipeVelocityToFlow, 1e300, 1e10, 1, empties(kOutOfRangeMessage)},
      {"pipe Q to V, an inner diameter that underflows", pipeFlowToVelocity, 1, 1e-200, 1e-300,
       empties(kOutOfRangeMessage)},
      {"duct V to Q overflowing", ductVelocityToFlow, 1e300, 1e300, 1, empties(kOutOfRangeMessage)},
      {"a typed velocity beyond the range of numbers", pipeVelocityToFlow, HUGE_VAL, 57, 3.5,
       empties(kOutOfRangeMessage)},
      {"the converter's own test comes first", pipeVelocityToFlow, HUGE_VAL, 57, 0, keeps(kFlowInputMessage)},
      {"a side beyond the range of numbers", ductFlowToVelocity, 1, HUGE_VAL, 400, empties(kOutOfRangeMessage)},
      {"duct Q to V, sides that underflow", ductFlowToVelocity, 1, 1e-200, 1e-200,
       empties(kOutOfRangeMessage)},
  };
  for (const auto& c : cases) {
    const Conversion r = c.convert(c.a, c.b, c.c);
    EXPECT_EQ(r, c.expected) << c.name << ": " << r.field.value_or("(kept)");
  }
}

}  // namespace
