#include "piping/piping_forms.h"

#include "piping/expansion_form.h"
#include "piping/insulation_form.h"

namespace kelvaro {

void addPipingForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("管子膨胀量计算"), piping::makeExpansionForm);
  catalog.add(QStringLiteral("管子绝热包扎计算"), piping::makePipeInsulationForm);
  catalog.add(QStringLiteral("舱柜绝热包扎计算"), piping::makeTankInsulationForm);
}

}  // namespace kelvaro
