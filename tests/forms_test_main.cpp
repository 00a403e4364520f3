// The main of the GoogleTest programs that build forms: an offscreen
// application prepared as the program prepares its own, in which a wrong
// form or control name ends the test.

#include <gtest/gtest.h>

#include <QApplication>

#include "kit/programming_error.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  kelvaro::setOnProgrammingError(kelvaro::OnProgrammingError::Stop);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
