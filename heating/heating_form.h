#pragma once
// What the two heating forms share: rows of caption, field and unit (units
// drawn with a raised exponent digit), the oil, tank and boundary inputs with
// their captions, the results frame, and the calculate, clear, export, back
// and exit buttons. Each form describes its own fields and calls the core.

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heating/heat_balance.h"
#include "kit/form.h"

class QWidget;

namespace kelvaro::heating {

// The unit shown after a field.
enum class Unit {
  None,
  Celsius,
  Hours,
  Millimetres,
  Metres,
  Density,        // kg/m³
  Volume,         // m³
  Area,           // m²
  Coefficient,    // W/(m²·K)
  AreaPerVolume,  // m²/m³
  SpecificHeat,   // "KJ/kg.K"
  HeatPerHour,    // "KJ/h"
  Kilowatts,      // "KW"
  MassFlow,       // "kg/h"
};

// One row of a frame: caption, field and unit, and a hint beside or below.
struct FieldRow {
  FieldRow(QString control, QString caption, Unit unit, QString designed = {}, bool red = false, QString hint = {},
           bool hintBelow = false)
      : control(std::move(control)),
        caption(std::move(caption)),
        unit(unit),
        designed(std::move(designed)),
        red(red),
        hint(std::move(hint)),
        hintBelow(hintBelow) {}

  QString control;
  QString caption;
  Unit unit;
  QString designed;  // the designed text of the field
  bool red;          // a recommended value: red and centred
  QString hint;      // beside the unit ...
  bool hintBelow;    // ... or on a line of its own below the row
};

// The controls of the 25 oil, tank and boundary inputs on one form, in this
// order: ρ, V, t′, t″, C, τ, t1 to t6, F1 to F8, k1 to k5.
using TankControls = std::array<const char*, 25>;
inline constexpr std::size_t kTankTemperatureRows = 12;  // ρ to t6; the rest are areas and coefficients

class HeatingForm : public Form {
 public:
  void load() override;

 protected:
  struct Look {
    Window window;
    QString title;        // the title label
    TankControls tank;    // where the shared inputs sit on this form
    QString flowCaption;  // the fourth result
    Unit heatUnit;        // of Q1, Q2 and Q
    QString shipControl;  // export names
    QString tankNameControl;
    std::vector<QString> emptied;  // what Load and the clear button empty
    // The quantity each control holds, as the sheet's fields name it.
    std::string (*quantityOf)(std::string_view control);
  };

  HeatingForm(FormHost& host, const Look& look);

  // The shared input rows, ρ to t6 and F1 to k5, as this form names them,
  // and the coil rows d, di, Z and k, on the same controls on both forms.
  std::vector<FieldRow> tankTemperatureRows() const;
  std::vector<FieldRow> tankAreaRows() const;
  static std::vector<FieldRow> coilRows();

  // Rows top-down from `origin` inside `parent`; returns the y below the last.
  // A field width of 0 is the width of an input field.
  int addRows(QWidget* parent, QPoint origin, const std::vector<FieldRow>& rows, int captionWidth, int fieldWidth = 0,
              Role role = Role::Input);
  // Two columns of rows from the same top, which stand line by line (no
  // hint below a row but the last): declared as they read, along each line,
  // the left column's row before the right one's.
  struct Column {
    QPoint origin;
    std::vector<FieldRow> rows;
    int captionWidth;
  };
  void addColumns(QWidget* parent, const Column& left, const Column& right, int fieldWidth = 0,
                  Role role = Role::Input);
  // The results frame Frame2, in one or two columns, and the export names
  // frame Frame13. A column of results needs about 340 pixels.
  void addResults(QRect frame, int columns);
  void addExportNames(QRect frame);
  // Calculate, clear, export; back and exit; each at its place.
  void addButtons(QRect calculate, QRect clear, QRect exportButton, QRect back, QRect exit);
  void addNotes(QRect geometry);
  // Labels are numbered in the order they are made, after the title Label1.
  QString nextLabel();
  // The quantity a control of this form holds, for its row's declaration.
  std::string quantity(const QString& control) const;

  // Empties the fields that Load and the clear button empty.
  void clear();

  // The lenient reading of a field, and the shared inputs read into `in`.
  double number(const QString& control) const;
  void readTank(TankInputs& in) const;
  void readCoil(CoilInputs& in) const;

  // The calculation of this form and its export.
  virtual Effects compute() const = 0;
  // The rows of the built-in tables the calculation takes (the steam's).
  virtual std::vector<TableUse> tablesUsed() const { return {}; }
  virtual void exportSheet() = 0;

 private:
  std::vector<FieldRow> tankRows(std::size_t from, std::size_t to) const;
  // The unit label's name, empty for a row without a unit.
  QString addUnit(Unit unit, QRect geometry, QWidget* parent);
  // addRows without declaring: the rows made, to declare, in `made`.
  int placeRows(QWidget* parent, QPoint origin, const std::vector<FieldRow>& rows, int captionWidth, int fieldWidth,
                Role role, std::vector<Row>& made);
  void calculate();

  Look look_;
  int labels_ = 1;  // Label1 is the title
};

std::unique_ptr<Form> makeSteamForm(FormHost& host);
std::unique_ptr<Form> makeOilForm(FormHost& host);

}  // namespace kelvaro::heating
