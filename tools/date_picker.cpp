#include "tools/date_picker.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <utility>

#include "tools/calendar.h"

namespace kelvaro::tools {

namespace {

// The characters a whole date is typed with; any other key ends it.
bool dateCharacter(const QString& text) {
  if (text.size() != 1) return false;
  const char16_t c = text[0].unicode();
  return (c >= u'0' && c <= u'9') || c == u'-' || c == u'/' || c == u'.' || c == u'年' || c == u'月' || c == u'日';
}

QDate qdate(const std::chrono::year_month_day& d) {
  return QDate(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setCalendarPopup(true);
  // A date on the universal clock, which skips no day: on the local clock a
  // date whose midnight a time zone skips (2011-12-30 in Samoa, the days
  // clocks go forward at midnight) would become another date.
  setTimeSpec(Qt::UTC);
  lineEdit()->installEventFilter(this);
}

void DatePicker::finishTyping() {
  if (typed_.isEmpty()) return;
  const TypedDate read = typedDate(typed_.toStdString(), true);
  typed_.clear();
  going_ = false;
  if (read.typing == Typing::Sections) return;  // the sections hold what they took
  setDate(read.date ? qdate(*read.date) : before_);
}

void DatePicker::toSections(const QString& character) {
  const bool digit = character[0] >= u'0' && character[0] <= u'9';
  QString key = character;
  if (!digit) {
    // A section its digits filled has moved on by itself, and the
    // separator after them is behind it already.
    if (std::exchange(advanced_, false)) return;
    // The sections move on at the separator of their own pattern.
    const QString format = displayFormat();
    const auto separator = std::find_if(format.begin(), format.end(), [](QChar c) { return !c.isLetter(); });
    if (separator == format.end()) return;
    key = QString(*separator);
  }
  const Section section = currentSection();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
  QDateEdit::keyPressEvent(&press);
  advanced_ = digit && currentSection() != section;
}

bool DatePicker::event(QEvent* event) {
  // Qt's date field walks its own sections on Tab and leaves only from the
  // last one; here Tab and Shift+Tab go straight to the next or the previous
  // control of the form, as from a text box. Ctrl+Left and Ctrl+Right, and
  // a separator typed, still walk the sections, through the field's own
  // focusNextPrevChild.
  // 年, 月 and 日 come from an input method, as its committed text, which
  // Qt's spin box hands its text straight to: typed as the keys of a whole
  // date, the digits with them.
  if (event->type() == QEvent::InputMethod && typeCommitted(static_cast<QInputMethodEvent*>(event))) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && others == Qt::NoModifier) {
      finishTyping();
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
    finishTyping();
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
  if (!dateCharacter(t) || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    // Any other key (Enter, an arrow, Backspace, a blank) ends a whole date
    // before it does what it does.
    finishTyping();
    QDateEdit::keyPressEvent(event);
    return;
  }
  if (typed_.isEmpty()) before_ = date();
  // A text complete without a date stays so whatever follows it: the keys
  // after it change nothing, and it need not grow.
  if (typed_.isEmpty() || typedDate(typed_.toStdString()).typing != Typing::Whole) typed_ += t;
  event->accept();
  const TypedDate read = typedDate(typed_.toStdString());
  switch (read.typing) {
    case Typing::Sections:
      QDateEdit::keyPressEvent(event);
      return;
    case Typing::Going:
      if (!going_) {
        // The keys so far went into whichever section they reached; a whole
        // date is being typed, so the sections take it again from the year
        // and show it as it goes on.
        going_ = true;
        advanced_ = false;
        setDate(before_);
        setSelectedSection(QDateTimeEdit::YearSection);
        for (const QChar c : std::as_const(typed_)) toSections(QString(c));
      } else {
        toSections(t);
      }
      return;
    case Typing::Whole:
      if (!read.date) {
        // No date, nor will the keys still to come make one: the date from
        // before, which they leave alone until the typing ends.
        setDate(before_);
        return;
      }
      typed_.clear();
      going_ = false;
      setDate(qdate(*read.date));
      // The date is complete, as after its last section typed: the cursor
      // after the day and nothing selected, so that digits typed next (an
      // hour after the date) are refused rather than taken for the day.
      lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
      return;
  }
}

bool DatePicker::typeCommitted(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (commit.isEmpty()) return false;
  const bool dateText = event->preeditString().isEmpty() &&
                        std::all_of(commit.begin(), commit.end(), [](QChar c) { return dateCharacter(QString(c)); });
  if (!dateText) {
    finishTyping();
    return false;
  }
  for (const QChar c : commit) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    keyPressEvent(&press);
  }
  event->accept();
  return true;
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
  finishTyping();
  QDateEdit::mousePressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
  finishTyping();
  QDateEdit::focusOutEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit()) {
    if (event->type() == QEvent::MouseButtonPress) finishTyping();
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
