// Kelvaro: starts on the main menu and runs until an exit control or the
// close box of the open form ends it.

#include <QApplication>
#include <QTimer>

#include "app/all_forms.h"
#include "export/spreadsheet_handoff.h"
#include "shell/navigation.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setExportSink([&shell](const kelvaro::Sheet& sheet) {
    kelvaro::handToSpreadsheet(sheet, [&shell](const QString& text) { shell.message(text); });
  });
  shell.open(kelvaro::qstring(kelvaro::kMainMenu));
  // Old exports go once the menu is up, not before.
  QTimer::singleShot(0, [] { kelvaro::tidyEarlierExports(); });
  return app.exec();
}
