// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// GoogleTest main for tests that need a QApplication (run with QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <optional>

#include "desktop/app/shell.h"
#include "tests/recording_platform.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // A program end reached through Qt ends a child process instead of throwing through Qt;
  // the child is a fresh exec of this binary, not a fork of a process with Qt's threads.
  valtoria::testing::ProcessExitBy() = valtoria::testing::ExitBy::kEndingTheProcess;
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // What the program remembers goes to a folder of this run, never to the user's settings. A
  // child process of a death test ends without unwinding, so it uses its parent's folder rather
  // than leave one of its own behind.
  std::optional<QTemporaryDir> settings;
  if (qEnvironmentVariableIsEmpty("VALTORIA_TEST_SETTINGS")) {
    settings.emplace();
    if (!settings->isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings->path()));
    // The progress record too, to a folder of this run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(settings->filePath(QStringLiteral("data"))));
    qputenv("VALTORIA_TEST_SETTINGS", "1");
  }
  QApplication app(argc, argv);
  valtoria::ConfigureApplication(app);
  return RUN_ALL_TESTS();
}
