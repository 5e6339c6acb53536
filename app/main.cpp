#include <QApplication>

#include "app/qt_platform.h"
#include "app/shell.h"
#include "app/valtoria_app.h"

int main(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  valtoria::ConfigureApplication(qt_app);
  valtoria::QtPlatform platform;
  valtoria::InstallPlatform(&platform);
  valtoria::CValtoriaApp app;
  app.InitInstance();
  return 0;
}
