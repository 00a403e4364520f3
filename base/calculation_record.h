#pragma once
// A calculation as it was computed: the form's rows as they stood when the
// calculation wrote its results (the inputs as typed then, the options
// chosen then, the results and the texts beside them as shown then), in
// the frames the form draws them in, and the messages it showed. Made where
// a calculation's effects reach the form, and kept by the form until the
// next one; the copy is a view of it (base/copied_calculation.h), and a
// printed report or a saved log can be another.

#include <string>
#include <vector>

#include "base/copied_calculation.h"

namespace kelvaro {

struct RecordRow {
  enum class Kind {
    Input,   // typed or picked by the user
    Option,  // an option chosen (decimal places), or what the calculation was asked (a direction)
    Result,  // written by the calculation
    Note,    // a text the calculation shows with its results (a fitted formula)
  };
  Kind kind = Kind::Input;
  std::string frame{};         // the frame's control name; empty outside any frame
  std::string frameCaption{};  // its caption as drawn
  CopiedRow shown{};           // caption, values as shown, unit

  bool operator==(const RecordRow&) const = default;
};

struct CalculationRecord {
  std::string form{};  // the window's title
  std::vector<RecordRow> rows{};
  std::vector<std::string> messages{};  // as shown, in order
  // A message stopped the calculation before it wrote a result: the results
  // still on the form belong to an earlier one, and the record holds none.
  bool stopped = false;

  bool operator==(const CalculationRecord&) const = default;
};

// Whether two records of one form hold the same inputs and options: the
// fields have not been changed since the calculation `a` records.
bool sameInputs(const CalculationRecord& a, const CalculationRecord& b);

// The record as a table a person reads back: the frames in the order the
// form first names them, each under its caption (a heading row); in each,
// the inputs, the options, then the results and the texts beside them.
// Rows outside any frame have no heading.
std::vector<CopiedRow> copiedRows(const CalculationRecord& record);

}  // namespace kelvaro
