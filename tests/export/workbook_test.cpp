// The written workbook, read back from its XML: every cell a shared-string
// text, never a formula; the block fonts on every cell of a block; the title
// row tall enough for its font.

#include "export/workbook.h"

#include <gtest/gtest.h>

#include "heating/heating_sheet.h"
#include "piping/expansion_sheet.h"
#include "tests/export/temp_folder.h"
#include "tests/export/xlsx_reader.h"

namespace kelvaro {
namespace {

using testing::cellName;
using testing::ReadFont;
using testing::readWorkbook;
using testing::TempFolder;

// What a cell outside the blocks must have. Where a block gives no font name or a size of 0, the
// name and size here are expected in their place, as in kBoldFont.
const ReadFont kDefaultFont{"Calibri", false, 11};
const ReadFont kTitleFont{"黑体", true, 18};
const ReadFont kBoldFont{"Calibri", true, 11};

// Covers texts a spreadsheet would turn into a formula or number if they were typed in, then
// markup, outer blanks, a tab and texts shaped like the format's own _xHHHH_ escape: "_x0041_"
// must not come back as "A".
TEST(Workbook, TextsThatLookLikeFormulasOrNumbersStayTexts) {
  const std::vector<std::string> texts = {"=1+1",
                                          "+A1",
                                          "-2",
                                          "@SUM(A1:A3)",
                                          "=HYPERLINK(\"http://x\",\"x\")",
                                          "123",
                                          "0.000",
                                          "-20℃",
                                          "<b>&amp;\"'",
                                          "  two blanks either side  ",
                                          "P=选择加热蒸汽压力",
                                          "tab\there",
                                          "_x0041_ stays _x0041_",
                                          "_x004_ _x"};
  Sheet sheet;
  // Rows count from 1, so text i goes to row i + 1 of column A, where the loop below looks for it.
  for (std::size_t i = 0; i < texts.size(); ++i) sheet.cells.push_back({static_cast<int>(i) + 1, 1, texts[i]});
  TempFolder dir;
  ASSERT_TRUE(writeWorkbook(sheet, dir / "texts.xlsx"));

  const auto book = readWorkbook(dir / "texts.xlsx");
  ASSERT_TRUE(book.ok);
  // Searches the raw sheet XML for a formula element as well, independently of the formula flag
  // checked per cell.
  EXPECT_EQ(book.sheetXml.find("<f"), std::string::npos);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i]);
    const auto& cell = book.cells.at(cellName(static_cast<int>(i) + 1, 1));
    EXPECT_EQ(cell.type, "s");
    EXPECT_FALSE(cell.formula);
    EXPECT_EQ(cell.text, texts[i]);
  }
}

// Texts XML cannot carry as they are: stored escaped, every part stays
// well-formed (else the spreadsheet shows a blank sheet) and each cell reads
// back as typed.
TEST(Workbook, TextsXmlCannotCarryReadBackAsTypedFromWellFormedParts) {
  std::string controls;
  // Collects the 31 characters from 1 to 0x1F, tab, line feed and carriage return among them. NUL
  // has cases of its own.
  for (char c = 1; c < 0x20; ++c) controls += c;
  const struct {
    const char* name;
    // The two differ only in the last case, where three invalid bytes become three replacement
    // characters. Texts with a NUL are built with a length, since a plain literal would end there;
    // the 10 of "_x0000\0\n " also takes in the literal's closing NUL. A look-alike needs care
    // because of what follows it: "_x0041" before an escaped carriage return would be stored as
    // "_x0041_x000D_", and its start would read as "A".
    std::string typed, read;
  } cases[] = {
      {"U+FFFF alone", "\uffff", "\uffff"},
      {"U+FFFE between letters", "a\ufffeb", "a\ufffeb"},
      {"NUL inside keeps the suffix", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"NUL alone", std::string(1, '\0'), std::string(1, '\0')},
      {"every C0 control", controls, controls},
      {"carriage return stays apart from line feed", "1\r\n2\r", "1\r\n2\r"},
      {"escapes of forbidden code points typed as text", "_x0000_ _xFFFF_ _x000D_", "_x0000_ _xFFFF_ _x000D_"},
      {"a look-alike closed by the escape of a NUL", std::string("_x0000\0\n ", 10), std::string("_x0000\0\n ", 10)},
      {"a look-alike closed by the escape of a carriage return", "_x0041\r", "_x0041\r"},
      {"a look-alike closed by the escape of U+FFFF", "_xABCD\uffff", "_xABCD\uffff"},
      {"the last code points XML allows", "\ufffd\U0010ffff\U0001fffe", "\ufffd\U0010ffff\U0001fffe"},
      {"emoji and CJK", "😀船\u202e", "😀船\u202e"},
      {"broken UTF-8 reads as the replacement character",
       "a\xff\xc0\xaf"
       "b",
       "a\ufffd\ufffd\ufffdb"},
  };
  Sheet sheet;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    sheet.cells.push_back({static_cast<int>(i) + 1, 2, cases[i].typed});
  TempFolder dir;
  ASSERT_TRUE(writeWorkbook(sheet, dir / "escapes.xlsx"));

  // Well-formedness is checked apart from the texts, so a broken part is named even if the reader
  // gets something out of it.
  EXPECT_EQ(testing::malformedParts(dir / "escapes.xlsx"), std::vector<std::string>{});
  const auto book = readWorkbook(dir / "escapes.xlsx");
  ASSERT_TRUE(book.ok);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto& cell = book.cells.at(cellName(static_cast<int>(i) + 1, 2));
    EXPECT_EQ(cell.type, "s");
    EXPECT_EQ(cell.text, cases[i].read);
  }
}

// A cell holds 32767 characters as the spreadsheet counts them (a code point
// beyond U+FFFF counts twice); a text that does not fit refuses the export,
// naming its cell, and is never written cut or left out.
TEST(Workbook, ACellAtTheLimitIsWrittenWholeAndOneBeyondIsRefused) {
  // Repeats a whole UTF-8 string, because std::string's own fill constructor repeats a single byte
  // and "汉" takes three.
  const auto times = [](const std::string& piece, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += piece;
    return s;
  };
  const struct {
    const char* name;
    std::string text;
    // The count is of UTF-16 units in the stored text: 16383 emoji and a digit make 2 × 16383 + 1
    // = 32767 and fit, 16384 emoji make 32768 and do not. The NUL case has 32767 as typed, but the
    // seven characters of _x0000_ bring it to 32766 + 7 = 32773.
    bool fits;
  } cases[] = {
      {"32767 digits", times("1", 32767), true},
      {"32767 CJK characters", times("汉", 32767), true},
      {"16383 emoji and a digit", times("😀", 16383) + "1", true},
      {"32768 digits", times("1", 32768), false},
      {"16384 emoji", times("😀", 16384), false},
      {"32767 with a NUL, longer once escaped", times("1", 32766) + std::string(1, '\0'), false},
  };
  TempFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The long text goes to row 3, column 7, which is G3, the cell the refusal must name. The
    // short one in A1 shows that the rest of the sheet is written along with a text at the limit.
    const Sheet sheet{.title = "x", .titleSuffix = "", .cells = {{1, 1, "before"}, {3, 7, c.text}}, .blocks = {}};
    const auto refusal = tooLongForACell(sheet);
    const std::string path = dir / (std::string(c.name) + ".xlsx");
    // writeWorkbook has to refuse by itself; calling tooLongForACell, which supplies the message,
    // is not a condition for it.
    EXPECT_EQ(writeWorkbook(sheet, path), c.fits);
    if (c.fits) {
      EXPECT_FALSE(refusal) << *refusal;
      const auto book = readWorkbook(path);
      ASSERT_TRUE(book.ok);
      EXPECT_EQ(book.cells.at("G3").text, c.text);
      EXPECT_EQ(book.cells.at("A1").text, "before");
    } else {
      ASSERT_TRUE(refusal);
      // The message quotes the start of the text between these two pieces, so they are checked
      // separately and the length of the quotation is left open.
      EXPECT_TRUE(refusal->starts_with("计算书单元格 G3（以“")) << *refusal;
      EXPECT_TRUE(
          refusal->ends_with("”开头）的文字超过电子表格一格能容纳的 32767 个字符，计算书未导出。"
                             "请缩短相应输入框中的文字后再导出。"))
          << *refusal;
    }
  }
}

TEST(Workbook, BlockFontsReachEveryCellOfTheBlockEmptyOnesIncluded) {
  Sheet sheet;
  // Covers C1 to E1, of which only C1 has text; D1 and E1 must appear in the file just to carry
  // the font. The second block, from (4,3) to (3,2), must come out as B3 to C4.
  sheet.blocks = {{.row1 = 1, .column1 = 3, .row2 = 1, .column2 = 5, .fontName = "黑体", .bold = true, .size = 18},
                  // corners given the other way round
                  {.row1 = 4, .column1 = 3, .row2 = 3, .column2 = 2, .fontName = "", .bold = true, .size = 0}};
  sheet.cells = {{1, 3, "SHIP"}, {3, 1, "ITEM："}, {3, 2, "TITLE"}, {4, 3, "TANK"}, {6, 1, "plain"}};
  TempFolder dir;
  ASSERT_TRUE(writeWorkbook(sheet, dir / "fonts.xlsx"));

  const auto book = readWorkbook(dir / "fonts.xlsx");
  ASSERT_TRUE(book.ok);
  for (const char* ref : {"C1", "D1", "E1"}) EXPECT_EQ(book.cells.at(ref).font, kTitleFont) << ref;
  for (const char* ref : {"B3", "C3", "B4", "C4"}) EXPECT_EQ(book.cells.at(ref).font, kBoldFont) << ref;
  for (const char* ref : {"A3", "A6"}) EXPECT_EQ(book.cells.at(ref).font, kDefaultFont) << ref;
  // F1 lies one column past the first block and A4 beside the second. Neither has a text, so
  // neither may be created.
  EXPECT_FALSE(book.cells.contains("F1"));
  EXPECT_FALSE(book.cells.contains("A4"));
  EXPECT_EQ(book.cells.at("D1").text, "");
  // An 18-point title in a row of the default 15-point height would be clipped.
  ASSERT_TRUE(book.rowHeights.contains(1));
  // 18 × 1.25 = 22.5 points at least. Row 3, bold at the default size, gets no height of its own.
  EXPECT_GE(book.rowHeights.at(1), 18 * 1.25);
  EXPECT_FALSE(book.rowHeights.contains(3));
}

TEST(Workbook, CellsOutsideTheWorksheetAreSkippedAndTheRestIsWritten) {
  Sheet sheet;
  // Rows and columns start at 1 and a worksheet ends at row 1048576, so the third cell is one row
  // too far. Skipping is no failure: the write still returns true.
  sheet.cells = {{0, 1, "row 0"}, {1, 0, "column 0"}, {1048577, 1, "beyond"}, {2, 2, "kept"}};
  // A block with a corner outside is dropped whole, not clipped. Clipped to rows 1 and 2 it would
  // add A1, B1 and A2, and the count below would be 4 instead of 1.
  sheet.blocks = {{.row1 = 0, .column1 = 1, .row2 = 2, .column2 = 2, .fontName = "", .bold = true, .size = 0}};
  TempFolder dir;
  ASSERT_TRUE(writeWorkbook(sheet, dir / "bounds.xlsx"));
  const auto book = readWorkbook(dir / "bounds.xlsx");
  ASSERT_TRUE(book.ok);
  ASSERT_EQ(book.cells.size(), 1u);
  EXPECT_EQ(book.cells.at("B2").text, "kept");
}

TEST(Workbook, AFileThatCannotBeCreatedIsReportedAndLeavesNothing) {
  TempFolder dir;
  // The parent folder does not exist and must not be created on the way. writeWorkbook reports
  // this with false, writeSheetInto with an empty path.
  EXPECT_FALSE(writeWorkbook(Sheet{}, dir / "missing/sheet.xlsx"));
  EXPECT_EQ(writeSheetInto(Sheet{.title = "x", .titleSuffix = "", .cells = {}, .blocks = {}}, dir / "missing"), "");
  EXPECT_TRUE(std::filesystem::is_empty(dir.path));
}

// The four sheets as the forms build them, each written and read back whole:
// every cell's text as a string, every block's font, nothing more.
TEST(Workbook, TheFourSheetsReadBackCellForCell) {
  heating::SteamSheetFields steam;
  steam.ship = "40000CDWT OIL TANKER-1/2";
  steam.tank = "NO.1 H.F.O.DEEP TK.\uffff";  // once lost every row after it
  steam.rho = "=950";                        // typed so, it must not become a formula
  steam.pressure = "0.7MPa";
  steam.F = "77.547";
  heating::OilSheetFields oil;
  oil.ship = "-SHIP";
  oil.flow = "35934.4535353535";
  // The length 19 is in bytes: 9 for "1100TUE-9", 1 for the NUL and 9 for the three Chinese
  // characters. Without it the name would end at the NUL.
  const piping::ExpansionSheetFields pipe{.t2 = "300",
                                          .t1 = "-20",
                                          .length = "10",
                                          .expansion = "41.16",
                                          .name = std::string("1100TUE-9\0排气管", 19),
                                          .difference = "320"};

  const std::vector<Sheet> sheets = {heating::steamSheet(steam), heating::oilSheet(oil),
                                     piping::expansionSheetChinese(pipe), piping::expansionSheetEnglish(pipe)};
  TempFolder dir;
  for (const auto& sheet : sheets) {
    SCOPED_TRACE(sheet.title);
    // Chooses the file name itself and returns the path, so the four workbooks can share one
    // folder.
    const std::string path = writeSheetInto(sheet, dir.path);
    ASSERT_NE(path, "");
    EXPECT_EQ(testing::malformedParts(path), std::vector<std::string>{});
    const auto book = readWorkbook(path);
    ASSERT_TRUE(book.ok);
    EXPECT_EQ(book.sheetXml.find("<f"), std::string::npos);

    std::map<std::string, std::string> expected;
    // Keyed by cell, so if a sheet wrote a cell twice the later text would be the one expected.
    for (const auto& c : sheet.cells) expected[cellName(c.row, c.column)] = c.text;
    for (const auto& [ref, text] : expected) {
      ASSERT_TRUE(book.cells.contains(ref)) << ref;
      // An empty field (the thermal-oil tank name here) leaves its cell blank.
      EXPECT_EQ(book.cells.at(ref).type, text.empty() ? "" : "s") << ref;
      EXPECT_EQ(book.cells.at(ref).text, text) << ref;
    }
    // Counts each block's cells with corners included: 3 + 4 = 7 for a heating sheet, 5 for a pipe
    // sheet. This relies on corners in ascending order and on blocks that do not overlap.
    std::size_t blockCells = 0;
    for (const auto& b : sheet.blocks)
      for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.column1; c <= b.column2; ++c) {
          ++blockCells;
          // Resolves the block's open properties as the writer must: no name gives Calibri, a size
          // of 0 gives 11.
          const ReadFont want{b.fontName.empty() ? "Calibri" : b.fontName, b.bold, b.size > 0 ? b.size : 11};
          EXPECT_EQ(book.cells.at(cellName(r, c)).font, want) << cellName(r, c);
        }
    // Cells outside the blocks keep the default font, and no cell is added.
    std::size_t plain = 0;
    for (const auto& [ref, cell] : book.cells)
      if (cell.font == kDefaultFont) ++plain;
    // The sum works because these sheets' blocks are bold, so none of their cells counts as plain.
    // A cell with some third font would make the total fall short.
    EXPECT_EQ(plain + blockCells, book.cells.size());
    // A cell the sheet did not write may exist only without text, as D1 and E1 do to carry the
    // title's font.
    for (const auto& [ref, cell] : book.cells) EXPECT_TRUE(expected.contains(ref) || cell.text.empty()) << ref;
  }
}

}  // namespace
}  // namespace kelvaro
