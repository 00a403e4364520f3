#pragma once
// The copied calculation as a small Excel 97 workbook (BIFF8 in a compound
// file), the clipboard's "Biff8". LibreOffice Calc takes this format before
// the HTML table, which it reads only after asking its import options, and
// keeps every cell as written: a number with its format (157.00 stays
// 157.00), every other text as text, never a formula.

#include <string>
#include <string_view>
#include <vector>

#include "base/copied_calculation.h"

namespace kelvaro {

// The same cells as copiedText: the title in the first row, then one row per
// copied row (caption, values, unit). The bytes of the compound file.
std::string copiedWorkbook(std::string_view title, const std::vector<CopiedRow>& rows);

}  // namespace kelvaro
