// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>

#include "desktop/app/command_line.h"
#include "desktop/app/readability.h"
#include "desktop/app/shell.h"
#include "desktop/app/valtoria_app.h"

// Runs the start-up in a fixed order: help and version are answered before QApplication, which
// needs a display, and the options are checked, laid over the saved settings and handed on before
// InitInstance runs the program.
int main(int argc, char** argv) {
  QCommandLineParser options;
  valtoria::DescribeOptions(options);
  valtoria::AnswerWithoutWindows(options, argc, argv);
  QApplication qt_app(argc, argv);
  valtoria::ReadCommandLine(options, qt_app);
  valtoria::StartShell(qt_app);
  const QSettings settings;
  valtoria::UseReadability(valtoria::WithOptions(options, valtoria::ReadReadability(settings)));
  valtoria::UseCourseOption(options);
  valtoria::UseClassOption(options);
  valtoria::CValtoriaApp app;
  app.InitInstance();
  return 0;
}
