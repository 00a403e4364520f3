#pragma once
// The drawings in the frame "图形" of the volume, weight and section forms:
// line drawings in one style, with the dimension letters and their Chinese
// names.

#include <QPixmap>
#include <QSize>

#include "family/family.h"

namespace kelvaro::family {

QPixmap drawing(Drawing which, QSize size);

}  // namespace kelvaro::family
