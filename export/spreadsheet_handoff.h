#pragma once
// Hands a sheet to the user: a workbook in a fresh private folder, opened in
// the spreadsheet application as a new, untitled document, or kept where the
// user can open it by hand.

#include <QString>

#include <functional>

#include "export/sheet.h"

namespace kelvaro {

// Shows one of the program's message texts to the user.
using ExportMessage = std::function<void(const QString&)>;
// Told when a hand-off has ended: the file opened, or the user told why not.
using HandoffDone = std::function<void()>;

// Writes `sheet` into a new private folder under the user's temporary
// directory and opens it as a new, untitled workbook.
//
// On Linux the file is a workbook, opened in LibreOffice (`soffice --calc -n
// FILE`, a new untitled document made from the file), or else with the
// desktop's handler for the file. Returns at once. Each application is
// watched for its first seconds from the event loop, never waited for, and
// outlives the program; one that cannot start or fails at once hands on to
// the next way.
//
// On Windows the file is a template (.xltx), opened through the shell's
// default verb for it, which in Excel, WPS and LibreOffice makes a new
// workbook from it; returns once the shell has started the application. The
// template stays in the temporary folder.
//
// When nothing opens the file, the workbook goes into "Kelvaro" in the first
// lasting folder that takes it (the user's documents folder, the home
// folder, the desktop's data folder), never over another file, and
// `message` names it there in the system's own way of writing a path. When
// none takes it, `message` says why for each, and names the temporary copy,
// whose folder is then spared from every tidying; it also says when nothing
// could be written. On Linux the message
// can come later, after the calling form is gone. `done` is called once the
// hand-off has ended either way.
void handToSpreadsheet(const Sheet& sheet, ExportMessage message, HandoffDone done = {});

// Removes the export folders that runs before this one left in the user's
// temporary directory a day or more ago; only the first call of a run does
// anything. The program calls it at its start, and the first export does too.
void tidyEarlierExports();

}  // namespace kelvaro
