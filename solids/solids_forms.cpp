#include "solids/solids_forms.h"

#include "solids/family.h"
#include "solids/family_form.h"

namespace kelvaro {

void addSolidsForms(FormCatalog& catalog) { family::addFamilyForms(catalog, family::solidsForms()); }

}  // namespace kelvaro
