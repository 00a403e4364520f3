#include "shell/flows.h"

#include <cmath>

namespace kelvaro {

Outcome Outcome::of(double v) {
  return isShowable(v) ? Outcome{Notice::None, v} : outOfRange();
}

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

FlowAResult flowA(const Outcome& outcome, Places places, bool announce) {
  FlowAResult r;
  if (!outcome.ok() && announce) r.notice = outcome.notice;
  r.field = formatPlaces(outcome.text(), places);
  return r;
}

FlowBResult flowB(const Outcome& outcome, double count, Places places, bool announce) {
  FlowBResult r;
  if (!outcome.ok()) {
    if (announce) {
      r.notice = outcome.notice;
    } else if (!places) {
      // "保留N位小数" writes the (empty) result text even after a rejected
      // input, and so after one with no finite result: no old weight stays
      // beside inputs it no longer belongs to.
      r.onePiece = std::string();
    }
    return r;
  }
  const std::string resultText = outcome.text();
  std::string one = formatPlaces(resultText, places);
  // The total is formed from the one piece as shown, so the column adds up.
  const double total = count * readStrict(one);
  if (!isShowable(total)) {
    if (announce) r.notice = Notice::OutOfRange;
    return r;
  }
  r.onePiece = std::move(one);
  r.total = places ? formatFixedValue(total, *places) : toText(total);
  return r;
}

}  // namespace kelvaro
