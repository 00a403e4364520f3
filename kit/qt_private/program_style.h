#pragma once
// The program's widget style: Fusion, drawing everything directly at every
// paint, with the month view's arrow icons Qt's own, decoded once, and a
// focus a person sees at a glance.

#include <QProxyStyle>

namespace kelvaro {

class ProgramStyle : public QProxyStyle {
 public:
  ProgramStyle();

  // Where Fusion marks the focus with a line of one pixel in a light blue
  // (a button's outline, a field's frame, a faint frame over a label), a
  // ring of kFocusRing pixels in whichever of a deep blue or white stands
  // out more from the face under it. Nothing else changes: a control
  // without the focus is drawn as Fusion draws it.
  static constexpr int kFocusRing = 2;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  mutable QIcon left_, right_;
};

}  // namespace kelvaro
