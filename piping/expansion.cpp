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

Effects expansionEffects(double t2, double t1, double length, Places places, bool announce) {
  const ExpansionResult r = expansionCal(t2, t1, length);
  Effects effects = flowA(r.expansion, places, announce, {.result = "Text4"});
  if (r.expansion.ok())
    effects.push_back(Effect::write("Text6", r.difference, t2 - t1));
  else
    effects.push_back(Effect::emptied("Text6"));
  return effects;
}

}  // namespace kelvaro::piping
