// kelvaro-script: runs a scenario on the real forms, offscreen.
//   kelvaro-script [--export-dir DIR] [--keep-theme] [--lang LANG] [SCENARIO]
// Reads the scenario from SCENARIO or standard input; see README.md.

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/all_forms.h"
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
  QString exportDir, scenarioPath;
  bool keepTheme = false;
  kelvaro::Language language = kelvaro::Language::Chinese;
  const auto chooseLanguage = [&language](const QString& code) {
    const auto named = kelvaro::languageNamed(code);
    if (!named) {
      std::cerr << "kelvaro-script: unknown language '" << code.toStdString() << "' (the languages are "
                << kelvaro::languageNames().toStdString() << ")\n";
      return false;
    }
    language = *named;
    return true;
  };
  const QStringList arguments = kelvaro::programArguments(argc, argv);
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--export-dir") && i + 1 < arguments.size()) {
      exportDir = arguments[++i];
    } else if (a.startsWith(QLatin1String("--export-dir="))) {
      exportDir = a.mid(13);
    } else if (a == QLatin1String("--keep-theme")) {
      keepTheme = true;
    } else if (a == QLatin1String("--lang") && i + 1 < arguments.size()) {
      if (!chooseLanguage(arguments[++i])) return 2;
    } else if (a.startsWith(QLatin1String("--lang="))) {
      if (!chooseLanguage(a.mid(7))) return 2;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
      std::cout << "usage: kelvaro-script [--export-dir DIR] [--keep-theme] [--lang LANG] [SCENARIO]\n";
      return 0;
    } else if (scenarioPath.isEmpty()) {
      scenarioPath = a;
    } else {
      std::cerr << "kelvaro-script: unexpected argument " << a.toStdString() << "\n";
      return 2;
    }
  }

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
  if (keepTheme && !theme.isEmpty()) qputenv("QT_QPA_PLATFORMTHEME", theme);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication(language);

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
