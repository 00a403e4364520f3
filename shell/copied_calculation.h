#pragma once
// A calculation as the user copies it into a report: the form's title, then
// one row per input and per result (caption, value as shown, unit), as
// plain text with tabs (which a spreadsheet pastes as columns) and as an
// HTML table. The rows are found from the form as it is laid out: a field's
// caption is the label before it on its line (or, when there is none, the
// label just above it), its unit the label right after it, with a raised
// digit ("m" and a raised "3") as part of the unit.

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// A shown control of a form where it stands on the form, in pixels.
struct LaidOut {
  enum class Kind {
    Field,   // a text box, an editable list, a date picker: its shown text
    Label,   // a caption, a unit, a heading
    Raised,  // the small raised digit of a unit
  };
  Kind kind = Kind::Label;
  std::string text;
  int x = 0, y = 0, width = 0, height = 0;
  // A raised digit: where it stands in the text of the label under it, as
  // the index (UTF-8) of the character it comes before; -1 when not known.
  int before = -1;
};

struct CopiedRow {
  std::string caption;
  std::vector<std::string> values;  // a line of several fields (a table's row) has one each
  std::string unit;                 // a raised digit written as a superscript ("m³")
  std::string unitHtml;             // the same in HTML ("m<sup>3</sup>")

  bool operator==(const CopiedRow&) const = default;
};

// Where each field of `controls` went in copiedRows: its row, and its place
// among that row's values. One entry per field, in the order given.
struct FieldPlace {
  std::size_t row = 0, value = 0;
};

// One row per field, or per line of fields that follow each other with no
// label between them, in the order the fields are given; `places`, when
// given, receives where each field went (as fieldPlaces).
std::vector<CopiedRow> copiedRows(const std::vector<LaidOut>& controls, std::vector<FieldPlace>* places = nullptr);

std::vector<FieldPlace> fieldPlaces(const std::vector<LaidOut>& controls);

// The title line, then one line per row: caption, values and unit between
// tabs (an empty unit still has its column); tabs and line breaks inside a
// cell become blanks. Every line ends in a line feed.
std::string copiedText(std::string_view title, const std::vector<CopiedRow>& rows);

// The same as an HTML table (UTF-8): the title as its heading row.
std::string copiedHtml(std::string_view title, const std::vector<CopiedRow>& rows);

}  // namespace kelvaro
