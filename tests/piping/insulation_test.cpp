#include "piping/insulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "base/flows.h"

namespace kelvaro::piping {
namespace {

// The stepping search run literally, one addition at a time, giving up after
// `maxSteps` additions (the caller only asks where the search is short).
struct LiteralRun {
  bool finished = false;       // stopped or ran past 999999 within maxSteps
  std::optional<double> stop;  // the grid point it stopped at
};
LiteralRun literalSearch(double R, double D0m, std::int64_t maxSteps) {
  double m = 1e-10;
  for (std::int64_t n = 0; n <= maxSteps; ++n) {
    if (m > 999999) return {true, std::nullopt};
    const double f = (m * 0.5) * std::log(m / D0m);
    if (m >= D0m && std::floor(f - R) == 0) return {true, m};
    m = m + 1e-6;
  }
  return {};
}

PipeInsulationInput redPipe(double tp, double D0) { return {0.074, 20, tp, 50, 32, D0}; }

// Both forms write their one result into Text7: a result, a message with
// the field emptied, or (the pipe's diameter) a message that keeps it.
Effects shows(std::string_view result) { return {Effect::write("Text7", result)}; }
Effects says(std::string_view message) { return {Effect::message(message), Effect::emptied("Text7")}; }
Effects keeps(std::string_view message) { return {Effect::message(message)}; }

struct PipeCase {
  const char* name;
  PipeInsulationInput in;
  Effects effects;
};

class PipeInsulation : public ::testing::TestWithParam<PipeCase> {};

TEST_P(PipeInsulation, MessageAndResultField) {
  const PipeCase& c = GetParam();
  EXPECT_EQ(pipeInsulation(c.in), c.effects);
}

constexpr double kInf = HUGE_VAL;

INSTANTIATE_TEST_SUITE_P(
    Cases, PipeInsulation,
    ::testing::Values(PipeCase{"RedValuesTp200D0100", redPipe(200, 100), shows("27.90")},
                      PipeCase{"RedValuesTp150D057", redPipe(150, 57), shows("18.99")},
                      PipeCase{"Kis0082His5Tp300D0219", {0.082, 5, 300, 50, 32, 219}, shows("160.77")},
                      PipeCase{"TpEqualToTaGivesZero", redPipe(32, 100), shows("0.00")},
                      PipeCase{"AmbientOf45Accepted", {0.074, 20, 200, 50, 45, 100}, shows("75.09")},
                      PipeCase{"DifferenceOfOneAccepted", {0.074, 20, 200, 33, 32, 100}, shows("279.61")},
                      // A surface temperature below ambient with the medium above it
                      // passes the checks; R is then about -0.25, and the search stops at
                      // the pipe's own diameter.
                      PipeCase{"SmallNegativeRatioGivesZero", {0.074, 20, 100, 31, 32, 100}, shows("0.00")},
                      PipeCase{"AmbientAbove45", {0.074, 20, 200, 50, 45.5, 100}, says(kAmbientRangeMessage)},
                      PipeCase{"AmbientBelowZero", {0.074, 20, 200, 50, -1, 100}, says(kAmbientRangeMessage)},
                      PipeCase{"AmbientCheckedBeforeDiameter", {0.074, 20, 200, 50, 46, 0}, says(kAmbientRangeMessage)},
                      PipeCase{"DifferenceOfHalf", {0.074, 20, 200, 32.5, 32, 100}, says(kSameTemperatureMessage)},
                      PipeCase{"SameTemperature", {0.074, 20, 200, 32, 32, 100}, says(kSameTemperatureMessage)},
                      PipeCase{"DiameterZeroKeepsResult", redPipe(200, 0), keeps(kPipeDiameterMessage)},
                      PipeCase{"DiameterNegativeKeepsResult", redPipe(200, -5), keeps(kPipeDiameterMessage)},
                      PipeCase{"HisZero", {0.074, 0, 200, 50, 32, 100}, says(kHeatTransferMessage)},
                      PipeCase{"HisZeroWithTpEqualTa", {0.074, 0, 32, 50, 32, 100}, says(kHeatTransferMessage)},
                      PipeCase{"HisCheckedBeforeDiameter", {0.074, 0, 200, 50, 32, 0}, says(kHeatTransferMessage)},
                      // R <= -1: the search could never stop.
                      PipeCase{
                          "SurfaceBelowAmbientNoThickness", {0.074, 20, 400, 31, 32, 100}, says(kNoThicknessMessage)},
                      // f cannot reach R before 999999 m.
                      PipeCase{"BalanceBeyondReach", redPipe(1e12, 100), says(kNoThicknessMessage)},
                      PipeCase{"PipeWiderThanSearch", redPipe(200, 2e9), says(kNoThicknessMessage)},
                      PipeCase{"InfiniteTp", redPipe(kInf, 100), says(kOutOfRangeMessage)},
                      PipeCase{"InfiniteSurfaceTemperature", {0.074, 20, 200, kInf, 32, 100}, says(kOutOfRangeMessage)},
                      PipeCase{"OverflowingRatio", {1e300, 20, 1e300, 50, 32, 100}, says(kOutOfRangeMessage)},
                      PipeCase{"InfiniteDiameter", redPipe(200, kInf), says(kOutOfRangeMessage)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PipeInsulationSearch, AgreesWithTheLiteralLoopWhereItIsShort) {
  // Outer diameters up to 1.3 m: up to 1.3 million additions, across the
  // binades of 1E-10 to 2, the tie-rounded one near 2E-6 included.
  std::mt19937_64 rng(20261221);
  std::uniform_real_distribution<double> logPipe(std::log(1e-9), std::log(0.4));
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 120; ++i) {
    const double D0m = std::exp(logPipe(rng));
    const double Dis = D0m + unit(rng) * (1.3 - D0m);
    // Mostly the balance of a chosen diameter; some in (-1, 0).
    const double R = i % 8 == 0 ? -unit(rng) : 0.5 * Dis * std::log(Dis / D0m);
    const LiteralRun literal = literalSearch(R, D0m, 1'400'000);
    ASSERT_TRUE(literal.finished) << "R=" << R << " D0m=" << D0m;
    EXPECT_EQ(outerDiameter(R, D0m), literal.stop) << "R=" << R << " D0m=" << D0m;
  }
}

TEST(PipeInsulationSearch, AgreesWithTheLiteralLoopAtEdges) {
  struct Edge {
    double R, D0m;
  };
  const Edge edges[] = {
      {0, 1e-10},         // stops at the very first point
      {0, 1e-12},         // a pipe below the first point
      {0.3, 1e-300},      // a huge ratio m/D0m
      {0, 0.5},           // a pipe on a binade boundary
      {0, 1},             // ... and another
      {1e-3, 0.0625},     // a balance just past a binade boundary
      {-1 + 1e-9, 0.1},   // f − R just below 1 at the pipe's diameter
      {-1 + 1e-12, 0.1},  // ... and just past 1 there: never stops
      {2.5, 0.3},         // a stop 2.4 million additions away, past 1 and 2
  };
  for (const Edge& e : edges) {
    const LiteralRun literal = literalSearch(e.R, e.D0m, 3'000'000);
    if (!literal.finished) {
      // The literal loop would go on for 10^12 additions.
      EXPECT_EQ(outerDiameter(e.R, e.D0m), std::nullopt) << "R=" << e.R << " D0m=" << e.D0m;
      continue;
    }
    EXPECT_EQ(outerDiameter(e.R, e.D0m), literal.stop) << "R=" << e.R << " D0m=" << e.D0m;
  }
}

TEST(PipeInsulationSearch, FarStopsAreTheFirstGridPointPastTheBalance) {
  // Too far for the literal loop (up to about 10^10 additions); the stop
  // must balance, and the grid point before it must not yet.
  const double D0ms[] = {0.01, 0.1, 0.5};
  const double tps[] = {1e4, 1e5, 1e6, 1e7, 1e8};
  for (double D0m : D0ms) {
    for (double tp : tps) {
      const double R = ((tp - 32) * 0.074) / ((50 - 32) * 20.0);
      const std::optional<double> m = outerDiameter(R, D0m);
      ASSERT_TRUE(m) << "tp=" << tp << " D0m=" << D0m;
      const double d = (*m + 1e-6) - *m;  // the step of the grid around m
      const double before = *m - d;
      ASSERT_EQ(before + 1e-6, *m) << "tp=" << tp << " D0m=" << D0m;
      const double f = (*m * 0.5) * std::log(*m / D0m);
      const double fBefore = (before * 0.5) * std::log(before / D0m);
      EXPECT_EQ(std::floor(f - R), 0) << "tp=" << tp << " D0m=" << D0m;
      EXPECT_LT(fBefore - R, 0) << "tp=" << tp << " D0m=" << D0m;
    }
  }
}

TEST(PipeInsulationSearch, FarStopsAreWhereTheLiteralLoopStops) {
  // A point one step of the right size past its neighbour can still lie off
  // the accumulated grid; these stops were taken once from the loop run
  // literally (up to 10^12 additions, far too long to repeat here).
  struct Far {
    double R, D0m, stop;
  };
  const Far far[] = {
      {205555.54897777777, 0.1, 32400.273003340561},  // tp = 1e9 with the red values
      {348946.4441035722, 1e-300, 1000.300000566602},
      {90860.35482006677, 0.005, 12345.678000145381},
      {387071.50470183324, 3.7, 77777.700000538811},
      {863098.6128379462, 0.25, 131072.40000097788},
      {3856237.117599594, 0.1, 500000.00000035163},
      {8059039.0, 0.1, 999998.96887219511},  // near the end of the search
      {8059039.26557568, 0.1, 999998.99990043137},
      // The balance of the last grid point not above 999999 itself.
      {8059039.2664267244, 0.1, 999998.99999943213},
  };
  for (const Far& f : far) EXPECT_EQ(outerDiameter(f.R, f.D0m), f.stop) << "R=" << f.R << " D0m=" << f.D0m;
  // Just beyond what the last point before 999999 reaches.
  EXPECT_EQ(outerDiameter(std::nextafter(8059039.2664267244, HUGE_VAL), 0.1), std::nullopt);
  EXPECT_EQ(outerDiameter(8059039.7, 0.1), std::nullopt);
}

TEST(PipeInsulationSearch, NeverStopsForRatiosAtOrBelowMinusOne) {
  for (double R : {-1.0, -1.5, -1e6}) {
    EXPECT_EQ(outerDiameter(R, 0.1), std::nullopt) << R;
  }
}

struct TankCase {
  const char* name;
  TankInsulationInput in;
  Effects effects;
};

class TankInsulation : public ::testing::TestWithParam<TankCase> {};

TEST_P(TankInsulation, MessageAndResultField) {
  const TankCase& c = GetParam();
  EXPECT_EQ(tankInsulation(c.in), c.effects);
}

// The α that makes α + 1/R exactly zero for δ = 50.
const double kCancellingAlpha = -(1 / (50.0 / 45 + 0.6265));

INSTANTIATE_TEST_SUITE_P(
    Cases, TankInsulation,
    ::testing::Values(TankCase{"RedValuesTw32", {4.5, 90, 50, 32}, shows("38.58")},
                      TankCase{"EmptyTwReadsZero", {4.5, 90, 50, 0}, shows("10.20")},
                      TankCase{"NoWrapping", {4.5, 90, 0, 32}, shows("47.19")},
                      TankCase{"WellVentilated", {15, 90, 50, 32}, shows("34.14")},
                      TankCase{"ZeroResistance", {4.5, 90, -28.1925, 32}, says(kTankThicknessMessage)},
                      TankCase{
                          "CancellingCoefficient", {kCancellingAlpha, 90, 50, 32}, says(kSurfaceCoefficientMessage)},
                      TankCase{"InfiniteOilTemperature", {4.5, kInf, 50, 32}, says(kOutOfRangeMessage)},
                      TankCase{"Overflow", {1e300, 90, 50, 1e300}, says(kOutOfRangeMessage)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvaro::piping
