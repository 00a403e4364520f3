#include "kit/qt_private/fill_in_bands.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

#include "kit/qt_private/qt_internals.h"

namespace kelvaro {
namespace {

// Device rows, well short of a split at any ratio's rounding.
constexpr int kBandRows = 64;
static_assert(kBandRows + 2 < qt_private::kParallelFillRows);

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

}  // namespace kelvaro
