// kelvaro-script: runs a scenario on the real forms, offscreen.
//   kelvaro-script [--export-dir DIR] [--keep-theme] [--lang LANG] [SCENARIO]
// Reads the scenario from SCENARIO or standard input; see README.md.

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/all_forms.h"
#include "app/command_line.h"
#include "app/program_io.h"
#include "app/scenario_driver.h"
#include "base/navigation.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  // A run without its scenario's stream or its answers' could only fail,
  // or read and write a stream that is none.
  if (const QStringList closed = kelvaro::closedStandardStreams(); !closed.isEmpty()) {
    std::cerr << "kelvaro-script: cannot start: " << closed.join(QStringLiteral(" and ")).toStdString()
              << (closed.size() > 1 ? " are" : " is") << " closed\n";
    return 2;
  }
  kelvaro::useBinaryStandardStreams();
  const kelvaro::CommandLine line =
      kelvaro::readCommandLine(kelvaro::programArguments(argc, argv), kelvaro::Program::Script);
  if (line.action != kelvaro::CommandLine::Action::Run) {
    const bool error = line.action == kelvaro::CommandLine::Action::Error;
    (error ? std::cerr : std::cout) << line.text.toStdString();
    return error ? 2 : 0;
  }
  const QString& exportDir = line.exportDir;
  const QString& scenarioPath = line.scenario;

  std::ifstream file;
  if (!scenarioPath.isEmpty()) {
    file.open(kelvaro::fileSystemPath(scenarioPath));
    if (!file) {
      std::cerr << "kelvaro-script: cannot read " << scenarioPath.toStdString() << "\n";
      return 2;
    }
  }

  // The desktop's Qt platform theme, kept on request, so that a run shows
  // the forms as on a desktop that brings its own.
  const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
  kelvaro::useDriverPlatform();
  if (line.keepTheme && !theme.isEmpty()) qputenv("QT_QPA_PLATFORMTHEME", theme);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication(line.language);

  // Without a folder named, the driver makes its own private one when the
  // first export needs it.
  if (!exportDir.isEmpty() && !QDir().mkpath(exportDir)) {
    std::cerr << "kelvaro-script: cannot make " << exportDir.toStdString() << "\n";
    return 2;
  }

  kelvaro::Shell shell(kelvaro::allForms());
  kelvaro::ScenarioDriver driver(shell, std::cout, exportDir);
  shell.open(kelvaro::qstring(kelvaro::kMainMenu));
  const int status = driver.run(scenarioPath.isEmpty() ? kelvaro::standardInput() : static_cast<std::istream&>(file));
  if (status == kelvaro::ScenarioDriver::kAnswersLost)
    std::cerr << "kelvaro-script: the answers could not be written to standard output; the run was ended\n";
  return status;
}
