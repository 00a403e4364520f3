// The section tables as typed, and the section forms through the core flows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sections/section_tables.h"
#include "sections/sections_family.h"
#include "tests/family/form_screen.h"

using namespace kelvaro;
using namespace kelvaro::sections;
using kelvaro::family::testing::FormScreen;

namespace {

// Positions of the option buttons, counted from 0, for one, two and three decimals. The values are
// therefore one less than the number of decimals.
constexpr int kOne = 0, kTwo = 1, kThree = 2;
using Messages = std::vector<std::string>;

// The span only refers to the rows and does not own them.
struct TableCase {
  const char* name;
  std::span<const SectionRow> table;
  std::size_t rows;
  SectionRow first, last;
};

// Designations must be unique within a table because a mass is looked up by that text, and a
// repeated one could not be told apart.
TEST(SectionTables, CountsAndEnds) {
  const TableCase cases[] = {
      {"equal angles", equalAngles(), 82, {"L20x20x3", 0.889}, {"L200x200x24", 71.168}},
      {"unequal angles", unequalAngles(), 65, {"L25x16x3", 0.912}, {"L200x125x18", 43.588}},
      {"channels", channels(), 41, {"[ 50x37x4.5", 5.438}, {"[ 400x104x14.5", 71.488}},
      {"I-beams", iBeams(), 45, {"工100x68x4.5", 11.261}, {"工630x180x17.0", 141.189}},
  };
  for (const auto& c : cases) {
    // Must stop the test on failure, since front() and back() on an empty span are undefined.
    ASSERT_EQ(c.table.size(), c.rows) << c.name;
    EXPECT_EQ(c.table.front().designation, c.first.designation) << c.name;
    // Exact comparison works because both sides come from the same decimal text, which gives the
    // same double.
    EXPECT_EQ(c.table.front().massPerMetre, c.first.massPerMetre) << c.name;
    EXPECT_EQ(c.table.back().designation, c.last.designation) << c.name;
    EXPECT_EQ(c.table.back().massPerMetre, c.last.massPerMetre) << c.name;
    // Starting j after i compares each pair once and never a row with itself; for 82 rows that is
    // 3321 comparisons.
    for (std::size_t i = 0; i < c.table.size(); ++i)
      for (std::size_t j = i + 1; j < c.table.size(); ++j)
        EXPECT_NE(c.table[i].designation, c.table[j].designation) << c.name << " row " << i + 1;
  }
}

// Picks rows that break the pattern of their neighbours, such as a missing decimal or a repeated
// flange width, where tidying the table would change the listed data.
TEST(SectionTables, SampleRowsAsListed) {
  struct Row {
    const char* name;
    std::span<const SectionRow> table;
    std::size_t position;  // 1-based, the order of the list
    SectionRow row;
  };
  const Row rows[] = {
      {"equal angle with the odd mass", equalAngles(), 24, {"L56x56x6", 6.586}},
      {"equal angle mass written 3.770", equalAngles(), 19, {"L50x50x5", 3.770}},
      {"equal angle hand-typed example", equalAngles(), 16, {"L45x45x6", 3.985}},
      {"equal angle 63 starts at 4", equalAngles(), 25, {"L63x63x4", 3.907}},
      {"equal angle 100x100x10", equalAngles(), 53, {"L100x100x10", 15.120}},
      {"unequal angle 56x36x5", unequalAngles(), 13, {"L56x36x5", 3.466}},
      {"unequal angle 100x80 shares the masses", unequalAngles(), 40, {"L100x80x8", 10.946}},
      {"unequal angle 110x70 shares the masses", unequalAngles(), 44, {"L110x70x8", 10.946}},
      {"channel 180x70", channels(), 13, {"[ 180x70x9.0", 23.000}},
      {"channel 250 after the 240 rows", channels(), 21, {"[ 250x78x7.0", 27.410}},
      {"channel 280 after the 270 rows", channels(), 27, {"[ 280x82x7.5", 31.427}},
      {"channel 300 after the 280 rows", channels(), 30, {"[ 300x85x7.5", 34.463}},
      {"I-beam without a decimal", iBeams(), 3, {"工126x74x5", 14.223}},
      {"I-beam 250 without a decimal", iBeams(), 13, {"工250x116x8", 38.105}},
      {"I-beam 250x118x10 without a decimal", iBeams(), 14, {"工250x118x10", 42.030}},
      {"I-beam row 37 with flange 168", iBeams(), 37, {"工550x168x12.5", 105.335}},
      {"I-beam row 38 with flange 168", iBeams(), 38, {"工550x168x14.5", 113.970}},
  };
  for (const auto& r : rows) {
    // Guards the index below. The position must also be at least 1, as 0 - 1 would wrap round to a
    // huge unsigned number.
    ASSERT_LE(r.position, r.table.size()) << r.name;
    EXPECT_EQ(r.table[r.position - 1].designation, r.row.designation) << r.name;
    EXPECT_EQ(r.table[r.position - 1].massPerMetre, r.row.massPerMetre) << r.name;
  }
}

// The text must match byte for byte: case, blanks and a trailing ".0" all count. A designation is
// also found only in its own table, so the unequal angle L25x16x3 is unknown among the equal ones.
TEST(SectionTables, LookupIsExactAndCaseSensitive) {
  struct Lookup {
    const char* name;
    std::span<const SectionRow> table;
    std::string text;
    bool found;
  };
  const Lookup cases[] = {
      {"as listed", equalAngles(), "L45x45x6", true},
      {"lower case", equalAngles(), "l45x45x6", false},
      {"capital X", equalAngles(), "L45X45X6", false},
      {"blank before", equalAngles(), " L45x45x6", false},
      {"blank after", equalAngles(), "L45x45x6 ", false},
      {"the prompt", equalAngles(), "请选择等边角钢的尺寸", false},
      {"empty", equalAngles(), "", false},
      {"another family's designation", equalAngles(), "L25x16x3", false},
      {"channel with its blank", channels(), "[ 180x70x9.0", true},
      {"channel without the blank", channels(), "[180x70x9.0", false},
      {"I-beam without a decimal as listed", iBeams(), "工126x74x5", true},
      {"I-beam with a decimal added", iBeams(), "工126x74x5.0", false},
  };
  // Only whether a row was found is compared here; the masses are covered by the tests above.
  for (const auto& c : cases) EXPECT_EQ(massPerMetre(c.table, c.text).has_value(), c.found) << c.name;
}

// Turns a misspelt form name into an exception that names it, instead of a null pointer
// dereferenced in the test.
const family::Description& form(const std::string& name) {
  const family::Description* d = family::find(sectionsForms(), name);
  if (!d) throw std::runtime_error("no form " + name);
  return *d;
}

// Section, length and count are strings because they are typed into the form, which lets a row
// leave one empty.
struct WeightCase {
  const char* name;
  const char* form;
  std::string section, length, count;
  int option;
  std::string onePiece, total;
};

// One piece is mass per metre times length in mm / 1000, rounded to the chosen decimals, and the
// total multiplies that rounded figure. For L56x36x5, 3.466 becomes 3.5 and four pieces weigh
// 14.0, whereas the unrounded mass would give 13.9. An empty length or count reads as 0.
TEST(SectionForms, OnePieceAndTotal) {
  const WeightCase cases[] = {
      {"two places", "等边角钢重量计算", "L20x20x3", "1000", "1", kTwo, "0.89", "0.89"},
      {"three places", "等边角钢重量计算", "L20x20x3", "1000", "1", kThree, "0.889", "0.889"},
      {"one place", "等边角钢重量计算", "L20x20x3", "1000", "1", kOne, "0.9", "0.9"},
      {"total from the rounded piece", "等边角钢重量计算", "L20x20x3", "1000", "10", kOne, "0.9", "9.0"},
      {"longer and several", "等边角钢重量计算", "L100x100x10", "6000", "3", kTwo, "90.72", "272.16"},
      {"empty length", "等边角钢重量计算", "L100x100x10", "", "3", kTwo, "0.00", "0.00"},
      {"empty count", "等边角钢重量计算", "L20x20x3", "1000", "", kTwo, "0.89", "0.00"},
      {"negative length passes", "等边角钢重量计算", "L20x20x3", "-1000", "2", kTwo, "-0.89", "-1.78"},
      {"typed by hand", "等边角钢重量计算", "L45x45x6", "1000", "1", kThree, "3.985", "3.985"},
      {"odd row used as listed", "等边角钢重量计算", "L56x56x6", "1000", "1", kThree, "6.586", "6.586"},
      {"unequal 100x80", "不等边角钢重量计算", "L100x80x8", "2000", "1", kThree, "21.892", "21.892"},
      {"unequal 110x70 weighs the same", "不等边角钢重量计算", "L110x70x8", "2000", "1", kThree, "21.892", "21.892"},
      {"unequal one place", "不等边角钢重量计算", "L56x36x5", "1000", "4", kOne, "3.5", "14.0"},
      {"channel", "槽钢重量计算", "[ 180x70x9.0", "1500", "2", kTwo, "34.50", "69.00"},
      {"I-beam", "工字钢重量计算", "工630x180x17.0", "12000", "5", kOne, "1694.3", "8471.5"},
  };
  for (const auto& c : cases) {
    const family::Description& d = form(c.form);
    FormScreen s(d);
    // The controls are taken from the description, because the forms do not use the same names for
    // the same fields.
    s.choose(c.section).type(d.inputs[0].control, c.length).type(d.count->control, c.count);
    // Clicks only when the row wants another option than the one already set, so the remaining
    // rows run on the form's initial choice.
    if (c.option != s.option()) s.click(c.option);
    s.calculate();
    EXPECT_EQ(s[d.result.control], c.onePiece) << c.name;
    EXPECT_EQ(s[d.total->control], c.total) << c.name;
    EXPECT_TRUE(s.messages().empty()) << c.name;
  }
}

// A rejected section must leave the earlier results standing, so each row first produces valid
// ones and then checks that they survive.
TEST(SectionForms, ASectionTextThatIsNoDesignationIsRejected) {
  struct Reject {
    const char* name;
    const char* form;
    std::string section;
    std::string message;
  };
  const Reject cases[] = {
      {"letters", "等边角钢重量计算", "abc", "请先选择等边角钢的型号  "},
      {"lower case", "等边角钢重量计算", "l45x45x6", "请先选择等边角钢的型号  "},
      {"trailing blank", "等边角钢重量计算", "L45x45x6 ", "请先选择等边角钢的型号  "},
      {"the prompt", "不等边角钢重量计算", "请选择不等边角钢的尺寸", "请先选择不等边角钢的型号  "},
      {"no blank after the bracket", "槽钢重量计算", "[180x70x9.0", "请先选择槽钢的型号  "},
      {"a decimal added", "工字钢重量计算", "工126x74x5.0", "请先选择工字钢的型号  "},
  };
  for (const auto& c : cases) {
    const family::Description& d = form(c.form);
    FormScreen s(d);
    // The first entry of the form's own list is a section it accepts, whichever form the row
    // names.
    s.choose(std::string(d.section->entries[0])).type(d.inputs[0].control, "1000").calculate();
    const std::string one = s[d.result.control], total = s[d.total->control];
    // With empty results the comparisons below would pass without proving anything.
    ASSERT_FALSE(one.empty()) << c.name;
    s.choose(c.section).calculate();
    EXPECT_EQ(s.messages(), Messages{c.message}) << c.name;
    EXPECT_EQ(s[d.result.control], one) << c.name;
    EXPECT_EQ(s[d.total->control], total) << c.name;
    // Changing the decimals after a rejection must neither repeat the message nor recalculate. The
    // count is still 1 because messages() keeps the one from the rejected calculation.
    s.click(kThree).click(kOne);
    EXPECT_EQ(s.messages().size(), 1u) << c.name << ": an option click spoke";
    EXPECT_EQ(s[d.result.control], one) << c.name;
  }
}

// Runs over every section form, so a newly added one is covered without a new row.
TEST(SectionForms, BeforeAnySectionIsChosen) {
  for (const auto& d : sectionsForms()) {
    FormScreen s(d);
    EXPECT_EQ(s.selection(), d.section->prompt) << d.form;
    // An option click without a section stays silent; only the calculation asks for one.
    s.click(kOne);
    EXPECT_TRUE(s.messages().empty()) << d.form;
    s.calculate();
    EXPECT_EQ(s.messages(), Messages{d.message}) << d.form;
    EXPECT_EQ(s[d.result.control], "") << d.form;
    EXPECT_EQ(s[d.total->control], "") << d.form;
  }
}

// In this form Text3 is the length, Text1 the count, and Text4 and Text2 the results. Clearing
// empties the length and the results only.
TEST(SectionForms, ClearKeepsSectionCountAndOption) {
  const family::Description& d = form("等边角钢重量计算");
  FormScreen s(d);
  s.choose("L20x20x3").type("Text3", "1000").type("Text1", "10").click(kThree);
  s.calculate().clear();
  EXPECT_EQ(s["Text3"], "");
  EXPECT_EQ(s["Text4"], "");
  EXPECT_EQ(s["Text2"], "");
  EXPECT_EQ(s["Text1"], "10");
  EXPECT_EQ(s.selection(), "L20x20x3");
  // Calculating again shows what was kept: the section, or there would be a message instead of
  // figures, and the three decimals, as the empty length gives 0.000 rather than 0.00.
  s.calculate();
  EXPECT_EQ(s["Text4"], "0.000");
  EXPECT_EQ(s["Text2"], "0.000");
}

// 1e400 is a well-formed number that no double can hold, so the form reports the range and leaves
// its result empty. The length goes into Text2 here, a field that holds a result in the
// equal-angle form.
TEST(SectionForms, ALengthBeyondRangeIsSaid) {
  FormScreen s(form("槽钢重量计算"));
  s.choose("[ 180x70x9.0").type("Text2", "1e400").calculate();
  EXPECT_EQ(s.messages(), Messages{std::string(kOutOfRangeMessage)});
  EXPECT_EQ(s["Text3"], "");
}

}  // namespace
