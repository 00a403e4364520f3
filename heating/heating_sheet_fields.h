#pragma once
// The export button of the two heating forms: the texts of the fields the
// calculation sheet copies, gathered as they stand, handed on as a sheet.

namespace kelvaro {
class Form;
}

namespace kelvaro::heating {

void exportSteamSheet(Form& form);
void exportOilSheet(Form& form);

}  // namespace kelvaro::heating
