// Kelvaro: starts on the main menu and runs until an exit control or the
// close box of the open form ends it.

#include <QApplication>

#include "app/all_forms.h"
#include "shell/navigation.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  kelvaro::Shell shell(kelvaro::allForms());
  shell.open(QString::fromUtf8(kelvaro::kMainMenu.data(), static_cast<int>(kelvaro::kMainMenu.size())));
  return app.exec();
}
