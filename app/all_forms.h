#pragma once
#include "kit/form_catalog.h"

namespace kelvaro {
// Every form of the program, by form name.
FormCatalog allForms();
}  // namespace kelvaro
