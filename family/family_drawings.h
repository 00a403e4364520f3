#pragma once
// The drawings in the frame "图形" of the volume, weight and section forms:
// line drawings in one style, with the dimension letters and their Chinese
// names.

#include <QPainterPath>
#include <QRectF>

#include <vector>

#include "family/family.h"
#include "kit/artwork.h"

namespace kelvaro::family {

artwork::Picture drawing(Drawing which);

// Where a drawing's names and lines fall, in its own units (a canvas of
// 300 × 230): the ink of each name, and the area each line, outline and
// arrowhead covers.
struct DrawingPlan {
  std::vector<QRectF> labels;
  std::vector<QPainterPath> strokes;
};
DrawingPlan drawingPlan(Drawing which);

}  // namespace kelvaro::family
