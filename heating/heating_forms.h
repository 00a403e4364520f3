#pragma once
#include "kit/form_catalog.h"

namespace kelvaro {
// The forms of this folder, by form name.
void addHeatingForms(FormCatalog& catalog);
}  // namespace kelvaro
