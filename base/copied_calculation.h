#pragma once
// A calculation as the user copies it into a report: the form's title, then
// one row per input and per result (caption, value as shown, unit), under
// the headings of the frames they stand in, as plain text with tabs (which
// a spreadsheet pastes as columns) and as an HTML table. The rows are the
// form's declared rows (base/rows.h), as the calculation record keeps them
// (base/calculation_record.h).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

struct CopiedRow {
  enum class Kind {
    Quantity,  // caption, values, unit
    Heading,   // a frame's caption, over the rows that stand in it
    Note,      // a line of text alone: a formula, whether the copy was calculated
  };
  std::string caption;
  std::vector<std::string> values{};  // a line of several fields (a table's row) has one each
  std::string unit{};                 // a raised digit written as a superscript ("m³")
  std::string unitHtml{};             // the same in HTML; <sup> only for what has no superscript character
  Kind kind = Kind::Quantity;         // a heading or a note is its caption alone

  bool operator==(const CopiedRow&) const = default;
};

// A unit as its label shows it: the label's text, and the small raised
// digits set into it, each where it stands in that text.
struct ShownUnit {
  struct Digit {
    std::size_t before = 0;  // the index (UTF-8) of the character it stands over or before
    std::string digits;
  };
  std::string text;
  std::vector<Digit> raised{};
};

// A caption without the colon that ends it on the form ("单件重量:") and
// without blanks around it, as the copy and the screen reader's names give it.
std::string captionText(std::string_view label);

// One copied row from the texts its controls show: the caption without the
// colon that ends it on the form ("单件重量:"), the values as shown, and the
// unit with its raised digits as superscripts. A digit standing over a blank
// takes the blank's place ("W/m K" and 2: "W/m²K"), else it comes between
// two letters ("m/h" and 3: "m³/h"). Raised text that has no superscript
// characters stays as it is in the text and becomes <sup> in the HTML.
CopiedRow copiedRow(std::string_view caption, std::vector<std::string> values, const ShownUnit& unit);

// A text as one cell of a table: tabs and line breaks become blanks.
std::string cellText(std::string_view text);

// The title line, then one line per row: caption, values and unit between
// tabs (an empty unit still has its column), a heading or a note alone;
// tabs and line breaks inside a cell become blanks. Every line ends in a
// line feed.
std::string copiedText(std::string_view title, const std::vector<CopiedRow>& rows);

// A cell's text as a number a spreadsheet shows again exactly as it stands:
// the value and the number format that writes it so ("0.00", "0.0E+00").
// Only the texts the number rules write qualify: an optional "-", digits
// without a leading zero, "." and up to 30 digits, an exponent "E+05"; at
// most 15 significant digits, and no negative zero. Anything else ("+7", "007",
// ".5", "1e3", "=1+2") is text, and lands as the text shown.
struct ShownNumber {
  double value = 0;
  std::string format;

  bool operator==(const ShownNumber&) const = default;
};
std::optional<ShownNumber> shownNumber(std::string_view text);

// The same as an HTML document (UTF-8) with the table as its fragment, the
// title as its heading row, a frame's heading and a note across the whole
// table. Each cell says what it is to the spreadsheets
// that read HTML: a number carries its value and format (sdval and sdnum
// for LibreOffice, x:num and mso-number-format for Excel and WPS), every
// other cell is marked text ("@"), so that no cell becomes a formula and
// none loses the decimals the form shows.
std::string copiedHtml(std::string_view title, const std::vector<CopiedRow>& rows);

}  // namespace kelvaro
