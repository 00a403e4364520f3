#include "tools/tools_forms.h"

#include "tools/calculator_form.h"
#include "tools/calendar_form.h"
#include "tools/sag_form.h"

namespace kelvaro {

void addToolsForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("科学计算器"), tools::makeCalculatorForm);
  catalog.add(QStringLiteral("万年历计算"), tools::makeCalendarForm);
  catalog.add(QStringLiteral("挠度计算"), tools::makeSagForm);
}

}  // namespace kelvaro
