#pragma once
// The one builder of the volume, weight and section forms: a form made from
// its description, wired to the core's calculation flows.

#include <memory>
#include <span>

#include "family/family.h"
#include "kit/form.h"
#include "kit/form_catalog.h"

namespace kelvaro::family {

// `form` must outlive the form (descriptions are static data).
std::unique_ptr<Form> makeFamilyForm(FormHost& host, const Description& form);

// Adds a builder for each description, by form name.
void addFamilyForms(FormCatalog& catalog, std::span<const Description> forms);

}  // namespace kelvaro::family
