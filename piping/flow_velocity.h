#pragma once
// Flow and velocity: the mean velocity of a fluid and its volume flow, for a
// circular pipe (outside diameter and wall thickness) or a rectangular air
// duct (two inner sides). Velocities in m/s, flows in m3/h, lengths in mm.

#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::piping {

inline constexpr std::string_view kFlowInputMessage = "输入值有错误 ";
inline constexpr std::string_view kFlowThicknessMessage = "输入值(管子厚度)有错误  ";

// What one converter button does: a message first, if any, then the result
// field's new text; std::nullopt leaves the field as it is.
struct Conversion {
  std::optional<std::string_view> message;
  std::optional<std::string> field;
  bool operator==(const Conversion&) const = default;
};

// Each result is written with two decimals. After the converter's own
// tests, a typed number beyond the range of a double or a result that is not
// a finite number gives the out-of-range message and an empty field.
Conversion pipeVelocityToFlow(double V, double d, double t);  // `Command1`
Conversion pipeFlowToVelocity(double Q, double d, double t);  // `Command2`
Conversion ductVelocityToFlow(double V, double A, double B);  // `Command5`
Conversion ductFlowToVelocity(double Q, double A, double B);  // `Command6`

}  // namespace kelvaro::piping
