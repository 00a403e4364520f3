/*
 * Finds a sleeve row by either pipe-size text and turns a row into writes for the five result
 * boxes.
 */
#include "piping/sleeve.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvaro::piping {
namespace {

// One linear scan serves both lists; the member pointer picks which text is compared.
template <class Column>
const SleeveRow* find(std::string_view text, Column column) {
  const auto it =
      std::find_if(kSleeves.begin(), kSleeves.end(), [&](const SleeveRow& row) { return row.*column == text; });
  // The pointer is into kSleeves itself, so subtracting kSleeves.data() gives the row's index, as
  // the form does.
  return it == kSleeves.end() ? nullptr : &*it;
}

}  // namespace

const SleeveRow* sleeveByBore(std::string_view text) { return find(text, &SleeveRow::bore); }
const SleeveRow* sleeveByOuter(std::string_view text) { return find(text, &SleeveRow::outer); }

Effects sleeveEffects(const SleeveRow& row) {
  return {Effect::write("Text1", toText(row.D), row.D), Effect::write("Text2", toText(row.T), row.T),
          Effect::write("Text3", toText(row.L), row.L), Effect::write("Text4", toText(row.M), row.M),
          Effect::write("Text5", row.standard)};
}

}  // namespace kelvaro::piping
