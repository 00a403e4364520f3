#pragma once
// The date pickers of `万年历计算`: a date in sections (year, month, day), a
// month calendar that drops down (the arrow, F4 or Alt+Down), and typing as
// in desktop date fields: a click selects the section clicked, so that what
// is typed replaces it, section by section, a full section moving on to the
// next as in Qt's own date field; a whole date typed at once ("20240220",
// "2024-2-5", "2024/2/5", "2024年2月5日") sets the date, in whichever section
// it was begun, or, where it names no date, leaves the date as it was. The
// arrow keys walk the sections; Tab and Shift+Tab leave the picker for the
// next or the previous control, as they leave any field.

#include <QDate>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QString>

namespace kelvaro::tools {

class DatePicker : public QDateEdit {
  Q_OBJECT

 public:
  explicit DatePicker(QWidget* parent = nullptr);

  // Ends a whole date being typed, as Tab or a click elsewhere ends it: the
  // date it names, or the date from before it. The form calls it before it
  // reads the date, for a button pressed while the picker keeps the focus.
  void finishTyping();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hands a typed character to Qt's sections, a date's separator as the
  // one the sections know.
  void toSections(const QString& character);
  // An input method's committed text of date characters, as if typed; false
  // for any other, which goes on to the field.
  bool typeCommitted(QInputMethodEvent* event);

  QString typed_;          // the date characters typed since the last other key
  QDate before_;           // the date before them
  bool going_ = false;     // a whole date is being typed: the sections follow it
  bool advanced_ = false;  // the last digit filled its section, which moved on
};

}  // namespace kelvaro::tools
