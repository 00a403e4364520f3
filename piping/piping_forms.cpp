#include "piping/piping_forms.h"

#include "piping/expansion_form.h"
#include "piping/flow_velocity_form.h"
#include "piping/header_form.h"
#include "piping/insulation_form.h"
#include "piping/orifice_form.h"
#include "piping/sleeve_form.h"

namespace kelvaro {

void addPipingForms(FormCatalog& catalog) {
  catalog.add(QStringLiteral("管子膨胀量计算"), piping::makeExpansionForm);
  catalog.add(QStringLiteral("节流孔板计算"), piping::makeOrificeForm);
  catalog.add(QStringLiteral("流量速度转换"), piping::makeFlowVelocityForm);
  catalog.add(QStringLiteral("支管合并管径计算"), piping::makeHeaderForm);
  catalog.add(QStringLiteral("焊接直通套筒选择"), piping::makeSleeveForm);
  catalog.add(QStringLiteral("管子绝热包扎计算"), piping::makePipeInsulationForm);
  catalog.add(QStringLiteral("舱柜绝热包扎计算"), piping::makeTankInsulationForm);
}

}  // namespace kelvaro
