#include "heating/heating_forms.h"

namespace kelvaro {
void addHeatingForms(FormCatalog&) {}
}  // namespace kelvaro
