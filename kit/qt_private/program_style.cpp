#include "kit/qt_private/program_style.h"

#include <QFile>
#include <QStyleFactory>

#include "kit/qt_private/qt_internals.h"

namespace kelvaro {

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// The month view's arrows are Qt's own pictures (kit/qt_private/qt_internals.h),
// decoded once: the style builds each from its image files at every request,
// and every calendar widget asks for them when it is built; and it would take
// them from the desktop's icon theme where one is set.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight)) return QProxyStyle::standardIcon(icon, option, widget);
  QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
  if (kept.isNull()) {
    for (int size : qt_private::kCommonStyleArrowSizes) {
      const QString file = qt_private::commonStyleArrow(icon == SP_ArrowLeft, size);
      if (QFile::exists(file)) kept.addFile(file, QSize(size, size));
    }
    if (kept.isNull()) kept = QProxyStyle::standardIcon(icon, option, widget);
  }
  return kept;
}

// The message box's one OK button is a plain button, as the design draws it,
// on a desktop whose dialogs put pictures on their buttons too.
int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
  if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace kelvaro
