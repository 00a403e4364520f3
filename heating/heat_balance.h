#pragma once
// The heat balance of one cargo oil tank and the size of its heating coil,
// for steam and for thermal oil. The forms read their fields leniently, fill
// the inputs below, and apply the effects (the message, or the result texts)
// that the calculation hands them.

#include <array>
#include <optional>
#include <string_view>

#include "base/effects.h"

namespace kelvaro::heating {

// The oil, the tank and its eight boundary areas: the inputs both heating
// media share. Temperatures in ℃, areas in m², coefficients in W/(m²·K).
struct TankInputs {
  double rho = 0;                         // ρ, specific mass of the oil, kg/m³
  double V = 0;                           // tank volume, m³
  double tStart = 0;                      // t′, initial oil temperature
  double tEnd = 0;                        // t″, final oil temperature
  double C = 0;                           // specific heat of the oil, kJ/(kg·K)
  double tau = 0;                         // τ, heating time, h
  double t1 = 0;                          // sea water
  double t2 = 0;                          // outside air
  double t3 = 0, t4 = 0, t5 = 0, t6 = 0;  // neighbouring tanks NO.1 to NO.4
  double F1 = 0;                          // side shell below the waterline (against t1)
  double F2 = 0;                          // bottom (against t1)
  double F3 = 0;                          // side shell above the waterline (against t2)
  double F4 = 0;                          // deck (against t2)
  double F5 = 0, F6 = 0, F7 = 0, F8 = 0;  // neighbouring tanks (against t3 to t6)
  double k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // for F1 to F4
  double k5 = 0;                          // for all four neighbouring tanks
};

// The coil pipe; its inside diameter is only shown on the calculation sheet.
struct CoilInputs {
  double d = 0;  // outside diameter, mm
  double Z = 0;  // number of parallel passes
  double k = 0;  // coil heat-transfer coefficient, W/(m²·K)
};

struct SteamInputs : TankInputs, CoilInputs {
  std::string_view pressure;  // the text of the steam pressure list
  double tCondensate = 0;     // t″s, condensate temperature, ℃
};

struct OilInputs : TankInputs, CoilInputs {
  double tInlet = 0;   // t′s, thermal oil inlet temperature, ℃
  double tOutlet = 0;  // t″s, thermal oil outlet temperature, ℃
  double CT = 0;       // specific heat of the thermal oil, kJ/(kg·K)
};

// Why a calculation stopped. Only the first failing check is reported.
enum class Stop {
  None,
  HeatingTime,            // τ < 0
  SteamPressure,          // the list text is none of the four pressures
  CondensateTemperature,  // t″s outside 100 to 150 ℃
  OilTemperatures,        // CT·(t″s − t′s) not below 0
  PipeDiameter,           // d ≤ 0
  VolumeNegative,         // V < 0
  VolumeMissing,          // V = 0
  OutOfRange,             // a typed number or a result is not finite
};

// The message box text of a stop (empty for Stop::None).
std::string_view messageOf(Stop stop);

// The values of a finished calculation. An unset value was left uncomputed
// without a message and counts as 0 wherever it enters a later formula.
// Steam: heats in kJ/h, flow = G, the steam consumption. Thermal oil: heats in
// kW, flow = Qt, the thermal-oil flow. Both flows in kg/h.
struct HeatingValues {
  double tm = 0;               // mean oil temperature
  double tsm = 0;              // mean temperature of the heating medium
  std::optional<double> Q1;    // warming-up heat; unset when τ = 0
  double Q2 = 0;               // heat lost through the boundaries
  double Q = 0;                // Q1 + Q2
  std::optional<double> flow;  // unset when it cannot be formed (steam: i′ = i″)
  std::optional<double> F;     // heating surface, m²; unset when 0.9·k = 0 or tsm = tm
  double L = 0;                // coil length, m
  double l = 0;                // length of each parallel pass, m
  double R = 0;                // heating surface per tank volume, m²/m³
};

struct Calculation {
  Stop stop = Stop::None;
  HeatingValues values;  // meaningful only when stop is Stop::None
  bool ok() const { return stop == Stop::None; }
};

Calculation calculateSteam(const SteamInputs& in);
Calculation calculateOil(const OilInputs& in);

// The eight result fields, in the order the calculate button writes them:
// Q1, Q2, Q, the flow, F, L, l, R.
inline constexpr std::array<std::string_view, 8> kResultFields{"Text23", "Text24", "Text25", "Text26",
                                                               "Text29", "Text30", "Text31", "Text32"};

// What the calculate button does with a calculation: a stop shows its message
// and writes nothing (the result fields keep what they show); otherwise the
// eight results are written in their order: Q1, Q2, Q and the flow by the
// number-to-text conversion (an unset one empty), F, L and l to three
// decimals (an unset F empty), R to six.
Effects answer(const Calculation& calculation);
inline Effects answerSteam(const SteamInputs& in) { return answer(calculateSteam(in)); }
inline Effects answerOil(const OilInputs& in) { return answer(calculateOil(in)); }

}  // namespace kelvaro::heating
