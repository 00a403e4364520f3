/*
 * Builds two insulation calculators: the wrapping thickness of a pipe and the outer surface
 * temperature of a wrapped tank wall. Each lays out its typed quantities from a table through
 * addRows and gets its one result field from addResult. Calculating reads the fields into an input
 * struct by position, and the effects that come back are applied to the form. Clearing and load()
 * empty the same fields and leave those with recommended values as they stand.
 */
#include "piping/insulation_form.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <span>

#include "piping/insulation.h"
#include "piping/insulation_pictures.h"
#include "piping/piping_names.h"
#include "kit/calculator_kit.h"
#include "base/numbers.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

const QColor kRecommended(255, 0, 0);

// One typed quantity: its caption, field, unit and designed text. Red fields
// hold a recommended value. A unit per square metre, "W/m K", gets its "2"
// raised into the gap after the m.
struct Row {
  const char* caption;
  const char* field;
  const char* unit;
  // Text the field is created with; empty where there is no recommended value and the user has to
  // type one.
  const char* designed;
  bool recommended;
  QPoint at;  // the caption's top left
  // Set this only when the unit contains a blank: the first blank gives the place of the raised 2.
  bool squared = false;
};

constexpr int kRowHeight = 26;

// Captions are the array Label3(k), units Label5(k), raised "2"s Label6(k).
void addRows(Form& form, std::span<const Row> rows, int captionWidth, int fieldWidth) {
  // Labels are numbered by position in the table, so reordering the rows renumbers them, while the
  // fields keep the names given in the table. Label6 exists only for squared rows, so its numbers
  // can have gaps.
  int k = 0;
  for (const Row& row : rows) {
    // QRect::right() is left + width - 1. With a left of 24 and a captionWidth of 130 the
    // rectangle ends at 153, the caption label at 147, and the field starts at 159.
    const QRect caption(row.at, QSize(captionWidth, kRowHeight));
    // The caption stops short of its field: a translated caption that grows
    // keeps a gap before it.
    form.addLabel(arrayName(QStringLiteral("Label3"), k), QString::fromUtf8(row.caption),
                  caption.adjusted(0, 0, -6, 0));
    QLineEdit* field = form.addText(QString::fromUtf8(row.field), QString::fromUtf8(row.designed),
                                    QRect(caption.right() + 6, row.at.y(), fieldWidth, kRowHeight));
    if (row.recommended) Form::setTextColor(field, kRecommended);
    // Placed from the field's own geometry, so a change of fieldWidth moves the unit along with
    // it.
    UnitLabel* unit = form.addUnit(arrayName(QStringLiteral("Label5"), k), QString::fromUtf8(row.unit),
                                   QRect(field->geometry().right() + 6, row.at.y(), 70, kRowHeight));
    // "W/m K": the 2 in the blank after the m, wherever the translation
    // ("W/(m ·K)") leaves it.
    if (row.squared)
      form.addRaised(arrayName(QStringLiteral("Label6"), k), QStringLiteral("2"), unit,
                     static_cast<int>(unit->text().indexOf(QLatin1Char(' '))));
    form.declareRow({.caption = arrayName(QStringLiteral("Label3"), k).toStdString(),
                     .fields = {row.field},
                     .unit = unit->objectName().toStdString()});
    ++k;
  }
}

// The heading over the result, its caption, field Text7 and unit.
void addResult(Form& form, const QString& heading, const QString& caption, const QString& unit, QPoint at,
               int captionWidth, int fieldWidth) {
  QLabel* head = form.addLabel(QStringLiteral("Label4"), heading, QRect(at, QSize(captionWidth, kRowHeight)));
  Form::setBold(head, true);
  // One row height and a gap of 6 below the heading: 294 + 26 + 6 = 326 on the pipe form.
  const int y = at.y() + kRowHeight + 6;
  form.addLabel(QStringLiteral("Label8"), caption, QRect(at.x(), y, captionWidth, kRowHeight))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The name has to match kInsulationResultField, which the calculation's effects write to. As all
  // names here are fixed, a form can take one such result block.
  QLineEdit* field =
      form.addText(QStringLiteral("Text7"), QString(), QRect(at.x() + captionWidth + 6, y, fieldWidth, kRowHeight));
  form.addLabel(QStringLiteral("Label9"), unit, QRect(field->geometry().right() + 6, y, 40, kRowHeight));
  form.declareRow({.caption = "Label8", .fields = {"Text7"}, .unit = "Label9", .role = Role::Result});
}

double readField(const Form& form, const char* field) { return form.readNumber(QString::fromUtf8(field)); }

// ---------------------------------------------------------------- 管子绝热包扎计算

const Row kPipeRows[] = {
    {KV_TR("Kelvaro", "kis-导热系数"), "Text1", KV_TR("Kelvaro", "W/mK"), "0.074", true, {24, 70}},
    {KV_TR("Kelvaro", "his-传热系数"), "Text2", KV_TR("Kelvaro", "W/m K"), "20", true, {24, 106}, true},
    {KV_TR("Kelvaro", "tp-管内介质温度"), "Text3", KV_TR("Kelvaro", "℃"), "", false, {24, 142}},
    {KV_TR("Kelvaro", "tis-包扎后温度"), "Text4", KV_TR("Kelvaro", "℃"), "50", true, {24, 178}},
    {KV_TR("Kelvaro", "ta-环境温度"), "Text5", KV_TR("Kelvaro", "℃"), "32", true, {24, 214}},
    {KV_TR("Kelvaro", "D0-管子外径"), "Text6", "mm", "", false, {24, 250}},
};

// Each note carries five blanks where its first line ends.
const char* const kPipeNote1 =
    KV_TR("Kelvaro", "1、公式及参考值参照《船舶设计实用手册》轮机分     册P612-P614，国防工业出版社出版。");
const char* const kPipeNote2 = KV_TR("Kelvaro", "2、程序中所列出的公式为估算公式，因此计算结果     仅供参考。");

// Wrapping thickness of a pipe. Text1 to Text6 follow the member order of PipeInsulationInput, and
// Text7 holds the result.
class PipeInsulationForm : public Form {
 public:
  explicit PipeInsulationForm(FormHost& host)
      : Form(host, {qstring(kPipeInsulationForm), qstring(kPipeInsulationForm), QSize(820, 560)}) {
    addTitle(KV_TR("Kelvaro", "管子绝热包扎计算"), QRect(0, 10, width(), 44));
    addRows(*this, kPipeRows, 130, 110);
    addResult(*this, KV_TR("Kelvaro", "包扎厚度"), KV_TR("Kelvaro", "包扎厚度t："), QStringLiteral("mm"),
              QPoint(24, 294), 130, 110);

    addCalculateButton(*this, QStringLiteral("Command2"), QRect(24, 386, 150, 40), [this] { calculate(); });
    // The fields for kis, his, tis and ta are left alone, so a value typed over a recommended one
    // survives clearing.
    addClearButton(*this, QStringLiteral("Command1"), KV_TR("Kelvaro", "清   除"), QRect(190, 386, 150, 40), [this] {
      emptyFields({"Text3", "Text6", "Text7"});
    });
    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(24, 450, 220, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(24, 502, 220, 40));

    QGroupBox* formula = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "估算公式："), QRect(380, 64, 424, 290));
    // The drawing function itself is passed, not a finished pixmap, so it can be called with the
    // size and pixel ratio needed. The position is relative to the frame: 10 + 404 leaves 10 free
    // of its 424.
    addPicture(QStringLiteral("Image1"), pictures::pipeFormula, QRect(10, 24, 404, 256), formula);

    QGroupBox* notes = addFrame(QStringLiteral("Frame2"), KV_TR("Kelvaro", "说明"), QRect(380, 366, 424, 176));
    addNotes(QStringLiteral("Label7"), QString::fromUtf8(kPipeNote1), QRect(14, 30, 380, 60), notes);
    addNotes(QStringLiteral("Label2"), QString::fromUtf8(kPipeNote2), QRect(14, 100, 380, 60), notes);
  }

  // The form opens with only tp and D0 left to type.
  void load() override { emptyFields({"Text3", "Text6", "Text7"}); }

 private:
  void calculate() {
    auto in = [this](const char* field) { return readField(*this, field); };
    // The braces fill the struct by position, so two swapped reads would still compile. With the
    // recommended values, tp = 200 and D0 = 100, R is (168 * 0.074) / (18 * 20) = 0.0345, and the
    // thickness comes to about 28 mm.
    applyEffects(*this, pipeInsulation({in("Text1"), in("Text2"), in("Text3"), in("Text4"), in("Text5"), in("Text6")}));
  }
};

// ---------------------------------------------------------------- 舱柜绝热包扎计算

// α and δ in the left column, t1 and tw in the right one; listed as they
// read, along the lines, which is how Tab takes them.
const Row kTankRows[] = {
    {KV_TR("Kelvaro", "α-包扎外表面换热系数"), "Text1", KV_TR("Kelvaro", "W/m K"), "4.5", true, {24, 72}, true},
    {KV_TR("Kelvaro", "t1-舱柜油温"), "Text2", KV_TR("Kelvaro", "℃"), "90", true, {430, 72}},
    {KV_TR("Kelvaro", "δ-包扎厚度"), "Text4", "mm", "50", true, {24, 108}},
    {KV_TR("Kelvaro", "tw-环境温度"), "Text3", KV_TR("Kelvaro", "℃"), "", false, {430, 108}},
};

// Outer surface temperature of a wrapped tank wall. Here the field numbers do not follow the
// struct: Text3 is tw and Text4 is δ.
class TankInsulationForm : public Form {
 public:
  explicit TankInsulationForm(FormHost& host)
      : Form(host, {qstring(kTankInsulationForm), qstring(kTankInsulationForm), QSize(820, 540)}) {
    addTitle(KV_TR("Kelvaro", "舱柜绝热包扎计算"), QRect(0, 10, width(), 44));
    // With these widths the left column's units end at 383, clear of the right column, which
    // starts at 430.
    addRows(*this, kTankRows, 170, 110);
    addResult(*this, KV_TR("Kelvaro", "外表面温度"), KV_TR("Kelvaro", "外表面温度t："), KV_TR("Kelvaro", "℃"),
              QPoint(24, 150), 170, 110);

    addCalculateButton(*this, QStringLiteral("Command2"), QRect(430, 180, 150, 40), [this] { calculate(); });
    addClearButton(*this, QStringLiteral("Command1"), KV_TR("Kelvaro", "清   除"), QRect(600, 180, 150, 40), [this] {
      emptyFields({"Text3", "Text7"});
    });

    QGroupBox* notes = addFrame(QStringLiteral("Frame1"), KV_TR("Kelvaro", "说明："), QRect(20, 236, 780, 240));
    addPicture(QStringLiteral("Image1"), pictures::tankNotes, QRect(10, 24, 760, 206), notes);

    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(20, 486, 220, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(580, 486, 220, 40));
  }

  // Only tw is left to type when the form opens.
  void load() override { emptyFields({"Text3", "Text7"}); }

 private:
  void calculate() {
    // α, t1, δ, tw
    auto in = [this](const char* field) { return readField(*this, field); };
    // Text4 is read before Text3 because delta precedes tw in TankInsulationInput. With the
    // designed values and tw = 30, R is 50 / 45 + 0.6265 = 1.7376, and t is (90 / 1.7376 + 30 *
    // 4.5) / (4.5 + 1 / 1.7376) = 36.80.
    applyEffects(*this, tankInsulation({in("Text1"), in("Text2"), in("Text4"), in("Text3")}));
  }
};

}  // namespace

std::unique_ptr<Form> makePipeInsulationForm(FormHost& host) { return std::make_unique<PipeInsulationForm>(host); }
std::unique_ptr<Form> makeTankInsulationForm(FormHost& host) { return std::make_unique<TankInsulationForm>(host); }

}  // namespace kelvaro::piping
