// The keyboard's way through a form: the Tab order from the places of the
// controls, the focus on the first input, and the names a screen reader
// reads, all from the design's geometry and texts.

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
#include <map>

#include "shell/clickable_label.h"
#include "shell/copied_calculation.h"
#include "shell/form.h"
#include "shell/reading_order.h"

namespace kelvaro {
namespace {

// Where Tab goes first: the fields the user types or picks into, then the
// option groups, then all the rest (buttons, menu entries, results and the
// month view, which only browses) as they stand.
enum class Stop { Field, Option, Other };

bool contains(const std::vector<QWidget*>& list, const QWidget* w) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

bool isField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w);
}

Box boxOf(const QWidget* w) {
  const QRect g = w->geometry();
  return {g.x(), g.y(), g.width(), g.height()};
}

}  // namespace

void Form::markResult(QWidget* field) { results_.push_back(field); }

void Form::activate(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    if (button->isEnabled()) button->click();
  } else if (auto* label = qobject_cast<ClickableLabel*>(control)) {
    label->click();
  }
}

bool Form::enterOptionGroup(QWidget* reached, Qt::FocusReason reason) {
  // Tab into a group of options lands on the selected one, as on any
  // desktop (Qt lands on the one that last had the focus).
  auto* option = qobject_cast<QRadioButton*>(reached);
  if (!option || option->isChecked() || !option->autoExclusive()) return false;
  for (QWidget* w : controls_) {
    auto* other = qobject_cast<QRadioButton*>(w);
    if (other && other != option && other->parentWidget() == option->parentWidget() && other->autoExclusive() &&
        other->isChecked() && other->isVisibleTo(this) && other->isEnabled()) {
      other->setFocus(reason);
      return true;
    }
  }
  return false;
}

void Form::nameControls() {
  // A field is named as the copied calculation reads it: its caption, with
  // its unit; each field of a line of fields (a table's row) by its place.
  // Read frame by frame, so that views that share a place do not mix.
  std::map<QWidget*, std::vector<QWidget*>> byFrame;
  for (QWidget* w : controls_) byFrame[w->parentWidget()].push_back(w);
  for (const auto& [frame, members] : byFrame) {
    std::vector<QWidget*> fields;
    const std::vector<LaidOut> laid = laidOut(members, &fields);
    std::vector<FieldPlace> places;
    const std::vector<CopiedRow> rows = copiedRows(laid, &places);
    for (std::size_t i = 0; i < fields.size() && i < places.size(); ++i) {
      QWidget* field = fields[i];
      if (!field->accessibleName().isEmpty()) continue;  // named by its form
      const CopiedRow& row = rows[places[i].row];
      QString caption = qstring(row.caption).simplified();
      if (auto* combo = qobject_cast<QComboBox*>(field); combo && caption.isEmpty())
        caption = combo->currentText().simplified();  // its prompt
      if (row.values.size() > 1) caption = QStringLiteral("%1 %2").arg(caption).arg(places[i].value + 1).trimmed();
      const QString unit = qstring(row.unit).simplified();
      field->setAccessibleName(unit.isEmpty() || caption.isEmpty() ? caption + unit
                                                                    : QStringLiteral("%1 (%2)").arg(caption, unit));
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

std::vector<QWidget*> Form::keyboardOrder(std::vector<QWidget*>* hidden) const {
  // The stops: named controls that take the focus by Tab.
  std::vector<QWidget*> shown;
  for (QWidget* w : controls_) {
    if (!w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
    if (w->isVisibleTo(this))
      shown.push_back(w);
    else if (hidden)
      hidden->push_back(w);
  }
  // Each frame in reading order among the controls beside it, and its own
  // controls in reading order inside it.
  std::vector<QWidget*> read;
  const auto readInside = [&](const auto& self, const QWidget* container) -> void {
    std::vector<QWidget*> items;
    for (QWidget* w : shown) {
      QWidget* item = w;
      while (item->parentWidget() && item->parentWidget() != container) item = item->parentWidget();
      if (item->parentWidget() == container && !contains(items, item)) items.push_back(item);
    }
    std::vector<Box> boxes;
    for (QWidget* item : items) boxes.push_back(boxOf(item));
    for (std::size_t i : readingOrder(boxes)) {
      if (contains(shown, items[i]))
        read.push_back(items[i]);
      else
        self(self, items[i]);
    }
  };
  readInside(readInside, this);

  const auto kindOf = [&](const QWidget* w) {
    if (contains(results_, w)) return Stop::Other;
    if (isField(w)) return Stop::Field;
    if (qobject_cast<const QRadioButton*>(w)) return Stop::Option;
    return Stop::Other;  // buttons, entries, the month view
  };
  std::stable_sort(read.begin(), read.end(),
                   [&](const QWidget* a, const QWidget* b) { return kindOf(a) < kindOf(b); });
  return read;
}

void Form::orderTabChain() {
  std::vector<QWidget*> hidden;
  std::vector<QWidget*> read = keyboardOrder(&hidden);
  read.insert(read.end(), hidden.begin(), hidden.end());
  for (std::size_t i = 1; i < read.size(); ++i) setTabOrder(read[i - 1], read[i]);

  QWidget* focus = focusWidget();
  const bool lost = focusLostToHiding_ || !focus || !focus->isVisibleTo(this);
  focusLostToHiding_ = false;
  if (lost && !read.empty() && read.front()->isVisibleTo(this)) {
    QWidget* first = read.front();
    first->setFocus(Qt::OtherFocusReason);
    // As Tab leaves a field: its text selected, so that typing replaces a
    // designed value (the red recommended ones) instead of running into it.
    // (A date picker selects its first part of the date itself.)
    QLineEdit* edit = editorOf(first);
    if (edit && !qobject_cast<QAbstractSpinBox*>(first)) edit->selectAll();
    if (edit) {
      offered_ = first;
      edit->installEventFilter(this);  // the mouse reaches a list's or picker's text directly
    }
  }
}

QLineEdit* Form::editorOf(QObject* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
  return qobject_cast<QLineEdit*>(field);
}

void Form::watchOffered(QEvent* event) {
  // Whatever the user does in the field makes its selection the user's:
  // typing, moving or selecting by keys, a click; Enter (which calculates),
  // Ctrl+C and the modifiers alone change nothing in it. The focus leaving
  // the field ends it too, unless only for a message box or a pop-up.
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      const int k = key->key();
      const bool leaves = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Shift || k == Qt::Key_Control ||
                          k == Qt::Key_Alt || k == Qt::Key_Meta || k == Qt::Key_AltGr ||
                          key->matches(QKeySequence::Copy);
      if (!leaves) offered_ = nullptr;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      offered_ = nullptr;
      break;
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) offered_ = nullptr;
      break;
    }
    default:
      break;
  }
}

void Form::calculated() {
  if (QLineEdit* edit = editorOf(offered_)) edit->deselect();
  offered_ = nullptr;
}

void Form::arrangeKeyboard() {
  if (!arranged_) nameControls();
  arranged_ = true;
  orderTabChain();
}

}  // namespace kelvaro
