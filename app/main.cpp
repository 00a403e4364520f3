// Kelvaro: starts on the main menu and runs until an exit control or the
// close box of the open form ends it.

#include <QApplication>
#include <QTimer>

#include "app/all_forms.h"
#include "app/command_line.h"
#include "app/program_io.h"
#include "export/spreadsheet_handoff.h"
#include "base/navigation.h"
#include "shell/outside_destroy.h"
#include "shell/shell.h"
#include "base/version.h"

namespace {

// Prints what the command line asked for; -1 when the program is to start.
int answer(const kelvaro::CommandLine& line) {
  using Action = kelvaro::CommandLine::Action;
  if (line.action == Action::Run) return -1;
  kelvaro::tellCommandLine(line.text, line.action == Action::Error);
  return line.action == Action::Error ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The whole command line is read before Qt starts: --help, --version and
  // any error answer without a display, whatever Qt options stand beside.
  const kelvaro::CommandLine line =
      kelvaro::readCommandLine(kelvaro::programArguments(argc, argv), kelvaro::Program::Kelvaro);
  if (int status = answer(line); status >= 0) return status;

  QApplication app(argc, argv);
  QApplication::setApplicationVersion(kelvaro::qstring(kelvaro::kVersion));
  QGuiApplication::setDesktopFileName(QStringLiteral("kelvaro"));
  kelvaro::prepareApplication(line.language);
  kelvaro::Shell shell(kelvaro::allForms());
  kelvaro::endWhenWindowDestroyed(shell);
  shell.setExportSink([&shell](const kelvaro::Sheet& sheet) {
    kelvaro::handToSpreadsheet(sheet, [&shell](const QString& text) { shell.message(text); });
  });
  shell.open(kelvaro::qstring(kelvaro::kMainMenu));
  // Old exports go once the menu is up, not before.
  QTimer::singleShot(0, [] { kelvaro::tidyEarlierExports(); });
  return app.exec();
}
