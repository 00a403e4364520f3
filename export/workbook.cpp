#include "export/workbook.h"

#include <xlsxwriter.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "export/export_files.h"

namespace kelvaro {
namespace {

// The bounds of a worksheet.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
// The height of a row in points that shows a font of this size whole:
// spreadsheets keep a row at its default height and clip a larger font.
constexpr double kDefaultRowHeight = 15;
double rowHeightFor(double fontSize) { return std::max(kDefaultRowHeight, fontSize * 4 / 3); }

bool inBounds(int row, int column) {
  return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn;
}

// The font a cell ends with after every block that covers it has been set.
struct Font {
  std::string name;
  bool bold = false;
  double size = 0;
  auto key() const { return std::tie(name, bold, size); }
  bool operator<(const Font& o) const { return key() < o.key(); }
};

struct Entry {
  std::optional<std::string> text;
  std::optional<Font> font;
};

using Position = std::pair<int, int>;  // (row, column), counted from 1

void applyBlock(Font& font, const FontBlock& block) {
  if (!block.fontName.empty()) font.name = block.fontName;
  if (block.bold) font.bold = true;
  if (block.size > 0) font.size = block.size;
}

// Every cell the sheet touches: its text (the last write wins) and its font.
std::map<Position, Entry> layOut(const Sheet& sheet, std::map<int, double>& rowHeights) {
  std::map<Position, Entry> cells;
  for (const auto& c : sheet.cells)
    if (inBounds(c.row, c.column)) cells[{c.row, c.column}].text = c.text;
  for (const auto& b : sheet.blocks) {
    const int r1 = std::min(b.row1, b.row2), r2 = std::max(b.row1, b.row2);
    const int c1 = std::min(b.column1, b.column2), c2 = std::max(b.column1, b.column2);
    if (!inBounds(r1, c1) || !inBounds(r2, c2)) continue;
    for (int r = r1; r <= r2; ++r) {
      for (int c = c1; c <= c2; ++c) {
        auto& font = cells[{r, c}].font;
        if (!font) font.emplace();
        applyBlock(*font, b);
      }
      if (b.size > 0) rowHeights[r] = std::max(rowHeights[r], rowHeightFor(b.size));
    }
  }
  return cells;
}

// Spreadsheets read "_xHHHH_" in a stored text as an escaped character, so a
// typed text of that shape has its underscore escaped to arrive as typed.
std::string protectEscapes(const std::string& text) {
  const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "_x") == 0 && i + 6 < text.size() && isHex(text[i + 2]) &&
        isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]) && text[i + 6] == '_')
      out += "_x005F_";  // the underscore itself, escaped
    else
      out += text[i];
  }
  return out;
}

}  // namespace

bool writeWorkbook(const Sheet& sheet, const std::string& path) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (workbook == nullptr) return false;
  lxw_worksheet* worksheet = workbook_add_worksheet(workbook, nullptr);
  if (worksheet == nullptr) {
    workbook_close(workbook);
    return false;
  }

  std::map<int, double> rowHeights;
  const auto cells = layOut(sheet, rowHeights);
  std::map<Font, lxw_format*> formats;
  const auto formatOf = [&](const Font& font) {
    auto [it, added] = formats.try_emplace(font, nullptr);
    if (added) {
      it->second = workbook_add_format(workbook);
      if (it->second != nullptr) {
        if (!font.name.empty()) format_set_font_name(it->second, font.name.c_str());
        if (font.bold) format_set_bold(it->second);
        if (font.size > 0) format_set_font_size(it->second, font.size);
      }
    }
    return it->second;
  };

  // A cell that cannot be written is skipped and the others still are.
  for (const auto& [pos, entry] : cells) {
    const auto row = static_cast<lxw_row_t>(pos.first - 1);
    const auto col = static_cast<lxw_col_t>(pos.second - 1);
    lxw_format* format = entry.font ? formatOf(*entry.font) : nullptr;
    // Always a string cell: a text such as "=1+1" stays the text.
    if (entry.text && !entry.text->empty())
      worksheet_write_string(worksheet, row, col, protectEscapes(*entry.text).c_str(), format);
    else if (format != nullptr)
      worksheet_write_blank(worksheet, row, col, format);
  }
  for (const auto& [row, height] : rowHeights)
    worksheet_set_row(worksheet, static_cast<lxw_row_t>(row - 1), height, nullptr);

  return workbook_close(workbook) == LXW_NO_ERROR;
}

std::string writeSheetInto(const Sheet& sheet, const std::string& folder) {
  std::string path = createUniqueFile(folder, sheet.title);
  if (path.empty()) return {};
  if (!writeWorkbook(sheet, path)) {
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

}  // namespace kelvaro
