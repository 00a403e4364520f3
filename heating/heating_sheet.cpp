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
Sheet buildSheet(std::string title, const std::string& ship, const std::string& tank, const Values<25>& known,
                 std::string_view outboardWaterLabel, std::span<const LineText> ownLines,
                 std::span<const std::string* const> ownValues) {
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
    addLine(kKnownLines[i], i == kOutboardWaterLine ? outboardWaterLabel : kKnownLines[i].label, known[i]);
  for (std::size_t i = 0; i < ownLines.size(); ++i) addLine(ownLines[i], ownLines[i].label, ownValues[i]);
  return sheet;
}

// The fields of rows 6 to 30, the same quantities on both sheets.
template <class Fields>
Values<25> knownValues(const Fields& f) {
  return {&f.rho, &f.tStart, &f.tEnd, &f.C,  &f.tau, &f.t1, &f.t2, &f.t3, &f.t4, &f.t5, &f.t6, &f.F1, &f.F3,
          &f.F2,  &f.F4,     &f.F5,   &f.F6, &f.F7,  &f.F8, &f.k1, &f.k2, &f.k3, &f.k4, &f.k5, &f.V};
}

}  // namespace

Sheet steamSheet(const SteamSheetFields& f) {
  const Values<kSteamLines.size()> own{&f.pressure, &f.tCondensate, &f.d,    &f.di, &f.Z, &f.k, nullptr, &f.Q1,
                                       &f.Q2,       &f.Q,           &f.flow, &f.F,  &f.L, &f.l, &f.R};
  return buildSheet("货油加热计算书（蒸汽）", f.ship, f.tank, knownValues(f), kKnownLines[kOutboardWaterLine].label,
                    kSteamLines, own);
}

Sheet oilSheet(const OilSheetFields& f) {
  const Values<kOilLines.size()> own{&f.tInlet, &f.tOutlet, &f.CT, &f.d,    &f.di, &f.Z, &f.k, nullptr,
                                     &f.Q1,     &f.Q2,      &f.Q,  &f.flow, &f.F,  &f.L, &f.l, &f.R};
  return buildSheet("货油加热计算书（热油）", f.ship, f.tank, knownValues(f), kOilOutboardWaterLabel, kOilLines, own);
}

}  // namespace kelvaro::heating
