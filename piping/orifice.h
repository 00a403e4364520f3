#pragma once
// The orifice plate: the local pressure loss across a throttling orifice in a
// pipe, and the orifice diameter for a wanted loss, both through a polynomial
// fitted to the editable table of the loss coefficient xi against d/D.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::piping {

// The loss-coefficient table as designed (`Text1`(0..5) and `Text2`(0..5)).
inline constexpr std::array<std::string_view, 6> kOrificeRatioTexts{"0.3", "0.4", "0.5", "0.6", "0.7", "0.8"};
inline constexpr std::array<std::string_view, 6> kOrificeLossTexts{"260", "90", "28", "12", "4", "1.3"};

// The form's own messages.
inline constexpr std::string_view kOrificeRatioMessage = KV_TR("Kelvaro", "输入的节流孔径不符合本程序的要求   ");
inline constexpr std::string_view kOrificeDataMessage = KV_TR("Kelvaro", "输入的已知数据有误  ");
// The table cannot be fitted: two equal abscissas (the d/D row for the
// pressure loss, the xi row for the orifice), or no curve with equal
// alternating errors through the points.
inline constexpr std::string_view kOrificeEqualRatiosMessage =
    KV_TR("Kelvaro", "实验数据中节流孔径与管子内径比d/D有相同的数值，无法拟合公式，请检查实验数据。");
inline constexpr std::string_view kOrificeEqualLossesMessage =
    KV_TR("Kelvaro", "实验数据中局部损失系数ξ有相同的数值，无法拟合公式，请检查实验数据。");
inline constexpr std::string_view kOrificeNoFitMessage = KV_TR("Kelvaro", "实验数据无法拟合公式，请检查实验数据。");
// The orifice from a pressure loss with no flow: the required coefficient
// would divide by a zero velocity.
inline constexpr std::string_view kOrificeNoFlowMessage =
    KV_TR("Kelvaro", "流体流量Q为0时无法求出节流孔径，请检查输入的数据。");

// How a fit ended.
enum class FitStatus {
  Ok,
  EqualAbscissas,  // two reference abscissas are equal
  NoEqualError,    // the alternating-error term vanishes (h(m) = 0)
  NotFinite,       // the coefficients overflowed
};

// The minimax polynomial fit through reference points. x and y hold n points,
// m is the number of terms wanted (lowered to n - 1 and to 19), a receives
// a(0)..a(m-1), the power coefficients, and a(m), the equal error at the
// reference points (-0 when the points lie exactly on the curve); a must hold
// at least m + 1 elements for the m passed. The reference set is points 0 to
// m - 1 and point n - 1: with every point a reference point (n = m + 1, as
// both callers have it) one exchange pass is the whole fit, and that pass is
// all this routine does. On a failure a is left as far as it got.
FitStatus Pe_QuXian(std::span<const double> x, std::span<const double> y, int n, std::span<double> a, int& m);

// The flow velocity in the pipe in m/s from Q in m3/h and the bore D in mm;
// 0 when D = 0.
double orificeVelocity(double Q, double D);

// The caption of `Label23` for the coefficients a(0)..a(5): %1 the formula,
// "Y=…". A coefficient that cannot be shown as a number (the fit of a table
// near the top of the range of a double) leaves the formula unwritten: the
// caption says so in its place.
inline constexpr std::string_view kFormulaCaption = KV_TR("Kelvaro", "啮合公式为：%1");
inline constexpr std::string_view kOrificeFormulaBeyondRange =
    KV_TR("Kelvaro", "系数超出计算范围，无法写出，请检查实验数据。");
std::string formulaOf(std::span<const double, 6> a);
std::string fittedFormula(std::span<const double, 6> a);

// The result fields of the two calculations, and the label that shows the
// fitted formula once a pressure loss has been found with a flow and a bore.
inline constexpr std::string_view kLossField = "Text6";
inline constexpr std::string_view kOrificeField = "Text9";
inline constexpr std::string_view kFormulaLabel = "Label23";

// The table as read: d/D values and loss coefficients, index 0 to 5.
struct OrificeTable {
  std::array<double, 6> ratios;
  std::array<double, 6> losses;
};

// Both calculations answer a typed number beyond the range of a double (in
// the fields or the table) with a single blank and the out-of-range message,
// before anything else; so does a result that is not a finite number.

// The pressure loss (`Command2`): P in mWC for the bore D, the orifice d
// (both mm) and the flow Q (m3/h) into kLossField, and the formula shown.
Effects pressureLoss(double Q, double d, double D, const OrificeTable& table);

// The orifice diameter (`Command1`): d in mm for the bore D, the flow Q and
// the pressure loss P (mWC), into kOrificeField.
Effects orificeDiameter(double Q, double P, double D, const OrificeTable& table);

}  // namespace kelvaro::piping
