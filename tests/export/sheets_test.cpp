// The calculation sheets as the forms hand them over: every cell and text in
// the order the sheet is filled, and each field copied into its own cell.

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "heating/heating_sheet.h"
#include "piping/expansion_sheet.h"

namespace kelvaro {
namespace {

using heating::OilSheetFields;
using heating::SteamSheetFields;

// Each field holds its own name, so a value cell shows which field it
// copied.
#define FIELD(name) \
  { &Fields::name, #name }
// Goes through pairs of member pointer and name, so one helper serves both field structs. The
// expected texts below are built from these names: a sheet that put F2 where F3 belongs would show
// "F3=F2m^2" and fail.
template <class Fields>
Fields named(std::initializer_list<std::pair<std::string Fields::*, const char*>> members) {
  // A member left out of the list keeps its default and would not show its name, so a field added
  // to a struct and its sheet needs an entry here too.
  Fields f;
  for (const auto& [member, name] : members) f.*member = name;
  return f;
}

// The local alias has to be called Fields, because FIELD expands to &Fields::name; the same macro
// then serves the oil struct in the next function.
SteamSheetFields namedSteamFields() {
  using Fields = SteamSheetFields;
  // The type argument is spelled out because the compiler cannot deduce it from nested braces.
  return named<Fields>(
      {FIELD(ship),        FIELD(tank), FIELD(rho), FIELD(tStart), FIELD(tEnd), FIELD(C),  FIELD(tau),
       FIELD(t1),          FIELD(t2),   FIELD(t3),  FIELD(t4),     FIELD(t5),   FIELD(t6), FIELD(F1),
       FIELD(F2),          FIELD(F3),   FIELD(F4),  FIELD(F5),     FIELD(F6),   FIELD(F7), FIELD(F8),
       FIELD(k1),          FIELD(k2),   FIELD(k3),  FIELD(k4),     FIELD(k5),   FIELD(V),  FIELD(pressure),
       FIELD(tCondensate), FIELD(d),    FIELD(di),  FIELD(Z),      FIELD(k),    FIELD(Q1), FIELD(Q2),
       FIELD(Q),           FIELD(flow), FIELD(F),   FIELD(L),      FIELD(l),    FIELD(R)});
}

// Differs from the steam list in the heating medium: tInlet, tOutlet and CT stand in place of
// pressure and tCondensate.
OilSheetFields namedOilFields() {
  using Fields = OilSheetFields;
  return named<Fields>({FIELD(ship),    FIELD(tank), FIELD(rho),  FIELD(tStart), FIELD(tEnd), FIELD(C),  FIELD(tau),
                        FIELD(t1),      FIELD(t2),   FIELD(t3),   FIELD(t4),     FIELD(t5),   FIELD(t6), FIELD(F1),
                        FIELD(F2),      FIELD(F3),   FIELD(F4),   FIELD(F5),     FIELD(F6),   FIELD(F7), FIELD(F8),
                        FIELD(k1),      FIELD(k2),   FIELD(k3),   FIELD(k4),     FIELD(k5),   FIELD(V),  FIELD(tInlet),
                        FIELD(tOutlet), FIELD(CT),   FIELD(d),    FIELD(di),     FIELD(Z),    FIELD(k),  FIELD(Q1),
                        FIELD(Q2),      FIELD(Q),    FIELD(flow), FIELD(F),      FIELD(L),    FIELD(l),  FIELD(R)});
}
#undef FIELD

// One numbered line of a heating sheet: the label in column A and, unless
// it is a heading, the value in column G.
struct Line {
  // Holds the item number as part of the text, so a line moved or dropped shows up as a wrong
  // label as well as a wrong row.
  const char* label;
  // nullopt means that no write to column G is expected at all. An empty string would be
  // different: heatingWrites would still expect a cell there, with empty text.
  std::optional<std::string> value;
};

// The writes of a heating sheet in order: the header cells, then each line
// from row 6, column A before column G.
std::vector<SheetCell> heatingWrites(const std::string& ship, const std::string& tank, const std::vector<Line>& lines) {
  // Six writes come before the numbered lines. Ship and tank go to C1 and C4, and the tank's value
  // follows its own label in A4. Each entry is row, column, text.
  std::vector<SheetCell> cells = {{1, 3, ship},
                                  {3, 1, "ITEM："},
                                  {3, 2, "CALCULATION OF CARGO TANKER HEATING"},
                                  {4, 1, "OIL TANK NAME："},
                                  {4, 3, tank},
                                  {5, 1, "KNOWN PARAMETER: "}};
  // The line at index i lands in row 6 + i, so the 25 lines of knownLines fill rows 6 to 30 and a
  // sheet's own lines start at row 31.
  int row = 6;
  for (const auto& line : lines) {
    cells.push_back({row, 1, line.label});
    // A heading adds one write and a valued line two. The steam sheet's 40 lines with one heading
    // give 6 + 40 + 39 = 85 writes, the oil sheet's 41 lines give 6 + 41 + 40 = 87.
    if (line.value) cells.push_back({row, 7, *line.value});
    // The row advances for a heading too, which shifts the items after it: steam item 31 is in row
    // 36, the heading in row 37 and item 32 in row 38.
    ++row;
  }
  return cells;
}

// Rows 6 to 30 of both sheets, but row 11's label.
std::vector<Line> knownLines(const char* row11) {
  // A value is prefix, field name and unit run together: "t=tauh" is "t=", tau and "h". Blanks
  // inside a prefix or unit count, as in "ρ= ". The areas do not follow field order: item 13 takes
  // F3 and item 14 F2, while the coefficients in items 20 to 22 run k1, k2, k3.
  return {
      {"1、SPECIFIC MASS ", "ρ= rhokg/m^3"},
      {"2、OIL FIRST TEMP.", "t'=tStart℃"},
      {"3、OIL END TEMP.", "г=tEnd℃"},
      {"4、OIL SPECIFIC HEAT ", "C=C KJ/(kg.K)"},
      {"5、OIL HEATING TIME ", "t=tauh"},
      {row11, "t1=t1℃"},
      {"7、OUTBOARD AIR TEMP.", "t2=t2℃"},
      {"8、NO.1 NEAR TANKER TEMP.", "t3=t3℃"},
      {"9、NO.2 NEAR TANKER TEMP.", "t4=t4℃"},
      {"10、NO.3 NEAR TANKER TEMP.", "t5=t5℃"},
      {"11、NO.4 NEAR TANKER TEMP.", "t6=t6℃"},
      {"12、OIL TANK AT BILGE NEAR TO SEA WATER AREA", "F1=F1m^2"},
      {"13、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER AREA", "F3=F3m^2"},
      {"14、OIL TANK AT BOTTOM NEAR TO SEA WATER AREA", "F2=F2m^2"},
      {"15、OIL TANK DECK AREA", "F4=F4m^2"},
      {"16、OIL CONTACT NO.1 NEAR TANKER AREA", "F5=F5m^2"},
      {"17、OIL CONTACT NO.2 NEAR TANKER AREA", "F6=F6m^2"},
      {"18、OIL CONTACT NO.3 NEAR TANKER AREA", "F7=F7m^2"},
      {"19、OIL CONTACT NO.4 NEAR TANKER AREA", "F8=F8m^2"},
      {"20、OIL TANK AT BILGE NEAR TO SEA WATER H.T.C.", "K1=k1w/(m^2.K)"},
      {"21、OIL TANK AT BOTTOM NEAR TO SEA WATER H.T.C.", "K2=k2w/(m^2.K)"},
      {"22、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER H.T.C.", "K3=k3w/(m^2.K)"},
      {"23、OIL TO DECK HEAT TRANSFER COEFFICIENT", "K4=k4w/(m^2.K)"},
      {"24、OIL TO NEAR TANKER HEAT TRANSFER COFFICIENT", "K5=k5w/(m^2.K)"},
      {"25、OIL TANKER CAPACITY", "V=Vm^3"},
  };
}

// Compares position by position, so two writes in swapped order fail even if the finished sheet
// would look the same.
void expectCells(const std::vector<SheetCell>& got, const std::vector<SheetCell>& want) {
  // Stops before the loop could index past the shorter list. ASSERT needs a void function and
  // leaves only this helper; the calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    // Counts from 1, so "write 7" is the first label, in row 6, after the six header writes.
    SCOPED_TRACE("write " + std::to_string(i + 1));
    EXPECT_EQ(got[i].row, want[i].row);
    EXPECT_EQ(got[i].column, want[i].column);
    EXPECT_EQ(got[i].text, want[i].text);
  }
}

// An empty name and a size of 0 are compared as they stand. They leave that property to the
// workbook's default, which the workbook tests check once the file is written.
void expectBlock(const FontBlock& b, int r1, int c1, int r2, int c2, const char* name, bool bold, double size) {
  // Tying the corners compares all four in one expectation. std::tie binds to lvalues, which the
  // named parameters are.
  EXPECT_EQ(std::tie(b.row1, b.column1, b.row2, b.column2), std::tie(r1, c1, r2, c2));
  EXPECT_EQ(b.fontName, name);
  EXPECT_EQ(b.bold, bold);
  EXPECT_EQ(b.size, size);
}

TEST(HeatingSheet, SteamSheetCopiesEachFieldIntoItsLine) {
  // The steam sheet ends this label with a full-width colon and the oil sheet does not, which is
  // why knownLines takes the label of row 11 as an argument.
  std::vector<Line> lines = knownLines("6、OUTBOARD WARTER TEMP.：");
  const std::vector<Line> own = {
      {"26、STEAM PRESSURE", "P=pressure"},
      {"27、STEAM CONDENSATION TEMP.", "гs=tCondensate℃"},
      {"28、STEAM HEATING PIPING OUTSIDE DIAMETER", "d=dmm"},
      {"29、STEAM HEATING PIPING INSIDE DIAMETER", "di=dimm\""},
      {"30、THE COIL PIPE NUMBER", "Z=Z"},
      {"31、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=kw/(m^2.K)"},
      {"THE RESULT OF CALCULATION：", std::nullopt},
      {"32、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=Q1KJ/h"},
      {"33、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=Q2KJ/h"},
      {"34、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=QKJ/h"},
      {"35、THE REQUIREMENT QUANTITY OF STEAM", "G=flowkg/h"},
      {"36、THE COIL PIPE AREA", "F=Fm^2"},
      {"37、THE COIL PIPE LENGTH", "L=Lm"},
      {"38、EACH COIL PIPE LENGTH", "l=lm"},
      {"39、HEATING COIL AREA/VOLUME", "R=Rm^2/m^3"},
  };
  // The shared lines must come first, since heatingWrites derives the row from the position in the
  // list.
  lines.insert(lines.end(), own.begin(), own.end());
  const Sheet sheet = heating::steamSheet(namedSteamFields());
  expectCells(sheet.cells, heatingWrites("ship", "tank", lines));
  // 25 shared and 15 own lines fill rows 6 to 45, and the last write is the value in G45.
  EXPECT_EQ(sheet.cells.back().row, 45);
  ASSERT_EQ(sheet.blocks.size(), 2u);
  // The ship's title font covers C1 to E1 although only C1 has text; the second block makes B3 to
  // C4 bold and asks for no font or size of its own.
  expectBlock(sheet.blocks[0], 1, 3, 1, 5, "黑体", true, 18);
  expectBlock(sheet.blocks[1], 3, 2, 4, 3, "", true, 0);
}

// Has one line more than the steam sheet before its heading, so the results start in row 39
// instead of 38, and its heat quantities are in KW instead of KJ/h.
TEST(HeatingSheet, OilSheetCopiesEachFieldIntoItsLine) {
  std::vector<Line> lines = knownLines("6、OUTBOARD WARTER TEMP.");
  const std::vector<Line> own = {
      {"26、THERAML OIL INLET TEMP.", "t's=tInlet℃"},
      {"27、THERAML OIL OUTLET TEMP.", "гs=tOutlet℃"},
      {"28、THERAML OIL SPECIFIC HEAT", "CT=CTKJ/(kg.K)"},
      {"29、THE HEATING COIL PIPE OUTSIDE DIAMETER", "d=dmm"},
      {"30、THE HEATING COIL PIPE INSIDE DIAMETER", "di=dimm\""},
      {"31、THE COIL PIPE NUMBER", "Z=Z"},
      {"32、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=kw/(m^2.K)"},
      {"THE RESULT OF CALCULATION：", std::nullopt},
      {"33、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=Q1KW"},
      {"34、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=Q2KW"},
      {"35、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=QKW"},
      {"36、THE REQUIREMENT QUANTITY OF STEAM", "G=flowkg/h"},
      {"37、THE COIL PIPE AREA", "F=Fm^2"},
      {"38、THE COIL PIPE LENGTH", "L=Lm"},
      {"39、EACH COIL PIPE LENGTH", "l=lm"},
      {"40、HEATING COIL AREA/VOLUME", "R=Rm^2/m^3"},
  };
  lines.insert(lines.end(), own.begin(), own.end());
  const Sheet sheet = heating::oilSheet(namedOilFields());
  expectCells(sheet.cells, heatingWrites("ship", "tank", lines));
  // 25 shared and 16 own lines end in row 46.
  EXPECT_EQ(sheet.cells.back().row, 46);
  ASSERT_EQ(sheet.blocks.size(), 2u);
  expectBlock(sheet.blocks[0], 1, 3, 1, 5, "黑体", true, 18);
  expectBlock(sheet.blocks[1], 3, 2, 4, 3, "", true, 0);
}

// Searches the writes in order and returns the first match, so if a cell were written twice the
// earlier text would be reported.
std::string textAt(const Sheet& sheet, int row, int column) {
  for (const auto& c : sheet.cells)
    if (c.row == row && c.column == column) return c.text;
  // A marker instead of an empty string, so that a missing cell cannot pass for one written with
  // empty text, such as C1 of the empty oil sheet below.
  return "<no cell>";
}

TEST(HeatingSheet, FieldTextsArriveAsShownAndEmptyFieldsLeaveTheUnitAlone) {
  SteamSheetFields steam;  // as before any calculation: Q1 empty, the list at its prompt
  steam.pressure = "选择加热蒸汽压力";
  steam.ship = "40000CDWT OIL TANKER-1/2";
  steam.tank = "NO.1 H.F.O.DEEP TK.";
  steam.F = "77.547";
  steam.R = "0.155093";
  steam.Q1 = "1583333.33333333";
  // The fields are texts and must come through digit for digit: Q1 keeps its eight decimals, and
  // the prompt of the pressure list is copied like a chosen pressure.
  const Sheet sheet = heating::steamSheet(steam);
  EXPECT_EQ(textAt(sheet, 1, 3), "40000CDWT OIL TANKER-1/2");
  EXPECT_EQ(textAt(sheet, 4, 3), "NO.1 H.F.O.DEEP TK.");
  EXPECT_EQ(textAt(sheet, 31, 7), "P=选择加热蒸汽压力");
  EXPECT_EQ(textAt(sheet, 38, 7), "Q1=1583333.33333333KJ/h");
  // Q2 was not set, so prefix and unit close up around nothing; the same holds for rho in row 6
  // and Z in row 35, which has no unit.
  EXPECT_EQ(textAt(sheet, 39, 7), "Q2=KJ/h");
  EXPECT_EQ(textAt(sheet, 42, 7), "F=77.547m^2");
  EXPECT_EQ(textAt(sheet, 45, 7), "R=0.155093m^2/m^3");
  EXPECT_EQ(textAt(sheet, 6, 7), "ρ= kg/m^3");
  EXPECT_EQ(textAt(sheet, 35, 7), "Z=");

  // With no field set the sheet still writes its cells: C1 exists with empty text.
  const Sheet oil = heating::oilSheet(OilSheetFields{});
  EXPECT_EQ(textAt(oil, 1, 3), "");
  EXPECT_EQ(textAt(oil, 39, 7), "Q1=KW");
  EXPECT_EQ(textAt(oil, 42, 7), "G=kg/h");
}

using piping::ExpansionSheetFields;

// t2 = 300, t1 = -20, L = 10, two decimals, the designed ship and pipe name.
const ExpansionSheetFields kWorkedExample{
    .t2 = "300", .t1 = "-20", .length = "10", .expansion = "41.16", .name = "1100TUE-9排气管", .difference = "320"};

// The figures agree with the formula in row 7: 300 - (-20) = 320, then 10^(-5) × (1118 × 320 +
// 0.526 × 320^2) × 10 = 41.16224, shown as 41.16. Difference and expansion are handed over as
// texts beside the inputs. The expected list keeps the order of filling, with row 13's label
// before row 12's, the title after the notes and the field values last.
TEST(ExpansionSheet, ChineseSheetOfTheWorkedExample) {
  const Sheet sheet = piping::expansionSheetChinese(kWorkedExample);
  expectCells(sheet.cells, {
                               {7, 2, "△L=10^(-5)×[1118(t2-t1)+0.526(t2-t1)^2]×L"},
                               {8, 2, "式中："},
                               {8, 3, "△L--膨胀量，mm"},
                               {9, 3, "t2--管子的最高温度，℃"},
                               {10, 3, "t1--管子的最低温度，℃"},
                               {11, 3, "L---管子的计算长度，m"},
                               {13, 2, "△L="},
                               {12, 2, "t2-t1="},
                               {12, 3, "320℃"},
                               {15, 2, "注："},
                               {16, 2, "1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页。"},
                               {17, 2, "2、管子的最低温度可用技术规格书中规定的航区最低温度。"},
                               {3, 3, "1100TUE-9排气管膨胀量计算"},
                               {35, 2, "设计："},
                               {35, 5, "校对："},
                               {35, 8, "时间："},
                               {9, 6, "300℃"},
                               {10, 6, "-20℃"},
                               {11, 6, "10m"},
                               {13, 3, "41.16mm"},
                           });
  ASSERT_EQ(sheet.blocks.size(), 1u);
  // The block spans A3 to E3, which takes in the Chinese title in C3 and the English one in B3.
  expectBlock(sheet.blocks[0], 3, 1, 3, 5, "黑体", true, 18);
}

TEST(ExpansionSheet, EnglishSheetOfTheWorkedExample) {
  // Works on a copy, as the example is shared and constant; only the pipe name changes. The
  // English title puts a blank before and after the name, and its notes take one row more, 21
  // writes against 20.
  ExpansionSheetFields fields = kWorkedExample;
  fields.name = "1100TUE -9 VENT-PIPE";
  const Sheet sheet = piping::expansionSheetEnglish(fields);
  expectCells(sheet.cells, {
                               {7, 2, "△L=10^(-5)×[1118(t2-t1)+0.526(t2-t1)^2]×L"},
                               {8, 2, "Where："},
                               {8, 3, "△L--EXPANSION (mm)"},
                               {9, 3, "t2--PIPE MAX.TEMP. (℃)"},
                               {10, 3, "t1--PIPE MIN.TEMP. (℃)"},
                               {11, 3, "L---PIPE LENGTH (m)"},
                               {13, 2, "△L="},
                               {12, 2, "t2-t1="},
                               {12, 3, "320℃"},
                               {15, 2, "NOTE："},
                               {16, 2, "1、FORMULA COME FROM NATIONAL DEFENCE INDUSTRY PUBLISHING COMPANY"},
                               {17, 2, "《MARINE DESIGN HANDBOOK》MECHANICAL PART，PAGE631."},
                               {18, 2, "2、PIPE MIN.TEMP.IS THE SAIL AREA MIN.TEMP IN TECHNICAL SPECIFICATION"},
                               {3, 2, " 1100TUE -9 VENT-PIPE EXPANSION CALCULATION"},
                               {35, 2, "DESIGN："},
                               {35, 5, "CHECK："},
                               {35, 8, "DATE："},
                               {9, 6, "300℃"},
                               {10, 6, "-20℃"},
                               {11, 6, "10m"},
                               {13, 3, "41.16mm"},
                           });
  ASSERT_EQ(sheet.blocks.size(), 1u);
  expectBlock(sheet.blocks[0], 3, 1, 3, 5, "黑体", true, 18);
}

TEST(ExpansionSheet, EmptyFieldsGiveTheirUnitsAlone) {
  const ExpansionSheetFields empty{};
  const Sheet chinese = piping::expansionSheetChinese(empty);
  const Sheet english = piping::expansionSheetEnglish(empty);
  // Both languages put these five values in the same cells, so one loop over pointers checks both
  // sheets without copying them.
  for (const Sheet* sheet : {&chinese, &english}) {
    EXPECT_EQ(textAt(*sheet, 9, 6), "℃");
    EXPECT_EQ(textAt(*sheet, 10, 6), "℃");
    EXPECT_EQ(textAt(*sheet, 11, 6), "m");
    EXPECT_EQ(textAt(*sheet, 12, 3), "℃");
    EXPECT_EQ(textAt(*sheet, 13, 3), "mm");
  }
  EXPECT_EQ(textAt(chinese, 3, 3), "膨胀量计算");
  // The two blanks are those on either side of the missing name.
  EXPECT_EQ(textAt(english, 3, 2), "  EXPANSION CALCULATION");
}

}  // namespace
}  // namespace kelvaro
