#pragma once
// Flow and velocity: the mean velocity of a fluid and its volume flow, for a
// circular pipe (outside diameter and wall thickness) or a rectangular air
// duct (two inner sides). Velocities in m/s, flows in m3/h, lengths in mm.

#include <string_view>

#include "base/effects.h"
#include "base/texts.h"

namespace kelvaro::piping {

inline constexpr std::string_view kFlowInputMessage = KV_TR("Kelvaro", "输入值有错误 ");
inline constexpr std::string_view kFlowThicknessMessage = KV_TR("Kelvaro", "输入值(管子厚度)有错误  ");

// The result field of each converter.
inline constexpr char kPipeFlowField[] = "Text4";
inline constexpr char kPipeVelocityField[] = "Text8";
inline constexpr char kDuctFlowField[] = "Text9";
inline constexpr char kDuctVelocityField[] = "Text16";

// What one converter button does: a message first, if any, then its result
// field written; a converter's own test leaves the field as it is, but for
// the duct's flow to velocity, which empties it. Each result is written with
// two decimals. After the converter's own tests, a typed number beyond the
// range of a double or a result that is not a finite number gives the
// out-of-range message and an empty field.
Effects pipeVelocityToFlow(double V, double d, double t);  // `Command1`
Effects pipeFlowToVelocity(double Q, double d, double t);  // `Command2`
Effects ductVelocityToFlow(double V, double A, double B);  // `Command5`
Effects ductFlowToVelocity(double Q, double A, double B);  // `Command6`

}  // namespace kelvaro::piping
