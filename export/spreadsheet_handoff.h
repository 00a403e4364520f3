#pragma once
// Hands a sheet to the user: a workbook in a fresh private folder, opened in
// the spreadsheet application as a new, untitled document.

#include <QString>

#include <functional>

#include "export/sheet.h"

namespace kelvaro {

// Shows one of the program's message texts to the user.
using ExportMessage = std::function<void(const QString&)>;

// Writes `sheet` into a new private folder under the user's temporary
// directory and starts LibreOffice (`soffice --calc -n FILE`, a new untitled
// document made from the file) or else the desktop's default handler for the
// file. Returns at once; nothing waits for the application. `message` is
// called when the file cannot be written or no application can be started,
// naming the file or folder; for the desktop handler that can happen later,
// from the event loop, after the calling form is gone.
void handToSpreadsheet(const Sheet& sheet, ExportMessage message);

// Removes the export folders that runs before this one left in the user's
// temporary directory a day or more ago; only the first call of a run does
// anything. The program calls it at its start, and the first export does too.
void tidyEarlierExports();

}  // namespace kelvaro
