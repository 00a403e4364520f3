// The keyboard's way through a form: the Tab order and the names a screen
// reader reads, from the rows the form declares, and the focus on the first
// input.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "kit/clickable_label.h"
#include "base/copied_calculation.h"
#include "kit/form.h"
#include "kit/qt_private/field.h"
#include "kit/qt_private/unit_label.h"

namespace kelvaro {
namespace {

bool contains(const std::vector<QWidget*>& list, const QWidget* w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

}  // namespace

void Form::activate(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    if (button->isEnabled()) button->click();
  } else if (auto* label = qobject_cast<ClickableLabel*>(control)) {
    label->click();
  }
}

void Form::nameControls() {
  // A field is named as the copy writes its row: its caption, with its
  // unit; each field of a line of fields (a table's row) by its place. A
  // list without a caption is named by its prompt.
  for (const RowControls& row : rowControls_) {
    // The caption and the unit as the copy writes them (a unit with its
    // raised digits, where it has any).
    const QString caption =
        row.caption ? qstring(captionText(row.caption->text().toStdString())).simplified() : row.title.simplified();
    QString unit;
    if (qobject_cast<const UnitLabel*>(row.unit))
      unit = qstring(copiedRow({}, {}, shownUnit(row.unit)).unit).simplified();
    else if (row.unit)
      unit = row.unit->text().simplified();
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      QWidget* field = row.fields[i];
      if (!field->accessibleName().isEmpty()) continue;  // named by its form
      QString name = caption;
      if (auto* combo = qobject_cast<QComboBox*>(field); combo && name.isEmpty())
        name = combo->currentText().simplified();
      if (row.fields.size() > 1) name = QStringLiteral("%1 %2").arg(name).arg(i + 1).trimmed();
      field->setAccessibleName(unit.isEmpty() || name.isEmpty() ? name + unit
                                                                : QStringLiteral("%1 (%2)").arg(name, unit));
    }
  }
  // Buttons and entries by their captions.
  for (QWidget* w : controls_) {
    if (!w->accessibleName().isEmpty()) continue;
    QString name;
    if (auto* button = qobject_cast<QAbstractButton*>(w))
      name = button->text().simplified();
    else if (auto* label = qobject_cast<ClickableLabel*>(w))
      name = label->text().simplified();
    if (name.isEmpty()) continue;
    w->setAccessibleName(name);
  }
}

std::vector<QWidget*> Form::keyboardOrder() const {
  const auto takesTab = [](QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; };
  std::vector<QWidget*> inputs, options, rest;
  for (const RowControls& row : rowControls_)
    if (row.role == Role::Input)
      for (QWidget* field : row.fields)
        if (takesTab(field)) inputs.push_back(field);
  for (QWidget* w : controls_) {
    if (!takesTab(w) || contains(inputs, w)) continue;
    (qobject_cast<QRadioButton*>(w) ? options : rest).push_back(w);
  }
  inputs.insert(inputs.end(), options.begin(), options.end());
  inputs.insert(inputs.end(), rest.begin(), rest.end());
  return inputs;
}

void Form::orderTabChain() {
  // The whole order at once, shown or not: Qt's Tab passes over what is
  // hidden or disabled.
  const std::vector<QWidget*> order = keyboardOrder();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  QWidget* focus = focusWidget();
  if (!focus || !focus->isVisibleTo(this)) focusFirstStop();
  // Qt moves the focus off a control that is hidden to the next stop; it
  // goes to the first input instead, once the form has shown what replaces it.
  if (!focusWatch_)
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
      if (old && isAncestorOf(old) && !old->isVisibleTo(this))
        QMetaObject::invokeMethod(this, &Form::focusFirstStop, Qt::QueuedConnection);
    });
}

void Form::focusFirstStop() {
  for (QWidget* first : keyboardOrder()) {
    if (!first->isVisibleTo(this) || !first->isEnabled()) continue;
    first->setFocus(Qt::OtherFocusReason);
    // As Tab leaves a field: its text selected for typing over. (A date
    // picker selects its first part of the date itself.)
    if (auto* field = qobject_cast<Field*>(editorOf(first))) {
      field->offerText();
      preselected_ = field;
    }
    return;
  }
}

QLineEdit* Form::editorOf(QObject* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
  return qobject_cast<QLineEdit*>(field);
}

void Form::calculated() {
  if (preselected_) preselected_->withdrawOffer();
  preselected_ = nullptr;
}

void Form::arrangeKeyboard() {
  if (!arranged_) nameControls();
  arranged_ = true;
  orderTabChain();
}

}  // namespace kelvaro
