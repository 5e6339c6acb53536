/*
 * Sets up Qt and the platform, then blocks in the main window.
 */
#include <QApplication>

#include "app/shell.h"
#include "app/valtoria_app.h"

int main(int argc, char** argv) {
  QApplication qt_app(argc, argv);
  valtoria::StartShell(qt_app);
  valtoria::CValtoriaApp app;
  app.InitInstance();
  return 0;
}
