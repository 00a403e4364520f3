// Every form as an X server shows it (the real window path: the window's
// backing store, then the display), drawn afresh and from kept pictures:
// the two must look the same, at most a level or two apart where a
// half-transparent edge is laid over its background. Run under Xvfb.

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>

#include <cstdio>

#include "app/all_forms.h"
#include "shell/program_style.h"
#include "shell/programming_error.h"
#include "shell/shell.h"
#include "tests/shell/levels_apart.h"

namespace {

void runEvents(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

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

  int failures = 0;
  for (const auto& entry : shell.catalog().all()) {
    auto shown = [&] {
      shell.open(entry.first);
      runEvents(60);
      return QGuiApplication::primaryScreen()
          ->grabWindow(shell.current()->winId())
          .toImage()
          .convertToFormat(QImage::Format_RGB32);
    };
    kelvaro::ProgramStyle::setKeepPictures(false);
    const QImage direct = shown();
    kelvaro::ProgramStyle::setKeepPictures(true);
    shown();
    const QImage kept = shown();
    const int worst = levelsApart(direct, kept);
    const bool texts = kelvaro::ProgramStyle::keptTexts() > 0;
    if (worst > 2 || !texts || direct.isNull()) {
      ++failures;
      std::printf("%s: %d levels apart, %s\n", entry.first.toUtf8().constData(), worst,
                  texts ? "texts kept" : "no text kept");
    }
  }
  std::printf("%s\n", failures ? "FAILED" : "every form looks the same from kept pictures");
  return failures ? 1 : 0;
}
