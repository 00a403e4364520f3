/*
 * Checks the pressure loss of an orifice plate and the reverse step, the orifice diameter for a
 * given loss. Both rest on a curve fitted through a six-point table: the loss runs it over the
 * diameter ratio, the diameter runs it over the loss coefficient. The fit is tested first by
 * itself, then the text of its formula, then the two calculations with their effects in order.
 * Tests that need a faulty table start from the default one and change only what they are about.
 */
#include "piping/orifice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/flows.h"
#include "base/numbers.h"

using namespace kelvaro;
using namespace kelvaro::piping;

namespace {

// Reads the table from the same texts the program offers, so the expected figures below depend on
// those texts and must be worked out again if they change.
OrificeTable defaultTable() {
  OrificeTable t{};
  for (int i = 0; i < 6; ++i) {
    t.ratios[i] = readLenient(kOrificeRatioTexts[i]);
    t.losses[i] = readLenient(kOrificeLossTexts[i]);
  }
  return t;
}

// The two result fields, the formula label and a message box.
Effect loss(std::string_view text) { return Effect::write("Text6", text); }
Effect diameter(std::string_view text) { return Effect::write("Text9", text); }
Effect formula(std::string_view text) { return Effect::show("Label23", text); }
Effect message(std::string_view text) { return Effect::message(text); }

// Each coefficient is rounded to three decimals, so 2521.946875 appears as 2521.947. The last term
// is the equal error of the fit, although it is written like a fifth power.
const std::string kDefaultFormula =
    "啮合公式为：Y=2521.947-14839.583*X+33137.083*X^2-33041.667*X^3+12354.167*X^4+0.353*X^5";

TEST(OrificeFit, DefaultTableGivesTheKnownCoefficientsAndEqualError) {
  const OrificeTable t = defaultTable();
  std::array<double, 21> a{};
  // Passed by reference: the call lowers the 6 asked for to the 5 terms it can use.
  int m = 6;
  ASSERT_EQ(Pe_QuXian(t.ratios, t.losses, 6, a, m), FitStatus::Ok);
  EXPECT_EQ(m, 5) << "six points allow five terms";
  const double expected[6] = {2521.946875, -14839.583333, 33137.083333, -33041.666667, 12354.166667, 0.353125};
  // a[0] to a[4] are the quartic's coefficients in rising powers, and a[5] is the error shared by
  // the points.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(a[i], expected[i], 5e-7) << "a(" << i << ")";
  // The quartic misses every point by the same error, alternating in sign.
  for (int k = 0; k < 6; ++k) {
    const double x = t.ratios[k];
    const double p = a[0] + a[1] * x + a[2] * x * x + a[3] * x * x * x + a[4] * x * x * x * x;
    // At x = 0.3 the quartic gives 260.353125 against a loss of 260, so the sign starts positive
    // at point 0.
    EXPECT_NEAR(p - t.losses[k], (k % 2 == 0 ? 1 : -1) * a[5], 1e-6) << "point " << k;
  }
  EXPECT_EQ(fittedFormula(std::span<const double, 6>(a.data(), 6)), kDefaultFormula);
}

// The values lie exactly on x^4 - 2x, so nothing is left over as error.
TEST(OrificeFit, PointsOnAQuarticLeaveMinusZeroAsTheError) {
  const std::array<double, 6> x{0, 1, 2, 3, 4, 5};
  std::array<double, 6> y{};
  for (int k = 0; k < 6; ++k) y[k] = std::pow(x[k], 4) - 2 * x[k];
  std::array<double, 21> a{};
  int m = 5;
  ASSERT_EQ(Pe_QuXian(x, y, 6, a, m), FitStatus::Ok);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[1], -2);
  EXPECT_EQ(a[4], 1);
  EXPECT_EQ(a[5], 0);
  // A negative zero compares equal to 0, so only the sign bit tells the two apart.
  EXPECT_TRUE(std::signbit(a[5]));
}

TEST(OrificeFit, ReportsTablesThatCannotBeFitted) {
  std::array<double, 21> a{};
  int m = 5;
  const std::array<double, 6> y{260, 90, 28, 12, 4, 1.3};
  // The repeated 0.3 stands at positions 0 and 3, so comparing neighbours alone would not find it.
  EXPECT_EQ(Pe_QuXian(std::array<double, 6>{0.3, 0.4, 0.5, 0.3, 0.7, 0.8}, y, 6, a, m), FitStatus::EqualAbscissas);
  // Unordered abscissas for which the alternating signs cancel exactly.
  m = 5;
  // With signs +, -, +, -, +, - the weights of these points add up to 2*(1/48 - 1/60 - 1/240) = 0,
  // which leaves the equal error undetermined.
  EXPECT_EQ(Pe_QuXian(std::array<double, 6>{1, 2, 6, 7, 5, 3}, y, 6, a, m), FitStatus::NoEqualError);
  // Reset before each call, because the fit writes the number of terms back into m.
  m = 5;
  // The first difference, -1e308 - 1e308, already exceeds the largest double.
  EXPECT_EQ(Pe_QuXian(std::array<double, 6>{0.3, 0.4, 0.5, 0.6, 0.7, 0.8},
                      std::array<double, 6>{1e308, -1e308, 1e308, 0, 0, 0}, 6, a, m),
            FitStatus::NotFinite);
}

// The formula is written only from coefficients that can be shown as
// numbers, as every result is; large ones that can are written out whole.
TEST(OrificeFormula, CoefficientsGoThroughTheRangeCheck) {
  // The prefix stays when a coefficient is out of range; only the formula after it is replaced.
  const std::string beyond = std::string("啮合公式为：") + std::string(kOrificeFormulaBeyondRange);
  const double largest = std::numeric_limits<double>::max();
  // At 15 digits 1.7976931348623155e308 becomes 1.79769313486232e308, which is above the largest
  // double, so a finite coefficient can still be refused. Zero coefficients get no plus sign,
  // hence the run of 0.000 terms in the last row.
  const struct {
    const char* name;
    std::array<double, 6> a;
    std::string caption;
  } cases[] = {
      {"the default table's fit",
       {2521.946875, -14839.583333, 33137.083333, -33041.666667, 12354.166667, 0.353125},
       kDefaultFormula},
      {"a constant just below the largest double, whose 15 digits overflow",
       {1.7976931348623155e308, 0, 0, 0, 0, -0.0},
       beyond},
      {"the largest double, negative, in a middle term", {1, 2, -largest, 4, 5, 0}, beyond},
      {"an equal error beyond range", {1, 2, 3, 4, 5, largest}, beyond},
      {"an infinite coefficient", {1, 2, 3, HUGE_VAL, 5, 0}, beyond},
      {"a large coefficient within range is written out whole",
       {1e300, 0, 0, 0, 0, -0.0},
       "啮合公式为：Y=1" + std::string(300, '0') + ".0000.000*X0.000*X^20.000*X^30.000*X^40.000*X^5"},
  };
  for (const auto& c : cases) EXPECT_EQ(fittedFormula(std::span<const double, 6>(c.a)), c.caption) << c.name;
}

TEST(OrificePressureLoss, ATableNearTheTopOfTheRangeGivesTheLossButNoFormula) {
  OrificeTable t = defaultTable();
  // Equal losses are no obstacle here, because this fit runs over the ratios.
  t.losses.fill(1.7976931348623155e308);
  const Effects effects = pressureLoss(0.001, 50, 100, t);
  ASSERT_EQ(effects.size(), 2u);
  // P itself, about 1.1E+298 mWC, is a number within range.
  EXPECT_EQ(effects[0].control, "Text6");
  // A value of about 1.1e298 has 299 digits before the point, followed by the point and three
  // decimals.
  EXPECT_EQ(effects[0].text.size(), 299u + 4u) << effects[0];
  EXPECT_EQ(effects[0].text.find_first_not_of("0123456789"), 299u) << effects[0];
  EXPECT_EQ(effects[1], formula(std::string("啮合公式为：") + std::string(kOrificeFormulaBeyondRange)));
}

struct LossCase {
  const char* name;
  double Q, d, D;
  Effects effects;
};

// For the half bore the velocity is 0.7074 m/s and its head 0.0255 m; times the fitted 28.353, not
// the table's 28, this gives 0.723. When a field is written twice, the later blank is what remains
// on screen. An overflowing velocity still leaves the formula, since the fit itself succeeded.
TEST(OrificePressureLoss, ResultsFormulaAndMessagesInOrder) {
  const LossCase cases[] = {
      {"half bore", 20, 50, 100, {loss("0.723"), formula(kDefaultFormula)}},
      {"small orifice", 20, 30, 100, {loss("6.640"), formula(kDefaultFormula)}},
      {"large orifice", 20, 80, 100, {loss("0.027"), formula(kDefaultFormula)}},
      {"ratio at the lower end zero", 20, 0, 100, {loss("64.315"), formula(kDefaultFormula)}},
      {"ratio above the table", 20, 85, 100, {message(kOrificeRatioMessage), loss(" ")}},
      {"negative ratio", 20, -5, 100, {message(kOrificeRatioMessage), loss(" ")}},
      {"no bore: ratio counts as 0, then the data message",
       20,
       50,
       0,
       {loss("0.000"), loss(" "), message(kOrificeDataMessage)}},
      {"no flow: result, no formula, data message",
       0,
       50,
       100,
       {loss("0.000"), loss(" "), message(kOrificeDataMessage)}},
      {"both messages for one click",
       0,
       85,
       100,
       {message(kOrificeRatioMessage), loss(" "), loss(" "), message(kOrificeDataMessage)}},
      {"a bore beyond the range of numbers", 20, 50, HUGE_VAL, {loss(" "), message(kOutOfRangeMessage)}},
      {"an overflowing velocity", 1e300, 50, 100, {loss(" "), message(kOutOfRangeMessage), formula(kDefaultFormula)}},
  };
  const OrificeTable t = defaultTable();
  for (const auto& c : cases) EXPECT_EQ(pressureLoss(c.Q, c.d, c.D, t), c.effects) << c.name;
}

TEST(OrificePressureLoss, UnfittableTablesGiveTheirMessage) {
  OrificeTable equal = defaultTable();
  // 0.4 is already another ratio in the table.
  equal.ratios[2] = 0.4;
  EXPECT_EQ(pressureLoss(20, 50, 100, equal), (Effects{loss(" "), message(kOrificeEqualRatiosMessage)}));
  // Still followed by the data message when the flow is missing.
  EXPECT_EQ(pressureLoss(0, 50, 100, equal),
            (Effects{loss(" "), message(kOrificeEqualRatiosMessage), loss(" "), message(kOrificeDataMessage)}));
  OrificeTable noFit = defaultTable();
  noFit.ratios = {1, 2, 6, 7, 5, 3};
  EXPECT_EQ(pressureLoss(20, 50, 100, noFit), (Effects{loss(" "), message(kOrificeNoFitMessage)}));
  OrificeTable beyond = defaultTable();
  beyond.losses[0] = HUGE_VAL;
  EXPECT_EQ(pressureLoss(20, 50, 100, beyond), (Effects{loss(" "), message(kOutOfRangeMessage)}));
  // An infinite loss spoils both directions, as the losses are ordinates in one fit and abscissas
  // in the other.
  EXPECT_EQ(orificeDiameter(20, 0.723, 100, beyond), (Effects{diameter(" "), message(kOutOfRangeMessage)}));
}

struct DiameterCase {
  const char* name;
  double Q, P, D;
  Effects effects;
};

// The second fit is not the inverse of the first, so the loss of a 50 mm orifice comes back as
// 51.741. A loss of 5 means a coefficient near 196, where the curve dips to -4.31863, and times
// 100 mm that is shown unchecked. A missing bore is settled before a missing flow, but an infinite
// loss is reported even without a bore.
TEST(OrificeDiameter, ResultsAndTheOpenCases) {
  const DiameterCase cases[] = {
      {"back from the half-bore loss", 20, 0.723, 100, {diameter("51.741")}},
      {"the curve swings outside the table, no message", 20, 5, 100, {diameter("-431.863")}},
      {"no bore shows zero", 20, 5, 0, {diameter("0.000")}},
      {"no bore and no flow shows zero", 0, 0, 0, {diameter("0.000")}},
      {"no flow would divide by a zero velocity", 0, 5, 100, {diameter(" "), message(kOrificeNoFlowMessage)}},
      {"no flow and no loss", 0, 0, 100, {diameter(" "), message(kOrificeNoFlowMessage)}},
      {"a vanishing velocity", 1e-300, 5, 100, {diameter(" "), message(kOutOfRangeMessage)}},
      {"an overflowing coefficient", 20, 1e300, 100, {diameter(" "), message(kOutOfRangeMessage)}},
      {"a loss beyond the range of numbers", 20, HUGE_VAL, 0, {diameter(" "), message(kOutOfRangeMessage)}},
      // Large coefficients, where the powers of xi show in the last digits:
      // each the nearest double (MinGW-w64's pow gave .599, glibc's .300).
      {"a slow flow's powers rounded once", 1, 0.72, 100, {diameter("35115438096.600")}},
      {"a larger bore's powers rounded once", 9, 18.89, 200, {diameter("52118998742735.200")}},
  };
  const OrificeTable t = defaultTable();
  for (const auto& c : cases) EXPECT_EQ(orificeDiameter(c.Q, c.P, c.D, t), c.effects) << c.name;
}

TEST(OrificeDiameter, EqualLossCoefficientsCannotBeFitted) {
  OrificeTable t = defaultTable();
  // 12 is already another loss in the table, and the losses are the abscissas of this fit.
  t.losses[4] = 12;
  EXPECT_EQ(orificeDiameter(20, 0.723, 100, t), (Effects{diameter(" "), message(kOrificeEqualLossesMessage)}));
  // Fitting d/D over xi does not care about repeated d/D values.
  t = defaultTable();
  t.ratios[1] = t.ratios[0];
  // A single effect means the diameter alone; any failure would add a message.
  EXPECT_EQ(orificeDiameter(20, 0.723, 100, t).size(), 1u);
}

}  // namespace
