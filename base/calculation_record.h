#pragma once
// A calculation as it was computed: the form's rows as they stood when the
// calculation wrote its results (the inputs as typed then, the options
// chosen then, the results and the texts beside them as shown then), in
// the frames the form draws them in, and the messages it showed. Made where
// a calculation's effects reach the form, and kept by the form until the
// next one; the copy is a view of it (base/copied_calculation.h), and a
// printed report or a saved log can be another (recordJson).

#include <optional>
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
  // One for each value shown: of an input, the number the lenient reading
  // took from the text as typed ("12a" is 12), none where the calculation
  // read no number from it (a list's entry); of a result, the number the
  // calculation computed before its text rounded it, none where it wrote
  // a text.
  std::vector<std::optional<double>> numbers{};

  bool operator==(const RecordRow&) const = default;
};

// A row of a built-in table the calculation took its data from.
struct TableUse {
  std::string row;     // as the form names it: "L 50×5", "0.7MPa", "DN15 / DW22"
  std::string source;  // the table, as the form's notes name it: "GB9787-88"

  bool operator==(const TableUse&) const = default;
};

struct CalculationRecord {
  std::string form{};  // the window's title
  std::vector<RecordRow> rows{};
  std::vector<std::string> messages{};  // as shown, in order
  // A message stopped the calculation before it wrote a result: the results
  // still on the form belong to an earlier one, and the record holds none.
  bool stopped = false;
  std::string name{};     // the form's name in the program's catalogue
  std::string time{};     // when it ran, ISO 8601 local time with its UTC offset
  std::string program{};  // the program and its version that computed it
  std::string version{};
  std::string language{};  // the interface language the texts are in: "zh", "en"
  std::vector<TableUse> tables{};

  bool operator==(const CalculationRecord&) const = default;
};

// Whether two records of one form hold the same inputs and options as
// shown: the fields have not been changed since the calculation `a` records.
bool sameInputs(const CalculationRecord& a, const CalculationRecord& b);

// The record as a table a person reads back: the frames in the order the
// form first names them, each under its caption (a heading row); in each,
// the inputs, the options, then the results and the texts beside them.
// Rows outside any frame have no heading.
std::vector<CopiedRow> copiedRows(const CalculationRecord& record);

// The record as one JSON object (UTF-8, no line break, keys always in the
// same order): "form", "title", "time", "program", "version", "language",
// "stopped", "rows" (each input, result and note: "kind", "frame",
// "caption", "unit" and its "values", each with the "text" shown and the
// number "read" of an input or "value" of a result, null where none),
// "options" ("caption", "choice"), "messages", "tables" ("row", "source").
// Numbers are written in the shortest form that reads back as the same
// double; a number that is not finite is null. The line and paragraph
// separators and NEL are escaped with the control characters, so that the
// object stays one line to any reader.
std::string recordJson(const CalculationRecord& record);

}  // namespace kelvaro
