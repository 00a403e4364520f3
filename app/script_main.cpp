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
#include "app/scenario_driver.h"
#include "shell/navigation.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QString exportDir;
  const char* scenarioPath = nullptr;
  bool keepTheme = false;
  kelvaro::Language language = kelvaro::Language::Chinese;
  const auto chooseLanguage = [&language](const std::string& code) {
    const auto named = kelvaro::languageNamed(QString::fromStdString(code));
    if (!named) {
      std::cerr << "kelvaro-script: unknown language '" << code << "' (the languages are "
                << kelvaro::languageNames().toStdString() << ")\n";
      return false;
    }
    language = *named;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--export-dir" && i + 1 < argc) {
      exportDir = QString::fromLocal8Bit(argv[++i]);
    } else if (a.rfind("--export-dir=", 0) == 0) {
      exportDir = QString::fromLocal8Bit(a.substr(13).c_str());
    } else if (a == "--keep-theme") {
      keepTheme = true;
    } else if (a == "--lang" && i + 1 < argc) {
      if (!chooseLanguage(argv[++i])) return 2;
    } else if (a.rfind("--lang=", 0) == 0) {
      if (!chooseLanguage(a.substr(7))) return 2;
    } else if (a == "--help" || a == "-h") {
      std::cout << "usage: kelvaro-script [--export-dir DIR] [--keep-theme] [--lang LANG] [SCENARIO]\n";
      return 0;
    } else if (!scenarioPath) {
      scenarioPath = argv[i];
    } else {
      std::cerr << "kelvaro-script: unexpected argument " << a << "\n";
      return 2;
    }
  }

  std::ifstream file;
  if (scenarioPath) {
    file.open(scenarioPath);
    if (!file) {
      std::cerr << "kelvaro-script: cannot read " << scenarioPath << "\n";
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
  return driver.run(scenarioPath ? static_cast<std::istream&>(file) : std::cin);
}
