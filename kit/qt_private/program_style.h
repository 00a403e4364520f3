#pragma once
// The program's widget style: Fusion, drawing everything directly at every
// paint, with the month view's arrow icons Qt's own, decoded once, and a
// focus a person sees at a glance, and a caption too wide for its place
// elided.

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

  // A text of one line wider than `rect` (a caption, a button's or an
  // option's text, a list's choice) ends in an elision mark within it, as a
  // field's text does, instead of being cut off at its edges. A text that
  // fits is drawn as Fusion draws it. A frame's title elides within the
  // frame, kFrameTitleMargins less than its width.
  static constexpr int kFrameTitleMargins = 16;
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                    const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;

 private:
  mutable QIcon left_, right_;
  mutable bool elideItems_ = true;  // not while Fusion draws a frame's title
};

}  // namespace kelvaro
