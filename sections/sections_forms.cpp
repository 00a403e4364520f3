/*
 * Passes the four section weight descriptions to the family builder for the catalog.
 */
#include "sections/sections_forms.h"

#include "family/family_form.h"
#include "sections/sections_family.h"

namespace kelvaro {

void addSectionsForms(FormCatalog& catalog) { family::addFamilyForms(catalog, sections::sectionsForms()); }

}  // namespace kelvaro
