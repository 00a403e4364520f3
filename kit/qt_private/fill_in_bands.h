#pragma once
// Qt 6.4's raster engine splits a large fill that is clipped to more than a
// rectangle (a window under its controls) over its thread pool and waits
// for the parts, which costs more than the filling itself
// (kit/qt_private/qt_internals.h). This fills in bands short enough to be
// done at once. tests/kit/fill_in_bands_test.cpp fails when the split is
// gone: then time the opening of the forms with a plain fill (./run bench)
// and drop this.

class QColor;
class QPainter;
class QRect;

namespace kelvaro {

void fillInBands(QPainter* painter, const QRect& rect, const QColor& colour);

}  // namespace kelvaro
