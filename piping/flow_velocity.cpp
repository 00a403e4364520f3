#include "piping/flow_velocity.h"

#include <cmath>

#include "base/flows.h"
#include "base/numbers.h"

namespace kelvaro::piping {
namespace {

// The result into `field`, unless it or a typed number is beyond the range
// of a double.
Effects written(std::string_view field, double value, double a, double b, double c) {
  const double typed[] = {a, b, c};
  if (!isShowable(value) || !allFinite(typed)) return {Effect::message(kOutOfRangeMessage), Effect::emptied(field)};
  return {Effect::write(field, formatFixedValue(value, 2), value)};
}

}  // namespace

// The arithmetic keeps the order of the office's hand calculation, step by
// step, so results agree with it to the last digit.

Effects pipeVelocityToFlow(double V, double d, double t) {
  if (d == 0 || t == 0) return {Effect::message(kFlowInputMessage)};
  const double a = t * 2;
  const double b = d - a;  // the inner diameter
  const double c = b * b;
  const double e = c * pi();
  const double f = e * 3600;
  const double g = V * f;
  return written(kPipeFlowField, g / (1e6 * 4), V, d, t);
}

Effects pipeFlowToVelocity(double Q, double d, double t) {
  if (d == 0 || t == 0) return {Effect::message(kFlowInputMessage)};
  if (t * 2 == d) return {Effect::message(kFlowThicknessMessage)};
  const double numerator = (1e6 * 4) * Q;
  const double inner = d - t * 2;
  const double denominator = inner * inner * (pi() * 3600);
  return written(kPipeVelocityField, numerator / denominator, Q, d, t);
}

Effects ductVelocityToFlow(double V, double A, double B) {
  const double k = 1e-6 * 3600;
  return written(kDuctFlowField, V * (B * (A * k)), V, A, B);
}

Effects ductFlowToVelocity(double Q, double A, double B) {
  // The field is written again after the message, from no value: empty.
  if (A == 0 || B == 0) return {Effect::message(kFlowInputMessage), Effect::emptied(kDuctVelocityField)};
  return written(kDuctVelocityField, (Q * 1e6) / (B * (A * 3600)), Q, A, B);
}

}  // namespace kelvaro::piping
