#include "shell/copied_calculation.h"

#include <gtest/gtest.h>

using namespace kelvaro;
using K = LaidOut::Kind;

namespace {

// A small form: a caption, a field and a unit on each line, as the forms
// lay them out (caption boxes may reach under their field).
const std::vector<LaidOut> kForm = {
    {K::Label, "D--直径", 380, 64, 116, 26}, {K::Field, "1000", 500, 64, 170, 26},
    {K::Label, "mm", 676, 64, 40, 26},
    {K::Label, "传热系数:", 380, 100, 150, 26}, {K::Field, "20", 500, 100, 170, 26},
    {K::Label, "W/m K", 676, 100, 60, 26}, {K::Raised, "2", 698, 96, 8, 14},
    {K::Label, "体  积", 380, 190, 80, 26},  // the heading above a result
    {K::Field, "0.785", 420, 218, 170, 26}, {K::Label, "m", 596, 218, 20, 26},
    {K::Raised, "3", 608, 214, 8, 14},
    {K::Label, "比d/D", 20, 300, 100, 26},  // a row of a table
    {K::Field, "0.3", 124, 300, 70, 26}, {K::Field, "0.4", 200, 300, 70, 26},
    {K::Field, "a\tb", 276, 300, 70, 26},
    {K::Field, "", 20, 360, 100, 26},  // no caption anywhere near
    {K::Label, "天", 126, 360, 30, 26},
    {K::Label, "下一个:", 160, 360, 60, 26},  // another field's caption ends the unit
    {K::Field, "x<y&z", 224, 360, 100, 26},
};

}  // namespace

TEST(CopiedCalculation, RowsFromTheLayout) {
  const std::vector<CopiedRow> rows = copiedRows(kForm);
  const std::vector<CopiedRow> expected = {
      {"D--直径", {"1000"}, "mm", "mm"},
      {"传热系数", {"20"}, "W/m²K", "W/m<sup>2</sup>K"},
      {"体  积", {"0.785"}, "m³", "m<sup>3</sup>"},
      {"比d/D", {"0.3", "0.4", "a\tb"}, "", ""},
      {"", {""}, "天", "天"},
      {"下一个", {"x<y&z"}, "", ""},
  };
  EXPECT_EQ(rows, expected);
}

TEST(CopiedCalculation, TabbedTextAndHtmlTable) {
  const std::vector<CopiedRow> rows = copiedRows(kForm);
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
  EXPECT_NE(html.find("<tr><td>传热系数</td><td>20</td><td>W/m<sup>2</sup>K</td></tr>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<td>x&lt;y&amp;z</td>"), std::string::npos) << html;
}

// Each field's row and place among its values, as the accessible names use
// them: the table's row is one row of three values.
TEST(CopiedCalculation, WhereEachFieldWent) {
  std::vector<FieldPlace> places;
  const std::vector<CopiedRow> rows = copiedRows(kForm, &places);
  EXPECT_EQ(rows, copiedRows(kForm));
  const std::vector<std::pair<std::size_t, std::size_t>> expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0},
                                                                     {3, 1}, {3, 2}, {4, 0}, {5, 0}};
  std::vector<std::pair<std::size_t, std::size_t>> got;
  for (const FieldPlace& p : places) got.emplace_back(p.row, p.value);
  EXPECT_EQ(got, expected);
  std::vector<std::pair<std::size_t, std::size_t>> alone;
  for (const FieldPlace& p : fieldPlaces(kForm)) alone.emplace_back(p.row, p.value);
  EXPECT_EQ(alone, expected);
}

TEST(CopiedCalculation, NoFieldsNoRows) {
  EXPECT_TRUE(copiedRows({{K::Label, "1、体积计算", 32, 104, 300, 30}}).empty());
  EXPECT_TRUE(copiedRows({}).empty());
}

// A raised digit whose place in the unit's text the form measured goes
// there: between two letters, or in the place of a blank; several in one
// unit each where it stands.
TEST(CopiedCalculation, RaisedDigitsWhereTheyStand) {
  struct Case {
    const char* unit;
    std::vector<std::pair<const char*, int>> raised;  // digit, index of the character it comes before
    const char* text;
    const char* html;
  };
  const Case cases[] = {
      {"m/h", {{"3", 1}}, "m³/h", "m<sup>3</sup>/h"},
      {"W/m K", {{"2", 3}}, "W/m²K", "W/m<sup>2</sup>K"},
      {" w/(m .K)", {{"2", 5}}, "w/(m².K)", "w/(m<sup>2</sup>.K)"},
      {"m /m", {{"2", 1}, {"3", 4}}, "m²/m³", "m<sup>2</sup>/m<sup>3</sup>"},
      {"kg/m", {{"3", 4}}, "kg/m³", "kg/m<sup>3</sup>"},
  };
  for (const Case& c : cases) {
    std::vector<LaidOut> form = {{K::Label, "Q:", 0, 0, 60, 26}, {K::Field, "1", 64, 0, 100, 26},
                                 {K::Label, c.unit, 170, 0, 60, 26}};
    int x = 172;
    for (const auto& [digit, before] : c.raised) {
      LaidOut r{K::Raised, digit, x, -2, 8, 14};
      r.before = before;
      form.push_back(r);
      x += 10;
    }
    const std::vector<CopiedRow> rows = copiedRows(form);
    ASSERT_EQ(rows.size(), 1u) << c.unit;
    EXPECT_EQ(rows[0].unit, c.text) << c.unit;
    EXPECT_EQ(rows[0].unitHtml, c.html) << c.unit;
  }
}
