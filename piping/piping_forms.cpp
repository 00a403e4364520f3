#include "piping/piping_forms.h"

#include "piping/expansion_form.h"

namespace kelvaro {

void addPipingForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("管子膨胀量计算"), piping::makeExpansionForm);
}

}  // namespace kelvaro
