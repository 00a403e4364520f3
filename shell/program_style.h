#pragma once
// The program's widget style: Fusion, drawing everything directly at every
// paint, with the month view's arrow icons Qt's own, decoded once.

#include <QProxyStyle>

class QColor;
class QPainter;
class QRect;

namespace kelvaro {

// Qt 6.4's raster engine (Debian 12 ships 6.4.2) splits any fill of more than
// about a hundred rows that is clipped to more than a rectangle (a window
// under its controls) over its thread pool and waits for the parts, which
// costs more than the filling itself. This fills in bands short enough to be
// done at once. Measured on 6.4 only: after an upgrade, time the opening of
// the forms with a plain fill and drop this if the split is gone.
void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour);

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
