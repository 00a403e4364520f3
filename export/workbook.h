#pragma once
// A sheet written as an .xlsx workbook: its cells on the first worksheet,
// every one a text string (never a formula, whatever the text starts with),
// and the fonts of its blocks on every cell of each block.

#include <string>

#include "export/sheet.h"

namespace kelvaro {

// Writes `sheet` as a new workbook at `path`, replacing what the file holds
// (callers hand in a file they have just created for it). A cell or block
// outside the worksheet's bounds is skipped and the rest is written. False
// when the workbook could not be written as a whole.
bool writeWorkbook(const Sheet& sheet, const std::string& path);

// Writes `sheet` into a new file of `folder`, named after its title and never
// replacing a file already there. Returns the path written, or the empty
// text when nothing could be written (no file is then left behind).
std::string writeSheetInto(const Sheet& sheet, const std::string& folder);

}  // namespace kelvaro
