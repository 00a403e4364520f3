/*
 * Ties each form's control names to the quantities of its calculation sheet, with one table per
 * form. For an export the table is walked to copy the field texts into a struct, steamSheet or
 * oilSheet lays them out, and the form's host receives the sheet. The forms search the same table
 * the other way, from a control to its quantity's name. Texts pass through unparsed, and nothing
 * is kept between calls.
 */
#include "heating/heating_sheet_fields.h"

#include <string>

#include "heating/heating_sheet.h"
#include "kit/form.h"
#include "kit/form_host.h"

namespace kelvaro::heating {
namespace {

// A member of a fields struct, the control it is filled from, and the
// member's name, which is the quantity's.
template <class Fields>
struct Copied {
  const char* control;
  const char* quantity;
  // The pointer to member lets one loop fill either struct, and ties the entry to Fields: an oil
  // entry does not compile in the steam table.
  std::string Fields::*member;
};

template <class Fields, std::size_t N>
Fields gather(const Form& form, const Copied<Fields> (&table)[N]) {
  Fields fields;
  // Each text goes where its own entry points, so the order of a table is free; a member without
  // an entry would stay empty.
  for (const auto& copied : table) fields.*copied.member = form.text(QString::fromUtf8(copied.control)).toStdString();
  return fields;
}

// The first match wins, so a control should stand once in a table. "Text28" gives "tank" from
// kSteamFields but "tInlet" from kOilFields.
template <class Fields, std::size_t N>
std::string quantityIn(const Copied<Fields> (&table)[N], std::string_view control) {
  for (const auto& copied : table)
    if (control == copied.control) return copied.quantity;
  return {};
}

// The quantity's name is the member's own spelling, so renaming a member also changes what the
// forms declare for their rows.
#define KELVARO_COPIED(S, control, member) \
  { control, #member, &S::member }
#define STEAM(control, member) KELVARO_COPIED(SteamSheetFields, control, member)
#define OIL(control, member) KELVARO_COPIED(OilSheetFields, control, member)

const Copied<SteamSheetFields> kSteamFields[] = {
    STEAM("Text34", ship),        STEAM("Text28", tank), STEAM("Text1", rho), STEAM("Text2", tStart),
    STEAM("Text3", tEnd),         STEAM("Text4", C),     STEAM("Text5", tau), STEAM("Text6", t1),
    STEAM("Text7", t2),           STEAM("Text8", t3),    STEAM("Text35", t4), STEAM("Text36", t5),
    STEAM("Text37", t6),          STEAM("Text9", F1),    STEAM("Text10", F2), STEAM("Text11", F3),
    STEAM("Text12", F4),          STEAM("Text13", F5),   STEAM("Text38", F6), STEAM("Text39", F7),
    STEAM("Text40", F8),          STEAM("Text14", k1),   STEAM("Text15", k2), STEAM("Text16", k3),
    STEAM("Text17", k4),          STEAM("Text18", k5),   STEAM("Text22", V),  STEAM("Combo2", pressure),
    STEAM("Text33", tCondensate), STEAM("Text19", d),    STEAM("Text20", di), STEAM("Text21", Z),
    STEAM("Text27", k),           STEAM("Text23", Q1),   STEAM("Text24", Q2), STEAM("Text25", Q),
    STEAM("Text26", flow),        STEAM("Text29", F),    STEAM("Text30", L),  STEAM("Text31", l),
    STEAM("Text32", R),
};

// The two forms reuse control names for different quantities: Text34 is the ship on the steam form
// and CT here, Text37 is t6 there and t4 here. An entry must agree with the form's tank list and
// with the names its compute reads.
const Copied<OilSheetFields> kOilFields[] = {
    OIL("Text36", ship), OIL("Text35", tank), OIL("Text1", rho),     OIL("Text2", tStart),   OIL("Text3", tEnd),
    OIL("Text4", C),     OIL("Text5", tau),   OIL("Text6", t1),      OIL("Text7", t2),       OIL("Text8", t3),
    OIL("Text37", t4),   OIL("Text38", t5),   OIL("Text39", t6),     OIL("Text9", F1),       OIL("Text10", F2),
    OIL("Text11", F3),   OIL("Text12", F4),   OIL("Text13", F5),     OIL("Text40", F6),      OIL("Text41", F7),
    OIL("Text42", F8),   OIL("Text14", k1),   OIL("Text15", k2),     OIL("Text16", k3),      OIL("Text17", k4),
    OIL("Text18", k5),   OIL("Text22", V),    OIL("Text28", tInlet), OIL("Text33", tOutlet), OIL("Text34", CT),
    OIL("Text19", d),    OIL("Text20", di),   OIL("Text21", Z),      OIL("Text27", k),       OIL("Text23", Q1),
    OIL("Text24", Q2),   OIL("Text25", Q),    OIL("Text26", flow),   OIL("Text29", F),       OIL("Text30", L),
    OIL("Text31", l),    OIL("Text32", R),
};

// Every field of a sheet is gathered: the structs hold nothing but texts.
static_assert(sizeof(SteamSheetFields) == std::size(kSteamFields) * sizeof(std::string));
// 42 texts here, 41 for steam. Only the count is compared, so a new member needs its entry in the
// same change.
static_assert(sizeof(OilSheetFields) == std::size(kOilFields) * sizeof(std::string));

#undef STEAM
#undef OIL
#undef KELVARO_COPIED

}  // namespace

// No calculation runs here: the results on the sheet are the texts standing in their fields at the
// call.
void exportSteamSheet(Form& form) { form.host().exportSheet(steamSheet(gather(form, kSteamFields))); }

void exportOilSheet(Form& form) { form.host().exportSheet(oilSheet(gather(form, kOilFields))); }

std::string steamQuantity(std::string_view control) { return quantityIn(kSteamFields, control); }

std::string oilQuantity(std::string_view control) { return quantityIn(kOilFields, control); }

}  // namespace kelvaro::heating
