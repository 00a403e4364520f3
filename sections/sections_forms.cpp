#include "sections/sections_forms.h"

#include "sections/sections_family.h"
#include "solids/family_form.h"

namespace kelvaro {

void addSectionsForms(FormCatalog& catalog) { family::addFamilyForms(catalog, sections::sectionsForms()); }

}  // namespace kelvaro
