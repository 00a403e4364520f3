#pragma once
// The date pickers of `万年历计算`: a date in sections (year, month, day), a
// month calendar that drops down (the arrow, F4 or Alt+Down), and typing as
// in desktop date fields: a click selects the section clicked, so that what
// is typed replaces it, section by section, a full section moving on to the
// next as in Qt's own date field; a whole date typed at once ("20240220",
// "2024-02-20") sets the date, in whichever section it was begun. The arrow
// keys walk the sections; Tab and Shift+Tab leave the picker for the next or
// the previous control, as they leave any field.

#include <QDate>
#include <QDateEdit>
#include <QString>

namespace kelvaro::tools {

class DatePicker : public QDateEdit {
 public:
  explicit DatePicker(QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString typed_;  // the date characters typed since the last other key
  QDate before_;   // the date before them
};

}  // namespace kelvaro::tools
