// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// Walks a real process into one of the ways the program ends, with the Qt platform installed,
// so the exit code the run time sees can be checked (tests/CMakeLists.txt).
// Usage: exit_paths_probe book-exit|fatal-return|fatal-exit|fatal-escape|main-exit
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

#include "core/state/fatal_error.h"
#include "desktop/app/navigation.h"
#include "desktop/app/shell.h"

namespace {

valtoria::TemplateDialog* ModalDialog() {
  return qobject_cast<valtoria::TemplateDialog*>(QApplication::activeModalWidget());
}

// Clicks a button of whatever dialog is modal a moment from now.
void ClickSoon(int button) {
  QTimer::singleShot(50, [button] {
    if (valtoria::TemplateDialog* dialog = ModalDialog()) dialog->Button(button)->click();
  });
}

// Presses Escape in whatever dialog is modal a moment from now.
void EscapeSoon() {
  QTimer::singleShot(50, [] {
    if (valtoria::TemplateDialog* dialog = ModalDialog()) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(dialog, &escape);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  valtoria::StartShell(app);
  if (argc != 2) return 2;
  const std::string way = argv[1];

  valtoria::CValtoriaDlg main_window;
  QTimer::singleShot(50, [&] {
    if (way == "main-exit") {
      main_window.Button(valtoria::IDCANCEL)->click();
      return;
    }
    // From the book selection, opened over the main window.
    QTimer::singleShot(50, [way] {
      if (way == "book-exit") ModalDialog()->Button(1048)->click();
      if (way == "fatal-return" || way == "fatal-exit" || way == "fatal-escape") {
        if (way == "fatal-escape") {
          EscapeSoon();
        } else {
          ClickSoon(way == "fatal-return" ? valtoria::IDOK : valtoria::IDCANCEL);
        }
        valtoria::ReportFatalError("ERROR exit_paths_probe-1");
      }
    });
    main_window.Button(1002)->click();
  });
  main_window.DoModal();
  return 0;  // the main window closed: the program's normal end
}
