#include "sections/sections_forms.h"

namespace kelvaro {
void addSectionsForms(FormCatalog&) {}
}  // namespace kelvaro
