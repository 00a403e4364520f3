// The form 货油加热系统计算热油: the heating coil of a cargo oil tank heated
// by thermal oil, all inputs in one frame of two columns.

#include <QGroupBox>

#include "heating/heating_form.h"
#include "heating/heating_names.h"
#include "heating/heating_sheet_fields.h"
#include "base/texts.h"

namespace kelvaro::heating {
namespace {

// Builds its whole layout in the constructor and supplies the two steps that differ from the steam
// form, compute and exportSheet; reading the shared inputs is left to HeatingForm.
class OilForm : public HeatingForm {
 public:
  // The tank list goes by position, in the order given at TankControls: Text22 stands second
  // because V does, and Text37 tenth as t4. The same pairs stand in kOilFields, so a control moved
  // here must move there too. The emptied list leaves out k1 to k5 (Text14 to Text18), Z (Text21)
  // and the two export names, which therefore keep their texts on a clear.
  explicit OilForm(FormHost& host)
      : HeatingForm(
            host, {.window = {qstring(kOilForm), KV_TR("Kelvaro", "货油加热系统计算（热油）"), QSize(1144, 648)},
                   .title = KV_TR("Kelvaro", "货油加热系统计算(热油)"),
                   .tank = {"Text1",  "Text22", "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                            "Text37", "Text38", "Text39", "Text9",  "Text10", "Text11", "Text12", "Text13", "Text40",
                            "Text41", "Text42", "Text14", "Text15", "Text16", "Text17", "Text18"},
                   .flowCaption = KV_TR("Kelvaro", "所需热媒油流量Qt"),
                   .heatUnit = Unit::Kilowatts,
                   .shipControl = QStringLiteral("Text36"),
                   .tankNameControl = QStringLiteral("Text35"),
                   .emptied = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text9",
                               "Text10", "Text11", "Text12", "Text13", "Text19", "Text20", "Text22", "Text23", "Text24",
                               "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33",
                               "Text34", "Text37", "Text38", "Text39", "Text40", "Text41", "Text42"},
                   .quantityOf = oilQuantity}) {
    // The known data's right column reaches 764 (its widest caption and
    // unit), so the frame and everything right of it stand 4 px further on.
    QGroupBox* known = addFrame(QStringLiteral("Frame12"), KV_TR("Kelvaro", "已知数据："), QRect(10, 56, 764, 500));
    // Fetched once and split between the columns to keep their lengths close: 12 + 3 + 2 = 17 rows
    // on the left, 13 + 2 = 15 on the right. The split at 2 relies on the order d, di, Z, k.
    const std::vector<FieldRow> coil = coilRows();  // d, di, Z, k
    std::vector<FieldRow> left = tankTemperatureRows();
    left.push_back({QStringLiteral("Text28"), KV_TR("Kelvaro", "热油进口温度t's"), Unit::Celsius});
    left.push_back({QStringLiteral("Text33"), KV_TR("Kelvaro", "热油出口温度t\"s"), Unit::Celsius});
    left.push_back({QStringLiteral("Text34"), KV_TR("Kelvaro", "热媒油的比热CT"), Unit::SpecificHeat});
    left.insert(left.end(), coil.begin(), coil.begin() + 2);
    std::vector<FieldRow> right = tankAreaRows();
    right.insert(right.end(), coil.begin() + 2, coil.end());
    addColumns(known, {QPoint(8, 24), left, 110}, {QPoint(410, 24), right, 176});

    addExportNames(QRect(784, 56, 350, 90));
    // 350 pixels hold one column of results, as a column needs about 340.
    addResults(QRect(784, 154, 350, 246), 1);
    addButtons(QRect(784, 408, 170, 36), QRect(964, 408, 170, 36), QRect(784, 452, 350, 36), QRect(784, 500, 350, 40),
               QRect(784, 548, 350, 40));
    addNotes(QRect(14, 566, 756, 76));
  }

 private:
  // Collects the inputs afresh from the fields on each call and leaves the arithmetic to
  // answerOil; the form itself is not changed.
  Effects compute() const override {
    OilInputs in;
    readTank(in);
    readCoil(in);
    // These three exist on this form only, so readTank and readCoil do not cover them.
    in.tInlet = number(QStringLiteral("Text28"));
    in.tOutlet = number(QStringLiteral("Text33"));
    in.CT = number(QStringLiteral("Text34"));
    return answerOil(in);
  }

  void exportSheet() override { exportOilSheet(*this); }
};

}  // namespace

std::unique_ptr<Form> makeOilForm(FormHost& host) { return std::make_unique<OilForm>(host); }

}  // namespace kelvaro::heating
