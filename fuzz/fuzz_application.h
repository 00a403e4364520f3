#pragma once
// What the fuzz targets over forms share: one application for the whole run,
// made as the driver makes its own, and the posted work of the last input
// done before the next.

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/scenario_driver.h"
#include "shell/shell.h"

namespace kelvaro::fuzzing {

// The application, on the driver's platform; Qt's messages are kept quiet
// but a fatal one ends the run as a finding of `target`.
inline void startApplication(char* argv0, const char* target) {
  static const char* name = target;
  useDriverPlatform();
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s: Qt fatal: %s\n", name, qPrintable(message));
    std::abort();
  });
  static int qtArgc = 1;
  static char* qtArgv[] = {argv0, nullptr};
  new QApplication(qtArgc, qtArgv);  // lives for the whole run
  prepareApplication();
}

// Forms that closed themselves go now, as the event loop would let them.
inline void settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace kelvaro::fuzzing
