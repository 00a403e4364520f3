/*
 * Offers four converters between flow and velocity in two views, one for pipes and one for air
 * ducts, each with a frame for either direction. Two tables describe the converters, and the
 * constructor builds all their frames hidden behind a chooser. showView() then shows one pair of
 * frames and the label that switches to the other. A converter's button reads its three inputs,
 * passes them to the function named in its table entry and applies the effects returned.
 */
#include "piping/flow_velocity_form.h"

#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "piping/flow_velocity.h"
#include "piping/piping_names.h"
#include "kit/calculator_kit.h"
#include "kit/clickable_label.h"
#include "kit/entry_numbers.h"
#include "base/numbers.h"
#include "kit/form_host.h"
#include "kit/language.h"
#include "base/texts.h"

namespace kelvaro::piping {
namespace {

// Selects the unit text in addUnit(); Flow is the one that needs a raised digit.
enum class Unit { Velocity, Length, Flow };

struct Field {
  const char* caption;
  const char* name;
  Unit unit;
  // The text the field is created with, empty unless the table gives one. load() replaces it with
  // an empty text.
  const char* designed = "";
};

// One converter: its frame, button, three inputs and result.
struct Converter {
  const char* frame;
  const char* frameCaption;
  // Puts the frame at x 390 instead of 20, beside its partner, which ends at 370.
  bool right;
  const char* button;
  const char* buttonCaption;
  // The order matters: convert() passes the three values on in this order, so it must be the
  // parameter order of the function below.
  std::array<Field, 3> inputs;
  Field result;
  // This function names the field it writes by itself, so `result` must carry the same field
  // constant.
  Effects (*convert)(double, double, double);
};

// The entries must live as long as the form, because each button keeps a pointer to its own.
// Velocity or flow comes first, then outside diameter and wall thickness.
const Converter kPipe[] = {
    {"Frame1",
     KV_TR("Kelvaro", "类型1："),
     false,
     "Command1",
     KV_TR("Kelvaro", "速度转换成流量(V→Q)"),
     {{{KV_TR("Kelvaro", "速度V："), "Text1", Unit::Velocity, "28"},
       {KV_TR("Kelvaro", "管子外径d："), "Text2", Unit::Length},
       {KV_TR("Kelvaro", "管子壁厚t："), "Text3", Unit::Length}}},
     {KV_TR("Kelvaro", "流量Q："), kPipeFlowField, Unit::Flow},
     pipeVelocityToFlow},
    {"Frame2",
     KV_TR("Kelvaro", "类型2："),
     true,
     "Command2",
     KV_TR("Kelvaro", "流量转换成速度(Q→V)"),
     {{{KV_TR("Kelvaro", "流量Q："), "Text5", Unit::Flow, "28"},
       {KV_TR("Kelvaro", "管子外径d："), "Text6", Unit::Length},
       {KV_TR("Kelvaro", "管子壁厚t："), "Text7", Unit::Length}}},
     {KV_TR("Kelvaro", "速度V："), kPipeVelocityField, Unit::Velocity},
     pipeFlowToVelocity},
};

const Converter kDuct[] = {
    {"Frame3",
     KV_TR("Kelvaro", "类型1："),
     false,
     "Command5",
     KV_TR("Kelvaro", "速度转换成流量(V→Q)"),
     {{{KV_TR("Kelvaro", "速度V："), "Text12", Unit::Velocity, "28"},
       {KV_TR("Kelvaro", "风道边长A："), "Text11", Unit::Length},
       {KV_TR("Kelvaro", "风道边长B："), "Text10", Unit::Length}}},
     {KV_TR("Kelvaro", "流量Q："), kDuctFlowField, Unit::Flow},
     ductVelocityToFlow},
    {"Frame4",
     KV_TR("Kelvaro", "类型2："),
     true,
     "Command6",
     KV_TR("Kelvaro", "流量转换成速度(Q→V)"),
     {{{KV_TR("Kelvaro", "流量Q："), "Text13", Unit::Flow, "28"},
       {KV_TR("Kelvaro", "风道边长A："), "Text14", Unit::Length},
       {KV_TR("Kelvaro", "风道边长B："), "Text15", Unit::Length}}},
     {KV_TR("Kelvaro", "速度V："), kDuctVelocityField, Unit::Velocity},
     ductFlowToVelocity},
};

const QColor kChoiceFace(255, 255, 192);
const QColor kResultFace(192, 255, 192);

class FlowVelocityForm : public Form {
 public:
  explicit FlowVelocityForm(FormHost& host)
      : Form(host, {qstring(kFlowVelocityForm), qstring(kFlowVelocityForm), QSize(760, 510)}) {
    // Kept because showView() changes its text and colour for each view.
    title_ = addTitle(KV_TR("Kelvaro", "流 量 速 度 转 换"), QRect(110, 8, 540, 48), QColor(0, 64, 0));

    for (const Converter& c : kPipe) addConverter(c);
    for (const Converter& c : kDuct) addConverter(c);

    // The chooser covers part of both frame places, so it and the frames are not shown together:
    // the frames start hidden, and showView() hides the chooser.
    chooser_ = addFrame(QStringLiteral("Frame5"), KV_TR("Kelvaro", "请选择设备："), QRect(230, 130, 300, 180));
    ClickableLabel* duct =
        choiceLabel(QStringLiteral("Label9"), KV_TR("Kelvaro", "1、风    道"), QRect(30, 36, 240, 48), chooser_);
    ClickableLabel* pipe =
        choiceLabel(QStringLiteral("Label10"), KV_TR("Kelvaro", "2、管    子"), QRect(30, 106, 240, 48), chooser_);
    connect(duct, &ClickableLabel::clicked, this, &FlowVelocityForm::showDuct);
    connect(pipe, &ClickableLabel::clicked, this, &FlowVelocityForm::showPipe);
    // Their numbers choose, as on a menu, while the chooser is shown.
    numberEntries(*this, {duct, pipe}, chooser_);

    // The switch labels share one place below the frames.
    const QRect switchPlace(130, 396, 500, 44);
    // Both switch labels occupy the same rectangle, so at most one may be visible. They are hidden
    // below while the chooser is up, and showView() then shows one of them.
    toDuct_ =
        choiceLabel(QStringLiteral("Label40"), KV_TR("Kelvaro", "切换至\"风道\"  流量速度转换"), switchPlace, this);
    setTextColor(toDuct_, QColor(255, 0, 0));
    toPipe_ =
        choiceLabel(QStringLiteral("Label41"), KV_TR("Kelvaro", "切换至\"管子\"  流量速度转换"), switchPlace, this);
    setTextColor(toPipe_, QColor(0, 0, 255));
    toDuct_->hide();
    toPipe_->hide();
    // Switching empties the view being entered, not the one being left. The pipe entries stay in
    // their hidden fields until the user switches back.
    connect(toDuct_, &ClickableLabel::clicked, this, [this] {
      showDuct();
      emptyFields({"Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16"});
    });
    // The counterpart for the pipe view, whose fields are Text1 to Text8.
    connect(toPipe_, &ClickableLabel::clicked, this, [this] {
      showPipe();
      emptyFields({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"});
    });

    addBackButton(*this, QStringLiteral("Command4"), kBackToMain, QRect(260, 454, 230, 40));
    addExitButton(*this, QStringLiteral("Command3"), QRect(510, 454, 230, 40));
    // No default button: Enter converts in a converter's frame alone.
  }

  void load() override {
    // The range takes in the eight fields of each view, hidden or not, so a new field with another
    // number would have to be added here.
    for (int i = 1; i <= 16; ++i) setText(QStringLiteral("Text%1").arg(i), QString());
  }

 private:
  ClickableLabel* choiceLabel(const QString& name, const QString& caption, QRect geometry, QWidget* parent) {
    ClickableLabel* label = addClickable(name, caption, geometry, parent);
    label->setFont(formFont(QStringLiteral("华文新魏"), 21.75, true));
    label->setAlignment(Qt::AlignCenter);
    setFaceColor(label, kChoiceFace);
    return label;
  }

  // The unit label right of a field: "m/s", "mm", or "m/h" with a small
  // raised "3" after the m.
  QString addUnit(Unit unit, QRect geometry, QWidget* parent) {
    // Labels are numbered in the order they are created, so reordering the tables or the rows in
    // them gives the unit labels, and likewise the captions and raised digits, different names.
    const QString name = arrayName(QStringLiteral("Label3"), units_++);
    if (unit != Unit::Flow) {
      addLabel(name, unit == Unit::Velocity ? QStringLiteral("m/s") : QStringLiteral("mm"), geometry, parent);
      return name;
    }
    // The qualification is needed because this class's own addUnit() hides the one in Form.
    UnitLabel* label = Form::addUnit(name, QStringLiteral("m/h"), geometry, parent);
    // The digit follows one character, the "m". As "m/h" has no blank there, no character is
    // dropped and the text is cut into "m" and "/h".
    addRaised(arrayName(QStringLiteral("Label4"), raised_++), QStringLiteral("3"), label, 1);
    return name;
  }

  // Adds a caption, a field and a unit on one line and declares them as one row. A result row
  // differs in the colour of its caption and in its role.
  void addRow(const Field& f, int y, QWidget* frame, bool result) {
    const QString name = arrayName(QStringLiteral("Label2"), captions_++);
    QLabel* caption = addLabel(name, QString::fromUtf8(f.caption), QRect(10, y, 110, 28), frame);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (result) setFaceColor(caption, kResultFace);
    addText(QString::fromUtf8(f.name), QString::fromUtf8(f.designed), QRect(126, y, 140, 28), frame);
    const QString unit = addUnit(f.unit, QRect(272, y, 56, 28), frame);
    declareRow({.caption = name.toStdString(),
                .fields = {f.name},
                .unit = unit.toStdString(),
                .role = result ? Role::Result : Role::Input});
  }

  void addConverter(const Converter& c) {
    QGroupBox* frame = addFrame(QString::fromUtf8(c.frame), QString::fromUtf8(c.frameCaption),
                                QRect(c.right ? 390 : 20, 64, 350, 320));
    frame->hide();
    // The inputs stand at 30, 72 and 114 in the frame. `y` is then 156, which puts the button at
    // 164 and the result at 228.
    int y = 30;
    for (const Field& f : c.inputs) {
      addRow(f, y, frame, false);
      y += 42;
    }
    QPushButton* button =
        addButton(QString::fromUtf8(c.button), QString::fromUtf8(c.buttonCaption), QRect(50, y + 8, 250, 40), frame);
    addRow(c.result, y + 72, frame, true);
    // The lambda copies a pointer to the table entry, so the argument has to be an object that
    // outlives the form; a local Converter would not do.
    const Converter* converter = &c;
    connect(button, &QPushButton::clicked, this, [this, converter] { convert(*converter); });
    // Enter in the frame converts as its button does.
    setFrameButton(frame, button);
  }

  double read(const char* name) const { return readNumber(QString::fromUtf8(name)); }

  void convert(const Converter& c) {
    // For the first pipe converter, a velocity of 2, a diameter of 110 and a wall of 5 give an
    // inner diameter of 100 and write 56.55 to Text4.
    applyEffects(*this, c.convert(read(c.inputs[0].name), read(c.inputs[1].name), read(c.inputs[2].name)),
                 {QString::fromUtf8(c.frame)});
  }

  // Sets every part that depends on the view from the one flag, so it works alike from the chooser
  // and from either view.
  void showView(bool pipe) {
    title_->setText(
        translated(pipe ? KV_TR("Kelvaro", "管 子 流 量 速 度 转 换") : KV_TR("Kelvaro", "风 道 流 量 速 度 转 换")));
    setTextColor(title_, pipe ? QColor(0, 0, 255) : QColor(255, 0, 0));
    chooser_->hide();
    // The frames are looked up by the names in the tables, so an entry added to a table is shown
    // and hidden with its view without further code.
    for (const Converter& c : kPipe) control(QString::fromUtf8(c.frame))->setVisible(pipe);
    for (const Converter& c : kDuct) control(QString::fromUtf8(c.frame))->setVisible(!pipe);
    // The visible label offers the other view: the one to the duct belongs to the pipe view.
    toDuct_->setVisible(pipe);
    toPipe_->setVisible(!pipe);
  }
  void showPipe() { showView(true); }
  void showDuct() { showView(false); }

  QLabel* title_ = nullptr;
  QGroupBox* chooser_ = nullptr;
  ClickableLabel* toDuct_ = nullptr;  // Label40, shown in the pipe view
  ClickableLabel* toPipe_ = nullptr;  // Label41, shown in the duct view
  // The next free index in the Label2, Label3 and Label4 arrays. Flow rows alone advance the last,
  // so it falls behind the other two.
  int captions_ = 0, units_ = 0, raised_ = 0;
};

}  // namespace

// The sole way for other source files to create the form, whose class is local to this one;
// ownership passes to the caller.
std::unique_ptr<Form> makeFlowVelocityForm(FormHost& host) { return std::make_unique<FlowVelocityForm>(host); }

}  // namespace kelvaro::piping
