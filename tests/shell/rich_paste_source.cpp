// Puts a copied calculation on the X display's clipboard and keeps offering
// it, for tests/shell/rich_paste_calc.py to paste into LibreOffice Calc: the
// insulation form with values that a spreadsheet would take for something
// else than they are (a formula, a signed text, a number losing its
// decimals). Prints the plain text copied and then "ready"; ends when its
// standard input closes, or after two minutes.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

#include "app/all_forms.h"
#include "kit/calculator_kit.h"
#include "kit/form.h"
#include "shell/shell.h"

using namespace kelvaro;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  prepareApplication();
  Shell shell(allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  shell.open(QStringLiteral("管子绝热包扎计算"));
  Form* form = shell.current();
  const char* values[][2] = {{"Text1", "0.074"}, {"Text2", "=SUM(1,2)"}, {"Text3", "+7"},
                             {"Text4", "-5.50"}, {"Text5", "@home"},     {"Text6", "157.00"}};
  for (const auto& [name, value] : values) form->setText(QString::fromLatin1(name), QString::fromUtf8(value));
  // A calculation that wrote its result, as the copy holds only those.
  applyEffects(*form, {Effect::write("Text7", "1E-05")});
  form->copyCalculation();
  std::fputs(QGuiApplication::clipboard()->mimeData()->text().toUtf8().constData(), stdout);
  std::fputs("ready\n", stdout);
  std::fflush(stdout);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, &app, [] {
    char buffer[64];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::quit();
  });
  QTimer::singleShot(120'000, &app, &QCoreApplication::quit);
  return app.exec();
}
