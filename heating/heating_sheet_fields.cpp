/*
 * Copies the field texts of a heating form into the struct its sheet is built from, then hands the
 * finished sheet to the shell. A table per form pairs control names with struct members, and
 * gather() walks it. No calculation runs here, so the result lines carry whatever the result
 * fields show.
 */
#include "heating/heating_sheet_fields.h"

#include <string>

#include "heating/heating_sheet.h"
#include "shell/form.h"
#include "shell/shell.h"

namespace kelvaro::heating {
namespace {

// Every member of a fields struct filled from the control of its name.
template <class Fields, std::size_t N>
Fields gather(const Form& form, const std::pair<const char*, std::string Fields::*> (&table)[N]) {
  // Each table entry writes through its own member pointer, so the order of a table does not
  // matter.
  Fields fields;
  for (const auto& [control, member] : table) fields.*member = form.text(QString::fromUtf8(control)).toStdString();
  return fields;
}

// One name yields both the control's name and the member: STEAM(Text34) becomes {"Text34",
// &SteamSheetFields::Text34}. A misspelt member fails to compile, but the compiler does not check
// that the form has such a control.
#define KELVARO_FIELD(S, name) {#name, &S::name}
#define STEAM(name) KELVARO_FIELD(SteamSheetFields, name)
#define OIL(name) KELVARO_FIELD(OilSheetFields, name)

const std::pair<const char*, std::string SteamSheetFields::*> kSteamFields[] = {
    STEAM(Text34), STEAM(Text28), STEAM(Text1),  STEAM(Text2),  STEAM(Text3),  STEAM(Text4),  STEAM(Text5),
    STEAM(Text6),  STEAM(Text7),  STEAM(Text8),  STEAM(Text35), STEAM(Text36), STEAM(Text37), STEAM(Text9),
    STEAM(Text10), STEAM(Text11), STEAM(Text12), STEAM(Text13), STEAM(Text38), STEAM(Text39), STEAM(Text40),
    STEAM(Text14), STEAM(Text15), STEAM(Text16), STEAM(Text17), STEAM(Text18), STEAM(Text22), STEAM(Combo2),
    STEAM(Text33), STEAM(Text19), STEAM(Text20), STEAM(Text21), STEAM(Text27), STEAM(Text23), STEAM(Text24),
    STEAM(Text25), STEAM(Text26), STEAM(Text29), STEAM(Text30), STEAM(Text31), STEAM(Text32),
};

// The forms need separate tables because equal control names differ in meaning: Text28 is the tank
// name on the steam form and the oil inlet temperature here.
const std::pair<const char*, std::string OilSheetFields::*> kOilFields[] = {
    OIL(Text36), OIL(Text35), OIL(Text1),  OIL(Text2),  OIL(Text3),  OIL(Text4),  OIL(Text5),  OIL(Text6),
    OIL(Text7),  OIL(Text8),  OIL(Text37), OIL(Text38), OIL(Text39), OIL(Text9),  OIL(Text10), OIL(Text11),
    OIL(Text12), OIL(Text13), OIL(Text40), OIL(Text41), OIL(Text42), OIL(Text14), OIL(Text15), OIL(Text16),
    OIL(Text17), OIL(Text18), OIL(Text22), OIL(Text28), OIL(Text33), OIL(Text34), OIL(Text19), OIL(Text20),
    OIL(Text21), OIL(Text27), OIL(Text23), OIL(Text24), OIL(Text25), OIL(Text26), OIL(Text29), OIL(Text30),
    OIL(Text31), OIL(Text32),
};

// Every field of a sheet is gathered: the structs hold nothing but texts.
static_assert(sizeof(SteamSheetFields) == std::size(kSteamFields) * sizeof(std::string));
// The 42 entries must match a struct the size of 42 strings, so a new member without an entry
// stops the build. Sizes do not show whether a name is listed twice.
static_assert(sizeof(OilSheetFields) == std::size(kOilFields) * sizeof(std::string));

#undef STEAM
#undef OIL
#undef KELVARO_FIELD

}  // namespace

void exportSteamSheet(Form& form) {
  form.shell().exportSheet(steamSheet(gather(form, kSteamFields)));
}

void exportOilSheet(Form& form) {
  form.shell().exportSheet(oilSheet(gather(form, kOilFields)));
}

}  // namespace kelvaro::heating
