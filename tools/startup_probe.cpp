// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe: starts like the program (or like a bare Qt dialog program) and ends as soon
// as the first window has been painted. Timed from outside by tools/measure_startup.sh.
// Usage: valtoria_startup_probe valtoria|bare
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "desktop/app/navigation.h"
#include "desktop/app/shell.h"

namespace {

// Ends the process right after the first paint of the watched window.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QMetaObject::invokeMethod(
          watched, [] { std::exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: valtoria_startup_probe valtoria|bare\n");
    return 2;
  }
  QApplication qt_app(argc, argv);
  FirstPaint probe;
  if (std::strcmp(argv[1], "bare") == 0) {
    // A dialog of the main window's size with a few plain controls.
    QDialog dialog;
    dialog.resize(684, 550);
    for (int i = 0; i < 5; ++i) new QPushButton(QStringLiteral("Button"), &dialog);
    for (int i = 0; i < 3; ++i) new QLineEdit(QStringLiteral("Edit"), &dialog);
    dialog.installEventFilter(&probe);
    dialog.exec();
    return 1;
  }
  valtoria::StartShell(qt_app);
  valtoria::CValtoriaDlg dialog;
  dialog.installEventFilter(&probe);
  dialog.exec();
  return 1;
}
