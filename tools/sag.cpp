#include "tools/sag.h"

#include "base/elementary.h"

namespace kelvaro::tools::sag {

// 1.9625 is 7.85 / 4: the density of steel in g/cm3 over four.
double wireWeight(double d) { return (pi() * 1.9625) * power(d, 2); }

Outcome cal(double d, double x, double L, double G) {
  const double w = wireWeight(d);
  const double divisor = G * 1.98;  // the pulley's factor, not 2 x G
  if (!(divisor > 0)) return Outcome::rejected();
  const double inputs[] = {d, x, L, G};
  if (!allFinite(inputs)) return Outcome::outOfRange();
  return Outcome::of(((w * x) * (L - x)) / divisor);
}

Effects respond(double d, double x, double L, double G, Places places, bool announce) {
  return flowA(cal(d, x, L, G), places, announce, {.result = kResultField, .message = kWeightMessage});
}

}  // namespace kelvaro::tools::sag
