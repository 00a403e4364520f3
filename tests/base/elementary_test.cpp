#include "base/elementary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelvaro;

namespace {

// sin 2t = 2 sin t cos t and cos 2t = cos² t - sin² t tie each power of 2 to
// the next, so a fault in the reduction at any size of angle breaks them.
TEST(Elementary, SinAndCosAgreeAcrossTheRangeOfADouble) {
  for (int e = -30; e < 1023; ++e) {
    for (const double sign : {1.0, -1.0}) {
      const double t = sign * std::ldexp(1.0, e);
      const SinCos once = sinCos(t), twice = sinCos(2 * t);
      EXPECT_NEAR(twice.sin, 2 * once.sin * once.cos, 1e-15) << t;
      EXPECT_NEAR(twice.cos, once.cos * once.cos - once.sin * once.sin, 1e-15) << t;
    }
  }
}

// The elementary functions themselves, bit for bit, at their edges: the
// nearest doubles by mpmath, where the result lies close to halfway between
// two doubles, is subnormal, or rounds to a limit.
TEST(Elementary, FunctionsGiveTheNearestDouble) {
  const struct {
    const char* name;
    double x, expected;
  } atans[] =
      {
          {"1: pi/4", 1, 0x1.921fb54442d18p-1},
          {"-2.5, through 1/x", -2.5, -0x1.30b6d796a4da8p+0},
          {"1/8, at the halving bound", 0.125, 0x1.fd5ba9aac2f6ep-4},
          {"just above 2^-28", 0x1.8p-28, 0x1.8p-28},
          {"the smallest subnormal", 0x1p-1074, 0x1p-1074},
          {"just above 2^60", 0x1.0000000000001p60, 0x1.921fb54442d18p+0},
          {"10^300", 1e300, 0x1.921fb54442d18p+0},
      },
    lns[] =
        {
            {"the smallest subnormal", 0x1p-1074, -0x1.74385446d71c3p+9},
            {"a subnormal", 0x0.8742ec689d167p-1022, -0x1.628466c7f0d2dp+9},
            {"the largest double", 0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},
            {"one ulp above 1", 0x1.0000000000001p+0, 0x1.fffffffffffffp-53},
            {"one ulp below 1", 0x1.fffffffffffffp-1, -0x1p-53},
            {"near 1", 0x1.fffffffff0100p-1, -0x1.fe00000007f01p-38},
            {"at the split of sqrt(1/2)", 0x1.6a09e667f3bccp-1, -0x1.62e42fefa39f1p-2},
            {"10", 10, 0x1.26bb1bbb55516p+1},
            {"1.0435…, where the libraries differ", 0x1.0b2451098c374p+0, 0x1.5cffafa8f3324p-5},
            {"1", 1, 0},
        },
    exps[] = {
        {"2^-53: just above halfway from 1", 0x1p-53, 0x1.0000000000001p+0},
        {"-2^-54: just above halfway below 1", -0x1p-54, 1},
        {"the next below: just below halfway", -0x1.0000000000001p-54, 0x1.fffffffffffffp-1},
        {"2^-30 + 2^-53, over a tie of 1 + x", 0x1.0000020000000p-30, 0x1.0000000400001p+0},
        {"the smallest subnormal", -0x1.74910d52d3051p+9, 0x1p-1074},
        {"below half the smallest subnormal", -0x1.74910d52d3052p+9, 0},
        {"a subnormal, where the libraries differ", -0x1.645139b8ef258p+9, 0x0.03b1f58a0df7dp-1022},
        {"just above the smallest normal", -0x1.6232bdd7abcd2p+9, 0x1.000000000007cp-1022},
        {"just below 700", 0x1.5dfffffffffffp+9, 0x1.d945df4f8e8dcp+1009},
        {"1", 1, 0x1.5bf0a8b145769p+1},
        {"-251.8", -0x1.f7983d31d577ep+7, 0x1.a98fb959c7579p-364},
    };
  for (const auto& c : atans) {
    EXPECT_EQ(arctan(c.x), c.expected) << "arctan of " << c.name;
    EXPECT_EQ(arctan(-c.x), -c.expected) << "arctan of minus " << c.name;
  }
  for (const auto& c : lns) EXPECT_EQ(ln(c.x), c.expected) << "ln of " << c.name;
  for (const auto& c : exps) EXPECT_EQ(exponential(c.x), c.expected) << "e to " << c.name;

  const struct {
    const char* name;
    double x, y, expected;
  } powers[] = {
      {"1.000000001^10^9", 0x1.000000044b830p+0, 1e9, 0x1.5bf0aa9158c21p+1},
      {"0.9999999999^(2 × 10^10)", 0x1.ffffffff24190p-1, 2e10, 0x1.152aa73a0136ap-3},
      {"(1 + 2^-52)^10^15", 0x1.0000000000001p+0, 1e15, 0x1.3fa60615291eep+0},
      {"(1 - 2^-53)^(3 × 10^16)", 0x1.fffffffffffffp-1, 3e16, 0x1.25056026fd699p-5},
      {"just below the largest double", 0x1.000001ad7f29bp+0, 7e9, 0x1.d941ae6e762d4p+1009},
      {"to 0", 0.99, 1e9, 0},
      {"past the largest double", 1.5, 2e9, std::numeric_limits<double>::infinity()},
  };
  for (const auto& p : powers) EXPECT_EQ(wholePower(p.x, p.y), p.expected) << p.name;
}

// e^(ln x) = x, arctan x + arctan 1/x = pi/2 and ln(x^2) = 2 ln x across the
// range of a double: a fault in a reduction at any size breaks them.
TEST(Elementary, IdentitiesHoldAcrossTheRange) {
  for (int e = -1020; e < 1020; e += 3) {
    const double x = std::ldexp(1.2345678901234567, e);
    const double l = ln(x);
    if (l < 700) {
      EXPECT_NEAR(exponential(l) / x, 1, 1e-13) << x;
    }
    if (e > -510 && e < 511) {
      EXPECT_NEAR(ln(x * x), 2 * l, 4e-16 * std::fabs(l) + 1e-300) << x;
    }
    EXPECT_NEAR(arctan(x) + arctan(1 / x), 0x1.921fb54442d18p+0, 4.5e-16) << x;
  }
}

// Whole powers bit for bit: the nearest double to the exact power, where the
// C libraries' pow missed it by an ulp (glibc's for about 1 input in 1300,
// MinGW-w64's for a quarter of the cubes and half the fourth and fifth
// powers), at exact halves, below the normal doubles and at the top.
TEST(Elementary, WholePowersAreTheNearestDouble) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    double x;
    int n;
    double expected;
  } cases[] = {
      {"a ratio cubed, MinGW-w64 an ulp high", 0x1.da09c7c049032p-1, 3, 0x1.965990321ad4dp-1},
      {"a ratio to the fourth, MinGW-w64 an ulp high", 0x1.55184ccd6d599p-1, 4, 0x1.936a05859345cp-3},
      {"185.04 cubed, glibc an ulp high", 0x1.7216e1512ab0ep+7, 3, 0x1.82bb59b4c040dp+22},
      {"0.9347 to the fifth, glibc an ulp low", 0x1.de956b3da8099p-1, 5, 0x1.6d59b054fd37bp-1},
      {"141.7 squared, glibc an ulp low", 0x1.1b6b402863247p+7, 2, 0x1.39c64cc7fd09bp+14},
      {"208065 cubed, a half, to the even below", 208065, 3, 0x1.00011add69b20p+53},
      {"208067 cubed, a half, to the even above", 208067, 3, 0x1.0002feaf4642ep+53},
      {"a subnormal cube", 0x1.23456789abcdep-350, 3, 0x0.0000001790fc5p-1022},
      {"half the smallest subnormal, to 0", 0x1p-215, 5, 0},
      {"just above that half", 0x1.0000000000001p-215, 5, 0x1p-1074},
      {"the largest cube below the top", 0x1.428a2f98d728ap+341, 3, 0x1.ffffffffffffcp+1023},
      {"the next rounds past the largest double", 0x1.428a2f98d728bp+341, 3, inf},
      {"a negative cube", -1.5, 3, -3.375},
      {"a negative to the fourth", -2, 4, 16},
      {"minus infinity cubed", -inf, 3, -inf},
      {"to the first", 0x1.23456789abcdep-1070, 1, 0x1.23456789abcdep-1070},
  };
  for (const auto& c : cases) EXPECT_EQ(power(c.x, c.n), c.expected) << c.name;
  EXPECT_TRUE(std::signbit(power(-0.0, 3)));
  EXPECT_EQ(power(std::numeric_limits<double>::quiet_NaN(), 0), 1);
  EXPECT_TRUE(std::isnan(power(2, 9)));
}

// Powers of ten, fixed when the program is built: the nearest doubles, as
// the literals are.
static_assert(powerOfTen(3) == 1e3 && powerOfTen(22) == 1e22);
static_assert(powerOfTen(-3) == 1e-3 && powerOfTen(-9) == 1e-9 && powerOfTen(-22) == 1e-22);

}  // namespace
