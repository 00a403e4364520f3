#include "heating/steam_tables.h"

namespace kelvaro::heating {

const SteamPressure* findSteamPressure(std::string_view text) {
  for (const SteamPressure& p : kSteamPressures)
    if (p.item == text) return &p;
  return nullptr;
}

std::optional<double> condensateEnthalpy(double t) {
  // Comparisons written so that NaN falls outside as well.
  if (!(t >= kCondensateTable.front().t && t <= kCondensateTable.back().t)) return std::nullopt;
  // The interval (ta, tb] holding t; 100 itself belongs to the first one.
  std::size_t b = 1;
  while (b + 1 < kCondensateTable.size() && t > kCondensateTable[b].t) ++b;
  const CondensatePoint& lo = kCondensateTable[b - 1];
  const CondensatePoint& hi = kCondensateTable[b];
  // The step is always 10 ℃; the difference of the two table values is
  // scaled by the distance into the step, in this order.
  return lo.enthalpy + (hi.enthalpy - lo.enthalpy) * (t - lo.t) / 10;
}

}  // namespace kelvaro::heating
