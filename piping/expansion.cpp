#include "piping/expansion.h"

#include <cmath>

namespace kelvaro::piping {

ExpansionResult expansionCal(double t2, double t1, double length) {
  const double d = t2 - t1;
  // The square term keeps the sign of the difference out: (d^2 x 0.526) is
  // always positive, so reversed temperatures give a different magnitude.
  const double s = (d * d * 0.526) + (d * 1118);
  const double expansion = (1e-5 * s) * length;
  ExpansionResult r;
  if (!std::isfinite(d)) {
    r.expansion = Outcome::outOfRange();
    return r;
  }
  r.difference = toText(d);
  r.expansion = Outcome::of(expansion);
  return r;
}

}  // namespace kelvaro::piping
