#pragma once
// The date pickers of `万年历计算`: a date and a time of day in sections, a
// month calendar that drops down (the arrow, F4 or Alt+Down), and typing as
// in desktop date fields: a click selects the section clicked, so that what
// is typed replaces it, section by section; a whole date typed at once
// ("20240220", "2024-02-20") sets the date, in whichever section it was
// begun (no time of day has eight digits). Choosing or typing a date keeps
// the time of day.

#include <QDateTime>
#include <QDateTimeEdit>
#include <QString>

namespace kelvaro::tools {

class DatePicker : public QDateTimeEdit {
 public:
  explicit DatePicker(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString typed_;     // the date characters typed since the last other key
  QDateTime before_;  // the value before them
};

}  // namespace kelvaro::tools
