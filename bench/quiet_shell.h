#pragma once
// The shell as the measurements run it: no timers of their own, no end of
// the process, messages and exports taken and dropped, so that nothing but
// the opening of forms is measured.

#include "shell/shell.h"

namespace kelvaro::bench {

inline void quieten(Shell& shell) {
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  shell.setExportSink([](const Sheet&) {});
}

}  // namespace kelvaro::bench
