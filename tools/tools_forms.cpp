#include "tools/tools_forms.h"

#include "tools/calculator_form.h"

namespace kelvaro {

void addToolsForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("科学计算器"), tools::makeCalculatorForm);
}

}  // namespace kelvaro
