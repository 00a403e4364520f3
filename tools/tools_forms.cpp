#include "tools/tools_forms.h"

namespace kelvaro {
void addToolsForms(FormCatalog&) {}
}  // namespace kelvaro
