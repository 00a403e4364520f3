#include "shell/program_style.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>

#include <algorithm>

namespace kelvaro {
namespace {

constexpr int kBandRows = 64;  // device rows; the engine splits from 96 on

}  // namespace

void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour) {
  // The ratio of what is painted into, not of the widget: a form rendered
  // into a finer image keeps its own.
  const QPaintEngine* engine = painter->paintEngine();
  const QPaintDevice* device = engine && engine->paintDevice() ? engine->paintDevice() : painter->device();
  const qreal ratio = device ? device->devicePixelRatio() : 1.0;
  const int rows = std::max(1, int(kBandRows / ratio));
  for (int y = rect.top(); y <= rect.bottom(); y += rows)
    painter->fillRect(QRect(rect.left(), y, rect.width(), std::min(rows, rect.bottom() + 1 - y)), colour);
}

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// The month view's arrows are Qt's own pictures, decoded once: the style
// builds each from its image files at every request, and every calendar
// widget asks for them when it is built; and it would take them from the
// desktop's icon theme where one is set.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
    return QProxyStyle::standardIcon(icon, option, widget);
  QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
  if (kept.isNull()) {
    const QString side = icon == SP_ArrowLeft ? QStringLiteral("left") : QStringLiteral("right");
    for (int size : {16, 32, 128}) {
      const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(side).arg(size);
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
