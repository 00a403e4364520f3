#pragma once
// The picture of the wire sag form: the wire running from a wall over a
// pulley to a hanging weight, its sag below the level line, x, L and f.

#include <QPixmap>
#include <QSize>

namespace kelvaro::tools {
QPixmap sagDrawing(QSize size, qreal ratio);
}  // namespace kelvaro::tools
