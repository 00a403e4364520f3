#pragma once
// The sag of a steel wire fixed at one end and led over a pulley at the
// other, tensioned by a hanging weight, and the description of its form.

#include <array>
#include <string_view>

#include "base/flows.h"
#include "base/texts.h"

namespace kelvaro::tools::sag {

// The weight of the wire in g/m for a diameter d in mm: pi x 7.85 / 4 x d^2.
double wireWeight(double d);

// The sag f in mm at x metres from the fixed end of a span of L metres, for a
// wire of d mm tensioned by G kg: ((w x x) x (L - x)) / (G x 1.98). A weight
// that is not positive is rejected; typed numbers beyond the range of a
// double, or a sag too large for one, are out of range. x and L are not
// tested: x beyond L gives a negative sag.
Outcome cal(double d, double x, double L, double G);

// The form `挠度计算`, flow A over cal(d, x, L, G).

// One input row: the caption label, the text box, its unit label Label5(unit).
struct Input {
  std::string_view label;
  std::string_view caption;
  std::string_view field;
  std::string_view designed;  // the designed text, emptied on Load
  int unitIndex;
  std::string_view unit;
};

// In the order cal takes them: d, x, L, G.
inline constexpr std::array<Input, 4> kInputs{{
    {"Label8", KV_TR("Kelvaro", "d--钢丝直径"), "Text1", "0", 2, "mm"},
    {"Label9", KV_TR("Kelvaro", "x--任意点到端点距离"), "Text2", "0", 5, "m"},
    {"Label2", KV_TR("Kelvaro", "L--两端点的距离"), "Text3", "0", 0, "m"},
    {"Label3", KV_TR("Kelvaro", "G--重锤重量"), "Text4", "1", 3, KV_TR("Kelvaro", "Kg")},
}};

inline constexpr std::string_view kFormName = KV_TR("Kelvaro", "挠度计算");
inline constexpr std::string_view kCaption = KV_TR("Kelvaro", "拉线挠度计算");
inline constexpr std::string_view kTitle = KV_TR("Kelvaro", "拉 线 挠 度 计 算");  // Label1
inline constexpr std::string_view kDrawingFrame = KV_TR("Kelvaro", "图形");        // Frame1, holds Image1

// The result: Label4 over Text5, unit Label5(4).
inline constexpr std::string_view kResultHeading = KV_TR("Kelvaro", "挠度值");
inline constexpr std::string_view kResultField = "Text5";
inline constexpr std::string_view kResultDesigned = "0";
inline constexpr int kResultUnitIndex = 4;
inline constexpr std::string_view kResultUnit = "mm";

// The decimal-places group Option1..Option3 with its caption Label10; there is
// no option for the result text itself. Three places at start.
inline constexpr std::string_view kPlacesCaption = KV_TR("Kelvaro", "计算结果数据小数位数");
inline constexpr std::array<int, 3> kPlaces{1, 2, 3};
inline constexpr int kStartPlaces = 3;

inline constexpr std::string_view kClearCaption = KV_TR("Kelvaro", "清  除");  // Command1, two blanks

// The note frame Frame2 with Label7.
inline constexpr std::string_view kNoteFrame = KV_TR("Kelvaro", "说明");
inline constexpr std::string_view kNote = KV_TR("Kelvaro", "钢丝的密度为7.85*10**3  kg/m**3");

// Shown by the calculate button for a weight that is not positive (two
// trailing blanks).
inline constexpr std::string_view kWeightMessage =
    KV_TR("Kelvaro", "未输入重锤的重量，请输入重锤的重量,且重锤的重量必须大于零  ");

// What Load, the clear button and the back button empty (G too, although
// designed "1").
inline constexpr std::array<std::string_view, 5> kEmptied{"Text1", "Text2", "Text3", "Text4", "Text5"};

// Flow A over cal: the calculate button (announced) and the option clicks
// (silent) with the typed values read.
Effects respond(double d, double x, double L, double G, Places places, bool announce);

}  // namespace kelvaro::tools::sag
