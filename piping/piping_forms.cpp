#include "piping/piping_forms.h"

namespace kelvaro {
void addPipingForms(FormCatalog&) {}
}  // namespace kelvaro
