#pragma once
// Reference data of the steam heating calculation: the saturated steam at the
// four pressures the form offers, and the enthalpy of saturated water at the
// condensate temperature.

#include <array>
#include <optional>
#include <string_view>

namespace kelvaro::heating {

// One entry of the steam pressure list, with the saturation temperature ts
// (℃) and the enthalpy of the saturated steam i″ (kJ/kg).
struct SteamPressure {
  std::string_view item;  // the list text, matched exactly
  double ts;
  double enthalpy;
};

// In the order the list shows them.
inline constexpr std::array<SteamPressure, 4> kSteamPressures{{
    {"0.2MPa", 120.23, 2706.9},
    {"0.4MPa", 143.62, 2738.5},
    {"0.7MPa", 164.96, 2762.9},
    {"0.8MPa", 170.42, 2768.4},
}};

// The entry whose list text equals `text` exactly (case and blanks count), or
// nullptr: a typed text equal to an item counts as chosen, anything else
// (the prompt, an empty text, "0.7mpa") as no choice.
const SteamPressure* findSteamPressure(std::string_view text);

// Enthalpy i′ (kJ/kg) of saturated water at t (℃), in 10 ℃ steps.
struct CondensatePoint {
  double t;
  double enthalpy;
};

inline constexpr std::array<CondensatePoint, 6> kCondensateTable{{
    {100, 419.06},
    {110, 461.32},
    {120, 503.7},
    {130, 546.3},
    {140, 589.1},
    {150, 632.2},
}};

// i′ at a condensate temperature from 100 to 150 ℃ by linear interpolation
// between the neighbouring table points (the first interval is closed at
// both ends, the others open below); nullopt outside the table.
std::optional<double> condensateEnthalpy(double t);

}  // namespace kelvaro::heating
