#include "piping/orifice.h"

#include <cmath>

#include "base/elementary.h"
#include "base/flows.h"
#include "base/numbers.h"

namespace kelvaro::piping {
namespace {

// The terms the form asks of the fit, and the room the callers give it.
constexpr int kTerms = 5;
constexpr std::size_t kRoom = 21;

std::string_view fitMessage(FitStatus status, std::string_view equalAbscissas) {
  return status == FitStatus::EqualAbscissas ? equalAbscissas : kOrificeNoFitMessage;
}

// a(0) + a(1)*t + ... + a(5)*t^5, summed left to right.
double polynomial(std::span<const double, 6> a, double t) {
  double sum = a[0];
  for (int k = 1; k < 6; ++k) sum += a[k] * power(t, k);
  return sum;
}

// A failed calculation writes a single blank into its result field, then
// shows its message.
Effects fails(std::string_view field, std::string_view message) {
  return {Effect::write(field, " "), Effect::message(message)};
}

// A typed number beyond the range of a double, in the fields or the table.
bool typedBeyondRange(double a, double b, double c, const OrificeTable& table) {
  const double typed[] = {a, b, c};
  return !allFinite(typed) || !allFinite(table.ratios) || !allFinite(table.losses);
}

}  // namespace

FitStatus Pe_QuXian(std::span<const double> x, std::span<const double> y, int n, std::span<double> a, int& m) {
  for (int k = 0; k <= m; ++k) a[k] = 0;
  if (m >= n) m = n - 1;
  if (m >= 20) m = 19;

  // The reference set: the first m points and the last one.
  std::array<double, 20> X{}, h{};
  for (int k = 0; k <= m; ++k) {
    const int ix = k == m ? n - 1 : k;
    X[k] = x[ix];
    a[k] = y[ix];
    h[k] = k % 2 == 0 ? -1 : 1;
  }
  for (int i = 0; i <= m; ++i)
    for (int k = i + 1; k <= m; ++k)
      if (X[i] == X[k]) return FitStatus::EqualAbscissas;

  // Divided differences of the values and of the alternating signs.
  for (int j = 1; j <= m; ++j) {
    for (int k = m; k >= j; --k) {
      a[k] = (a[k] - a[k - 1]) / (X[k] - X[k - j]);
      h[k] = (h[k] - h[k - 1]) / (X[k] - X[k - j]);
    }
  }
  if (h[m] == 0) return FitStatus::NoEqualError;

  // The level error that removes the highest term.
  const double E = -a[m] / h[m];
  for (int k = 0; k <= m; ++k) a[k] = a[k] + E * h[k];

  // Newton form to power coefficients; going up, a(k+1) is still the value
  // from before this pass when a(k) uses it.
  for (int j = 1; j <= m - 1; ++j) {
    const double c = X[m - j - 1];
    for (int k = m - j - 1; k <= m - 2; ++k) a[k] = a[k] - c * a[k + 1];
  }
  a[m] = E == 0 ? -0.0 : std::fabs(E);

  for (int k = 0; k <= m; ++k)
    if (!std::isfinite(a[k])) return FitStatus::NotFinite;
  return FitStatus::Ok;
}

double orificeVelocity(double Q, double D) {
  if (D == 0) return 0;
  return 4e6 * Q / (D * D * pi() * 3600);
}

std::string formulaOf(std::span<const double, 6> a) {
  static constexpr std::string_view kPowers[6] = {"", "*X", "*X^2", "*X^3", "*X^4", "*X^5"};
  for (const double c : a)
    if (!isShowable(c)) return std::string(kOrificeFormulaBeyondRange);
  std::string caption = "Y=";
  for (int i = 0; i < 6; ++i) {
    std::string s = formatFixedValue(a[i], 3);
    if (i > 0 && readStrict(s) > 0) s = "+" + s;
    caption += s;
    caption += kPowers[i];
  }
  return caption;
}

std::string fittedFormula(std::span<const double, 6> a) { return fillIn(kFormulaCaption, {formulaOf(a)}); }

Effects pressureLoss(double Q, double d, double D, const OrificeTable& table) {
  if (typedBeyondRange(Q, d, D, table)) return fails(kLossField, kOutOfRangeMessage);
  Effects effects;
  auto fail = [&](std::string_view message) {
    const Effects f = fails(kLossField, message);
    effects.insert(effects.end(), f.begin(), f.end());
  };
  double r = 0, v = 0;  // unset without a bore
  if (D != 0) {
    r = d / D;
    v = orificeVelocity(Q, D);
  }
  const double rmax = table.ratios[5];
  if (0 <= r && r <= rmax) {
    std::array<double, kRoom> a{};
    int m = 6;
    const FitStatus status = Pe_QuXian(table.ratios, table.losses, 6, a, m);
    if (status != FitStatus::Ok) {
      fail(fitMessage(status, kOrificeEqualRatiosMessage));
    } else {
      // All six elements, the last being the equal error of the fit.
      const std::span<const double, 6> terms(a.data(), 6);
      const double xi = polynomial(terms, r);
      const double P = (v * v / 19.62) * xi;
      if (isShowable(P)) {
        effects.push_back(Effect::write(kLossField, formatFixedValue(P, 3), P));
      } else {
        fail(kOutOfRangeMessage);
      }
      if (Q != 0 && D != 0) effects.push_back(Effect::show(kFormulaLabel, kFormulaCaption, {formulaOf(terms)}));
    }
  } else {
    // This one message comes before its blank.
    effects.push_back(Effect::message(kOrificeRatioMessage));
    effects.push_back(Effect::write(kLossField, " "));
  }
  if (Q == 0 || D == 0) fail(kOrificeDataMessage);
  return effects;
}

Effects orificeDiameter(double Q, double P, double D, const OrificeTable& table) {
  auto fail = [](std::string_view message) { return fails(kOrificeField, message); };
  if (typedBeyondRange(Q, P, D, table)) return fail(kOutOfRangeMessage);
  double xir = 0;  // unset without a bore
  if (D != 0) {
    const double v = orificeVelocity(Q, D);
    if (Q == 0) return fail(kOrificeNoFlowMessage);
    xir = 9.81 * (2 * P) / (v * v);
    if (!isShowable(xir)) return fail(kOutOfRangeMessage);
  }
  // The roles swapped: d/D as a curve over xi.
  std::array<double, kRoom> a{};
  int m = kTerms;
  const FitStatus status = Pe_QuXian(table.losses, table.ratios, 6, a, m);
  if (status != FitStatus::Ok) return fail(fitMessage(status, kOrificeEqualLossesMessage));
  // The equal-error element a(5) is multiplied by 0 and drops out.
  const double r = a[0] + a[1] * xir + a[2] * power(xir, 2) + a[3] * power(xir, 3) + a[4] * power(xir, 4) +
                   (0 * a[5]) * power(xir, 5);
  const double dd = D * r;
  if (!isShowable(dd)) return fail(kOutOfRangeMessage);
  return {Effect::write(kOrificeField, formatFixedValue(dd, 3), dd)};
}

}  // namespace kelvaro::piping
