#pragma once
// The program as the measurements run it: offscreen unless a platform is
// named, prepared as the program is, and a shell with no timers of its own,
// no end of the process, messages and exports taken and dropped, so that
// nothing but the opening of forms is measured.

#include <QApplication>

#include "app/all_forms.h"
#include "shell/shell.h"

namespace kelvaro::bench {

inline void quieten(Shell& shell) {
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  shell.setExportSink([](const Sheet&) {});
}

class QuietProgram {
 public:
  // The application first, then its fonts and style, then the shell.
  explicit QuietProgram(char** argv) : app_(argc_, argv), shell_((prepareApplication(), allForms())) {
    quieten(shell_);
  }
  Shell& shell() { return shell_; }

 private:
  static int offscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return 1;  // Qt sees the program's name alone
  }
  int argc_ = offscreenUnlessTold();
  QApplication app_;
  Shell shell_;
};

}  // namespace kelvaro::bench
