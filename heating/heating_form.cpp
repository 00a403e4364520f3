/*
 * Builds the blocks of fields, results and buttons that the cargo oil heating forms share, and
 * reads the typed values back into the inputs of the heat balance. What differs between the forms
 * (control names, heat unit, flow caption, fields to empty) comes from look_. Rows travel as
 * FieldRow lists to placeRows, which makes the widgets, and then to declareRow, which registers
 * each finished line. Labels are named from the running counter labels_, so the order in which the
 * blocks are built decides their names. A click on calculate runs compute and applies the effects
 * it returns to the form.
 */
#include "heating/heating_form.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "kit/artwork.h"
#include "kit/calculator_kit.h"
#include "base/numbers.h"
#include "kit/form_host.h"
#include "base/texts.h"

namespace kelvaro::heating {
namespace {

// The oil, tank and boundary inputs both forms share, in TankControls order.
struct TankRow {
  const char* caption;
  Unit unit;
  const char* designed;  // red when not empty: a recommended value
  // A pointer to member, so that readTank can fill the inputs in one loop with no case for each
  // field.
  double TankInputs::*value;
  const char* hint = "";
};

// A row's index here is also its index in look_.tank: row 20, for example, ties the control
// look_.tank[20] to k1. Moving a row therefore needs the same move in the control list of every
// look, or a typed number lands in another input. The position also decides the block a row is
// shown in, since the table is cut at kTankTemperatureRows.
const TankRow kTankRows[] = {
    {KV_TR("Kelvaro", "油的比重ρ"), Unit::Density, "", &TankInputs::rho},
    {KV_TR("Kelvaro", "货油舱舱容V"), Unit::Volume, "", &TankInputs::V},
    {KV_TR("Kelvaro", "油的初温t'"), Unit::Celsius, "", &TankInputs::tStart},
    {KV_TR("Kelvaro", "油的终温t\""), Unit::Celsius, "", &TankInputs::tEnd},
    {KV_TR("Kelvaro", "油的比热C "), Unit::SpecificHeat, "", &TankInputs::C, KV_TR("Kelvaro", " 需查表，原油约为2")},
    {KV_TR("Kelvaro", "油加温时间t"), Unit::Hours, "", &TankInputs::tau},
    {KV_TR("Kelvaro", "舷外水温度t1"), Unit::Celsius, "", &TankInputs::t1},
    {KV_TR("Kelvaro", "舷外空气温度t2"), Unit::Celsius, "", &TankInputs::t2},
    {KV_TR("Kelvaro", "NO.1邻舱温度t3"), Unit::Celsius, "", &TankInputs::t3},
    {KV_TR("Kelvaro", "NO.2邻舱温度t4"), Unit::Celsius, "", &TankInputs::t4},
    {KV_TR("Kelvaro", "NO.3邻舱温度t5"), Unit::Celsius, "", &TankInputs::t5},
    {KV_TR("Kelvaro", "NO.4邻舱温度t6"), Unit::Celsius, "", &TankInputs::t6},
    {KV_TR("Kelvaro", "油接触水线下舷板面积F1"), Unit::Area, "", &TankInputs::F1},
    {KV_TR("Kelvaro", "油接触船底面积F2"), Unit::Area, "", &TankInputs::F2},
    {KV_TR("Kelvaro", "油接触水线上舷板面积F3"), Unit::Area, "", &TankInputs::F3},
    {KV_TR("Kelvaro", "油舱的甲板面积F4"), Unit::Area, "", &TankInputs::F4},
    {KV_TR("Kelvaro", "油与NO.1邻舱接触面积F5"), Unit::Area, "", &TankInputs::F5},
    {KV_TR("Kelvaro", "油与NO.2邻舱接触面积F6"), Unit::Area, "", &TankInputs::F6},
    {KV_TR("Kelvaro", "油与NO.3邻舱接触面积F7"), Unit::Area, "", &TankInputs::F7},
    {KV_TR("Kelvaro", "油与NO.4邻舱接触面积F8"), Unit::Area, "", &TankInputs::F8},
    {KV_TR("Kelvaro", "油与水线下舷板面传热系数k1"), Unit::Coefficient, "19.77", &TankInputs::k1},
    {KV_TR("Kelvaro", "油与船底面传热系数k2"), Unit::Coefficient, "6.98", &TankInputs::k2},
    {KV_TR("Kelvaro", "油与水线上舷板面传热系数k3"), Unit::Coefficient, "19.77", &TankInputs::k3},
    {KV_TR("Kelvaro", "油向甲板面传热系数k4"), Unit::Coefficient, "8.72", &TankInputs::k4},
    {KV_TR("Kelvaro", "油向邻舱壁传热系数k5"), Unit::Coefficient, "5.82", &TankInputs::k5},
};
// Catches a row or a control missing on one side, but not two rows swapped: the counts still agree
// then.
static_assert(std::size(kTankRows) == std::tuple_size_v<TankControls>);

// A unit as drawn: a base text and up to two exponent digits, each raised
// just after the part of the base text that precedes it.
struct UnitLook {
  Unit unit;
  const char* base;
  // Must match the beginning of base, as only its length is used to place the digit. For "m /m",
  // "m" puts the 2 after one character and "m /m" puts the 3 after four. The blank inside the base
  // text leaves room for the raised digit.
  const char* before1 = nullptr;
  const char* digit1 = nullptr;
  const char* before2 = nullptr;
  const char* digit2 = nullptr;
};

// Unit::None must stay first: unitLook falls back on the first entry, and its empty base makes
// addUnit draw nothing.
const UnitLook kUnits[] = {
    {Unit::None, ""},
    {Unit::Celsius, KV_TR("Kelvaro", "℃")},
    {Unit::Hours, "h"},
    {Unit::Millimetres, "mm"},
    {Unit::Metres, "m"},
    {Unit::Density, "kg/m", "kg/m", "3"},
    {Unit::Volume, " m", " m", "3"},
    {Unit::Area, " m", " m", "2"},
    {Unit::Coefficient, KV_TR("Kelvaro", " w/(m .K)"), " w/(m", "2"},
    {Unit::AreaPerVolume, "m /m", "m", "2", "m /m", "3"},
    {Unit::SpecificHeat, KV_TR("Kelvaro", "KJ/kg.K")},
    {Unit::HeatPerHour, KV_TR("Kelvaro", "KJ/h")},
    {Unit::Kilowatts, KV_TR("Kelvaro", "KW")},
    {Unit::MassFlow, "kg/h"},
};

const UnitLook& unitLook(Unit unit) {
  for (const UnitLook& u : kUnits)
    if (u.unit == unit) return u;
  return kUnits[0];
}

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

constexpr int kRowHeight = 22;
// 5 pixels more than the row height, the gap between two rows.
constexpr int kRowPitch = 27;
constexpr int kFieldWidth = 96;
// A result field shows its whole text, up to the longest shortest form of a
// number ("-1.23456789012346E+20"): a cut-off text would read as another
// number.
constexpr int kResultFieldWidth = 150;
constexpr int kUnitWidth = 62;

const QString kNotes = KV_TR("Kelvaro",
                             "说明：1、公式及相关参数参考《轮机工程手册》及《船舶设计实用手册》轮机分册。\n"
                             "　　　2、红色的输入值为常用推荐值，可根据实际情况修改。\n"
                             "　　　3、与计算无关的邻舱，其温度和面积可以不填写。\n"
                             "　　　4、导出EXCEL前，必须用英文填写船名和油舱名。");

}  // namespace

HeatingForm::HeatingForm(FormHost& host, const Look& look) : Form(host, look.window), look_(look) {
  addTitle(look.title, QRect(0, 8, width(), 40), kBlue);
}

void HeatingForm::load() { clear(); }

// Empties just the fields the look lists; a field left out of that list keeps its text. As load
// runs it too, a listed field loses its designed text when the form loads.
void HeatingForm::clear() {
  for (const QString& name : look_.emptied) setText(name, QString());
}

// Each call uses up a number, so a label added, dropped or moved renames all those made after it.
QString HeatingForm::nextLabel() { return QStringLiteral("Label%1").arg(++labels_); }

std::string HeatingForm::quantity(const QString& control) const { return look_.quantityOf(control.toStdString()); }

// Takes the half-open range from..to, so the two callers below can share the cut without showing a
// row twice or losing one.
std::vector<FieldRow> HeatingForm::tankRows(std::size_t from, std::size_t to) const {
  std::vector<FieldRow> rows;
  for (std::size_t i = from; i < to; ++i) {
    const TankRow& r = kTankRows[i];
    rows.push_back({qstring(look_.tank[i]), qstring(r.caption), r.unit, qstring(r.designed), *r.designed != '\0',
                    qstring(r.hint)});
  }
  return rows;
}

std::vector<FieldRow> HeatingForm::tankTemperatureRows() const { return tankRows(0, kTankTemperatureRows); }

std::vector<FieldRow> HeatingForm::tankAreaRows() const { return tankRows(kTankTemperatureRows, std::size(kTankRows)); }

// Returns the name of the base label alone, which is what a row declares as its unit. A unit with
// an empty base returns an empty name and uses up no label number.
QString HeatingForm::addUnit(Unit unit, QRect geometry, QWidget* parent) {
  const UnitLook& look = unitLook(unit);
  if (*look.base == '\0') return {};
  const QString name = nextLabel();
  UnitLabel* base = Form::addUnit(name, qstring(look.base), geometry, parent);
  // The digits come after the base label because they are placed against it, and each takes its
  // own number: AreaPerVolume uses three in a row. The before text is read only where a digit is
  // set.
  for (auto [before, digit] : {std::pair{look.before1, look.digit1}, std::pair{look.before2, look.digit2}})
    if (digit) addRaised(nextLabel(), qstring(digit), base, static_cast<int>(qstring(before).size()));
  return name;
}

// Returns the y just below the last row, so a further block can continue from there.
int HeatingForm::addRows(QWidget* parent, QPoint origin, const std::vector<FieldRow>& rows, int captionWidth,
                         int fieldWidth, Role role) {
  std::vector<Row> made;
  const int y = placeRows(parent, origin, rows, captionWidth, fieldWidth, role, made);
  for (Row& row : made) declareRow(std::move(row));
  return y;
}

void HeatingForm::addColumns(QWidget* parent, const Column& left, const Column& right, int fieldWidth, Role role) {
  // Each column is made down its rows, so that the labels are numbered as
  // designed; the lines are declared once both stand.
  std::vector<Row> leftRows, rightRows;
  placeRows(parent, left.origin, left.rows, left.captionWidth, fieldWidth, role, leftRows);
  placeRows(parent, right.origin, right.rows, right.captionWidth, fieldWidth, role, rightRows);
  // Declares line by line across both columns: for the results Text23, Text29, Text24, Text30 and
  // so on. When one column is shorter, its missing lines are passed over and the other goes on
  // alone.
  for (std::size_t line = 0; line < std::max(leftRows.size(), rightRows.size()); ++line)
    for (std::vector<Row>* column : {&leftRows, &rightRows})
      if (line < column->size()) declareRow(std::move((*column)[line]));
}

// Makes the widgets and appends the rows to made without declaring them, which leaves the order of
// declaring to the caller.
int HeatingForm::placeRows(QWidget* parent, QPoint origin, const std::vector<FieldRow>& rows, int captionWidth,
                           int fieldWidth, Role role, std::vector<Row>& made) {
  // A width of zero or less asks for the standard field width.
  if (fieldWidth <= 0) fieldWidth = kFieldWidth;
  int y = origin.y();
  // With an origin at x = 8 and captions 100 wide, the field starts at 112 and, at the standard
  // width of 96, the unit at 212.
  const int fieldX = origin.x() + captionWidth + 4;
  const int unitX = fieldX + fieldWidth + 4;
  for (const FieldRow& row : rows) {
    const QString caption = nextLabel();
    addLabel(caption, row.caption, QRect(origin.x(), y, captionWidth, kRowHeight), parent)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit* field = addText(row.control, row.designed, QRect(fieldX, y, fieldWidth, kRowHeight), parent);
    if (row.red) {
      setTextColor(field, kRed);
      field->setAlignment(Qt::AlignCenter);
    }
    const QString unit = addUnit(row.unit, QRect(unitX, y, kUnitWidth, kRowHeight), parent);
    made.push_back({.caption = caption.toStdString(),
                    .fields = {row.control.toStdString()},
                    .unit = unit.toStdString(),
                    .role = role,
                    .quantity = quantity(row.control)});
    // y moves on before the hint is placed, so the hint positions below count back from the next
    // row. A row at 24 sets y to 51; a hint below it stands at 47 and the next row at 74, while a
    // hint beside it goes back to 24.
    y += kRowPitch;
    if (row.hint.isEmpty()) continue;
    QLabel* hint = nullptr;
    if (row.hintBelow) {
      hint = addLabel(nextLabel(), row.hint,
                      QRect(origin.x() + 20, y - 4, captionWidth + fieldWidth + kUnitWidth, kRowHeight), parent);
      y += kRowPitch - 4;
    } else {
      // Beside the unit, over the free right-hand part of the row, short of
      // the next column: a translated hint that grows keeps a gap before it.
      hint = addLabel(nextLabel(), row.hint, QRect(unitX + kUnitWidth - 8, y - kRowPitch, 122, kRowHeight), parent);
    }
    // A screen reader says the hint after the field's name.
    field->setAccessibleDescription(hint->text().simplified());
  }
  return y;
}

// These control names are repeated in readCoil, so both must change together. Z starts at 1; a Z
// of 0 makes l = L/Z not finite, and a calculation that passes the other checks then ends as
// OutOfRange.
std::vector<FieldRow> HeatingForm::coilRows() {
  return {
      {QStringLiteral("Text19"), KV_TR("Kelvaro", "加温盘管外径d"), Unit::Millimetres},
      {QStringLiteral("Text20"), KV_TR("Kelvaro", "加温盘管内径di"), Unit::Millimetres},
      {QStringLiteral("Text21"), KV_TR("Kelvaro", "并联管程数Z"), Unit::None, QStringLiteral("1"), true},
      {QStringLiteral("Text27"), KV_TR("Kelvaro", "加热盘传热系数k"), Unit::Coefficient, QString(), false,
       KV_TR("Kelvaro", "对钢管:k=100-120,铝黄铜管:k=200-220"), true},
  };
}

// The control names must be those of kResultFields, where the answer writes its texts: the left
// list holds the first four, the right list the last four. A columns value of 1 stacks them; any
// other value lays out two columns.
void HeatingForm::addResults(QRect geometry, int columns) {
  QGroupBox* frame = addFrame(QStringLiteral("Frame2"), KV_TR("Kelvaro", "计算结果："), geometry);
  const Unit heat = look_.heatUnit;
  const std::vector<FieldRow> left = {
      {QStringLiteral("Text23"), KV_TR("Kelvaro", "油实际吸收热量Q1"), heat},
      {QStringLiteral("Text24"), KV_TR("Kelvaro", "油散失的热量Q2"), heat},
      {QStringLiteral("Text25"), KV_TR("Kelvaro", "加热所需总热量Q"), heat},
      {QStringLiteral("Text26"), look_.flowCaption, Unit::MassFlow},
  };
  const std::vector<FieldRow> right = {
      {QStringLiteral("Text29"), KV_TR("Kelvaro", "加温管面积F"), Unit::Area},
      {QStringLiteral("Text30"), KV_TR("Kelvaro", "加热管长度L"), Unit::Metres},
      {QStringLiteral("Text31"), KV_TR("Kelvaro", "每联的管长l"), Unit::Metres},
      {QStringLiteral("Text32"), KV_TR("Kelvaro", "加热面积比R"), Unit::AreaPerVolume},
  };
  const int column = geometry.width() / columns;
  // The caption gets what the field and the unit leave. For a frame 800 wide in two columns that
  // is 400 - 150 - 62 - 20 = 168, and the left unit then ends at 396, short of the right column at
  // 400. A column must be wider than 232 for captions to have any room.
  const int captionWidth = column - kResultFieldWidth - kUnitWidth - 20;
  if (columns == 1) {
    // The second list continues where the first ended: four rows from 24 give y = 132.
    const int y = addRows(frame, QPoint(8, 24), left, captionWidth, kResultFieldWidth, Role::Result);
    addRows(frame, QPoint(8, y), right, captionWidth, kResultFieldWidth, Role::Result);
  } else {
    addColumns(frame, {QPoint(8, 24), left, captionWidth}, {QPoint(column, 24), right, captionWidth}, kResultFieldWidth,
               Role::Result);
  }
}

void HeatingForm::addExportNames(QRect geometry) {
  QGroupBox* frame = addFrame(QStringLiteral("Frame13"), KV_TR("Kelvaro", "导出必填内容（英文）："), geometry);
  // The fields start at 108, so taking off 120 keeps 12 pixels free at the right edge of the
  // frame.
  const int fieldWidth = geometry.width() - 120;
  const QString ship = nextLabel();
  addLabel(ship, KV_TR("Kelvaro", "SHIP NAME："), QRect(8, 24, 96, kRowHeight), frame);
  addText(look_.shipControl, QStringLiteral("40000CDWT OIL TANKER-1/2"), QRect(108, 24, fieldWidth, kRowHeight), frame);
  declareRow({.caption = ship.toStdString(),
              .fields = {look_.shipControl.toStdString()},
              .quantity = quantity(look_.shipControl)});
  const QString tank = nextLabel();
  addLabel(tank, KV_TR("Kelvaro", "OIL TK NAME:"), QRect(8, 24 + kRowPitch, 96, kRowHeight), frame);
  addText(look_.tankNameControl, QStringLiteral("NO.1 H.F.O.DEEP TK."),
          QRect(108, 24 + kRowPitch, fieldWidth, kRowHeight), frame);
  declareRow({.caption = tank.toStdString(),
              .fields = {look_.tankNameControl.toStdString()},
              .quantity = quantity(look_.tankNameControl)});
}

void HeatingForm::addButtons(QRect calculateAt, QRect clearAt, QRect exportAt, QRect backAt, QRect exitAt) {
  addCalculateButton(*this, QStringLiteral("Command11"), calculateAt, [this] { calculate(); });
  addClearButton(*this, QStringLiteral("Command12"), KV_TR("Kelvaro", "清空数据"), clearAt, [this] { clear(); });
  // The workbook fuzzer finds the export button of both heating forms by the name Command5, so a
  // new name has to be carried over there.
  QPushButton* exporter = addButton(QStringLiteral("Command5"), KV_TR("Kelvaro", "EXPORT EXCEL IN ENGLISH"), exportAt);
  exporter->setIcon(artwork::exportPicture());
  // With the form as context object, Qt drops the connection when the form is destroyed, so the
  // captured this is not used after that.
  QObject::connect(exporter, &QPushButton::clicked, this, [this] { exportSheet(); });
  addBackButton(*this, QStringLiteral("Command4"), kBackToMain, backAt);
  addExitButton(*this, QStringLiteral("Command3"), exitAt);
}

void HeatingForm::addNotes(QRect geometry) { Form::addNotes(nextLabel(), kNotes, geometry); }

double HeatingForm::number(const QString& control) const { return readNumber(control); }

// Fills every member of TankInputs without judging the values; signs, zeros and numbers out of
// range are left to the calculation's own checks.
void HeatingForm::readTank(TankInputs& in) const {
  for (std::size_t i = 0; i < std::size(kTankRows); ++i) in.*kTankRows[i].value = number(qstring(look_.tank[i]));
}

void HeatingForm::readCoil(CoilInputs& in) const {
  in.d = number(QStringLiteral("Text19"));  // the inside diameter Text20 only goes to the sheet
  in.Z = number(QStringLiteral("Text21"));
  in.k = number(QStringLiteral("Text27"));
}

// The results reach the fields only as effects. A stopped calculation answers with its message
// alone, so the result fields then keep the texts of the calculation before.
void HeatingForm::calculate() { applyEffects(*this, compute(), {.tables = tablesUsed()}); }

}  // namespace kelvaro::heating
