// kelvaro-gallery [--lang LANG] [--ratio R] DIR [FORM...]: renders forms
// offscreen into DIR/<form>.png, for looking at a form without a display
// (every form when none is named), in the language and at the device pixel
// ratio asked for.

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <iostream>
#include <string>
#include <vector>

#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  constexpr const char* usage = "usage: kelvaro-gallery [--lang LANG] [--ratio R] DIR [FORM...]\n";
  kelvaro::Language language = kelvaro::Language::Chinese;
  QByteArray ratio;
  std::vector<const char*> rest;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--lang" && i + 1 < argc) {
      const auto named = kelvaro::languageNamed(QString::fromUtf8(argv[++i]));
      if (!named) {
        std::cerr << "kelvaro-gallery: unknown language " << argv[i] << "\n";
        return 2;
      }
      language = *named;
    } else if (a == "--ratio" && i + 1 < argc) {
      ratio = argv[++i];
    } else if (a == "--help" || a == "-h") {
      std::cout << usage;
      return 0;
    } else if (a.starts_with('-')) {  // no folder or form name starts so
      std::cerr << "kelvaro-gallery: unknown option " << a << "\n" << usage;
      return 2;
    } else {
      rest.push_back(argv[i]);
    }
  }
  if (rest.empty()) {
    std::cerr << usage;
    return 2;
  }
  kelvaro::useDriverPlatform();
  if (!ratio.isEmpty()) qputenv("QT_SCALE_FACTOR", ratio);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  kelvaro::prepareApplication(language);
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  // One moment for every picture, so that two galleries compare pixel for
  // pixel (the calendar shows the clock).
  shell.fixClock(QDateTime(QDate(2024, 2, 20), QTime(9, 5, 3)));
  const QDir dir(QString::fromLocal8Bit(rest.front()));
  QDir().mkpath(dir.path());
  QStringList names;
  for (std::size_t i = 1; i < rest.size(); ++i) names << QString::fromUtf8(rest[i]);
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
