#pragma once
// Insulation wrapping: the wrapping thickness of a pipe (管子绝热包扎计算) and
// the outer surface temperature of an insulated tank wall (舱柜绝热包扎计算).
// Both forms write their one result with the mask "0.00".

#include <optional>
#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::piping {

// Messages of the pipe form, in the order the checks are made.
inline constexpr std::string_view kAmbientRangeMessage = KV_TR("Kelvaro", "环境温度请选择0~45度内   ");
inline constexpr std::string_view kSameTemperatureMessage = KV_TR("Kelvaro", "环境温度不能与包扎后的温度为同一值   ");
// A zero his would divide the temperature ratio by zero.
inline constexpr std::string_view kHeatTransferMessage = KV_TR("Kelvaro", "输入的传热系数数据有误   ");
inline constexpr std::string_view kPipeDiameterMessage = KV_TR("Kelvaro", "输入的管子外径数据有误   ");
// No outer diameter up to 999999 m balances the heat flow: a surface
// temperature on the other side of the ambient one, or a balance beyond reach.
inline constexpr std::string_view kNoThicknessMessage =
    KV_TR("Kelvaro", "按输入的数据求不出包扎厚度，请检查输入的数据   ");

// Messages of the tank form: a wrapping without thermal resistance, and a
// surface coefficient that cancels the wrapping's conductance.
inline constexpr std::string_view kTankThicknessMessage = KV_TR("Kelvaro", "输入的包扎厚度数据有误   ");
inline constexpr std::string_view kSurfaceCoefficientMessage = KV_TR("Kelvaro", "输入的换热系数数据有误   ");

// Both forms write their one result into this field. A message comes first
// and empties it, but for the pipe diameter's, which keeps the last
// thickness on screen.
inline constexpr std::string_view kInsulationResultField = "Text7";

// The typed values of the pipe form, read leniently: kis (Text1), his
// (Text2), tp (Text3), tis (Text4), ta (Text5), D0 in mm (Text6).
struct PipeInsulationInput {
  double kis = 0, his = 0, tp = 0, tis = 0, ta = 0, D0 = 0;
};

// The pipe wrapping thickness in mm, as the text of Text7.
Effects pipeInsulation(const PipeInsulationInput& in);

// The outer diameter of the wrapping in metres: the grid point m at which the
// stepping search m = 1E-10, m + 1E-6, m + 1E-6 + 1E-6, ... (accumulated sums,
// while m <= 999999) first has m >= D0m and 0 <= (m/2)·ln(m/D0m) − R < 1.
// std::nullopt when the search would run out without such a point. The point
// is found by bisection within each binade of m, where the accumulated sums
// advance by one fixed amount, so no input takes more than a few thousand
// evaluations. R and D0m must be finite, D0m > 0.
std::optional<double> outerDiameter(double R, double D0m);

// The typed values of the tank form: α (Text1), t1 (Text2), δ in mm (Text4),
// tw (Text3).
struct TankInsulationInput {
  double alpha = 0, t1 = 0, delta = 0, tw = 0;
};

// The outer surface temperature in ℃, as the text of Text7.
Effects tankInsulation(const TankInsulationInput& in);

}  // namespace kelvaro::piping
