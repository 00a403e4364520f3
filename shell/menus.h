#pragma once
#include "kit/form_catalog.h"

namespace kelvaro {
// The main menu, the four sub-menus and the about form.
void addShellForms(FormCatalog& catalog);
}  // namespace kelvaro
