/*
 * Builds the form that sizes a header from two to ten branch bores. Choosing a count empties the
 * old figures and shows that many branch rows. Calculating reads all ten branch fields, hidden
 * ones included, passes them to headerBore and applies the effects it returns. All rows are
 * created in the constructor and from then on only shown or hidden.
 */
#include "piping/header_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "piping/header.h"
#include "piping/piping_names.h"
#include "kit/calculator_kit.h"
#include "kit/language.h"
#include "base/numbers.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

QString branchField(int i) { return arrayName(QStringLiteral("Text1"), i); }

class HeaderForm : public Form {
 public:
  explicit HeaderForm(FormHost& host) : Form(host, {qstring(kHeaderForm), qstring(kHeaderForm), QSize(720, 520)}) {
    addTitle(KV_TR("Kelvaro", "支管合并管径计算"), QRect(180, 8, 360, 48), QColor(0, 64, 0),
             arrayName(QStringLiteral("Label100"), 1));

    count_ = addCombo(QStringLiteral("Combo1"), qstring(kHeaderPrompt), QRect(20, 72, 280, 30));
    // List index 0 stands for kMinBranches, matching the order in which load() adds the entries:
    // index 3 means 5 branches. QComboBox::activated answers to a user's choice only, so filling
    // the list does not touch the rows.
    connect(count_, &QComboBox::activated, this, [this](int index) { chooseCount(index + kMinBranches); });
    declareRow({.fields = {"Combo1"}});

    addCalculateButton(*this, QStringLiteral("Command2"), QRect(20, 116, 130, 38), [this] { calculate(); });
    addClearButton(*this, QStringLiteral("Command1"), KV_TR("Kelvaro", "清  除"), QRect(170, 116, 130, 38),
                   [this] { emptyAll(); });

    struct Result {
      const char* caption;
      const char* captionName;
      const char* field;
      const char* unitName;
    };
    const Result results[] = {{KV_TR("Kelvaro", "总管理论通径DN："), "Label3", "Text2", "Label5"},
                              {KV_TR("Kelvaro", "总管选择通径DN："), "Label4", "Text3", "Label6"}};
    int y = 176;
    for (const Result& r : results) {
      // Short of the field: a translated caption that grows keeps a gap.
      addLabel(QString::fromUtf8(r.captionName), QString::fromUtf8(r.caption), QRect(20, y, 134, 28));
      addText(QString::fromUtf8(r.field), QString(), QRect(160, y, 100, 28));
      addLabel(QString::fromUtf8(r.unitName), QStringLiteral("mm"), QRect(266, y, 40, 28));
      declareRow({.caption = r.captionName, .fields = {r.field}, .unit = r.unitName, .role = Role::Result});
      y += 40;
    }

    QGroupBox* notes = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "说明："), QRect(20, 270, 300, 130));
    addNotes(
        QStringLiteral("Label24"),
        KV_TR(
            "Kelvaro",
            "1、本程序主要用于计算2-10根支管汇总成一根总管时，不改变汇总后管内流体的流通面积（流速）时的总管的通径。"),
        QRect(10, 22, 280, 100), notes);

    // The branch rows, hidden until a count is chosen.
    for (int i = 0; i < kMaxBranches; ++i) {
      // Rows are 38 apart: the tenth starts at 70 + 9 * 38 = 412 and ends at 440, within the
      // designed height of 520.
      const int rowY = 70 + i * 38;
      addLabel(arrayName(QStringLiteral("Label1"), i), translated(kBranchLabel).arg(i + 1), QRect(350, rowY, 160, 28))
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      addText(branchField(i), QString(), QRect(514, rowY, 120, 28));
      addLabel(arrayName(QStringLiteral("Label2"), i), QStringLiteral("mm"), QRect(640, rowY, 40, 28));
      declareRow({.caption = arrayName(QStringLiteral("Label1"), i).toStdString(),
                  .fields = {branchField(i).toStdString()},
                  .unit = arrayName(QStringLiteral("Label2"), i).toStdString()});
      // Comes after the three controls are added, because showRow finds them by name.
      showRow(i, false);
    }

    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(20, 420, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(20, 468, 230, 40));
  }

  void load() override {
    for (int i = 0; i < kMaxBranches; ++i) setText(branchField(i), QString());
    for (int n = kMinBranches; n <= kMaxBranches; ++n) count_->addItem(translated(kBranchCountEntry).arg(n));
    // Filling the list leaves its prompt showing.
    showPrompt(count_, qstring(kHeaderPrompt));
    emptyFields({"Text2", "Text3"});
  }

 private:
  void showRow(int i, bool shown) {
    for (const QString& name :
         {arrayName(QStringLiteral("Label1"), i), branchField(i), arrayName(QStringLiteral("Label2"), i)})
      control(name)->setVisible(shown);
  }

  void emptyAll() {
    for (int i = 0; i < kMaxBranches; ++i) setText(branchField(i), QString());
    emptyFields({"Text2", "Text3"});
  }

  // Emptying comes first because calculate() also reads hidden rows: going from 5 branches to 3
  // would otherwise leave two old bores in the sum.
  void chooseCount(int n) {
    emptyAll();
    for (int i = 0; i < kMaxBranches; ++i) showRow(i, false);
    for (int i = 0; i < n && i < kMaxBranches; ++i) showRow(i, true);
  }

  void calculate() {
    // headerBore takes a span of exactly ten, so the array always has kMaxBranches entries and an
    // unused row adds 0 to the sum of squares. Two bores of 50 give sqrt(5000) = 70.71, rounded
    // down to 70, and the chosen diameter is 80.
    std::array<double, kMaxBranches> bores{};
    for (int i = 0; i < kMaxBranches; ++i) bores[i] = readNumber(branchField(i));
    applyEffects(*this, headerBore(bores));
  }

  // Set in the constructor, before load() fills the list.
  QComboBox* count_ = nullptr;
};

}  // namespace

std::unique_ptr<Form> makeHeaderForm(FormHost& host) { return std::make_unique<HeaderForm>(host); }

}  // namespace kelvaro::piping
