#include "piping/insulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/elementary.h"
#include "base/flows.h"
#include "base/numbers.h"

namespace kelvaro::piping {

namespace {

// The stepping search for the outer diameter: its start, its step and the
// last value of m it still tries, all in metres.
constexpr double kStart = 1e-10;
constexpr double kStep = 1e-6;
constexpr double kLast = 999999;

// A message, and the result field emptied.
Effects fails(std::string_view message) { return {Effect::message(message), Effect::emptied(kInsulationResultField)}; }

// The heat balance of the cylindrical layer, as the search evaluates it.
struct Balance {
  double R;
  double D0m;

  double f(double m) const { return (m * 0.5) * ln(m / D0m); }
  // f − R rounded down is 0.
  bool stops(double m) const { return m >= D0m && std::floor(f(m) - R) == 0; }
  // f has reached R. For m >= D0m the computed f grows by thousands of its
  // own units in the last place from one grid point to the next (m/D0m moves
  // by at least 1E-12 of itself), so this holds from one grid point on and
  // never fails again: the first point where it holds is the only candidate.
  bool reached(double m) const { return m >= D0m && f(m) - R >= 0; }
};

// The first point of a run of `count` + 1 grid points first + k·d (k = 0 …
// count) where `reached` holds, given that it holds at the last one.
double firstReached(const Balance& b, double first, double d, std::int64_t count) {
  std::int64_t lo = 0, hi = count;  // reached at hi, not known below it
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (b.reached(first + static_cast<double>(mid) * d)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return first + static_cast<double>(lo) * d;
}

// The largest k >= -1 with first + (k + margin)·d still below `bound` (or at
// most `bound` when `inclusive`); starts from the estimate and corrects it.
std::int64_t lastIndexBelow(double first, double d, double bound, int margin, bool inclusive) {
  auto fits = [&](std::int64_t k) {
    const double x = first + static_cast<double>(k + margin) * d;
    return inclusive ? x <= bound : x < bound;
  };
  std::int64_t k = static_cast<std::int64_t>(std::floor((bound - first) / d)) - margin;
  if (k < -1) k = -1;
  while (k >= 0 && !fits(k)) --k;
  while (fits(k + 1)) ++k;
  return k;
}

}  // namespace

std::optional<double> outerDiameter(double R, double D0m) {
  const Balance b{R, D0m};
  // The grid is the sequence of accumulated sums m + 1E-6. While m and the
  // sum stay in one binade [2^(e-1), 2^e), every sum is rounded to the same
  // multiple of that binade's unit: whether 1E-6 falls on a tie between two
  // multiples does not depend on m, and after a tie the sum is even, so all
  // further ties go the same way. From the second point of a binade on, the
  // grid is thus an arithmetic progression, and `reached` is monotone along
  // it: bisection finds its first point exactly. The few sums near the end of
  // a binade, where the rounding unit changes, are added one by one.
  double m = kStart;
  while (m <= kLast) {
    if (b.reached(m)) return b.stops(m) ? std::optional(m) : std::nullopt;
    const double next = m + kStep;
    int e = 0;
    std::frexp(m, &e);
    const double top = std::ldexp(1.0, e);
    if (next < top && next + kStep < top) {
      const double d = (next + kStep) - next;
      // next + k·d for k <= count are grid points of this binade (two steps
      // of margin before its end) that the search still tries.
      const std::int64_t count =
          std::min(lastIndexBelow(next, d, top, 2, false), lastIndexBelow(next, d, kLast, 0, true));
      if (count >= 1) {
        const double last = next + static_cast<double>(count) * d;
        if (b.reached(last)) {
          const double found = firstReached(b, next, d, count);
          return b.stops(found) ? std::optional(found) : std::nullopt;
        }
        m = last + kStep;
        continue;
      }
    }
    m = next;
  }
  return std::nullopt;
}

Effects pipeInsulation(const PipeInsulationInput& in) {
  const double D0m = 1e-3 * in.D0;
  if (in.ta < 0 || in.ta > 45) return fails(kAmbientRangeMessage);
  // Rounded down to a whole number; a negative difference passes.
  if (std::floor(in.tis - in.ta) == 0) return fails(kSameTemperatureMessage);
  if (!std::isfinite(in.kis) || !std::isfinite(in.his) || !std::isfinite(in.tp) || !std::isfinite(in.tis)) {
    return fails(kOutOfRangeMessage);
  }
  if (in.his == 0) return fails(kHeatTransferMessage);
  const double R = ((in.tp - in.ta) * in.kis) / ((in.tis - in.ta) * in.his);
  if (!std::isfinite(R)) return fails(kOutOfRangeMessage);
  // The diameter message leaves the last thickness on screen.
  if (D0m <= 0) return {Effect::message(kPipeDiameterMessage)};
  if (!std::isfinite(D0m)) return fails(kOutOfRangeMessage);
  const std::optional<double> Dis = outerDiameter(R, D0m);
  if (!Dis) return fails(kNoThicknessMessage);
  const double thickness = 1e3 * ((*Dis - D0m) * 0.5);
  return {Effect::write(kInsulationResultField, formatFixedValue(thickness, 2), thickness)};
}

Effects tankInsulation(const TankInsulationInput& in) {
  if (!std::isfinite(in.alpha) || !std::isfinite(in.t1) || !std::isfinite(in.delta) || !std::isfinite(in.tw)) {
    return fails(kOutOfRangeMessage);
  }
  // δ in mm over a conductivity of 0.045 W/(m·K), plus the other layers.
  const double R = in.delta / 45 + 0.6265;
  if (R == 0) return fails(kTankThicknessMessage);
  const double conductance = in.alpha + (1 / R);
  if (conductance == 0) return fails(kSurfaceCoefficientMessage);
  const double t = ((in.t1 / R) + (in.tw * in.alpha)) / conductance;
  if (!isShowable(t)) return fails(kOutOfRangeMessage);
  return {Effect::write(kInsulationResultField, formatFixedValue(t, 2), t)};
}

}  // namespace kelvaro::piping
