#include "piping/sleeve_form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>

#include "piping/piping_names.h"
#include "piping/sleeve.h"
#include "kit/calculator_kit.h"
#include "kit/language.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

// The five boxes of the sleeve found: D, T and L in the left column, M and
// the standard in the right one.
struct Box {
  const char* label;
  const char* caption;
  const char* field;
  int unit;  // index in Label5, or -1
  const char* unitText;
  int column, row;
};
// The units are elements of the control array Label5 and their indexes do not follow the order of
// the rows. The standard has no unit, hence -1 and an empty text.
const Box kBoxes[] = {
    {"Label4", KV_TR("Kelvaro", "D--外径:"), "Text1", 4, "mm", 0, 0},
    {"Label2", KV_TR("Kelvaro", "T--壁厚:"), "Text2", 0, "mm", 0, 1},
    {"Label3", KV_TR("Kelvaro", "L--长度:"), "Text3", 1, "mm", 0, 2},
    {"Label6", KV_TR("Kelvaro", "M--质量:"), "Text4", 2, "kg", 1, 0},
    {"Label7", KV_TR("Kelvaro", "标准号:"), "Text5", -1, "", 1, 1},
};

class SleeveForm : public Form {
 public:
  explicit SleeveForm(FormHost& host) : Form(host, {qstring(kSleeveForm), qstring(kSleeveForm), QSize(640, 420)}) {
    addTitle(KV_TR("Kelvaro", "焊接直通套筒选择"), QRect(150, 8, 340, 48), QColor(0, 64, 0));

    bore_ = addCombo(QStringLiteral("Combo1"), qstring(kSleeveBorePrompt), QRect(30, 70, 270, 30));
    outer_ = addCombo(QStringLiteral("Combo2"), qstring(kSleeveOuterPrompt), QRect(340, 70, 270, 30));
    connect(bore_, &QComboBox::activated, this,
            [this] { choose(sleeveByBore(chosenEntry(QStringLiteral("Combo1")).toStdString()), outer_); });
    connect(outer_, &QComboBox::activated, this,
            [this] { choose(sleeveByOuter(chosenEntry(QStringLiteral("Combo2")).toStdString()), bore_); });
    declareRow({.fields = {"Combo1"}});
    declareRow({.fields = {"Combo2"}});

    frame_ = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "所需直通套筒:"), QRect(30, 116, 580, 180));
    for (const Box& b : kBoxes) {
      const int x = 20 + b.column * 290, y = 34 + b.row * 46;
      addLabel(QString::fromUtf8(b.label), QString::fromUtf8(b.caption), QRect(x, y, 76, 28), frame_);
      addText(QString::fromUtf8(b.field), QString::fromUtf8(b.field), QRect(x + 80, y, b.unit < 0 ? 170 : 120, 28),
              frame_);
      const QString unit = b.unit < 0 ? QString() : arrayName(QStringLiteral("Label5"), b.unit);
      if (b.unit >= 0) addLabel(unit, QString::fromUtf8(b.unitText), QRect(x + 206, y, 40, 28), frame_);
      declareRow({.caption = b.label, .fields = {b.field}, .unit = unit.toStdString(), .role = Role::Result});
    }
    frame_->hide();

    addBackButton(*this, QStringLiteral("Command1"), kBackToMain, QRect(140, 320, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(380, 320, 230, 40));
  }

  void load() override {
    emptyFields({"Text1", "Text2", "Text3", "Text4", "Text5"});
    // Both entries of a row are added in the same pass, so the two lists run in the same order.
    for (const SleeveRow& row : kSleeves) {
      addEntry(bore_, qstring(row.bore));
      addEntry(outer_, qstring(row.outer));
    }
    // Filling the lists leaves their prompts showing.
    showPrompt(bore_, qstring(kSleeveBorePrompt));
    showPrompt(outer_, qstring(kSleeveOuterPrompt));
  }

 private:
  // The other list on the same row, the frame, then the five boxes. Both
  // lists hold the table's rows in its order, so the other list stands on the
  // row itself, not only on its text: the keyboard, the wheel and the pop-up
  // then go on from the row both show. Setting it starts no lookup of its own.
  void choose(const SleeveRow* row, QComboBox* other) {
    if (!row) return;
    {
      const QSignalBlocker quiet(other);
      other->setCurrentIndex(static_cast<int>(row - kSleeves.data()));
    }
    frame_->show();
    // The table's standard, as its rows name it after the size.
    const std::string_view standard = row->standard.substr(row->standard.rfind(' ') + 1);
    applyEffects(
        *this, sleeveEffects(*row),
        {.tables = {
             {(translated(qstring(row->bore)) + QStringLiteral(" / ") + translated(qstring(row->outer))).toStdString(),
              std::string(standard)}}});
  }

  // Kept as members because load() and choose() use them after the constructor has created the
  // controls.
  QComboBox* bore_ = nullptr;
  QComboBox* outer_ = nullptr;
  QGroupBox* frame_ = nullptr;
};

}  // namespace

std::unique_ptr<Form> makeSleeveForm(FormHost& host) { return std::make_unique<SleeveForm>(host); }

}  // namespace kelvaro::piping
