#pragma once
// The program as the measurements run it: offscreen unless a platform is
// named, on a screen of 1920×1080 (a common desktop's, on which every form
// fits as designed, where the offscreen platform's own 800×600 would put
// the larger forms in a scrolled window the plain-Qt window they are
// compared with has not), prepared as the program is, and a shell with no timers of its own,
// no end of the process, messages and exports taken and dropped, so that
// nothing but the opening of forms is measured.

#include <QApplication>
#include <QTemporaryFile>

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
  int offscreenUnlessTold() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen_.open()) {
      screen_.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
      screen_.flush();
      qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen_.fileName()));
    }
    return 1;  // Qt sees the program's name alone
  }
  QTemporaryFile screen_;
  int argc_ = offscreenUnlessTold();
  QApplication app_;
  Shell shell_;
};

}  // namespace kelvaro::bench
