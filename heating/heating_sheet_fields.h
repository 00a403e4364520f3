#pragma once
// The export button of the two heating forms: the texts of the fields the
// calculation sheet copies, gathered as they stand, handed on as a sheet.
// The table behind it is where a control meets the name of its quantity, so
// the forms ask it what each of their rows holds.

#include <string>
#include <string_view>

namespace kelvaro {
class Form;
}

namespace kelvaro::heating {

void exportSteamSheet(Form& form);
void exportOilSheet(Form& form);

// The quantity a control holds, named as the sheet's fields name it ("rho"
// for Text1); empty for a control the sheet does not copy.
std::string steamQuantity(std::string_view control);
std::string oilQuantity(std::string_view control);

}  // namespace kelvaro::heating
