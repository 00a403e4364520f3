#pragma once
// The volume, plate and solid weight and web plate forms as descriptions for
// the family builder.

#include <span>

#include "family/family.h"

namespace kelvaro::solids {

std::span<const family::Description> solidsForms();

}  // namespace kelvaro::solids
