#pragma once
// The picture of the wire sag form: the wire running from a wall over a
// pulley to a hanging weight, its sag below the level line, x, L and f.

#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <vector>

namespace kelvaro::tools {
QPixmap sagDrawing(QSize size, qreal ratio);

// Where the drawing's names and lines fall on its 320 × 200 grid: the ink of
// each name, and the area each line, outline and filled shape covers.
struct SagPlan {
  std::vector<QRectF> names;
  std::vector<QPainterPath> strokes;
};
SagPlan sagPlan();
}  // namespace kelvaro::tools
