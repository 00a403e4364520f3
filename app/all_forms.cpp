/*
 * Gathers the forms of the shell and the calculation folders into one catalog, returned by value.
 */
#include "app/all_forms.h"

#include "heating/heating_forms.h"
#include "piping/piping_forms.h"
#include "sections/sections_forms.h"
#include "shell/menus.h"
#include "solids/solids_forms.h"
#include "tools/tools_forms.h"

namespace kelvaro {

FormCatalog allForms() {
  FormCatalog catalog;
  // A folder added here needs its names in allFormNames() too.
  addShellForms(catalog);
  addHeatingForms(catalog);
  addPipingForms(catalog);
  addSectionsForms(catalog);
  addSolidsForms(catalog);
  addToolsForms(catalog);
  return catalog;
}

}  // namespace kelvaro
