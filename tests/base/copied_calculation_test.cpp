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
      {"传热系数", {"20"}, "W/m²K", "W/m<sup>2</sup>K"},
      {"体  积", {"0.785"}, "m³", "m<sup>3</sup>"},
      {"比d/D", {"0.3", "0.4", "a\tb"}, "", ""},
      {"", {""}, "天", "天"},
      {"下一个", {"x<y&z"}, "", ""},
  };
  EXPECT_EQ(rowsOfAForm(), expected);
}

// Where the digits go: over the blank left for them, or between letters,
// with the HTML kept in step when the text before them is escaped.
TEST(CopiedCalculation, RaisedDigitsOfAUnit) {
  struct Case {
    const char* name;
    ShownUnit unit;
    const char* text;
    const char* html;
  };
  const Case cases[] = {
      {"a digit between letters", {"m/h", {{1, "3"}}}, "m³/h", "m<sup>3</sup>/h"},
      {"a digit over a blank, leading blanks go", {" w/(m .K)", {{5, "2"}}}, "w/(m².K)", "w/(m<sup>2</sup>.K)"},
      {"two digits", {"m /m", {{1, "2"}, {4, "3"}}}, "m²/m³", "m<sup>2</sup>/m<sup>3</sup>"},
      {"two digits declared right to left", {"m /m", {{4, "3"}, {1, "2"}}}, "m²/m³", "m<sup>2</sup>/m<sup>3</sup>"},
      {"a digit at the end", {"kg/m", {{4, "3"}}}, "kg/m³", "kg/m<sup>3</sup>"},
      {"a digit past the end", {"m", {{9, "3"}}}, "m³", "m<sup>3</sup>"},
      {"escaped text before a digit", {"<m>", {{3, "2"}}}, "<m>²", "&lt;m&gt;<sup>2</sup>"},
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
  EXPECT_NE(html.find("<tr><th colspan=\"5\">&lt;圆柱体&gt;</th></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td>传热系数</td><td>20</td><td>W/m<sup>2</sup>K</td></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<td>x&lt;y&amp;z</td>"), std::string::npos) << html;
}
