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
  // The value of the option `name` at arguments[i], "--name VALUE" or
  // "--name=VALUE", i moved past it; empty when the value is missing, and
  // nothing when arguments[i] is another argument.
  const auto optionValue = [&arguments](int& i, QLatin1String name) -> std::optional<QString> {
    const QString& a = arguments[i];
    if (a == name) return i + 1 < arguments.size() ? arguments[++i] : QString();
    if (a.startsWith(name) && a.mid(name.size()).startsWith(QLatin1Char('='))) return a.mid(name.size() + 1);
    return std::nullopt;
  };
  const auto missing = [](const char* option, const std::string& what) {
    std::cerr << "kelvaro-script: " << option << " needs " << what << "\n";
    return 2;
  };
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (const auto dir = optionValue(i, QLatin1String("--export-dir"))) {
      // An empty folder name is no folder; taken quietly, it would send the
      // workbooks into a temporary folder the caller does not look in.
      if (dir->isEmpty()) return missing("--export-dir", "a folder");
      exportDir = *dir;
    } else if (a == QLatin1String("--keep-theme")) {
      keepTheme = true;
    } else if (const auto code = optionValue(i, QLatin1String("--lang"))) {
      if (code->isEmpty())
        return missing("--lang", "a language (the languages are " + kelvaro::languageNames().toStdString() + ")");
      if (!chooseLanguage(*code)) return 2;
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
