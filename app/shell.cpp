// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/shell.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/qt_platform.h"
#include "help/build_settings.h"
#include "ui/icon.h"
#include "ui/template_dialog.h"

namespace valtoria {

// Uses only static setters, so it needs no application object; DescribeOptions calls it too, and a
// repeat sets the same values.
void NameApplication() {
  QApplication::setApplicationName(QStringLiteral("Valtoria"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("valtoria"));
}

void ConfigureApplication(QApplication& app) {
  NameApplication();
  // QApplication takes ownership of the style.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(DialogFont(10));
  app.setWindowIcon(ApplicationIcon());
}

void StartShell(QApplication& app) {
  ConfigureApplication(app);
  // Static because InstallPlatform keeps only the pointer, which must stay valid after this
  // function returns.
  static QtPlatform platform;
  InstallPlatform(&platform);
}

}  // namespace valtoria
