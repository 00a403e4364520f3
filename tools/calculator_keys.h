#pragma once
// The keys of the form `科学计算器` as the design lays them out: each button's
// control, caption and place, and the calculator key it presses. This table
// is the one place where the design's control arrays meet the calculator's
// own keys; the calculator itself never sees a control.

#include <array>
#include <string>
#include <string_view>

#include "tools/calculator.h"

namespace kelvaro::tools {

// Where a key sits: the left block (green box), the right block (red box), or
// the large "=" key between them.
enum class Block { Left, Right, Middle };

// One key as the form builds it: its caption, its control (`Command2` with
// index 4 is the button `Command2(4)`; index -1 for a single control), and
// its place in its block.
struct KeyRow {
  std::string_view caption;
  std::string_view control;
  int index;
  Key key;
  Block block;
  int row;
  int column;
};

// The 56 keys, row by row as they stand on the form. Two captions end in a
// blank ("X^2 ", "X^3 ").
extern const std::array<KeyRow, 56> kKeyTable;

// The control's objectName: "Command1(3)", or "Command11" for a single one.
std::string objectName(const KeyRow& row);

// The row of a key.
const KeyRow& keyRow(Key key);

// The `Frame3` "angle" options `Option2(0)` to `Option2(2)`.
struct AngleOption {
  std::string_view caption;
  int index;
  AngleUnit unit;
};
inline constexpr std::array<AngleOption, 3> kAngleOptions{{
    {"deg", 0, AngleUnit::Degree},
    {"rad", 1, AngleUnit::Radian},
    {"grd", 2, AngleUnit::Grad},
}};

}  // namespace kelvaro::tools
