#pragma once
// A name the program does not know (a form, a control) is a programming
// error, never a silent no-op: a typo must not read 0 or write nowhere. The
// shipped program logs such an error and goes on; the tests and the scenario
// driver stop at it, so that a wrong name fails their run.

#include <QString>

namespace kelvaro {

enum class OnProgrammingError {
  Warn,  // a logged warning, and the call does nothing (the shipped program)
  Stop,  // the process ends at once (the tests, the driver)
};

void setOnProgrammingError(OnProgrammingError response);

// Reports `what` as the current response says.
void programmingError(const QString& what);

}  // namespace kelvaro
