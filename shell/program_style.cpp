#include "shell/program_style.h"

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

// The month view's arrow icons are decoded once: the style builds each from
// its image files at every request, and every calendar widget asks for them
// when it is built.
QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
    return QProxyStyle::standardIcon(icon, option, widget);
  QIcon& kept = icon == SP_ArrowLeft ? left_ : right_;
  if (kept.isNull()) kept = QProxyStyle::standardIcon(icon, option, widget);
  return kept;
}

}  // namespace kelvaro
