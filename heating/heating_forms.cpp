/*
 * Registers the steam and thermal-oil forms in the catalog by name, each with its factory function
 * rather than a finished form.
 */
#include "heating/heating_forms.h"

#include "heating/heating_form.h"
#include "heating/heating_names.h"

namespace kelvaro {

void addHeatingForms(FormCatalog& catalog) {
  catalog.add(qstring(heating::kSteamForm), heating::makeSteamForm);
  catalog.add(qstring(heating::kOilForm), heating::makeOilForm);
}

}  // namespace kelvaro
