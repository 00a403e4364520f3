#include "tools/date_picker.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "tools/calendar.h"

namespace kelvaro::tools {

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent) {
  setCalendarPopup(true);
  lineEdit()->installEventFilter(this);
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
    QDateTimeEdit::keyPressEvent(event);
    return;
  }
  if (typed_.isEmpty()) before_ = dateTime();
  typed_ += t;
  if (const TypedDate read = typedDate(typed_.toStdString()); read.whole) {
    // The sections took the keys one by one on the way, into whichever
    // section they reached: the whole date and the time of day before them,
    // or, for a day that does not exist, the value before them.
    typed_.clear();
    if (const auto& d = read.date)
      setDateTime(QDateTime(QDate(int(d->year()), int(unsigned(d->month())), int(unsigned(d->day()))), before_.time()));
    else
      setDateTime(before_);
    setSelectedSection(DaySection);
    event->accept();
    return;
  }
  if (typed_.size() > 10) typed_ = t;  // no whole date any more: begin again here
  QDateTimeEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
  typed_.clear();
  QDateTimeEdit::focusOutEvent(event);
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
  return QDateTimeEdit::eventFilter(watched, event);
}

}  // namespace kelvaro::tools
