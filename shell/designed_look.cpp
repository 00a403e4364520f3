#include "shell/designed_look.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QToolTip>

namespace kelvaro {
namespace {

constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Every change of the desktop's theme hands tooltips the platform theme's
// palette again (Qt 6.4 does so whether or not the program takes the
// desktop's settings), and the Windows theme hands them the one it read when
// the application was made.
class TooltipPalette : public QObject {
 public:
  TooltipPalette(const QPalette& palette, QObject* parent) : QObject(parent), palette_(palette) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ThemeChange && QToolTip::palette() != palette_) QToolTip::setPalette(palette_);
    return false;
  }

 private:
  const QPalette palette_;
};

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

void useDesignedLook(const QFont& font) {
  // Only now, not before the application object is made as Qt suggests:
  // while it is made, the platform theme is chosen for the desktop and reads
  // the desktop's settings, and what the program keeps of them (the
  // double-click interval, the cursor's blinking, the wheel's step, the key
  // bindings, the pop-ups' animations) Qt asks the theme for. From here on no
  // theme hands the program its palette, fonts or style sheets (qt6ct's
  // arrive once the events run, and whenever its settings change), and no
  // control is polished again for a theme.
  // qt6ct 0.7 made while not desktop-aware reads no settings and leaves its
  // hints uninitialised: a message box indexes Qt's button layouts with one.
  QGuiApplication::setDesktopSettingsAware(false);
  const QPalette palette = designedPalette();
  // Set for the whole application, the palette and the font also replace
  // those that the theme gave each class of control when it was made.
  QApplication::setPalette(palette);
  QToolTip::setPalette(palette);
  QApplication::setFont(font);
  qApp->installEventFilter(new TooltipPalette(palette, qApp));
}

}  // namespace kelvaro
