#include "piping/sleeve.h"

#include <algorithm>

#include "shell/numbers.h"

namespace kelvaro::piping {
namespace {

template <class Column>
const SleeveRow* find(std::string_view text, Column column) {
  const auto it = std::find_if(kSleeves.begin(), kSleeves.end(),
                               [&](const SleeveRow& row) { return row.*column == text; });
  return it == kSleeves.end() ? nullptr : &*it;
}

}  // namespace

const SleeveRow* sleeveByBore(std::string_view text) { return find(text, &SleeveRow::bore); }
const SleeveRow* sleeveByOuter(std::string_view text) { return find(text, &SleeveRow::outer); }

SleeveTexts sleeveTexts(const SleeveRow& row) {
  return {toText(row.D), toText(row.T), toText(row.L), toText(row.M), std::string(row.standard)};
}

}  // namespace kelvaro::piping
