#include "heating/heating_forms.h"

#include "heating/heating_form.h"

namespace kelvaro {

void addHeatingForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("货油加热系统计算蒸汽"), heating::makeSteamForm);
  catalog.add(QStringLiteral("货油加热系统计算热油"), heating::makeOilForm);
}

}  // namespace kelvaro
