/*
 * Enters the factory of each piping form in the catalog under its name from piping_names.h.
 */
#include "piping/piping_forms.h"

#include "piping/expansion_form.h"
#include "piping/flow_velocity_form.h"
#include "piping/header_form.h"
#include "piping/insulation_form.h"
#include "piping/orifice_form.h"
#include "piping/piping_names.h"
#include "piping/sleeve_form.h"

namespace kelvaro {

void addPipingForms(FormCatalog& catalog) {
  using namespace piping;
  // The factories are passed without being called, so no form is built here. They share one
  // signature, so a name paired with the wrong factory would still compile and open the wrong
  // window.
  catalog.add(qstring(kExpansionForm), makeExpansionForm);
  catalog.add(qstring(kOrificeForm), makeOrificeForm);
  catalog.add(qstring(kFlowVelocityForm), makeFlowVelocityForm);
  catalog.add(qstring(kHeaderForm), makeHeaderForm);
  catalog.add(qstring(kSleeveForm), makeSleeveForm);
  catalog.add(qstring(kPipeInsulationForm), makePipeInsulationForm);
  catalog.add(qstring(kTankInsulationForm), makeTankInsulationForm);
}

}  // namespace kelvaro
