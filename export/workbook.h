#pragma once
// A sheet written as an .xlsx workbook: its cells on the first worksheet,
// every one a text string (never a formula, whatever the text starts with),
// and the fonts of its blocks on every cell of each block.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "export/sheet.h"
#include "base/texts.h"

namespace kelvaro {

// The most characters a spreadsheet cell holds.
inline constexpr std::size_t kMaxCellCharacters = 32767;

// Every text reads back from the workbook exactly as it was handed in: NUL,
// the other controls and the code points XML cannot carry (U+FFFE, U+FFFF)
// are stored as the spreadsheet escape "_xHHHH_", and a text that looks like
// such an escape is protected from being read as one.

// The message that refuses the export of `sheet` because a cell's text is
// longer than a spreadsheet cell holds (naming the first such cell and how
// its text begins); nullopt when every cell fits. A sheet is never written
// with a cell cut or left out.
std::optional<std::string> tooLongForACell(const Sheet& sheet);
// The same refusal in parts: the message with %1 the cell ("G3"), %2 how its
// text begins and %3 the most characters a cell holds.
inline constexpr std::string_view kCellTooLongMessage =
    KV_TR("Kelvaro",
          "计算书单元格 %1（以“%2”开头）的文字超过电子表格一格能容纳的 %3 个字符，计算书未导出。"
          "请缩短相应输入框中的文字后再导出。");
struct CellTooLong {
  std::string cell;
  std::string head;
};
std::optional<CellTooLong> cellTooLong(const Sheet& sheet);

// Writes `sheet` as a new workbook at `path`, replacing what the file holds
// (callers hand in a file they have just created for it). A cell or block
// outside the worksheet's bounds is skipped and the rest is written. False
// when the workbook could not be written as a whole, a cell that could not
// be written included.
bool writeWorkbook(const Sheet& sheet, const std::string& path);

// Writes `sheet` into a new file of `folder`, named after its title and never
// replacing a file already there. Returns the path written, or the empty
// text when nothing could be written (no file is then left behind).
std::string writeSheetInto(const Sheet& sheet, const std::string& folder);

// The template a spreadsheet application opens as a new, untitled workbook
// made from it (the default action of Excel, WPS and LibreOffice for an
// .xltx): the same workbook, its main part typed as a template's.

// Writes the workbook at `workbook` again at `path` as a template: every
// member copied as it is stored, [Content_Types].xml alone rewritten with the
// main part's type changed (callers hand in a file they have just created
// for it). False when either archive could not be read or written whole, or
// the workbook's main part is not typed as a workbook's.
bool writeTemplateOf(const std::string& workbook, const std::string& path);

// Writes `sheet` as a template into a new file of `folder`, named after its
// title (".xltx") and never replacing a file already there. Returns the path
// written, or the empty text when nothing could be written (no file is then
// left behind, the workbook it is made from included).
std::string writeTemplateInto(const Sheet& sheet, const std::string& folder);

}  // namespace kelvaro
