#pragma once
// The keys of the form `科学计算器` as the design lays them out: each button's
// control, caption and place, and the calculator key it presses. This table
// is the one place where the design's control arrays meet the calculator's
// own keys; the calculator itself never sees a control.

#include <array>
#include <optional>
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

// The keyboard on the calculator, as on desktop calculators: each character
// typed (or pasted) that presses a key, and the keys named in Qt's portable
// text ("Return", "Esc") that press one. The keyboard presses the same keys
// as the buttons; what a key does stays the key's own.
struct KeyboardKey {
  std::string_view typed;
  Key key;
};
inline constexpr std::array<KeyboardKey, 18> kTypedKeys{{
    {"0", Key::Digit0},
    {"1", Key::Digit1},
    {"2", Key::Digit2},
    {"3", Key::Digit3},
    {"4", Key::Digit4},
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"7", Key::Digit7},
    {"8", Key::Digit8},
    {"9", Key::Digit9},
    {".", Key::Point},
    {"+", Key::Plus},
    {"-", Key::Minus},
    {"*", Key::Multiply},
    {"/", Key::Divide},
    {"^", Key::Power},
    {"%", Key::Percent},
    {"=", Key::Equals},
}};
// Enter always gives the result; Esc clears all, as on desktop calculators,
// and Delete the entry only.
inline constexpr std::array<KeyboardKey, 5> kNamedKeys{{
    {"Return", Key::Equals},
    {"Enter", Key::Equals},
    {"Backspace", Key::Back},
    {"Esc", Key::AllClear},
    {"Del", Key::Clear},
}};

// The key a character or a named key presses, if any.
std::optional<Key> typedKey(std::string_view character);
std::optional<Key> namedKey(std::string_view portableName);

// Text pasted into the calculator. A number (what "copy" puts on the
// clipboard, or any text the lenient reading takes whole, blanks dropped) is
// entered as if it had been typed; a text of typed keys and blanks only
// ("2+3*4=") is typed key by key, up to the first key that raises a message;
// any other text changes nothing. The messages, then what the form shows.
Effects pasteInto(Calculator& calculator, std::string_view text);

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
