#include "base/flows.h"

#include <cmath>

namespace kelvaro {

Outcome Outcome::of(double v) { return isShowable(v) ? Outcome{Notice::None, v} : outOfRange(); }

std::string Outcome::text() const { return ok() ? toText(value) : std::string(); }

std::vector<double> readInputs(std::span<const InputRead> inputs) {
  std::vector<double> values;
  values.reserve(inputs.size());
  for (const auto& in : inputs) {
    double v = readLenient(in.text);
    values.push_back(in.halved ? v * 0.5 : v);
  }
  return values;
}

bool allFinite(std::span<const double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

namespace {

// The message a notice calls for: the form's own for a rejected input,
// kOutOfRangeMessage when there is no finite result.
void say(Effects& effects, Notice notice, std::string_view formMessage) {
  if (notice == Notice::Rejected) effects.push_back(Effect::message(formMessage));
  if (notice == Notice::OutOfRange) effects.push_back(Effect::message(kOutOfRangeMessage));
}

}  // namespace

Effects flowA(const Outcome& outcome, Places places, bool announce, const FlowFields& fields) {
  Effects effects;
  if (announce) say(effects, outcome.notice, fields.message);
  if (outcome.ok())
    effects.push_back(Effect::write(fields.result, formatPlaces(outcome.text(), places), outcome.value));
  else
    effects.push_back(Effect::write(fields.result, formatPlaces(outcome.text(), places)));
  return effects;
}

Effects flowB(const Outcome& outcome, double count, Places places, bool announce, const FlowFields& fields) {
  Effects effects;
  if (!outcome.ok()) {
    if (announce) {
      say(effects, outcome.notice, fields.message);
    } else if (!places) {
      // "保留N位小数" writes the (empty) result text even after a rejected
      // input, and so after one with no finite result: no old weight stays
      // beside inputs it no longer belongs to.
      effects.push_back(Effect::emptied(fields.result));
    }
    return effects;
  }
  const std::string resultText = outcome.text();
  std::string one = formatPlaces(resultText, places);
  // The total is formed from the one piece as shown, so the column adds up.
  const double total = count * readStrict(one);
  if (!isShowable(total)) {
    if (announce) say(effects, Notice::OutOfRange, fields.message);
    return effects;
  }
  effects.push_back(Effect::write(fields.result, one, outcome.value));
  effects.push_back(Effect::write(fields.total, places ? formatFixedValue(total, *places) : toText(total), total));
  return effects;
}

}  // namespace kelvaro
