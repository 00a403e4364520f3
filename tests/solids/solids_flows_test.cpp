// The volume, weight and web plate forms driven through the core flows, with
// the office's worked figures.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "solids/solids_family.h"
#include "tests/family/form_screen.h"

using namespace kelvaro;
using namespace kelvaro::family;
using kelvaro::family::testing::FormScreen;

namespace {

// Options by their places.
constexpr int kOne = 0, kTwo = 1, kThree = 2, kN = 3;

using Typed = std::vector<std::pair<std::string, std::string>>;
using Messages = std::vector<std::string>;

// Looks the form up by its name and throws when there is none, so a misspelt name in a table fails
// the test there instead of going on through a null pointer. Callers keep the reference after the
// call, so solidsForms() has to hand out a list that outlives it.
const Description& form(const std::string& name) {
  const Description* d = find(solids::solidsForms(), name);
  if (!d) throw std::runtime_error("no form " + name);
  return *d;
}

// Types the fields in the order given and only then clicks the option, because a click recomputes
// and has to see the finished input. An option that is already chosen isn't clicked: the box form
// starts at two places, so its kTwo rows reach Calculate with no click at all. Fields missing from
// the typed list keep what the form started with, which is how the "without" rows leave one empty.
FormScreen open(const std::string& name, const Typed& typed, int option) {
  FormScreen s(form(name));
  for (const auto& [c, t] : typed) s.type(c, t);
  if (option != s.option()) s.click(option);
  return s;
}

// One row for a form with a single result field. The result is compared as text, so "6.00" and "6"
// differ, and the messages must match in number, order and trailing blanks. A row that leaves the
// messages out demands silence.
struct ResultCase {
  const char* name;
  const char* form;
  Typed typed;
  int option;
  std::string result;
  Messages messages = {};
};

const std::string kOut(kOutOfRangeMessage);

// Lengths go in as millimetres and volumes come out in cubic metres, with pi taken as 3.141592654:
// the cylinder 1000 by 1000 gives 3.141592654 / 4 = 0.7853981635, and the cone a third of it. The
// weight rows are the volume times 7850, so the tube's 0.28274333886 becomes 2219.535210051. An
// empty first field is rejected with a message, while an empty later one counts as zero and gives
// "0" or "0.00". Squared diameters lose their sign but a cubed one keeps it, hence the negative
// sphere.
const ResultCase kResults[] = {
    {"cylinder shows the result text itself",
     "圆柱体体积计算",
     {{"Text1", "1000"}, {"Text2", "1000"}},
     kN,
     "0.7853981635"},
    {"cylinder to one place", "圆柱体体积计算", {{"Text1", "1000"}, {"Text2", "1000"}}, kOne, "0.8"},
    {"cylinder to two places", "圆柱体体积计算", {{"Text1", "1000"}, {"Text2", "1000"}}, kTwo, "0.79"},
    {"cylinder to three places", "圆柱体体积计算", {{"Text1", "1000"}, {"Text2", "1000"}}, kThree, "0.785"},
    {"cylinder without diameter is rejected", "圆柱体体积计算", {{"Text2", "1000"}}, kN, "", {"输入的半径R有误  "}},
    {"cylinder without height gives zero", "圆柱体体积计算", {{"Text1", "1000"}}, kN, "0"},
    {"cylinder negative diameter as the positive",
     "圆柱体体积计算",
     {{"Text1", "-1000"}, {"Text2", "1000"}},
     kN,
     "0.7853981635"},
    {"cone", "圆锥体体积计算", {{"Text1", "1000"}, {"Text2", "1000"}}, kN, "0.261799387833333"},
    {"cone to three places", "圆锥体体积计算", {{"Text1", "1000"}, {"Text2", "1000"}}, kThree, "0.262"},
    {"cone without diameter", "圆锥体体积计算", {{"Text2", "1000"}}, kN, "", {"输入的半径R有误  "}},
    {"box starts with two places",
     "方形体计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "3000"}},
     kTwo,
     "6.00"},
    {"box small", "方形体计算", {{"Text1", "500"}, {"Text2", "600"}, {"Text3", "700"}}, kTwo, "0.21"},
    {"box without a is rejected", "方形体计算", {{"Text2", "600"}, {"Text3", "700"}}, kTwo, "", {"输入的数据有误  "}},
    {"box without b gives zero", "方形体计算", {{"Text1", "500"}, {"Text3", "700"}}, kTwo, "0.00"},
    {"tube", "圆筒体积计算", {{"Text1", "1000"}, {"Text2", "800"}, {"Text3", "1000"}}, kN, "0.28274333886"},
    {"tube to three places", "圆筒体积计算", {{"Text1", "1000"}, {"Text2", "800"}, {"Text3", "1000"}}, kThree, "0.283"},
    {"tube inner larger than outer is negative",
     "圆筒体积计算",
     {{"Text1", "800"}, {"Text2", "1000"}, {"Text3", "1000"}},
     kN,
     "-0.28274333886"},
    {"tube without outer diameter",
     "圆筒体积计算",
     {{"Text2", "800"}, {"Text3", "1000"}},
     kN,
     "",
     {"输入的数据有误  "}},
    {"torus", "圆环体积计算", {{"Text1", "1000"}, {"Text2", "800"}}, kN, "0.177652879266002"},
    {"torus to three places", "圆环体积计算", {{"Text1", "1000"}, {"Text2", "800"}}, kThree, "0.178"},
    {"torus without outer radius", "圆环体积计算", {{"Text2", "800"}}, kN, "", {"输入的数据有误  "}},
    {"sphere", "球体体积计算", {{"Text1", "1000"}}, kN, "0.523598775666667"},
    {"sphere negative diameter is negative", "球体体积计算", {{"Text1", "-1000"}}, kN, "-0.523598775666667"},
    {"sphere without diameter", "球体体积计算", {}, kN, "", {"输入的直径D有误  "}},
    {"sphere beyond range", "球体体积计算", {{"Text1", "1e200"}}, kN, "", {kOut}},
    {"sphere typed beyond a double", "球体体积计算", {{"Text1", "1e400"}}, kTwo, "", {kOut}},
    {"frustum", "圆台体积计算", {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "1000"}}, kN, "0.458148928708333"},
    {"frustum to three places",
     "圆台体积计算",
     {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "1000"}},
     kThree,
     "0.458"},
    {"frustum without large diameter",
     "圆台体积计算",
     {{"Text2", "500"}, {"Text3", "1000"}},
     kN,
     "",
     {"输入的数据有误  "}},
    {"cap", "球冠体积计算", {{"Text1", "500"}, {"Text2", "200"}}, kN, "0.0827286065553333"},
    {"cap to three places", "球冠体积计算", {{"Text1", "500"}, {"Text2", "200"}}, kThree, "0.083"},
    {"cap without base radius", "球冠体积计算", {{"Text2", "200"}}, kN, "", {"输入的下半径A有误  "}},
    {"tube weight", "圆筒重量计算", {{"Text1", "1000"}, {"Text2", "800"}, {"Text3", "1000"}}, kN, "2219.535210051"},
    {"tube weight to two places",
     "圆筒重量计算",
     {{"Text1", "1000"}, {"Text2", "800"}, {"Text3", "1000"}},
     kTwo,
     "2219.54"},
    {"tube weight without outer diameter", "圆筒重量计算", {{"Text3", "1000"}}, kN, "", {"输入的数据有误  "}},
    {"frustum weight",
     "圆台重量计算",
     {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "1000"}},
     kN,
     "3596.46909036042"},
    {"frustum weight to three places",
     "圆台重量计算",
     {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "1000"}},
     kThree,
     "3596.469"},
    {"sphere weight", "球体重量计算", {{"Text1", "1000"}}, kN, "4110.25038898333"},
    {"small sphere weight", "球体重量计算", {{"Text1", "100"}}, kN, "4.11025038898333"},
    // The cube the nearest double: MinGW-w64's pow gave ...025 and ...391,
    // glibc's ...067.
    {"sphere volume, the cube rounded once", "球体体积计算", {{"Text1", "109.9"}}, kN, "0.000695011034209024"},
    {"sphere weight, the cube rounded once", "球体重量计算", {{"Text1", "100.2"}}, kN, "4.1349612472039"},
    {"large sphere weight, the cube rounded once", "球体重量计算", {{"Text1", "540.1"}}, kN, "647.576098545066"},
    {"small sphere weight to two places", "球体重量计算", {{"Text1", "100"}}, kTwo, "4.11"},
    {"sphere weight without diameter", "球体重量计算", {}, kN, "", {"输入的直径D有误  "}},
    {"cap weight", "球冠重量计算", {{"Text1", "500"}, {"Text2", "200"}}, kN, "649.419561459367"},
    {"cap weight to two places", "球冠重量计算", {{"Text1", "500"}, {"Text2", "200"}}, kTwo, "649.42"},
    {"cap weight without base radius", "球冠重量计算", {{"Text2", "200"}}, kN, "", {"输入的下半径A有误  "}},
};

// Each row gets a screen of its own, so no message or result of one row can reach the next. The
// field to read comes from the form's description, since forms with two or three inputs keep their
// result in different controls.
TEST(SingleResultForms, CalculateShowsTheResultOrTheMessageThenAnEmptyField) {
  for (const auto& c : kResults) {
    FormScreen s = open(c.form, c.typed, c.option);
    // Checked before the button is pressed: rows with bad input have had their option clicked by
    // now, and a click must stay silent even then. Otherwise a message from the click would be
    // taken for one from Calculate further down.
    ASSERT_TRUE(s.messages().empty()) << c.name << ": an option click showed a message";
    s.calculate();
    const Description& d = form(c.form);
    EXPECT_EQ(s[d.result.control], c.result) << c.name;
    EXPECT_EQ(s.messages(), c.messages) << c.name;
  }
}

TEST(SingleResultForms, OptionClicksRecomputeSilently) {
  FormScreen s(form("圆柱体体积计算"));
  s.type("Text1", "1000").type("Text2", "1000").calculate();
  EXPECT_EQ(s["Text3"], "0.7853981635");
  // A changed input and an option click give the new result without the button.
  s.type("Text2", "2000").click(kThree);
  // The doubled height gives 2 x 0.7853981635 = 1.570796327, which is 1.571 to three places. The
  // old text would still be there if the click had only reformatted the last result instead of
  // computing again from the fields.
  EXPECT_EQ(s["Text3"], "1.571");
  // An emptied first input empties the result field, and nothing is said.
  s.type("Text1", "").click(kTwo);
  EXPECT_EQ(s["Text3"], "");
  s.click(kN);
  EXPECT_EQ(s["Text3"], "");
  EXPECT_TRUE(s.messages().empty());
  // The same input on the button says it once.
  s.calculate();
  EXPECT_EQ(s.messages(), Messages{"输入的半径R有误  "});
}

struct PiecesCase {
  const char* name;
  const char* form;
  Typed typed;
  int option;
  std::string onePiece, total;
};

// The total is the piece as shown times the count, so rounding the piece moves the total:
// 61.65375583475 is shown as 61.7 to one place and ten pieces give 617.0, while two places give
// 616.50. The web plate is 500 x 400 less the triangle 300 x 300 / 2, or 155000 square
// millimetres; 10 thick at 7850 that is 12.1675, shown as 12.17. The corner sizes of 30 take off
// two quarter circles, 1413.7 together, which leaves 12.057.
const PiecesCase kPieces[] = {
    {"solid cylinder shows the result text itself",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}, {"Text4", "10"}},
     kN,
     "61.65375583475",
     "616.5375583475"},
    {"solid cylinder total from the rounded piece",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}, {"Text4", "10"}},
     kOne,
     "61.7",
     "617.0"},
    {"solid cylinder to two places",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}, {"Text4", "10"}},
     kTwo,
     "61.65",
     "616.50"},
    {"solid cylinder to three places",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}, {"Text4", "10"}},
     kThree,
     "61.654",
     "616.540"},
    {"solid cylinder with an empty count",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}, {"Text4", ""}},
     kN,
     "61.65375583475",
     "0"},
    {"plain plate",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}, {"Text6", "3"}},
     kTwo,
     "157.00",
     "471.00"},
    {"plain plate second example",
     "普通钢板重量计算",
     {{"Text1", "1500"}, {"Text2", "1200"}, {"Text3", "8"}, {"Text6", "2"}},
     kTwo,
     "113.04",
     "226.08"},
    {"plain plate fractional count",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}, {"Text6", "-0.5"}},
     kTwo,
     "157.00",
     "-78.50"},
    {"triangle plate",
     "直角三角板重量计算",
     {{"Text1", "800"}, {"Text2", "500"}, {"Text3", "12"}, {"Text5", "3"}},
     kTwo,
     "18.84",
     "56.52"},
    {"triangle plate without thickness weighs nothing",
     "直角三角板重量计算",
     {{"Text1", "800"}, {"Text2", "500"}, {"Text5", "3"}},
     kTwo,
     "0.00",
     "0.00"},
    {"web plate",
     "腹板重量计算",
     {{"Text1", "200"},
      {"Text2", "500"},
      {"Text3", "400"},
      {"Text4", "100"},
      {"Text5", "10"},
      {"Text9", "30"},
      {"Text10", "30"},
      {"Text7", "2"}},
     kTwo,
     "12.06",
     "24.12"},
    {"web plate to three places",
     "腹板重量计算",
     {{"Text1", "200"},
      {"Text2", "500"},
      {"Text3", "400"},
      {"Text4", "100"},
      {"Text5", "10"},
      {"Text9", "30"},
      {"Text10", "30"},
      {"Text7", "2"}},
     kThree,
     "12.057",
     "24.114"},
    {"web plate without corner cut-outs",
     "腹板重量计算",
     {{"Text1", "200"}, {"Text2", "500"}, {"Text3", "400"}, {"Text4", "100"}, {"Text5", "10"}, {"Text7", "2"}},
     kTwo,
     "12.17",
     "24.34"},
    {"web plate with a pointed top",
     "腹板重量计算",
     {{"Text1", "300"},
      {"Text2", "600"},
      {"Text3", "500"},
      {"Text4", "0"},
      {"Text5", "12"},
      {"Text9", "50"},
      {"Text10", "20"},
      {"Text7", "3"}},
     kTwo,
     "20.98",
     "62.94"},
};

// Only forms that have a total belong in this table, because the test goes through d.total without
// asking whether it is there. Silence is required of every row, also of those with an empty or
// negative count or no thickness.
TEST(PieceAndTotalForms, OnePieceAndTotalFromTheShownPiece) {
  for (const auto& c : kPieces) {
    FormScreen s = open(c.form, c.typed, c.option);
    s.calculate();
    const Description& d = form(c.form);
    EXPECT_EQ(s[d.result.control], c.onePiece) << c.name;
    EXPECT_EQ(s[d.total->control], c.total) << c.name;
    EXPECT_TRUE(s.messages().empty()) << c.name;
  }
}

// A good result first, then an edit the form rejects: the messages shown by
// the button, and by an option click, with both results left on screen.
struct RejectCase {
  const char* name;
  const char* form;
  Typed good;
  // Typed over the good input, so fields not named here keep their good values and the rejection
  // comes from these edits alone.
  Typed bad;
  Messages onCalculate;
  // A click says less than the button: it may name a wrong shape of the web plate, but it leaves
  // out the general message that the button adds after it. Where this is empty the click must be
  // silent.
  Messages onClick;
};

// The plate of the "web plate" row above, shared so that each reject row states only what it
// spoils. It has to stay above kRejects, as do the message strings, because objects at namespace
// scope in one source file are initialised from top to bottom and the table copies them.
const Typed kWebPlate = {{"Text1", "200"}, {"Text2", "500"}, {"Text3", "400"}, {"Text4", "100"},
                         {"Text5", "10"},  {"Text9", "30"},  {"Text10", "30"}, {"Text7", "2"}};
const std::string kTopNotShorter = "上底边a不能大于等于下底边b，请确认数字是否输入正确  ";
const std::string kLongNotTaller = "长高H1不能小于等于短高H2，请确认数字是否输入正确  ";
const std::string kWebMessage = "输入的边长有误,请重输   ";

// Equal edges or heights already count as a wrong shape, and when both are wrong only the top edge
// is named. A missing or negative measure gets the general message alone: an empty long height
// isn't reported as being shorter than the short one. In the last row the piece is fine at 157.00,
// but 157 x 1e308 is more than a double holds, so the whole calculation is refused and the earlier
// total stays. The plain plate rejects a missing thickness, while the triangle plate above weighs
// nothing without one.
const RejectCase kRejects[] = {
    {"solid cylinder without diameter",
     "圆柱体重量计算",
     {{"Text1", "100"}, {"Text2", "1000"}},
     {{"Text1", ""}},
     {"未输入直径值D，或输入值有误   "},
     {}},
    {"plain plate without thickness",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}},
     {{"Text3", ""}},
     {"输入的边长a或b有误   "},
     {}},
    {"plain plate without a",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}},
     {{"Text1", "abc"}},
     {"输入的边长a或b有误   "},
     {}},
    {"triangle plate without b",
     "直角三角板重量计算",
     {{"Text1", "800"}, {"Text2", "500"}, {"Text3", "12"}},
     {{"Text2", ""}},
     {"输入的边长a或b有误   "},
     {}},
    {"web plate top as long as bottom",
     "腹板重量计算",
     kWebPlate,
     {{"Text1", "500"}},
     {kTopNotShorter, kWebMessage},
     {kTopNotShorter}},
    {"web plate heights equal",
     "腹板重量计算",
     kWebPlate,
     {{"Text3", "400"}, {"Text4", "400"}},
     {kLongNotTaller, kWebMessage},
     {kLongNotTaller}},
    {"web plate both shapes wrong names the top edge",
     "腹板重量计算",
     kWebPlate,
     {{"Text1", "600"}, {"Text3", "100"}, {"Text4", "400"}},
     {kTopNotShorter, kWebMessage},
     {kTopNotShorter}},
    {"web plate negative short height", "腹板重量计算", kWebPlate, {{"Text4", "-1"}}, {kWebMessage}, {}},
    {"web plate without long height", "腹板重量计算", kWebPlate, {{"Text3", ""}}, {kWebMessage}, {}},
    {"web plate negative top edge", "腹板重量计算", kWebPlate, {{"Text1", "-200"}}, {kWebMessage}, {}},
    {"web plate bottom beyond a double", "腹板重量计算", kWebPlate, {{"Text2", "1e400"}}, {kOut}, {}},
    {"plate weight beyond range",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}},
     {{"Text1", "1e300"}, {"Text2", "1e300"}},
     {kOut},
     {}},
    {"total beyond range",
     "普通钢板重量计算",
     {{"Text1", "1000"}, {"Text2", "2000"}, {"Text3", "10"}},
     {{"Text6", "1e308"}},
     {kOut},
     {}},
};

TEST(PieceAndTotalForms, ARejectedInputKeepsBothResults) {
  for (const auto& c : kRejects) {
    const Description& d = form(c.form);
    FormScreen s = open(c.form, c.good, d.options.start);
    s.calculate();
    const std::string one = s[d.result.control], total = s[d.total->control];
    // Without a first result on screen, the comparisons below would only show that an empty field
    // stayed empty.
    ASSERT_FALSE(one.empty()) << c.name;
    for (const auto& [control, text] : c.bad) s.type(control, text);
    s.calculate();
    EXPECT_EQ(s.messages(), c.onCalculate) << c.name;
    EXPECT_EQ(s[d.result.control], one) << c.name;
    EXPECT_EQ(s[d.total->control], total) << c.name;

    // The click gets a fresh screen, because the first one already holds the messages of its
    // button press. The good result is calculated again before the edit, so that there is
    // something for the rejected click to leave alone.
    FormScreen t = open(c.form, c.good, d.options.start);
    t.calculate();
    for (const auto& [control, text] : c.bad) t.type(control, text);
    t.click(kThree);
    EXPECT_EQ(t.messages(), c.onClick) << c.name << " (option click)";
    EXPECT_EQ(t[d.result.control], one) << c.name << " (option click)";
    EXPECT_EQ(t[d.total->control], total) << c.name << " (option click)";
  }
}

TEST(PieceAndTotalForms, TheResultTextOptionEmptiesOnlyThePieceAfterARejection) {
  FormScreen s(form("圆柱体重量计算"));
  s.type("Text1", "100").type("Text2", "1000").type("Text4", "10").calculate();
  s.type("Text1", "").calculate();
  EXPECT_EQ(s.messages(), Messages{"未输入直径值D，或输入值有误   "});
  EXPECT_EQ(s["Text3"], "61.65375583475");
  // This option is already the chosen one, as the full-length text above shows, yet clicking it
  // still acts. It writes the piece field even though the input is rejected, so the field is
  // emptied, where a click on three places leaves it as it was. The total is not touched, and the
  // count of one message shows that the click added none.
  s.click(kN);
  EXPECT_EQ(s["Text3"], "");
  EXPECT_EQ(s["Text5"], "616.5375583475");
  EXPECT_EQ(s.messages().size(), 1u);
}

TEST(PieceAndTotalForms, ClearKeepsTheCountAndTheOption) {
  FormScreen s(form("普通钢板重量计算"));
  s.type("Text1", "1000").type("Text2", "2000").type("Text3", "10").type("Text6", "3").click(kOne);
  s.calculate();
  EXPECT_EQ(s["Text4"], "157.0");
  s.clear();
  // Inputs and both results are emptied, but the count in Text6 and the chosen option outlive a
  // clear. Only loading the form again puts them back to 1 and two places.
  for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5"}) EXPECT_EQ(s[c], "") << c;
  EXPECT_EQ(s["Text6"], "3");
  EXPECT_EQ(s.option(), kOne);
  s.load();
  EXPECT_EQ(s["Text6"], "1");
  EXPECT_EQ(s.option(), kTwo);
}

}  // namespace
