#pragma once
// Waiting on a real display for what a loaded machine may take long to do:
// the events run until a condition holds, or a picture of the screen stays the
// same from one look to the next, however long mapping and painting take. The
// limit only ends a wait that would never end.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <utility>

inline void runEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

template <typename Done>
bool runEventsUntil(Done done, int milliseconds = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

inline bool oneColour(const QImage& image) {
  QImage plain(image.size(), image.format());
  plain.fill(image.pixel(0, 0));
  return image == plain;
}

// The picture `grab` takes once two looks a moment apart are alike and show
// more than one colour.
template <typename Grab>
QImage settledPicture(Grab grab, int milliseconds = 10000) {
  QElapsedTimer settling;
  settling.start();
  QImage last;
  for (;;) {
    runEvents(30);
    QImage now = grab();
    if ((now == last && !now.isNull() && !oneColour(now)) || settling.elapsed() > milliseconds) return now;
    last = std::move(now);
  }
}
