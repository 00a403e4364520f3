#pragma once
// The sag of a steel wire fixed at one end and led over a pulley at the
// other, tensioned by a hanging weight.

#include <string_view>

#include "shell/flows.h"

namespace kelvaro::tools::sag {

// Shown when the hanging weight is not positive (two trailing blanks).
inline constexpr std::string_view kWeightMessage =
    "未输入重锤的重量，请输入重锤的重量,且重锤的重量必须大于零  ";

// The weight of the wire in g/m for a diameter d in mm: pi x 7.85 / 4 x d^2.
double wireWeight(double d);

// The sag f in mm at x metres from the fixed end of a span of L metres, for a
// wire of d mm tensioned by G kg: ((w x x) x (L - x)) / (G x 1.98). A weight
// that is not positive is rejected; typed numbers beyond the range of a
// double, or a sag too large for one, are out of range. x and L are not
// tested: x beyond L gives a negative sag.
Outcome cal(double d, double x, double L, double G);

}  // namespace kelvaro::tools::sag
