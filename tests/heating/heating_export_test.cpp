// The heating forms hand each field's text, as shown, to the sheet's field
// of its quantity, and each row declares that quantity under the same name:
// a text in the wrong line reads as another value, and a row without its
// quantity leaves the calculation record without it.

#include <gtest/gtest.h>

#include <QPushButton>

#include <set>
#include <string>
#include <vector>

#include "heating/heating_forms.h"
#include "heating/heating_sheet.h"
#include "kit/form_catalog.h"
#include "shell/shell.h"

namespace kelvaro {
namespace {

using heating::OilSheetFields;
using heating::SteamSheetFields;

// Each field holding its control's name: the sheet fields as the export
// must gather them.
const SteamSheetFields kSteamByControl{.ship = "Text34",
                                       .tank = "Text28",
                                       .rho = "Text1",
                                       .tStart = "Text2",
                                       .tEnd = "Text3",
                                       .C = "Text4",
                                       .tau = "Text5",
                                       .t1 = "Text6",
                                       .t2 = "Text7",
                                       .t3 = "Text8",
                                       .t4 = "Text35",
                                       .t5 = "Text36",
                                       .t6 = "Text37",
                                       .F1 = "Text9",
                                       .F2 = "Text10",
                                       .F3 = "Text11",
                                       .F4 = "Text12",
                                       .F5 = "Text13",
                                       .F6 = "Text38",
                                       .F7 = "Text39",
                                       .F8 = "Text40",
                                       .k1 = "Text14",
                                       .k2 = "Text15",
                                       .k3 = "Text16",
                                       .k4 = "Text17",
                                       .k5 = "Text18",
                                       .V = "Text22",
                                       .pressure = "Combo2",
                                       .tCondensate = "Text33",
                                       .d = "Text19",
                                       .di = "Text20",
                                       .Z = "Text21",
                                       .k = "Text27",
                                       .Q1 = "Text23",
                                       .Q2 = "Text24",
                                       .Q = "Text25",
                                       .flow = "Text26",
                                       .F = "Text29",
                                       .L = "Text30",
                                       .l = "Text31",
                                       .R = "Text32"};

// The two forms number their controls differently, so the steam list cannot be reused: Text28 is
// the tank there and the inlet temperature here, Text33 the condensate there and the outlet
// temperature here. The shared quantities that move are ship, tank, t4 to t6 and F6 to F8.
// Designated initialisers must keep the order in which the struct declares its members.
const OilSheetFields kOilByControl{.ship = "Text36",
                                   .tank = "Text35",
                                   .rho = "Text1",
                                   .tStart = "Text2",
                                   .tEnd = "Text3",
                                   .C = "Text4",
                                   .tau = "Text5",
                                   .t1 = "Text6",
                                   .t2 = "Text7",
                                   .t3 = "Text8",
                                   .t4 = "Text37",
                                   .t5 = "Text38",
                                   .t6 = "Text39",
                                   .F1 = "Text9",
                                   .F2 = "Text10",
                                   .F3 = "Text11",
                                   .F4 = "Text12",
                                   .F5 = "Text13",
                                   .F6 = "Text40",
                                   .F7 = "Text41",
                                   .F8 = "Text42",
                                   .k1 = "Text14",
                                   .k2 = "Text15",
                                   .k3 = "Text16",
                                   .k4 = "Text17",
                                   .k5 = "Text18",
                                   .V = "Text22",
                                   .tInlet = "Text28",
                                   .tOutlet = "Text33",
                                   .CT = "Text34",
                                   .d = "Text19",
                                   .di = "Text20",
                                   .Z = "Text21",
                                   .k = "Text27",
                                   .Q1 = "Text23",
                                   .Q2 = "Text24",
                                   .Q = "Text25",
                                   .flow = "Text26",
                                   .F = "Text29",
                                   .L = "Text30",
                                   .l = "Text31",
                                   .R = "Text32"};

// The names the calculation record will know the rows by.
const std::set<std::string> kSharedQuantities = {"ship", "tank", "rho", "tStart", "tEnd", "C",  "tau", "t1", "t2", "t3",
                                                 "t4",   "t5",   "t6",  "F1",     "F2",   "F3", "F4",  "F5", "F6", "F7",
                                                 "F8",   "k1",   "k2",  "k3",     "k4",   "k5", "V",   "d",  "di", "Z",
                                                 "k",    "Q1",   "Q2",  "Q",      "flow", "F",  "L",   "l",  "R"};

// Takes the set by value, so kSharedQuantities itself stays as it is for the next form. A name
// that is already there would be merged silently.
std::set<std::string> with(std::set<std::string> names, std::initializer_list<const char*> more) {
  names.insert(more.begin(), more.end());
  return names;
}

// Compares the writes one by one in their order, so the same cells written in another sequence
// fail as well.
void expectCells(const Sheet& got, const Sheet& wanted) {
  // Ends the comparison when the counts differ, because the loop indexes both lists by the length
  // of the first. It leaves only this function; the calling test goes on to its next form.
  ASSERT_EQ(got.cells.size(), wanted.cells.size());
  for (std::size_t i = 0; i < got.cells.size(); ++i) {
    // Counts from 1, so the first cell is reported as "write 1".
    SCOPED_TRACE("write " + std::to_string(i + 1));
    EXPECT_EQ(got.cells[i].row, wanted.cells[i].row);
    EXPECT_EQ(got.cells[i].column, wanted.cells[i].column);
    EXPECT_EQ(got.cells[i].text, wanted.cells[i].text);
  }
}

// Fills every row's field with its control's own name, exports, and compares the sheet with one
// built from the lists above. As the texts are all different, a field gathered into the wrong
// quantity shows which control it came from. The wanted sheet comes from the same steamSheet and
// oilSheet functions, so this checks the gathering and not the layout of the sheet.
TEST(HeatingExport, EachFieldArrivesInTheLineOfItsQuantityAndItsRowNamesIt) {
  FormCatalog catalog;
  addHeatingForms(catalog);
  Shell shell(std::move(catalog));
  std::vector<Sheet> sheets;
  // The sink stores a copy of each sheet, so the sheet can be examined after the click that
  // produced it has returned.
  shell.setExportSink([&](const Sheet& sheet) { sheets.push_back(sheet); });
  // The steam form has 39 shared quantities and 2 of its own, 41 in all; the oil form has 3 of its
  // own, 42 in all. A quantity added to a sheet has to be added to its field list and to these
  // names too.
  const struct {
    const char* form;
    Sheet wanted;
    std::set<std::string> quantities;  // every field of the sheet's, each one row's
  } forms[] = {
      {"货油加热系统计算蒸汽", heating::steamSheet(kSteamByControl),
       with(kSharedQuantities, {"pressure", "tCondensate"})},
      {"货油加热系统计算热油", heating::oilSheet(kOilByControl), with(kSharedQuantities, {"tInlet", "tOutlet", "CT"})},
  };
  for (const auto& f : forms) {
    SCOPED_TRACE(f.form);
    // Must succeed before current() is dereferenced below; a misspelt form name would otherwise
    // fail there.
    ASSERT_TRUE(shell.open(QString::fromUtf8(f.form)));
    Form& form = *shell.current();
    std::set<std::string> quantities;
    for (const Row& row : form.rows()) {
      // One field a row is what lets the row's quantity stand for that field; the check also
      // protects front() from an empty list.
      ASSERT_EQ(row.fields.size(), 1u) << row.caption;
      const std::string& field = row.fields.front();
      // insert() reports false for a name already in the set, so two rows that declare the same
      // quantity fail here, where the set comparison further down could not tell.
      EXPECT_TRUE(quantities.insert(row.quantity).second) << field << " " << row.quantity;
      // Results are filled in directly as well, without a calculation. The pressure box receives
      // "Combo2", which is none of its pressures, and the export must still hand over that text as
      // shown.
      form.setText(QString::fromStdString(field), QString::fromStdString(field));
    }
    // Equality works both ways: a sheet quantity without a row fails, and so does a row whose
    // quantity the sheet does not have.
    EXPECT_EQ(quantities, f.quantities);
    // Both forms must have their export button under this name; findChild gives null when there is
    // none, hence the check before the click.
    auto* exporter = form.findChild<QPushButton*>(QStringLiteral("Command5"));
    ASSERT_NE(exporter, nullptr);
    // Drops the sheet of the form before, so that the count of one below speaks for this click
    // alone.
    sheets.clear();
    // No event loop runs in this test, so the sheet has to reach the sink before click() returns.
    // An export put off to a later event would leave the list empty.
    exporter->click();
    ASSERT_EQ(sheets.size(), 1u);
    expectCells(sheets.front(), f.wanted);
  }
}

}  // namespace
}  // namespace kelvaro
