#include "base/copied_calculation.h"

#include <gtest/gtest.h>

using namespace kelvaro;
namespace {

// Rows as a form shows them: captions with their colons and blanks, units
// with raised digits over a blank, between letters and at the end.
std::vector<CopiedRow> rowsOfAForm() {
  return {
      copiedRow("D--直径", {"1000"}, {"mm"}),
      copiedRow(" 传热系数: ", {"20"}, {"W/m K", {{3, "2"}}}),
      copiedRow("体  积", {"0.785"}, {"m", {{1, "3"}}}),
      copiedRow("比d/D", {"0.3", "0.4", "a\tb"}, {}),
      copiedRow("", {""}, {" 天"}),
      copiedRow("下一个：", {"x<y&z"}, {}),
  };
}

}  // namespace

TEST(CopiedCalculation, RowsFromTheShownTexts) {
  const std::vector<CopiedRow> expected = {
      {"D--直径", {"1000"}, "mm", "mm"},
      {"传热系数", {"20"}, "W/m²K", "W/m²K"},
      {"体  积", {"0.785"}, "m³", "m³"},
      {"比d/D", {"0.3", "0.4", "a\tb"}, "", ""},
      {"", {""}, "天", "天"},
      {"下一个", {"x<y&z"}, "", ""},
  };
  EXPECT_EQ(rowsOfAForm(), expected);
}

// Where the digits go: over the blank left for them, or between letters,
// with the HTML kept in step when the text before them is escaped. Both
// write superscript characters; the HTML keeps <sup> for raised text that
// has none.
TEST(CopiedCalculation, RaisedDigitsOfAUnit) {
  struct Case {
    const char* name;
    ShownUnit unit;
    const char* text;
    const char* html;
  };
  const Case cases[] = {
      {"a digit between letters", {"m/h", {{1, "3"}}}, "m³/h", "m³/h"},
      {"a digit over a blank, leading blanks go", {" w/(m .K)", {{5, "2"}}}, "w/(m².K)", "w/(m².K)"},
      {"two digits", {"m /m", {{1, "2"}, {4, "3"}}}, "m²/m³", "m²/m³"},
      {"two digits declared right to left", {"m /m", {{4, "3"}, {1, "2"}}}, "m²/m³", "m²/m³"},
      {"a digit at the end", {"kg/m", {{4, "3"}}}, "kg/m³", "kg/m³"},
      {"a digit past the end", {"m", {{9, "3"}}}, "m³", "m³"},
      {"escaped text before a digit", {"<m>", {{3, "2"}}}, "<m>²", "&lt;m&gt;²"},
      {"a signed power", {"s", {{1, "-1"}}}, "s⁻¹", "s⁻¹"},
      {"raised text without superscripts", {"m", {{1, "n<"}}}, "mn<", "m<sup>n&lt;</sup>"},
  };
  for (const Case& c : cases) {
    const CopiedRow row = copiedRow("", {}, c.unit);
    EXPECT_EQ(row.unit, c.text) << c.name;
    EXPECT_EQ(row.unitHtml, c.html) << c.name;
  }
}

TEST(CopiedCalculation, TabbedTextAndHtmlTable) {
  const std::vector<CopiedRow> rows = rowsOfAForm();
  EXPECT_EQ(copiedText("圆柱体", rows),
            "圆柱体\n"
            "D--直径\t1000\tmm\n"
            "传热系数\t20\tW/m²K\n"
            "体  积\t0.785\tm³\n"
            "比d/D\t0.3\t0.4\ta b\t\n"
            "\t\t天\n"
            "下一个\tx<y&z\t\n");
  const std::string html = copiedHtml("<圆柱体>", rows);
  const std::string text = " x:str sdnum=\"1033;1033;@\" style=\"mso-number-format:'\\@'\"";
  EXPECT_NE(html.find("<tr><th colspan=\"5\"" + text + ">&lt;圆柱体&gt;</th></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td" + text + ">传热系数</td><td x:num=\"20\" sdval=\"20\" sdnum=\"1033;1033;0\" " +
                      "style=\"mso-number-format:'0'\">20</td><td" + text + ">W/m²K</td></tr>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td" + text + ">x&lt;y&amp;z</td>"), std::string::npos) << html;
  // An empty cell says nothing; Qt frames the fragment as marked, no wider.
  EXPECT_NE(html.find("<tr><td></td><td></td><td" + text + ">天</td></tr>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<!--StartFragment--><table"), html.find("<!--StartFragment-->")) << html;
  EXPECT_NE(html.find("</table><!--EndFragment-->"), std::string::npos) << html;
}

// The texts a spreadsheet takes as numbers and shows again as they stand,
// and those it would show otherwise (or read as a formula), which stay text.
TEST(CopiedCalculation, ShownNumbers) {
  struct Case {
    const char* text;
    std::optional<ShownNumber> number;
  };
  const Case cases[] = {
      {"157.00", ShownNumber{157, "0.00"}},
      {"0.074", ShownNumber{0.074, "0.000"}},
      {"-5.50", ShownNumber{-5.5, "0.00"}},
      {"1000", ShownNumber{1000, "0"}},
      {"0", ShownNumber{0, "0"}},
      {"0.00", ShownNumber{0, "0.00"}},
      {"1E-05", ShownNumber{1e-5, "0E+00"}},
      {"-1.5E+20", ShownNumber{-1.5e20, "0.0E+00"}},
      {"1E+100", ShownNumber{1e100, "0E+00"}},
      {"123456789012345", ShownNumber{123456789012345, "0"}},
      {"1000000000000000.00", ShownNumber{1e15, "0.00"}},
      // Texts: what a spreadsheet would read as a formula or another number.
      {"=SUM(1,2)", std::nullopt},
      {"+7", std::nullopt},
      {"@home", std::nullopt},
      {"-", std::nullopt},
      {"-0.00", std::nullopt},
      {"007", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"1e3", std::nullopt},
      {"12E+05", std::nullopt},
      {"1E5", std::nullopt},
      {"1E+005", std::nullopt},
      {"0E+00", std::nullopt},
      {"1E+999", std::nullopt},
      {"1234567890123456", std::nullopt},
      {"0.000000000000000000000000000001", ShownNumber{1e-30, "0.000000000000000000000000000000"}},
      {"0.0000000000000000000000000000001", std::nullopt},
      {"1 000", std::nullopt},
      {"12abc", std::nullopt},
      {"", std::nullopt},
      {"L45x45x6", std::nullopt},
      {"2024-02-20", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(shownNumber(c.text), c.number) << c.text;
}

// A number's cell carries its value and its format for each reader; points
// and signs in Excel's format escaped as Excel writes them.
TEST(CopiedCalculation, NumbersInTheHtmlTable) {
  const std::string html = copiedHtml("t", {copiedRow("a", {"-1.5E-07", "157.00"}, {})});
  EXPECT_NE(html.find("<td x:num=\"-1.5E-07\" sdval=\"-1.5E-07\" sdnum=\"1033;1033;0.0E+00\" "
                      "style=\"mso-number-format:'0\\.0E\\+00'\">-1.5E-07</td>"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("<td x:num=\"157.00\" sdval=\"157.00\" sdnum=\"1033;1033;0.00\" "
                      "style=\"mso-number-format:'0\\.00'\">157.00</td>"),
            std::string::npos)
      << html;
}
