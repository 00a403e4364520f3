#include "solids/solids_forms.h"

namespace kelvaro {
void addSolidsForms(FormCatalog&) {}
}  // namespace kelvaro
