#include "piping/expansion_sheet.h"

namespace kelvaro::piping {
namespace {

// The bold title block A3:E3; the title itself stands in C3 (Chinese) or B3
// (English).
const FontBlock kTitleBlock{
    .row1 = 3, .column1 = 1, .row2 = 3, .column2 = 5, .fontName = "黑体", .bold = true, .size = 18};

// The handbook formula, the same on both sheets.
constexpr const char* kFormula = "△L=10^(-5)×[1118(t2-t1)+0.526(t2-t1)^2]×L";

// The values as the form shows them, each with its unit; they come after the
// signature line, as the sheet has always been filled.
void addValues(Sheet& sheet, const ExpansionSheetFields& f) {
  sheet.cells.push_back({9, 6, f.t2 + "℃"});           // F9
  sheet.cells.push_back({10, 6, f.t1 + "℃"});          // F10
  sheet.cells.push_back({11, 6, f.length + "m"});      // F11
  sheet.cells.push_back({13, 3, f.expansion + "mm"});  // C13
}

}  // namespace

Sheet expansionSheetChinese(const ExpansionSheetFields& f) {
  Sheet sheet;
  sheet.title = f.name;
  sheet.titleSuffix = "膨胀量计算";
  sheet.cells = {
      {7, 2, kFormula},
      {8, 2, "式中："},
      {8, 3, "△L--膨胀量，mm"},
      {9, 3, "t2--管子的最高温度，℃"},
      {10, 3, "t1--管子的最低温度，℃"},
      {11, 3, "L---管子的计算长度，m"},
      {13, 2, "△L="},
      {12, 2, "t2-t1="},
      {12, 3, f.difference + "℃"},
      {15, 2, "注："},
      {16, 2, "1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页。"},
      {17, 2, "2、管子的最低温度可用技术规格书中规定的航区最低温度。"},
      {3, 3, f.name + "膨胀量计算"},
      {35, 2, "设计："},
      {35, 5, "校对："},
      {35, 8, "时间："},
  };
  sheet.blocks = {kTitleBlock};
  addValues(sheet, f);
  return sheet;
}

Sheet expansionSheetEnglish(const ExpansionSheetFields& f) {
  Sheet sheet;
  sheet.title = f.name;
  sheet.titleSuffix = " EXPANSION CALCULATION";
  sheet.cells = {
      {7, 2, kFormula},
      {8, 2, "Where："},
      {8, 3, "△L--EXPANSION (mm)"},
      {9, 3, "t2--PIPE MAX.TEMP. (℃)"},
      {10, 3, "t1--PIPE MIN.TEMP. (℃)"},
      {11, 3, "L---PIPE LENGTH (m)"},
      {13, 2, "△L="},
      {12, 2, "t2-t1="},
      {12, 3, f.difference + "℃"},
      {15, 2, "NOTE："},
      {16, 2, "1、FORMULA COME FROM NATIONAL DEFENCE INDUSTRY PUBLISHING COMPANY"},
      {17, 2, "《MARINE DESIGN HANDBOOK》MECHANICAL PART，PAGE631."},
      {18, 2, "2、PIPE MIN.TEMP.IS THE SAIL AREA MIN.TEMP IN TECHNICAL SPECIFICATION"},
      {3, 2, " " + f.name + " EXPANSION CALCULATION"},
      {35, 2, "DESIGN："},
      {35, 5, "CHECK："},
      {35, 8, "DATE："},
  };
  sheet.blocks = {kTitleBlock};
  addValues(sheet, f);
  return sheet;
}

}  // namespace kelvaro::piping
