/*
 * Pins the steam tables and their two look-ups. A pressure is found by its exact list text, while
 * a condensate enthalpy is interpolated linearly between table points ten degrees apart and has no
 * value outside 100 to 150 ℃.
 */
#include "heating/steam_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kelvaro::heating;

namespace {

TEST(SteamPressureTable, FourItemsInListOrder) {
  ASSERT_EQ(kSteamPressures.size(), 4u);
  EXPECT_EQ(kSteamPressures[0].item, "0.2MPa");
  EXPECT_EQ(kSteamPressures[1].item, "0.4MPa");
  EXPECT_EQ(kSteamPressures[2].item, "0.7MPa");
  EXPECT_EQ(kSteamPressures[3].item, "0.8MPa");
  EXPECT_EQ(kSteamPressures[2].ts, 164.96);
  EXPECT_EQ(kSteamPressures[2].enthalpy, 2762.9);
  EXPECT_EQ(kSteamPressures[3].ts, 170.42);
  EXPECT_EQ(kSteamPressures[0].enthalpy, 2706.9);
}

TEST(SteamPressureTable, OnlyAnExactItemCountsAsChosen) {
  // Compares addresses: the look-up returns the table's own row, not a copy.
  for (const auto& p : kSteamPressures) EXPECT_EQ(findSteamPressure(p.item), &p) << p.item;
  for (const char* text : {"选择加热蒸汽压力", "", "0.7mpa", " 0.7MPa", "0.7MPa ", "0.7", "0.70MPa"})
    EXPECT_EQ(findSteamPressure(text), nullptr) << '"' << text << '"';
}

TEST(CondensateTable, SixPointsInTenDegreeSteps) {
  ASSERT_EQ(kCondensateTable.size(), 6u);
  for (std::size_t i = 0; i < kCondensateTable.size(); ++i)
    EXPECT_EQ(kCondensateTable[i].t, 100 + 10.0 * static_cast<double>(i));
  EXPECT_EQ(kCondensateTable[0].enthalpy, 419.06);
  EXPECT_EQ(kCondensateTable[2].enthalpy, 503.7);
  EXPECT_EQ(kCondensateTable[5].enthalpy, 632.2);
}

TEST(CondensateEnthalpy, TablePointsAndInterpolation) {
  struct Case {
    const char* name;
    double t;
    double enthalpy;
  };
  // Halfway through a step the result is the mean of its ends: 115 ℃ gives (461.32 + 503.7)/2 =
  // 482.51.
  const Case cases[] = {
      {"lower end of the table", 100, 419.06}, {"middle of the first step", 105, 440.19},
      {"inside the second step", 115, 482.51}, {"a point that closes a step", 120, 503.7},
      {"inside the last step", 145, 610.65},   {"upper end of the table", 150, 632.2},
  };
  for (const auto& c : cases) {
    auto i = condensateEnthalpy(c.t);
    ASSERT_TRUE(i) << c.name;
    EXPECT_NEAR(*i, c.enthalpy, 1e-9) << c.name;
  }
}

TEST(CondensateEnthalpy, ContinuousAcrossEveryTablePoint) {
  // Leaves out both end points, because a nudge beyond them has no value to dereference.
  for (std::size_t i = 1; i + 1 < kCondensateTable.size(); ++i) {
    const double t = kCondensateTable[i].t;
    EXPECT_NEAR(*condensateEnthalpy(t), kCondensateTable[i].enthalpy, 1e-9) << t;
    EXPECT_NEAR(*condensateEnthalpy(t + 1e-9), kCondensateTable[i].enthalpy, 1e-6) << t;
    EXPECT_NEAR(*condensateEnthalpy(t - 1e-9), kCondensateTable[i].enthalpy, 1e-6) << t;
  }
}

TEST(CondensateEnthalpy, OutsideTheTableHasNone) {
  // NaN compares false with everything, so a test for "below 100 or above 150" alone would let it
  // through.
  for (double t : {99.9, 150.1, 0.0, -120.0, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(condensateEnthalpy(t)) << t;
}

}  // namespace
