// The pipe expansion form hands each field's text, as shown, to the cell
// that names its quantity; a text in the wrong cell reads as another value.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "piping/piping_forms.h"
#include "kit/form_catalog.h"
#include "shell/shell.h"

namespace kelvaro {
namespace {

std::string textAt(const Sheet& sheet, int row, int column) {
  for (const SheetCell& cell : sheet.cells)
    if (cell.row == row && cell.column == column) return cell.text;
  return "(no cell)";
}

TEST(ExpansionExport, EachFieldArrivesInTheCellOfItsQuantity) {
  FormCatalog catalog;
  addPipingForms(catalog);
  Shell shell(std::move(catalog));
  std::vector<Sheet> sheets;
  shell.setExportSink([&](const Sheet& sheet) { sheets.push_back(sheet); });
  ASSERT_TRUE(shell.open(QStringLiteral("管子膨胀量计算")));
  // Texts no calculation would leave side by side, so that every one is
  // known by where it lands.
  for (const auto& [field, text] :
       {std::pair{"Text1", "301"}, std::pair{"Text2", "-22"}, std::pair{"Text3", "13"}, std::pair{"Text4", "44.44"},
        std::pair{"Text5", "SHIP-5"}, std::pair{"Text6", "66"}}) {
    auto* box = shell.current()->findChild<QLineEdit*>(QString::fromUtf8(field));
    ASSERT_NE(box, nullptr) << field;
    box->setText(QString::fromUtf8(text));
  }
  for (const char* button : {"Command4", "Command5"}) {
    auto* b = shell.current()->findChild<QPushButton*>(QString::fromUtf8(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
  }
  ASSERT_EQ(sheets.size(), 2u);
  for (const Sheet& sheet : sheets) {
    SCOPED_TRACE(sheet.title);
    EXPECT_EQ(textAt(sheet, 9, 6), "301℃");
    EXPECT_EQ(textAt(sheet, 10, 6), "-22℃");
    EXPECT_EQ(textAt(sheet, 11, 6), "13m");
    EXPECT_EQ(textAt(sheet, 12, 3), "66℃");
    EXPECT_EQ(textAt(sheet, 13, 3), "44.44mm");
  }
  EXPECT_EQ(textAt(sheets[0], 3, 3), "SHIP-5膨胀量计算");
  EXPECT_EQ(textAt(sheets[1], 3, 2), " SHIP-5 EXPANSION CALCULATION");
}

}  // namespace
}  // namespace kelvaro
