#pragma once
// Thermal expansion of a steel pipe run between its lowest and highest
// temperature: dL = 1e-5 x [1118 (t2 - t1) + 0.526 (t2 - t1)^2] x L, with dL
// in mm, t in degrees Celsius and L in m (a linear coefficient of 11.18e-6 /K).

#include <string>

#include "base/flows.h"

namespace kelvaro::piping {

struct ExpansionResult {
  std::string difference;  // the temperature-difference text, t2 - t1
  Outcome expansion;       // dL in mm
};

// The pipe expansion form's `cal`. Nothing is tested: t1 may exceed t2 and L
// may be zero or negative.
ExpansionResult expansionCal(double t2, double t1, double length);

// The calculate button (announced) and the option clicks (silent): flow A of
// dL into Text4, with no message of its own, then the difference into Text6,
// emptied when there is no result.
Effects expansionEffects(double t2, double t1, double length, Places places, bool announce);

}  // namespace kelvaro::piping
