/*
 * Registers the calculator, calendar and sag forms in the catalog, pairing each name with a
 * factory function; no form is built here.
 */
#include "tools/tools_forms.h"

#include "tools/calculator_form.h"
#include "tools/calendar_form.h"
#include "tools/sag_form.h"
#include "tools/tools_names.h"

namespace kelvaro {

void addToolsForms(FormCatalog& catalog) {
  catalog.add(qstring(tools::kCalculatorForm), tools::makeCalculatorForm);
  catalog.add(qstring(tools::kCalendarForm), tools::makeCalendarForm);
  catalog.add(qstring(tools::sag::kFormName), tools::makeSagForm);
}

}  // namespace kelvaro
