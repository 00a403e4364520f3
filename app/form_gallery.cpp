// kelvaro-gallery DIR [FORM...]: renders forms offscreen into DIR/<form>.png,
// for looking at a form without a display (every form when none is named).

#include <QApplication>
#include <QDir>

#include <iostream>

#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: kelvaro-gallery DIR [FORM...]\n";
    return 2;
  }
  kelvaro::useDriverPlatform();
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication();
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(dir.path());
  QStringList names;
  for (int i = 2; i < argc; ++i) names << QString::fromUtf8(argv[i]);
  if (names.isEmpty())
    for (const auto& entry : shell.catalog().all()) names << entry.first;
  for (const QString& name : names) {
    if (!shell.open(name)) {
      std::cerr << "no form " << name.toStdString() << "\n";
      continue;
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell.current()->grab().save(dir.filePath(name + QStringLiteral(".png")));
  }
  return 0;
}
