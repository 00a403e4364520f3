#pragma once
// The program's own command line: --help, --version, --lang, and nothing else.
// Qt's own options (-platform, -style, -reverse …) are Qt's to take.

#include <QStringList>

#include "kit/language.h"

namespace kelvaro {

struct CommandLine {
  enum class Action {
    Run,      // start the program
    Help,     // print `text` on standard output and end
    Version,  // the same
    Error,    // print `text` on standard error and end with status 2
    Unsure,   // options that may be Qt's: read again once Qt has taken its own
  };
  Action action = Action::Run;
  QString text;
  Language language = Language::Chinese;  // --lang; the designed Chinese without it
};

// Reads the arguments (the program's name first). `qtHasRead` says whether Qt
// has already removed the options it knows; until then an unknown option is
// `Unsure`, after that an error.
CommandLine readCommandLine(const QStringList& arguments, bool qtHasRead);

}  // namespace kelvaro
