#pragma once
// A calculation sheet as the forms hand it over: the texts of its cells and
// the font settings of its blocks, in the order they are applied. Every value
// is a text; nothing is ever a formula.

#include <string>
#include <vector>

namespace kelvaro {

struct SheetCell {
  int row = 1;     // counted from 1
  int column = 1;  // counted from 1; column 1 is A
  std::string text;
};

struct FontBlock {
  int row1 = 1, column1 = 1;  // opposite corners of the block
  int row2 = 1, column2 = 1;
  std::string fontName;  // empty: the name is left as it is
  bool bold = false;
  double size = 0;  // 0: the size is left as it is
};

struct Sheet {
  // What the sheet is, for the workbook's file name: the title (a typed ship
  // and pipe name, say), shortened when the name would be too long, and the
  // designed words after it, which are always kept whole.
  std::string title;
  std::string titleSuffix;
  std::vector<SheetCell> cells;
  std::vector<FontBlock> blocks;
};

}  // namespace kelvaro
