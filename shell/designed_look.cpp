#include "shell/designed_look.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace kelvaro {
namespace {

// The widget classes to which Qt hands a platform theme's own palette or
// font (QApplicationPrivate's theme tables); each must read the design's.
constexpr const char* kThemedPaletteClasses[] = {
    "QToolButton", "QAbstractButton", "QCheckBox", "QRadioButton", "QHeaderView",
    "QAbstractItemView", "QMessageBoxLabel", "QTabBar", "QLabel", "QGroupBox",
    "QMenu", "QMenuBar", "QTextEdit", "QTextControl", "QLineEdit"};
constexpr const char* kThemedFontClasses[] = {
    "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel",
    "QTitleBar", "QStatusBar", "QMdiSubWindowTitleBar", "QDockWidgetTitle",
    "QPushButton", "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView",
    "QListView", "QHeaderView", "QListBox", "QComboMenuItem", "QComboLineEdit",
    "QSmallFont", "QMiniFont"};

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

bool fontHeld(const QFont& font) {
  if (QApplication::font() != font) return false;
  for (const char* name : kThemedFontClasses)
    if (QApplication::font(name) != font) return false;
  return true;
}

// Set without a class name, the palette and the font also drop every class's
// own; a palette that is already the application's drops none, so a class
// given one of its own is given the design's. Tooltips take the application's
// font, but a palette of their own.
void setLook(const QPalette& palette, const QFont& font) {
  if (QApplication::palette() != palette) QApplication::setPalette(palette);
  for (const char* name : kThemedPaletteClasses)
    if (QApplication::palette(name) != palette) QApplication::setPalette(palette, name);
  if (QToolTip::palette() != palette) QToolTip::setPalette(palette);
  if (!fontHeld(font)) QApplication::setFont(font);
}

}  // namespace

QPalette wholePalette(const QPalette& source) {
  QPalette palette;
  for (QPalette::ColorGroup group : kGroups)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (role != QPalette::NoRole) palette.setBrush(group, role, source.brush(group, role));
    }
  return palette;
}

QPalette designedPalette() { return wholePalette(QApplication::style()->standardPalette()); }

DesignedLook::DesignedLook(const QFont& font, QObject* parent)
    : QObject(parent), styleSheet_(qApp->styleSheet()) {
  setLook(designedPalette(), font);
  // Kept as the application reads them back, so that holding them compares
  // like with like.
  palette_ = QApplication::palette();
  font_ = QApplication::font();
  qApp->installEventFilter(this);
}

void DesignedLook::restore() {
  if (restoring_) return;
  restoring_ = true;
  setLook(palette_, font_);
  restoring_ = false;
}

// A new style or a theme's change is answered once the change is over: a
// style sheet taken off from inside a change of style would replace the
// style that Qt is still setting up.
void DesignedLook::restoreLater() {
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, [this] {
    pending_ = false;
    if (qApp->styleSheet() != styleSheet_) qApp->setStyleSheet(styleSheet_);
    restore();
  });
}

bool DesignedLook::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
    case QEvent::ApplicationFontChange:
      // Told to the application, or for one class of control to the shown
      // controls of that class, before they take the change.
      restore();
      break;
    case QEvent::Show:
      // A class given its own font while none of it was shown: a message box
      // or a pop-up is the first to take it.
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) restore();
      break;
    case QEvent::ThemeChange:
    case QEvent::StyleChange:
      restoreLater();
      break;
    default:
      break;
  }
  return false;
}

}  // namespace kelvaro
