/*
 * Checks the pipe expansion calculation at two levels: the numbers expansionCal returns, and the
 * ordered field writes and messages expansionEffects builds for the form. A table of worked cases
 * drives the first, and inputs too large to square drive the failure path of both.
 */
#include "piping/expansion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

// The difference is t2 - t1, so 300 and -20 give "320"; one, two and three are the same expansion
// at that many decimals.
struct Case {
  const char* name;
  double t2, t1, length;
  const char* difference;
  const char* one;
  const char* two;
  const char* three;
};

const Case kCases[] = {
    {"a hot pipe over a cold sea", 300, -20, 10, "320", "41.2", "41.16", "41.162"},
    {"one metre heated by a hundred degrees", 100, 0, 1, "100", "1.2", "1.17", "1.171"},
    {"a fractional length", 250, 20, 12.5, "230", "35.6", "35.62", "35.621"},
    {"reversed temperatures keep the square term's sign", 20, 300, 10, "-280", "-27.2", "-27.18", "-27.180"},
    {"all fields empty", 0, 0, 0, "0", "0.0", "0.00", "0.000"},
};

TEST(PipeExpansion, WorkedExamples) {
  for (const Case& c : kCases) {
    ExpansionResult r = expansionCal(c.t2, c.t1, c.length);
    // Stops at the first failed case, so the text of a result without a value is never formatted.
    ASSERT_TRUE(r.expansion.ok()) << c.name;
    EXPECT_EQ(r.difference, c.difference) << c.name;
    EXPECT_EQ(formatFixed(r.expansion.text(), 1), c.one) << c.name;
    EXPECT_EQ(formatFixed(r.expansion.text(), 2), c.two) << c.name;
    EXPECT_EQ(formatFixed(r.expansion.text(), 3), c.three) << c.name;
  }
}

TEST(PipeExpansion, WritesTheExpansionThenTheDifference) {
  // The fourth argument sets the decimals: 2 gives "41.16" where 3 would give "41.162".
  EXPECT_EQ(expansionEffects(300, -20, 10, 2, true),
            (Effects{Effect::write("Text4", "41.16"), Effect::write("Text6", "320")}));
  // No result: the message only when the button is pressed, both fields emptied.
  EXPECT_EQ(expansionEffects(1e200, 0, 1, 2, true),
            (Effects{Effect::message(kOutOfRangeMessage), Effect::emptied("Text4"), Effect::emptied("Text6")}));
  EXPECT_EQ(expansionEffects(1e200, 0, 1, 3, false), (Effects{Effect::emptied("Text4"), Effect::emptied("Text6")}));
}

TEST(PipeExpansion, AnOverflowingSquareIsOutOfRange) {
  // 1e200 squared is 1e400, beyond a double's range of about 1.8e308; 1e100 squared is 1e200 and
  // still fits.
  EXPECT_EQ(expansionCal(1e200, 0, 1).expansion.notice, Notice::OutOfRange);
  EXPECT_EQ(expansionCal(-1e200, 0, 1).expansion.notice, Notice::OutOfRange);
  EXPECT_EQ(expansionCal(HUGE_VAL, 0, 1).expansion.notice, Notice::OutOfRange);
  // Large but finite stays a number.
  EXPECT_TRUE(expansionCal(1e100, 0, 1).expansion.ok());
}

}  // namespace
