#pragma once
// Runs the event loop until `done` holds, for at most a generous while: a
// hand-off watches its application from the event loop, never waiting.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kelvaro::testing {

template <class Done>
bool waitFor(Done done) {
  QDeadlineTimer deadline(20000);
  while (!done() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return done();
}

}  // namespace kelvaro::testing
