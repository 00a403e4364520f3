#include "heating/heat_balance.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "heating/steam_tables.h"
#include "base/flows.h"
#include "base/numbers.h"
#include "base/texts.h"

namespace kelvaro::heating {
namespace {

// The texts of the messages, in the order the checks run.
constexpr std::string_view kHeatingTimeMessage = KV_TR("Kelvaro", "加热时间输入有误  ");
constexpr std::string_view kSteamPressureMessage = KV_TR("Kelvaro", "未选择蒸汽压力，请选择  ");
constexpr std::string_view kCondensateMessage = KV_TR("Kelvaro", "蒸汽凝水温度取值在100℃-150℃之间，否则计算错误");
constexpr std::string_view kOilTemperaturesMessage = KV_TR("Kelvaro", "热媒油的进出口温度输入有误  ");
constexpr std::string_view kPipeDiameterMessage = KV_TR("Kelvaro", "请按管子标准，输入管子外径  ");
constexpr std::string_view kVolumeNegativeMessage = KV_TR("Kelvaro", "货油舱舱容输入错误  ");
constexpr std::string_view kVolumeMissingMessage = KV_TR("Kelvaro", "请输入货油舱舱容  ");

bool allShowable(std::initializer_list<double> values) {
  for (double v : values)
    if (!isShowable(v)) return false;
  return true;
}

bool tankFinite(const TankInputs& t) {
  return allShowable({t.rho, t.V,  t.tStart, t.tEnd, t.C,  t.tau, t.t1, t.t2, t.t3, t.t4, t.t5, t.t6, t.F1,
                      t.F2,  t.F3, t.F4,     t.F5,   t.F6, t.F7,  t.F8, t.k1, t.k2, t.k3, t.k4, t.k5});
}

bool coilFinite(const CoilInputs& c) { return allShowable({c.d, c.Z, c.k}); }

// Every value that reaches a result field.
bool valuesFinite(const HeatingValues& v) {
  return allShowable({v.Q1.value_or(0), v.Q2, v.Q, v.flow.value_or(0), v.F.value_or(0), v.L, v.l, v.R});
}

// Mean oil temperature: the final temperature counts twice.
double meanOilTemperature(const TankInputs& t) { return (t.tStart + 2 * t.tEnd) / 3; }

// Heat lost through the eight boundary areas, in W. The four neighbouring
// tanks share the one coefficient k5.
double boundaryLoss(const TankInputs& t, double tm) {
  return t.k1 * t.F1 * (tm - t.t1) + t.k2 * t.F2 * (tm - t.t1) + t.k3 * t.F3 * (tm - t.t2) + t.k4 * t.F4 * (tm - t.t2) +
         t.k5 * (t.F5 * (tm - t.t3) + t.F6 * (tm - t.t4) + t.F7 * (tm - t.t5) + t.F8 * (tm - t.t6));
}

// The coil and the tank, the last steps both media share: the pipe check,
// L and l from the surface, then the volume checks and R. An unset F counts
// as 0 here.
Stop coilAndTank(const TankInputs& tank, const CoilInputs& coil, HeatingValues& v) {
  if (coil.d <= 0) return Stop::PipeDiameter;
  const double F = v.F.value_or(0);
  v.L = 1000 * F / (pi() * coil.d);  // d in mm
  v.l = v.L / coil.Z;
  // V already entered Q1; it is tested only now.
  if (tank.V < 0) return Stop::VolumeNegative;
  if (tank.V == 0) return Stop::VolumeMissing;
  v.R = F / tank.V;
  return Stop::None;
}

// A calculation that passed every check still has no result to show when a
// typed number was beyond the range of a double or a result overflowed (or
// divided by zero: Z = 0 in l = L/Z).
Calculation finish(Stop stop, const HeatingValues& v, bool inputsFinite) {
  if (stop != Stop::None) return {stop, {}};
  if (!inputsFinite || !valuesFinite(v)) return {Stop::OutOfRange, {}};
  return {Stop::None, v};
}

}  // namespace

std::string_view messageOf(Stop stop) {
  switch (stop) {
    case Stop::None:
      return {};
    case Stop::HeatingTime:
      return kHeatingTimeMessage;
    case Stop::SteamPressure:
      return kSteamPressureMessage;
    case Stop::CondensateTemperature:
      return kCondensateMessage;
    case Stop::OilTemperatures:
      return kOilTemperaturesMessage;
    case Stop::PipeDiameter:
      return kPipeDiameterMessage;
    case Stop::VolumeNegative:
      return kVolumeNegativeMessage;
    case Stop::VolumeMissing:
      return kVolumeMissingMessage;
    case Stop::OutOfRange:
      return kOutOfRangeMessage;
  }
  return kOutOfRangeMessage;
}

Calculation calculateSteam(const SteamInputs& in) {
  const bool inputsFinite = tankFinite(in) && coilFinite(in) && std::isfinite(in.tCondensate);
  HeatingValues v;
  v.tm = meanOilTemperature(in);

  // Warming-up heat in kJ/h; no heating time leaves it unset, silently.
  if (in.tau < 0) return {Stop::HeatingTime, {}};
  if (in.tau > 0) v.Q1 = in.rho * in.C * in.V * (in.tEnd - in.tStart) / in.tau;

  // 3.6 turns W into kJ/h.
  v.Q2 = 3.6 * boundaryLoss(in, v.tm);
  v.Q = v.Q1.value_or(0) + v.Q2;

  const SteamPressure* steam = findSteamPressure(in.pressure);
  if (!steam) return {Stop::SteamPressure, {}};
  const std::optional<double> condensate = condensateEnthalpy(in.tCondensate);
  if (!condensate) return {Stop::CondensateTemperature, {}};

  // 0.95: the share of the steam's heat the coil gives off.
  if (*condensate != steam->enthalpy) v.flow = v.Q / (0.95 * (steam->enthalpy - *condensate));

  v.tsm = (steam->ts + in.tCondensate) / 2;
  // Q in kJ/h becomes W by 1000/3600; the coil coefficient enters as 0.9·k.
  const double kc = 0.9 * in.k;
  if (kc != 0 && v.tsm != v.tm) v.F = 1000 * v.Q / (3600 * kc * (v.tsm - v.tm));

  return finish(coilAndTank(in, in, v), v, inputsFinite);
}

Calculation calculateOil(const OilInputs& in) {
  const bool inputsFinite = tankFinite(in) && coilFinite(in) && allShowable({in.tInlet, in.tOutlet, in.CT});
  HeatingValues v;
  v.tm = meanOilTemperature(in);

  // Warming-up heat in kW; no heating time leaves it unset, silently.
  if (in.tau < 0) return {Stop::HeatingTime, {}};
  if (in.tau > 0) v.Q1 = in.rho * in.C * (in.tEnd - in.tStart) * in.V / (3600 * in.tau);

  v.Q2 = boundaryLoss(in, v.tm) / 1000;  // W to kW
  v.Q = v.Q1.value_or(0) + v.Q2;

  // The thermal oil must give off heat on its way through the coil.
  if (!(in.CT * (in.tOutlet - in.tInlet) < 0)) return {Stop::OilTemperatures, {}};
  v.flow = 3600 * v.Q / (in.CT * (in.tInlet - in.tOutlet));

  // The outlet temperature counts twice in the mean.
  v.tsm = (in.tInlet + 2 * in.tOutlet) / 3;
  // Q is already in kW, so no factor 3600 here.
  const double kc = 0.9 * in.k;
  if (kc != 0 && v.tsm != v.tm) v.F = 1000 * v.Q / (kc * (v.tsm - v.tm));

  return finish(coilAndTank(in, in, v), v, inputsFinite);
}

Effects answer(const Calculation& c) {
  if (!c.ok()) return {Effect::message(messageOf(c.stop))};
  const HeatingValues& v = c.values;
  auto shortest = [](const std::optional<double>& x) { return x ? toText(*x) : std::string(); };
  const std::string texts[] = {
      shortest(v.Q1),
      toText(v.Q2),
      toText(v.Q),
      shortest(v.flow),
      v.F ? formatFixedValue(*v.F, 3) : std::string(),
      formatFixedValue(v.L, 3),
      formatFixedValue(v.l, 3),
      formatFixedValue(v.R, 6),
  };
  const std::optional<double> computed[] = {v.Q1, v.Q2, v.Q, v.flow, v.F, v.L, v.l, v.R};
  Effects effects;
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    effects.push_back(Effect::write(kResultFields[i], texts[i]));
    effects.back().value = computed[i];
  }
  return effects;
}

}  // namespace kelvaro::heating
