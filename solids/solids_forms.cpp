/*
 * Registers the solids descriptions in the catalog through the shared family builder.
 */
#include "solids/solids_forms.h"

#include "family/family_form.h"
#include "solids/solids_family.h"

namespace kelvaro {

void addSolidsForms(FormCatalog& catalog) { family::addFamilyForms(catalog, solids::solidsForms()); }

}  // namespace kelvaro
