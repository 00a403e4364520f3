#pragma once
// The program's widget style: Fusion, drawing everything directly at every
// paint, with the month view's arrow icons Qt's own, decoded once.

#include <QProxyStyle>

namespace kelvaro {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  mutable QIcon left_, right_;
};

}  // namespace kelvaro
