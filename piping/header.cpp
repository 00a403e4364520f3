#include "piping/header.h"

#include <algorithm>
#include <cmath>

#include "base/flows.h"
#include "base/numbers.h"

namespace kelvaro::piping {

std::string branchCountEntry(int n) { return fillIn(kBranchCountEntry, {std::to_string(n)}); }

std::string branchLabel(int i) { return fillIn(kBranchLabel, {std::to_string(i + 1)}); }

int chosenDiameter(double h) {
  // Compared as a double: a bore of any size is simply too large, and never
  // has to fit a whole-number type first.
  if (!(h >= 1 && h <= 400)) return 0;
  const auto it = std::find_if(kNominalDiameters.begin(), kNominalDiameters.end(), [h](int dn) { return dn >= h; });
  return *it;
}

Effects headerBore(std::span<const double, 10> bores) {
  double S = bores[0] * bores[0] + bores[1] * bores[1];
  for (std::size_t i = 2; i < bores.size(); ++i) S = S + bores[i] * bores[i];
  const double D = std::sqrt(S);
  if (!isShowable(D)) return {Effect::emptied("Text2"), Effect::message(kOutOfRangeMessage), Effect::emptied("Text3")};
  const double h = std::floor(D);
  Effects effects{Effect::write("Text2", formatFixedValue(D, 2), D)};
  if (h > 400) effects.push_back(Effect::message(kHeaderTooLargeMessage));
  effects.push_back(Effect::write("Text3", std::to_string(chosenDiameter(h)), chosenDiameter(h)));
  return effects;
}

}  // namespace kelvaro::piping
