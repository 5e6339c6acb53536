// Saves a picture of each dialog, built offscreen exactly as the program builds it.
// Usage: QT_QPA_PLATFORM=offscreen valtoria_screenshots OUT_DIR
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/navigation.h"
#include "app/qt_platform.h"
#include "app/shell.h"
#include "data/books.h"
#include "data/program_state.h"

namespace {

bool Save(QWidget& widget, const QDir& dir, const QString& name) {
  widget.show();
  QApplication::processEvents();
  const QString path = dir.filePath(name + QStringLiteral(".png"));
  const bool ok = widget.grab().save(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  widget.hide();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::ConfigureApplication(app);
  valtoria::QtPlatform platform;
  valtoria::InstallPlatform(&platform);
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_screenshots OUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(QStringLiteral("."))) return 1;

  bool ok = true;
  valtoria::CValtoriaDlg main_window;
  ok &= Save(main_window, dir, QStringLiteral("102_main_window"));
  valtoria::CAboutDlg about(&main_window);
  ok &= Save(about, dir, QStringLiteral("100_about"));
  valtoria::CBookSelect books(&main_window);
  books.CheckBox(1008)->click();
  ok &= Save(books, dir, QStringLiteral("130_book_selection"));
  valtoria::CScreen_2 activities(&books);
  ok &= Save(activities, dir, QStringLiteral("131_activity_menu"));
  valtoria::CScreen_3_1 modes(&activities);
  ok &= Save(modes, dir, QStringLiteral("132_naming_mode_menu"));
  return ok ? 0 : 1;
}
