// GoogleTest main for tests that need a QApplication (run with QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QApplication>

#include "app/shell.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  valtoria::ConfigureApplication(app);
  return RUN_ALL_TESTS();
}
