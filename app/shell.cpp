#include "app/shell.h"

#include <QApplication>
#include <QStyleFactory>

#include "app/qt_platform.h"
#include "ui/icon.h"
#include "ui/template_dialog.h"

namespace valtoria {

void ConfigureApplication(QApplication& app) {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(DialogFont(10));
  QApplication::setApplicationName(QStringLiteral("Valtoria"));
  QApplication::setDesktopFileName(QStringLiteral("valtoria"));
  app.setWindowIcon(ApplicationIcon());
}

void StartShell(QApplication& app) {
  ConfigureApplication(app);
  static QtPlatform platform;
  InstallPlatform(&platform);
}

}  // namespace valtoria
