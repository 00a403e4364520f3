#include "heating/heating_sheet.h"

#include <array>
#include <span>
#include <string_view>

namespace kelvaro::heating {
namespace {

// Column A holds the numbered label, column G the symbol, the field's text
// and its unit; the sheets are for the ship owner, so they are in English.
constexpr int kLabelColumn = 1;  // A
constexpr int kValueColumn = 7;  // G
constexpr int kFirstLine = 6;

// One numbered line: a label, and a value cell made of prefix, field text and
// unit. A line without a field (the results heading) has column A only.
struct LineText {
  std::string_view label, prefix, unit;
};

// Rows 6 to 30, alike on both sheets but for the label of row 11. "г" is the
// Cyrillic letter the sheets have always shown for t″; F3 comes before F2.
constexpr std::array<LineText, 25> kKnownLines{{
    {"1、SPECIFIC MASS ", "ρ= ", "kg/m^3"},
    {"2、OIL FIRST TEMP.", "t'=", "℃"},
    {"3、OIL END TEMP.", "г=", "℃"},
    {"4、OIL SPECIFIC HEAT ", "C=", " KJ/(kg.K)"},
    {"5、OIL HEATING TIME ", "t=", "h"},
    {"6、OUTBOARD WARTER TEMP.：", "t1=", "℃"},
    {"7、OUTBOARD AIR TEMP.", "t2=", "℃"},
    {"8、NO.1 NEAR TANKER TEMP.", "t3=", "℃"},
    {"9、NO.2 NEAR TANKER TEMP.", "t4=", "℃"},
    {"10、NO.3 NEAR TANKER TEMP.", "t5=", "℃"},
    {"11、NO.4 NEAR TANKER TEMP.", "t6=", "℃"},
    {"12、OIL TANK AT BILGE NEAR TO SEA WATER AREA", "F1=", "m^2"},
    {"13、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER AREA", "F3=", "m^2"},
    {"14、OIL TANK AT BOTTOM NEAR TO SEA WATER AREA", "F2=", "m^2"},
    {"15、OIL TANK DECK AREA", "F4=", "m^2"},
    {"16、OIL CONTACT NO.1 NEAR TANKER AREA", "F5=", "m^2"},
    {"17、OIL CONTACT NO.2 NEAR TANKER AREA", "F6=", "m^2"},
    {"18、OIL CONTACT NO.3 NEAR TANKER AREA", "F7=", "m^2"},
    {"19、OIL CONTACT NO.4 NEAR TANKER AREA", "F8=", "m^2"},
    {"20、OIL TANK AT BILGE NEAR TO SEA WATER H.T.C.", "K1=", "w/(m^2.K)"},
    {"21、OIL TANK AT BOTTOM NEAR TO SEA WATER H.T.C.", "K2=", "w/(m^2.K)"},
    {"22、OIL TANK AT BOARD(AB.CWL) NEAR TO SEA WATER H.T.C.", "K3=", "w/(m^2.K)"},
    {"23、OIL TO DECK HEAT TRANSFER COEFFICIENT", "K4=", "w/(m^2.K)"},
    {"24、OIL TO NEAR TANKER HEAT TRANSFER COFFICIENT", "K5=", "w/(m^2.K)"},
    {"25、OIL TANKER CAPACITY", "V=", "m^3"},
}};
constexpr std::size_t kOutboardWaterLine = 5;  // row 11
constexpr std::string_view kOilOutboardWaterLabel = "6、OUTBOARD WARTER TEMP.";

constexpr std::string_view kResultsHeading = "THE RESULT OF CALCULATION：";

// Steam sheet, rows 31 to 45; the results heading has no field.
constexpr std::array<LineText, 15> kSteamLines{{
    {"26、STEAM PRESSURE", "P=", ""},
    {"27、STEAM CONDENSATION TEMP.", "гs=", "℃"},
    {"28、STEAM HEATING PIPING OUTSIDE DIAMETER", "d=", "mm"},
    {"29、STEAM HEATING PIPING INSIDE DIAMETER", "di=", "mm\""},
    {"30、THE COIL PIPE NUMBER", "Z=", ""},
    {"31、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=", "w/(m^2.K)"},
    {kResultsHeading, "", ""},
    {"32、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=", "KJ/h"},
    {"33、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=", "KJ/h"},
    {"34、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=", "KJ/h"},
    {"35、THE REQUIREMENT QUANTITY OF STEAM", "G=", "kg/h"},
    {"36、THE COIL PIPE AREA", "F=", "m^2"},
    {"37、THE COIL PIPE LENGTH", "L=", "m"},
    {"38、EACH COIL PIPE LENGTH", "l=", "m"},
    {"39、HEATING COIL AREA/VOLUME", "R=", "m^2/m^3"},
}};

// Thermal-oil sheet, rows 31 to 46. Row 42 carries the thermal-oil flow Qt
// under the steam sheet's label and prefix, as the sheet has always read.
constexpr std::array<LineText, 16> kOilLines{{
    {"26、THERAML OIL INLET TEMP.", "t's=", "℃"},
    {"27、THERAML OIL OUTLET TEMP.", "гs=", "℃"},
    {"28、THERAML OIL SPECIFIC HEAT", "CT=", "KJ/(kg.K)"},
    {"29、THE HEATING COIL PIPE OUTSIDE DIAMETER", "d=", "mm"},
    {"30、THE HEATING COIL PIPE INSIDE DIAMETER", "di=", "mm\""},
    {"31、THE COIL PIPE NUMBER", "Z=", ""},
    {"32、THE COIL PIPE HEAT TRANSFER COEFFICIENT", "K=", "w/(m^2.K)"},
    {kResultsHeading, "", ""},
    {"33、THE REQUIREMENT HEATING QUANTITY FOR WARMING UP", "Q1=", "KW"},
    {"34、THE REQUIREMENT HEATING QUANTITY FOR KEEP TEMP", "Q2=", "KW"},
    {"35、THE TOTAL REQUIREMENT HEATING QUANTITY", "Q=", "KW"},
    {"36、THE REQUIREMENT QUANTITY OF STEAM", "G=", "kg/h"},
    {"37、THE COIL PIPE AREA", "F=", "m^2"},
    {"38、THE COIL PIPE LENGTH", "L=", "m"},
    {"39、EACH COIL PIPE LENGTH", "l=", "m"},
    {"40、HEATING COIL AREA/VOLUME", "R=", "m^2/m^3"},
}};

// The fields of the lines after row 30, in line order; nullptr for the
// results heading.
template <std::size_t N>
using Values = std::array<const std::string*, N>;

// The header, the two font blocks and the numbered lines, in the order the
// sheet has always been filled: fonts first, then the header cells, then each
// line with column A before column G.
Sheet buildSheet(std::string title, const std::string& ship, const std::string& tank,
                 const Values<25>& known, std::string_view outboardWaterLabel,
                 std::span<const LineText> ownLines, std::span<const std::string* const> ownValues) {
  Sheet sheet;
  sheet.title = std::move(title);
  sheet.blocks = {
      {.row1 = 1, .column1 = 3, .row2 = 1, .column2 = 5, .fontName = "黑体", .bold = true, .size = 18},
      {.row1 = 3, .column1 = 2, .row2 = 4, .column2 = 3, .fontName = "", .bold = true, .size = 0},
  };
  sheet.cells = {
      {1, 3, ship},
      {3, 1, "ITEM："},
      {3, 2, "CALCULATION OF CARGO TANKER HEATING"},
      {4, 1, "OIL TANK NAME："},
      {4, 3, tank},
      {5, 1, "KNOWN PARAMETER: "},
  };
  int row = kFirstLine;
  const auto addLine = [&](const LineText& line, std::string_view label, const std::string* value) {
    sheet.cells.push_back({row, kLabelColumn, std::string(label)});
    if (value != nullptr) {
      std::string text(line.prefix);
      text += *value;
      text += line.unit;
      sheet.cells.push_back({row, kValueColumn, std::move(text)});
    }
    ++row;
  };
  for (std::size_t i = 0; i < kKnownLines.size(); ++i)
    addLine(kKnownLines[i], i == kOutboardWaterLine ? outboardWaterLabel : kKnownLines[i].label,
            known[i]);
  for (std::size_t i = 0; i < ownLines.size(); ++i) addLine(ownLines[i], ownLines[i].label, ownValues[i]);
  return sheet;
}

}  // namespace

Sheet steamSheet(const SteamSheetFields& f) {
  const Values<25> known{&f.Text1,  &f.Text2,  &f.Text3,  &f.Text4,  &f.Text5,  &f.Text6,  &f.Text7,
                         &f.Text8,  &f.Text35, &f.Text36, &f.Text37, &f.Text9,  &f.Text11, &f.Text10,
                         &f.Text12, &f.Text13, &f.Text38, &f.Text39, &f.Text40, &f.Text14, &f.Text15,
                         &f.Text16, &f.Text17, &f.Text18, &f.Text22};
  const Values<kSteamLines.size()> own{&f.Combo2, &f.Text33, &f.Text19, &f.Text20, &f.Text21,
                                       &f.Text27, nullptr,   &f.Text23, &f.Text24, &f.Text25,
                                       &f.Text26, &f.Text29, &f.Text30, &f.Text31, &f.Text32};
  return buildSheet("货油加热计算书（蒸汽）", f.Text34, f.Text28, known, kKnownLines[kOutboardWaterLine].label,
                    kSteamLines, own);
}

Sheet oilSheet(const OilSheetFields& f) {
  const Values<25> known{&f.Text1,  &f.Text2,  &f.Text3,  &f.Text4,  &f.Text5,  &f.Text6,  &f.Text7,
                         &f.Text8,  &f.Text37, &f.Text38, &f.Text39, &f.Text9,  &f.Text11, &f.Text10,
                         &f.Text12, &f.Text13, &f.Text40, &f.Text41, &f.Text42, &f.Text14, &f.Text15,
                         &f.Text16, &f.Text17, &f.Text18, &f.Text22};
  const Values<kOilLines.size()> own{&f.Text28, &f.Text33, &f.Text34, &f.Text19, &f.Text20, &f.Text21,
                                     &f.Text27, nullptr,   &f.Text23, &f.Text24, &f.Text25, &f.Text26,
                                     &f.Text29, &f.Text30, &f.Text31, &f.Text32};
  return buildSheet("货油加热计算书（热油）", f.Text36, f.Text35, known, kOilOutboardWaterLabel, kOilLines, own);
}

}  // namespace kelvaro::heating
