// The form 货油加热系统计算蒸汽: the heating coil of a cargo oil tank heated
// by steam, the steam pressure chosen from a list of four.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "heating/heating_form.h"
#include "heating/heating_names.h"
#include "heating/heating_sheet_fields.h"
#include "heating/steam_tables.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro::heating {
namespace {

const QString kPrompt = KV_TR("Kelvaro", "选择加热蒸汽压力");

// Differs from the oil form in its pressure list: the constructor places the combo box with a
// prompt, load fills it, and compute and tablesUsed both start from the chosen entry.
class SteamForm : public HeatingForm {
 public:
  // Text28, Text33 and Text34 are missing from the emptied list, unlike on the oil form: here they
  // hold the tank name, the recommended condensate temperature and the ship. Z, k1 to k5 and the
  // pressure list are left out as well.
  explicit SteamForm(FormHost& host)
      : HeatingForm(host,
                    {.window = {qstring(kSteamForm), KV_TR("Kelvaro", "货油加热系统计算（蒸汽）"), QSize(1090, 690)},
                     .title = KV_TR("Kelvaro", "货油加热系统计算(蒸汽)"),
                     .tank = {"Text1",  "Text22", "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                              "Text35", "Text36", "Text37", "Text9",  "Text10", "Text11", "Text12", "Text13", "Text38",
                              "Text39", "Text40", "Text14", "Text15", "Text16", "Text17", "Text18"},
                     .flowCaption = KV_TR("Kelvaro", "加热蒸汽耗量G"),
                     .heatUnit = Unit::HeatPerHour,
                     .shipControl = QStringLiteral("Text34"),
                     .tankNameControl = QStringLiteral("Text28"),
                     .emptied = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                                 "Text9",  "Text10", "Text11", "Text12", "Text13", "Text19", "Text20", "Text22",
                                 "Text23", "Text24", "Text25", "Text26", "Text27", "Text29", "Text30", "Text31",
                                 "Text32", "Text35", "Text36", "Text37", "Text38", "Text39", "Text40"},
                     .quantityOf = steamQuantity}) {
    QGroupBox* known = addFrame(QStringLiteral("Frame12"), KV_TR("Kelvaro", "已知数据："), QRect(10, 56, 760, 392));
    addColumns(known, {QPoint(8, 24), tankTemperatureRows(), 110}, {QPoint(410, 24), tankAreaRows(), 176});

    QGroupBox* coil =
        addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "蒸汽及盘管参数："), QRect(780, 56, 300, 226));
    // The name is kept because the row declaration below refers to the label by it. Taking it also
    // uses up a number, so moving this call renumbers the labels made after it.
    const QString medium = nextLabel();
    addLabel(medium, KV_TR("Kelvaro", "加热工质-蒸汽"), QRect(8, 24, 100, 22), coil)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    addCombo(QStringLiteral("Combo2"), kPrompt, QRect(112, 24, 160, 22), coil);
    // Declared by hand since the row holds a combo box and does not pass through addRows; its
    // caption is the label's control name, not the text shown.
    declareRow({.caption = medium.toStdString(), .fields = {"Combo2"}, .quantity = quantity(QStringLiteral("Combo2"))});
    std::vector<FieldRow> rows = {
        {QStringLiteral("Text33"), KV_TR("Kelvaro", "蒸汽凝水温度t\"s"), Unit::Celsius, QStringLiteral("100"), true}};
    std::vector<FieldRow> pipe = coilRows();
    rows.insert(rows.end(), pipe.begin(), pipe.end());
    // The combo box spans y 24 to 46, so these rows start 5 pixels below it.
    addRows(coil, QPoint(8, 51), rows, 100);

    addExportNames(QRect(780, 290, 300, 90));
    // Two columns need about 2 × 340 = 680 pixels, which the width of 760 allows.
    addResults(QRect(10, 456, 760, 146), 2);
    addButtons(QRect(780, 390, 145, 36), QRect(935, 390, 145, 36), QRect(780, 434, 300, 36), QRect(780, 482, 300, 40),
               QRect(780, 530, 300, 40));
    addNotes(QRect(14, 610, 756, 76));
  }

  void load() override {
    HeatingForm::load();
    // The four pressures go into the list; its text stays the prompt.
    auto* list = get<QComboBox>(QStringLiteral("Combo2"));
    // Saved before the entries go in, because a QComboBox that was empty may make its first new
    // item current and show that instead of the prompt.
    const QString shown = list->currentText();
    for (const SteamPressure& p : kSteamPressures) addEntry(list, qstring(p.item));
    // Index -1 leaves no pressure selected, but it also clears the edit text, so the prompt has to
    // be put back after it and not before.
    list->setCurrentIndex(-1);
    list->setEditText(shown);
  }

 private:
  Effects compute() const override {
    SteamInputs in;
    readTank(in);
    readCoil(in);
    // Takes the chosen entry, not the text on show, which may be the prompt. The local keeps the
    // string alive until answerSteam has returned.
    const std::string pressure = chosenEntry(QStringLiteral("Combo2")).toStdString();
    in.pressure = pressure;
    in.tCondensate = number(QStringLiteral("Text33"));
    return answerSteam(in);
  }

  std::vector<TableUse> tablesUsed() const override {
    const SteamPressure* p = findSteamPressure(chosenEntry(QStringLiteral("Combo2")).toStdString());
    // Without a matching pressure no table row is reported.
    if (!p) return {};
    // The source is translated at the time of the call, while the item stays as the table spells
    // it.
    return {{std::string(p->item), translated(KV_TR("Kelvaro", "饱和水蒸气表，《轮机工程手册》")).toStdString()}};
  }

  void exportSheet() override { exportSteamSheet(*this); }
};

}  // namespace

// The pressure list is still empty on return; load has to run before a pressure can be chosen.
std::unique_ptr<Form> makeSteamForm(FormHost& host) { return std::make_unique<SteamForm>(host); }

}  // namespace kelvaro::heating
