#pragma once
// The drawings in the frame "图形" of the volume, weight and section forms:
// line drawings in one style, with the dimension letters and their Chinese
// names.

#include "family/family.h"
#include "shell/artwork.h"

namespace kelvaro::family {

artwork::Picture drawing(Drawing which);

}  // namespace kelvaro::family
