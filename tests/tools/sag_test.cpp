/*
 * Checks the sag of a loaded wire, from the bare formula to the effects the form receives. The
 * cases separate a weight that is refused from numbers that give no finite sag, because the two
 * end in different notices.
 */
#include "tools/sag.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

struct SagCase {
  const char* name;
  double d, x, L, G;
  const char* threePlaces;
};

// The sag as the form shows it with the preselected three places.
TEST(WireSag, GivesTheSagAtThePoint) {
  // For the first row the wire weight is about 6.165376, and 6.165376 * 5 * (10 - 5) / (10 * 1.98)
  // is 7.784565. Past the pulley L - x turns negative, and so does the sag.
  const SagCase cases[] = {
      {"a thin wire at mid span", 1, 5, 10, 10, "7.785"},
      {"a third of a longer span", 2, 10, 30, 20, "124.553"},
      {"a thick wire, heavy weight", 3, 2, 6, 50, "4.484"},
      {"a point beyond the pulley sags upward", 1, 12, 10, 10, "-7.473"},
      {"at the fixed end", 1, 0, 10, 10, "0.000"},
      {"at the pulley", 1, 10, 10, 10, "0.000"},
      {"no wire", 0, 5, 10, 10, "0.000"},
      {"the sign of the diameter does not matter", -1, 5, 10, 10, "7.785"},
  };
  for (const auto& c : cases) {
    const Outcome o = tools::sag::cal(c.d, c.x, c.L, c.G);
    EXPECT_TRUE(o.ok()) << c.name;
    EXPECT_EQ(formatPlaces(o.text(), 3), c.threePlaces) << c.name;
  }
}

TEST(WireSag, FollowsTheFormula) {
  // w = (pi x 1.9625) x d^2 with the program's pi, and the divisor G x 1.98.
  const double w = (3.141592654 * 1.9625) * 4.0;
  // EXPECT_EQ compares doubles bit for bit in value, so the grouping of the products matters here:
  // another order may differ in the last digit.
  EXPECT_EQ(tools::sag::wireWeight(2), w);
  EXPECT_EQ(tools::sag::cal(2, 10, 30, 20).value, ((w * 10) * (30 - 10)) / (20 * 1.98));
}

TEST(WireSag, OptionsRoundTheSameResult) {
  // Each option rounds the full 7.784565. Rounding the shown 7.785 again could give 7.79.
  EXPECT_EQ(tools::sag::respond(1, 5, 10, 10, 3, true), Effects{Effect::write("Text5", "7.785")});
  EXPECT_EQ(tools::sag::respond(1, 5, 10, 10, 2, false), Effects{Effect::write("Text5", "7.78")});
  EXPECT_EQ(tools::sag::respond(1, 5, 10, 10, 1, false), Effects{Effect::write("Text5", "7.8")});
}

TEST(WireSag, RejectsAWeightThatIsNotPositive) {
  // -0.0 equals zero and is refused like it; minus infinity counts as not positive before it
  // counts as out of range.
  for (double G : {0.0, -0.0, -10.0, -HUGE_VAL}) {
    const Outcome o = tools::sag::cal(1, 5, 10, G);
    EXPECT_EQ(o.notice, Notice::Rejected) << G;
    EXPECT_EQ(tools::sag::respond(1, 5, 10, G, 3, true),
              (Effects{Effect::message(tools::sag::kWeightMessage), Effect::emptied("Text5")}))
        << G;
    // With these last two arguments the field is emptied but no message appears.
    EXPECT_EQ(tools::sag::respond(1, 5, 10, G, 2, false), Effects{Effect::emptied("Text5")}) << G;
  }
  // Rejected before any number is looked at: a huge diameter with no weight
  // still asks for the weight.
  EXPECT_EQ(tools::sag::cal(HUGE_VAL, 5, 10, 0).notice, Notice::Rejected);
}

TEST(WireSag, NoFiniteSagIsOutOfRange) {
  // At the fixed end an infinite wire weight times 0 is NaN, so looking for infinity alone would
  // miss it. An infinite G would give a finite sag of 0, so the inputs need checking as well as
  // the result.
  const SagCase cases[] = {
      {"a typed diameter beyond range", HUGE_VAL, 5, 10, 10, nullptr},
      {"a diameter whose square overflows", 1e200, 5, 10, 10, nullptr},
      {"an overflowing wire weight at the fixed end", 1e200, 0, 10, 10, nullptr},
      {"a span beyond range", 1, 5, HUGE_VAL, 10, nullptr},
      {"a distance beyond range", 1, -HUGE_VAL, 10, 10, nullptr},
      {"a weight beyond range", 1, 5, 10, HUGE_VAL, nullptr},
      {"a vanishing weight", 1, 5, 10, 1e-320, nullptr},
      {"a product that overflows", 1e100, 1e100, 3e100, 1, nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(tools::sag::cal(c.d, c.x, c.L, c.G).notice, Notice::OutOfRange) << c.name;
}

}  // namespace
