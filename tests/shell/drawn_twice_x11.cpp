// Every form as an X server shows it (the real window path: the window's
// backing store, then the display), opened and shown twice: the two must look
// the same. Run under Xvfb, at whatever scale and font set-up the environment
// gives.

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyleHints>

#include <cstdio>

#include "app/all_forms.h"
#include "kit/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/levels_apart.h"
#include "tests/shell/settled.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  kelvaro::setOnProgrammingError(kelvaro::OnProgrammingError::Stop);
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  // One moment for every picture of a form (the calendar shows it).
  shell.fixClock(QDateTime(QDate(2026, 12, 21), QTime(9, 30, 15)));

  QScreen* screen = QGuiApplication::primaryScreen();
  const qreal ratio = screen->devicePixelRatio();
  // The pointer in a corner, away from every centred form: a control under it
  // would be drawn hovered whenever its enter event came before the picture.
  QCursor::setPos(screen, screen->geometry().topLeft());
  // The field that has the focus when a form opens shows the text cursor,
  // which would be drawn or not by the moment of the picture: it stays on.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  int failures = 0;
  for (const auto& entry : shell.catalog().all()) {
    // The picture once the window has settled, however long a loaded
    // machine takes to map and paint it.
    auto shown = [&] {
      shell.open(entry.first);
      return settledPicture([&] {
        return screen->grabWindow(shell.current()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
      });
    };
    const QImage first = shown();
    const QImage again = shown();
    const int worst = levelsApart(first, again);
    // All of the window, not what of it a small screen shows, and the form
    // drawn in it, not a blank window.
    const bool whole = first.size() == shell.current()->size() * ratio;
    const bool drawn = !first.isNull() && !oneColour(first);
    if (worst > 0 || !whole || !drawn) {
      ++failures;
      std::printf("%s: %d levels apart%s%s\n", entry.first.toUtf8().constData(), worst,
                  whole ? "" : ", not all of the window shown", drawn ? "" : ", nothing drawn");
    }
  }
  std::printf("%s (ratio %g)\n", failures ? "FAILED" : "every form drawn twice looks the same", ratio);
  return failures ? 1 : 0;
}
