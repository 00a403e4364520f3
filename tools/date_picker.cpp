#include "tools/date_picker.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "tools/calendar.h"

namespace kelvaro::tools {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  lineEdit()->installEventFilter(this);
}

bool DatePicker::event(QEvent* event) {
  // Qt's date field walks its own sections on Tab and leaves only from the
  // last one; here Tab and Shift+Tab go straight to the next or the previous
  // control of the form, as from a text box. Ctrl+Left and Ctrl+Right, and
  // a separator typed, still walk the sections, through the field's own
  // focusNextPrevChild.
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier) {
      typed_.clear();
      const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      QWidget::focusNextPrevChild(forward);
      event->accept();
      return true;
    }
  }
  return QDateEdit::event(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
  // F4 and Alt+Down drop the calendar down, as they do a list: pressed on
  // the arrow, so that it opens where and as a click opens it.
  if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier)) {
    typed_.clear();
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
    event->accept();
    return;
  }
  const QString t = event->text();
  const bool dateCharacter = t.size() == 1 && (t[0].isDigit() || t[0] == '-' || t[0] == '/' || t[0] == '.') &&
                             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (!dateCharacter) {
    typed_.clear();
    QDateEdit::keyPressEvent(event);
    return;
  }
  if (typed_.isEmpty()) before_ = date();
  typed_ += t;
  if (const TypedDate read = typedDate(typed_.toStdString()); read.whole) {
    // The sections took the keys one by one on the way, into whichever
    // section they reached: the whole date, or, for a day that does not
    // exist, the date before them.
    typed_.clear();
    if (const auto& d = read.date)
      setDate(QDate(int(d->year()), int(unsigned(d->month())), int(unsigned(d->day()))));
    else
      setDate(before_);
    // The date is complete, as after its last section typed: the cursor
    // after the day and nothing selected, so that digits typed next (an
    // hour after the date) are refused rather than taken for the day.
    lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
    event->accept();
    return;
  }
  if (typed_.size() > 10) typed_ = t;  // no whole date any more: begin again here
  QDateEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
  typed_.clear();
  QDateEdit::focusOutEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit()) {
    if (event->type() == QEvent::MouseButtonPress) typed_.clear();
    // Once the text has placed the cursor where the click landed, the
    // section there is selected, as Tab selects one.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!lineEdit()->hasSelectedText()) setSelectedSection(currentSection());
          },
          Qt::QueuedConnection);
  }
  return QDateEdit::eventFilter(watched, event);
}

}  // namespace kelvaro::tools
