// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/shell.h"

#include <QApplication>

#include "core/base/version.h"
#include "desktop/app/qt_platform.h"
#include "desktop/store/progress_recorder.h"
#include "desktop/ui/icon.h"
#include "desktop/ui/readable_style.h"
#include "desktop/ui/template_dialog.h"
#include "desktop/ui/text_size.h"

namespace valtoria {

void NameApplication() {
  // The settings file is the desktop's usual one: ~/.config/Valtoria/Valtoria.conf.
  QApplication::setOrganizationName(QStringLiteral("Valtoria"));
  QApplication::setApplicationName(QStringLiteral("Valtoria"));
  QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
  QApplication::setDesktopFileName(QStringLiteral("valtoria"));
}

void ConfigureApplication(QApplication& app) {
  NameApplication();
  QApplication::setStyle(new ReadableStyle);
  QApplication::setFont(DialogFont(10, TextSize()));
  app.setWindowIcon(ApplicationIcon());
}

void StartShell(QApplication& app) {
  ConfigureApplication(app);
  static QtPlatform platform;
  InstallPlatform(&platform);
  // The record is opened when it is first needed, not at start. It lives as long as the
  // process: the program ends by exit(), after which Qt SQL's own statics may be gone.
  static ProgressRecorder* const recorder = new ProgressRecorder(ProgressStore::UserPath());
  InstallRecorder(recorder);
}

}  // namespace valtoria
