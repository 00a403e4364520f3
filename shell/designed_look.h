#pragma once
// The forms are a fixed design: their colours, faces and sizes are the
// program's own, whatever the desktop's Qt platform theme brings (a dark
// colour scheme, a large general font, a style sheet). The program stays
// aware of the desktop, so that the screen's scale, the pointer's size, the
// double-click interval, the key bindings and accessibility are still the
// desktop's; but it sets a complete palette and its default face for the
// application and every widget class, message boxes, list and calendar
// pop-ups and tooltips included, and puts them back whenever a theme changes
// them: when the theme has loaded, after the application object was made,
// and whenever the user changes the desktop's settings while it runs.

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>

namespace kelvaro {

// `source` with every colour role of every colour group set, so that Qt
// fills in none of them from a theme's palette.
QPalette wholePalette(const QPalette& source);

// The palette every control that the design leaves at its default takes:
// the widget style's light window and field colours and black text, whole.
QPalette designedPalette();

class DesignedLook : public QObject {
  Q_OBJECT

 public:
  // Sets the look at once and keeps it for as long as it lives (a child of
  // the application object, made once, after the application's style).
  DesignedLook(const QFont& font, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void restore();
  void restoreLater();

  QPalette palette_;
  QFont font_;
  // The style sheet the program started with (one given with Qt's own
  // -stylesheet option); a theme's own is taken off again.
  const QString styleSheet_;
  bool restoring_ = false;
  bool pending_ = false;
};

}  // namespace kelvaro
