#include "export/workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "export/private_files.h"
#include "export/export_files.h"
#include "export/utf8.h"

namespace kelvaro {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The bounds of a worksheet.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
// The height of a row in points that shows a font of this size whole:
// spreadsheets keep a row at its default height and clip a larger font.
constexpr double kDefaultRowHeight = 15;
double rowHeightFor(double fontSize) { return std::max(kDefaultRowHeight, fontSize * 4 / 3); }

bool inBounds(int row, int column) { return row >= 1 && row <= kMaxRow && column >= 1 && column <= kMaxColumn; }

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

// The code point at s[i] and its length; a byte that starts no valid
// sequence is one unit of its own, read as U+FFFD.
char32_t nextCodePoint(std::string_view s, std::size_t i, std::size_t& length) {
  const CodePoint cp = decodeUtf8(s, i);
  length = cp.length == 0 ? 1 : cp.length;
  return cp.length == 0 ? kReplacement : cp.value;
}

// What XML 1.0 cannot carry in a text: the C0 controls but tab and line
// feed (NUL included), and U+FFFE and U+FFFF. A carriage return is allowed
// but every XML reader turns it into a line feed, so it is escaped too.
bool needsEscape(char32_t cp) { return (cp < 0x20 && cp != '\t' && cp != '\n') || cp == 0xFFFE || cp == 0xFFFF; }

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A cell's text as the workbook stores it, so that it reads back as typed:
// what XML cannot carry becomes the spreadsheet escape "_xHHHH_", an
// underscore that would open such an escape in the stored text has itself
// escaped, and broken UTF-8 is read as U+FFFD. The result holds no NUL and
// no code point XML forbids.
std::string storedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char hex[8];
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 0;
    const char32_t cp = nextCodePoint(text, i, n);
    // "_xHHHH" closed by an underscore of the stored text: a typed one, or
    // the first of the escape of what follows ("_x0041" and a NUL).
    const auto closes = [&](std::size_t at) {
      std::size_t length = 0;
      return at < text.size() && (text[at] == '_' || needsEscape(nextCodePoint(text, at, length)));
    };
    const bool lookalike = text.compare(i, 2, "_x") == 0 && i + 6 < text.size() && isHex(text[i + 2]) &&
                           isHex(text[i + 3]) && isHex(text[i + 4]) && isHex(text[i + 5]) && closes(i + 6);
    if (lookalike) {
      out += "_x005F_";  // the underscore itself, escaped
    } else if (needsEscape(cp)) {
      std::snprintf(hex, sizeof hex, "_x%04X_", static_cast<unsigned>(cp));
      out += hex;
    } else {
      appendUtf8(out, cp);
    }
    i += n;
  }
  return out;
}

// Characters as the spreadsheet counts them: UTF-16 units of the text as
// typed, so a code point beyond U+FFFF counts twice.
std::size_t spreadsheetLength(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 0;
    count += nextCodePoint(text, i, n) >= 0x10000 ? 2 : 1;
    i += n;
  }
  return count;
}

std::size_t codePoints(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    std::size_t n = 0;
    nextCodePoint(text, i, n);
    i += n;
  }
  return count;
}

// Whether a cell holds the text whole: the spreadsheet's limit on the text
// as typed, and the writer's on the stored text with its escapes spelt out.
bool fitsACell(std::string_view text) {
  return spreadsheetLength(text) <= kMaxCellCharacters && codePoints(storedText(text)) <= kMaxCellCharacters;
}

std::string columnLetters(int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters;
}

// The first characters of a text, to recognise a cell by in a message: the
// text up to `count` code points, controls and what XML forbids left out.
std::string headOf(std::string_view text, std::size_t count) {
  std::string head;
  std::size_t taken = 0;
  for (std::size_t i = 0; i < text.size() && taken < count;) {
    std::size_t n = 0;
    const char32_t cp = nextCodePoint(text, i, n);
    i += n;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || needsEscape(cp)) continue;
    appendUtf8(head, cp);
    ++taken;
  }
  return head;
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

  // A cell that cannot be written fails the whole workbook: a calculation
  // sheet with a hole in it is never handed on.
  bool written = true;
  for (const auto& [pos, entry] : cells) {
    const auto row = static_cast<lxw_row_t>(pos.first - 1);
    const auto col = static_cast<lxw_col_t>(pos.second - 1);
    lxw_format* format = entry.font ? formatOf(*entry.font) : nullptr;
    // Always a string cell: a text such as "=1+1" stays the text.
    lxw_error error = LXW_NO_ERROR;
    if (entry.text && !fitsACell(*entry.text))
      error = LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED;
    else if (entry.text && !entry.text->empty())
      error = worksheet_write_string(worksheet, row, col, storedText(*entry.text).c_str(), format);
    else if (format != nullptr)
      error = worksheet_write_blank(worksheet, row, col, format);
    written = written && error == LXW_NO_ERROR;
  }
  for (const auto& [row, height] : rowHeights)
    worksheet_set_row(worksheet, static_cast<lxw_row_t>(row - 1), height, nullptr);

  return workbook_close(workbook) == LXW_NO_ERROR && written;
}

std::optional<CellTooLong> cellTooLong(const Sheet& sheet) {
  for (const auto& c : sheet.cells) {
    if (!inBounds(c.row, c.column) || fitsACell(c.text)) continue;
    return CellTooLong{columnLetters(c.column) + std::to_string(c.row), headOf(c.text, 12)};
  }
  return std::nullopt;
}

std::optional<std::string> tooLongForACell(const Sheet& sheet) {
  const auto refusal = cellTooLong(sheet);
  if (!refusal) return std::nullopt;
  return fillIn(kCellTooLongMessage, {refusal->cell, refusal->head, std::to_string(kMaxCellCharacters)});
}

std::string writeSheetInto(const Sheet& sheet, const std::string& folder) {
  std::string path = createUniqueFile(folder, sheet.title, sheet.titleSuffix);
  if (path.empty()) return {};
  if (!writeWorkbook(sheet, path)) {
    files::removeFile(path);
    return {};
  }
  return path;
}

}  // namespace kelvaro
