#pragma once
// The four section weight forms as descriptions for the family builder.

#include <span>

#include "family/family.h"

namespace kelvaro::sections {

std::span<const family::Description> sectionsForms();

}  // namespace kelvaro::sections
