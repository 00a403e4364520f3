/*
 * Holds the table that ties each calculator key to its button, and turns keyboard or pasted text
 * into calculator input. The form builds its buttons from the table and finds a key's button again
 * through `keyRow` and `objectName`, so both directions rest on the same rows. A paste takes one
 * of two paths: text that is a single number is entered as a value, and other text is translated
 * to keys and pressed one by one. Either path ends in the effects that the form applies.
 */
#include "tools/calculator_keys.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"

namespace kelvaro::tools {

using B = Block;

// clang-format off
const std::array<KeyRow, 56> kKeyTable{{
    // Left block (green box)
    {"sin",  "Command5",  0, Key::Sin,         B::Left, 0, 0},
    {"cos",  "Command5",  1, Key::Cos,         B::Left, 0, 1},
    {"tan",  "Command5",  2, Key::Tan,         B::Left, 0, 2},
    {"asin", "Command5",  3, Key::Asin,        B::Left, 0, 3},
    {"acos", "Command5",  4, Key::Acos,        B::Left, 0, 4},
    {"atan", "Command5",  5, Key::Atan,        B::Left, 0, 5},
    {"1",    "Command1",  1, Key::Digit1,      B::Left, 1, 0},
    {"2",    "Command1",  2, Key::Digit2,      B::Left, 1, 1},
    {"3",    "Command1",  3, Key::Digit3,      B::Left, 1, 2},
    {"+",    "Command2",  0, Key::Plus,        B::Left, 1, 3},
    {"-",    "Command2",  1, Key::Minus,       B::Left, 1, 4},
    {"e(x)", "Command10", 2, Key::Exp,         B::Left, 1, 5},
    {"4",    "Command1",  4, Key::Digit4,      B::Left, 2, 0},
    {"5",    "Command1",  5, Key::Digit5,      B::Left, 2, 1},
    {"6",    "Command1",  6, Key::Digit6,      B::Left, 2, 2},
    {"/",    "Command2",  2, Key::Divide,      B::Left, 2, 3},
    {"*",    "Command2",  3, Key::Multiply,    B::Left, 2, 4},
    {"ln",   "Command10", 0, Key::Ln,          B::Left, 2, 5},
    {"7",    "Command1",  7, Key::Digit7,      B::Left, 3, 0},
    {"8",    "Command1",  8, Key::Digit8,      B::Left, 3, 1},
    {"9",    "Command1",  9, Key::Digit9,      B::Left, 3, 2},
    {"%",    "Command2",  6, Key::Percent,     B::Left, 3, 3},
    {"+/-",  "Command14", -1, Key::Negate,     B::Left, 3, 4},
    {"x^y",  "Command2",  8, Key::Power,       B::Left, 3, 5},
    {"0",    "Command1",  0, Key::Digit0,      B::Left, 4, 0},
    {"00",   "Command1", 11, Key::DoubleZero,  B::Left, 4, 1},
    {".",    "Command1", 10, Key::Point,       B::Left, 4, 2},
    {"1/X",  "Command6",  0, Key::Reciprocal,  B::Left, 4, 3},
    {"X^2 ", "Command6",  1, Key::Square,      B::Left, 4, 4},
    {"X^3 ", "Command6",  8, Key::Cube,        B::Left, 4, 5},
    {"log",  "Command10", 1, Key::Log,         B::Left, 5, 0},
    {"n!",   "Command6",  4, Key::Factorial,   B::Left, 5, 1},
    {"del",  "Command8",  2, Key::Del,         B::Left, 5, 2},
    {"copy", "Command8",  3, Key::Copy,        B::Left, 5, 3},
    {"push", "Command8",  0, Key::Push,        B::Left, 5, 4},
    {"√",    "Command6",  2, Key::Root,        B::Left, 5, 5},
    // The large "=" key between the blocks, the form's default button
    {"=",    "Command2",  4, Key::Equals,      B::Middle, 0, 0},
    // Right block (red box); row 0, column 1 stays empty
    {"Back", "Command11", -1, Key::Back,       B::Right, 0, 0},
    {"C",    "Command3",  0, Key::Clear,       B::Right, 0, 2},
    {"AC",   "Command4",  0, Key::AllClear,    B::Right, 0, 3},
    {"pi",   "Command9",  1, Key::Pi,          B::Right, 1, 0},
    {"M+",   "Command7",  0, Key::MemoryPlus,  B::Right, 1, 1},
    {"M-",   "Command7",  1, Key::MemoryMinus, B::Right, 1, 2},
    {"AND",  "Command12", 0, Key::And,         B::Right, 1, 3},
    {"ncr",  "Command2",  5, Key::Ncr,         B::Right, 2, 0},
    {"M*",   "Command7",  2, Key::MemoryTimes, B::Right, 2, 1},
    {"M/",   "Command7",  3, Key::MemoryDivide, B::Right, 2, 2},
    {"OR",   "Command12", 1, Key::Or,          B::Right, 2, 3},
    {"npr",  "Command2",  7, Key::Npr,         B::Right, 3, 0},
    {"MR",   "Command7",  4, Key::MemoryRecall, B::Right, 3, 1},
    {"MC",   "Command7",  5, Key::MemoryClear, B::Right, 3, 2},
    {"NOT",  "Command12", 2, Key::Not,         B::Right, 3, 3},
    {"Rnd",  "Command9",  0, Key::Random,      B::Right, 4, 0},
    {"e",    "Command9",  2, Key::E,           B::Right, 4, 1},
    {"g",    "Command9",  3, Key::G,           B::Right, 4, 2},
    {"h",    "Command9",  4, Key::H,           B::Right, 4, 3},
}};
// clang-format on

std::string objectName(const KeyRow& row) {
  std::string name(row.control);
  // A negative index marks a control outside any array, so its name stays bare: "Command5" with
  // index 3 gives "Command5(3)", while "Command14" with -1 stays "Command14".
  if (row.index >= 0) name.append("(").append(std::to_string(row.index)).append(")");
  return name;
}

// Scans the table for the key's row. The reference points into the constant table, so it stays
// valid after the call.
const KeyRow& keyRow(Key key) {
  auto it = std::find_if(kKeyTable.begin(), kKeyTable.end(), [key](const KeyRow& r) { return r.key == key; });
  if (it == kKeyTable.end()) std::abort();  // a key without a button: the tests find it first
  return *it;
}

namespace {

// Compares the whole text exactly, case included, and the first matching entry wins. Text without
// an entry gives an empty result.
template <std::size_t N>
std::optional<Key> lookUp(const std::array<KeyboardKey, N>& table, std::string_view text) {
  for (const KeyboardKey& k : table)
    if (k.typed == text) return k.key;
  return std::nullopt;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// True when the text, blanks dropped, is one number of the lenient reading
// from its first character to its last: a sign, digits with at most one
// point, an exponent (E or D) with its digits.
bool isWholeNumber(std::string_view text) {
  // Blanks go wherever they stand, not just at the ends, so "1 234" is tested as "1234".
  std::string s;
  for (char c : text)
    if (!isBlank(c)) s += c;
  std::size_t i = 0;
  // Moves the shared position `i` past a run of digits and returns its length, which may be 0.
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i - from;
  };
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // Digits on either side of the point are enough: ".5" and "5." pass, while "." and "-" fail.
  if (mantissa == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent mark needs digits after it, so "2E" fails but "2E-3" passes.
    if (digits() == 0) return false;
  }
  // Leftover text means it is not one number: "1+2" stops at the "+" and is left for the key path.
  return i == s.size();
}

}  // namespace

std::optional<Key> typedKey(std::string_view character) { return lookUp(kTypedKeys, character); }
std::optional<Key> namedKey(std::string_view portableName) { return lookUp(kNamedKeys, portableName); }

// A leading sign counts as part of a number, so "-5" is entered as a value and does not press the
// minus key. Empty or blank text has no digits and no keys, so it presses nothing.
Effects pasteInto(Calculator& calculator, std::string_view text) {
  Messages messages;
  if (isWholeNumber(text)) {
    messages = calculator.enter(readLenient(text));
  } else {
    // All keys are collected before the first is pressed, so one unknown character leaves the
    // calculator untouched.
    std::vector<Key> keys;
    for (char c : text) {
      if (isBlank(c)) continue;
      // Looks up one byte at a time, so a multi-byte character is never matched as a whole.
      const std::optional<Key> key = typedKey(std::string_view(&c, 1));
      if (!key) return shownBy(calculator);  // not the calculator's text: nothing typed
      keys.push_back(*key);
    }
    for (Key key : keys) {
      // Each press replaces the previous messages. Stopping at the first key that raises one keeps
      // that message for display and leaves the remaining keys unpressed; the keys before it keep
      // their effect.
      messages = calculator.press(key);
      if (!messages.empty()) break;
    }
  }
  return shownAfter(messages, calculator);
}

}  // namespace kelvaro::tools
