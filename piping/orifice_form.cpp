#include "piping/orifice_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "piping/orifice.h"
#include "piping/piping_names.h"
#include "kit/calculator_kit.h"
#include "base/numbers.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

// One known or computed quantity of a calculation frame: caption, field and
// unit, in the frame's left or right column. Listed as a person reads the
// frame, along its rows, which is how Tab takes them.
struct Quantity {
  // The names in this struct identify controls, while the caption is source text for translation.
  // Fields are later read by name without their frame, so a field name must not occur in both
  // frames.
  const char* captionName;
  const char* caption;
  const char* field;
  const char* unitName;
  const char* unit;
  // Zero-based cell in the frame's grid. Column 1, row 1 puts the caption at x = 10 + 350 = 360
  // and y = 26 + 36 = 62.
  int column, row;
};

// Pressure loss from the orifice (Frame2).
const Quantity kLossQuantities[] = {
    {"Label4", KV_TR("Kelvaro", "管子内径D："), "Text3", "Label8", "mm", 0, 0},
    {"Label6", KV_TR("Kelvaro", "流体流量Q："), "Text5", "Label10", "m³/h", 1, 0},
    {"Label5", KV_TR("Kelvaro", "节流孔径d："), "Text4", "Label9", "mm", 0, 1},
    {"Label7", KV_TR("Kelvaro", "局部压力损失P："), "Text6", "Label11", "mWC", 1, 1},
};

// Orifice from the pressure loss (Frame3).
const Quantity kOrificeQuantities[] = {
    {"Label12", KV_TR("Kelvaro", "管子内径D："), "Text10", "Label16", "mm", 0, 0},
    {"Label14", KV_TR("Kelvaro", "局部压力损失P："), "Text7", "Label18", "mWC", 1, 0},
    {"Label13", KV_TR("Kelvaro", "流体流量Q："), "Text8", "Label17", "m³/h", 0, 1},
    {"Label15", KV_TR("Kelvaro", "节流孔径d："), "Text9", "Label19", "mm", 1, 1},
};

class OrificeForm : public Form {
 public:
  explicit OrificeForm(FormHost& host)
      : Form(host, {qstring(kOrificeForm), qstring(kOrificeForm), QSize(760, 600), QColor(240, 240, 240),
                    /*resizable=*/true}) {
    addTitle(KV_TR("Kelvaro", "节 流 孔 板 计 算"), QRect(180, 8, 400, 44), QColor(0, 64, 0));

    QGroupBox* table = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "实验数据："), QRect(20, 58, 720, 100));
    addLabel(QStringLiteral("Label2"), KV_TR("Kelvaro", "节流孔径与管子内径比d/D"), QRect(10, 24, 190, 28), table);
    addLabel(QStringLiteral("Label3"), KV_TR("Kelvaro", "局部损失系数ξ"), QRect(10, 60, 190, 28), table);
    for (int i = 0; i < 6; ++i) {
      const QRect cell(205 + i * 84, 24, 76, 28);
      addText(arrayName(QStringLiteral("Text1"), i), qstring(kOrificeRatioTexts[i]), cell, table)
          ->setAlignment(Qt::AlignCenter);
      addText(arrayName(QStringLiteral("Text2"), i), qstring(kOrificeLossTexts[i]), cell.translated(0, 36), table)
          ->setAlignment(Qt::AlignCenter);
    }

    QGroupBox* loss =
        addFrame(QStringLiteral("Frame2"), KV_TR("Kelvaro", "已知节流孔径求压力损失P："), QRect(20, 166, 720, 170));
    addQuantities(loss, kLossQuantities, "Text6");
    // The frame's own calculation, and the form's default button: Enter in
    // the table presses it too.
    setDefaultButton(addCalculateButton(
        *this, QStringLiteral("Command2"), QRect(560, 98, 140, 32), [this] { calculateLoss(); }, loss));
    QLabel* formula = addLabel(qstring(kFormulaLabel), QString(), QRect(10, 134, 700, 30), loss);
    setTextColor(formula, QColor(0, 0, 255));
    formula->hide();
    declareNote(std::string(kFormulaLabel));

    QGroupBox* orifice =
        addFrame(QStringLiteral("Frame3"), KV_TR("Kelvaro", "已知压力损失求节流孔径d："), QRect(20, 344, 720, 150));
    addQuantities(orifice, kOrificeQuantities, "Text9");
    addCalculateButton(
        *this, QStringLiteral("Command1"), QRect(560, 98, 140, 32), [this] { calculateOrifice(); }, orifice);
    QLabel* note = addNotes(QStringLiteral("Label20"), KV_TR("Kelvaro", "此处计算数据仅供参考,以上面计算数据为准"),
                            QRect(10, 100, 520, 28), orifice);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColor(note, QColor(255, 0, 0));

    // The table's rows after the two calculations' inputs: the form opens
    // on the quantities it is for, and the measured points, which both
    // calculations read and which are seldom changed, come last.
    std::vector<std::string> ratios, losses;
    for (int i = 0; i < 6; ++i) {
      ratios.push_back(arrayName(QStringLiteral("Text1"), i).toStdString());
      losses.push_back(arrayName(QStringLiteral("Text2"), i).toStdString());
    }
    declareRow({.caption = "Label2", .fields = ratios});
    declareRow({.caption = "Label3", .fields = losses});

    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(260, 540, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(510, 540, 230, 40));
  }

  void load() override { emptyFields({"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"}); }

 private:
  template <std::size_t N>
  void addQuantities(QGroupBox* frame, const Quantity (&quantities)[N], std::string_view result) {
    for (const Quantity& r : quantities) {
      const int x = 10 + r.column * 350, y = 26 + r.row * 36;
      addLabel(QString::fromUtf8(r.captionName), QString::fromUtf8(r.caption), QRect(x, y, 130, 28), frame)
          ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Designed with their own names as texts; Load empties them.
      addText(QString::fromUtf8(r.field), QString::fromUtf8(r.field), QRect(x + 134, y, 130, 28), frame);
      addLabel(QString::fromUtf8(r.unitName), QString::fromUtf8(r.unit), QRect(x + 270, y, 60, 28), frame);
      declareRow({.caption = r.captionName,
                  .fields = {r.field},
                  .unit = r.unitName,
                  .role = r.field == result ? Role::Result : Role::Input});
    }
  }

  double read(const QString& name) const { return readNumber(name); }

  // The table is read afresh by every calculation.
  OrificeTable table() const {
    // Index order matters: pressureLoss takes ratios[5] as the largest d/D it accepts. With the
    // designed table that is 0.8, so d = 50 in D = 100 is calculated and d = 90 is refused.
    OrificeTable t{};
    for (int i = 0; i < 6; ++i) {
      t.ratios[i] = read(arrayName(QStringLiteral("Text1"), i));
      t.losses[i] = read(arrayName(QStringLiteral("Text2"), i));
    }
    return t;
  }

  void calculateLoss() {
    applyEffects(*this,
                 pressureLoss(read(QStringLiteral("Text5")), read(QStringLiteral("Text4")),
                              read(QStringLiteral("Text3")), table()),
                 {QStringLiteral("Frame2")});
  }

  void calculateOrifice() {
    applyEffects(*this,
                 orificeDiameter(read(QStringLiteral("Text8")), read(QStringLiteral("Text7")),
                                 read(QStringLiteral("Text10")), table()),
                 {QStringLiteral("Frame3")});
  }
};

}  // namespace

std::unique_ptr<Form> makeOrificeForm(FormHost& host) { return std::make_unique<OrificeForm>(host); }

}  // namespace kelvaro::piping
