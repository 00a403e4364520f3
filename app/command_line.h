#pragma once
// The command lines of Kelvaro's two programs, read by one reader before Qt
// starts, so that every answer (help, version, an error) needs no display.
//   kelvaro         --help, --version, --lang, and Qt's own options, which
//                   stay in argv for Qt to take
//   kelvaro-script  --help, --export-dir, --keep-theme, --lang and one
//                   scenario; its platform and theme are its own, so it
//                   takes none of Qt's options

#include <QStringList>

#include "kit/language.h"

namespace kelvaro {

enum class Program { Kelvaro, Script };

struct CommandLine {
  enum class Action {
    Run,      // start the program
    Help,     // print `text` on standard output and end
    Version,  // the same
    Error,    // print `text` on standard error and end with status 2
  };
  Action action = Action::Run;
  QString text;
  Language language = Language::Chinese;  // --lang; the designed Chinese without it
  // The driver's own.
  QString exportDir;
  bool keepTheme = false;
  QString scenario;  // empty: standard input
};

// Reads the arguments (the program's name first) as typed, before Qt has
// seen them.
CommandLine readCommandLine(const QStringList& arguments, Program program);

}  // namespace kelvaro
