// The main of the GoogleTest programs that build forms: an offscreen
// application prepared as the program prepares its own.

#include <gtest/gtest.h>

#include <QApplication>

#include "shell/shell.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kelvaro::prepareApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
